/*
 * Holds the Polish wording of the help, matching the English pages entry for entry and style for
 * style, so a line added or dropped in one language should be matched in the other. Command names,
 * ids and topic words stay in English inside the Polish sentences, because the player has to type
 * them, while descriptions and placeholders such as <poletko> are translated. The fixed pages are
 * built anew at each call and reached by pointer through the map at the end. The level page
 * instead passes its words and the farmer's figures to the builder that both languages share.
 */
#include "l10n/help_pl.h"

#include "l10n/help_level.h"

namespace qm {

// The steps keep dig, plant, water, fert, spray and harvest as typed commands, with Polish around
// them. The topic list at the end is the same as in helpOverviewEn: the fifteen keys of
// helpPagesPl plus level.
HelpPage helpOverviewPl()
{
    // Two of the set-apart lines act as headings: the success line introduces the five numbered
    // steps, and the second warning line introduces the two rows of topics. Moving either one away
    // from its rows would break the sense.
    return {
        {"── quillmoss · pomoc ──", "system"},
        {"uprawiaj, gotuj i rozwijaj swój ogród.", "dim"},
        {"", "dim"},
        {"szybka pętla:", "success"},
        {"  1. dig usuwa przeszkody → wolne poletka", "dim"},
        {"  2. wybierz plon po lewej (zapas) → plant", "dim"},
        {"  3. water / fert w czasie wzrostu · spray na szkodniki", "dim"},
        {"  4. harvest → ten sam plon wraca do zapasu", "dim"},
        {"  5. część posadź ponownie · resztę sprzedaj w sklepie", "dim"},
        {"", "dim"},
        {"roślina w zapasie służy zarówno do sadzenia, jak i sprzedaży.", "warning"},
        {"sklep odblokowuje nowe plony, gdy rośnie poziom farmera.", "dim"},
        {"narzędzia pomogą zadbać o ogród.", "dim"},
        {"w kuchni przygotujesz dania dla klientów.", "dim"},
        {"kliknij poletko lub najedź po podpowiedź.", "dim"},
        {"", "dim"},
        {"więcej: help <temat>", "warning"},
        {"  basics  garden  economy  tools  kitchen  weather  soil  pests", "dim"},
        {"  companions  quests  level  upgrades  stats  clicks  keys  cmds", "dim"},
    };
}

// The builder fixes the order of the parts, so the Polish phrases have to work with the number
// after them. It also ends the progress line with " xp" in both languages: into 40 and need 100
// give "postęp na tym poziomie: 40/100 xp".
HelpPage helpLevelPl(std::int64_t into, std::int64_t level, bool maxed, std::int64_t need)
{
    // The trailing spaces in "jesteś na lv " and "postęp na tym poziomie: " are needed, because
    // the number is appended directly; without the first, level 3 would read "lv3". The order of
    // the strings is that of the fields in HelpLevelTexts, with exactly four tips in the inner
    // braces.
    static constexpr HelpLevelTexts texts{
        "── poziom farmera ──",
        "jesteś na lv ",
        "maksymalny poziom — widziałeś już każdy odblokowany plon.",
        "postęp na tym poziomie: ",
        {
            "zbiory dają trochę xp. prawdziwy postęp to wydawanie potraw przy ladzie.",
            "poziomy odblokowują nowe rośliny w sklepie — to gra na długi dystans.",
            "kolejne palniki i większa lada przychodzą z poziomem farmera. wypatruj znaku ★.",
            "obfite zbiory (harvestskill) i extra sztuki (yieldskill) to płatne ulepszenia, nie darmowe z poziomem.",
        },
    };
    // The three integers share one type, so passing them in the wrong order would compile and put
    // the wrong figures on the page.
    return buildHelpLevelPage(texts, into, level, maxed, need);
}

// The tab names are translated here, unlike the command words on other pages: ogród, sklep,
// narzędzia, kuchnia and ekwipunek stand in the order of the English garden, shop, tools, kitchen
// and inv.
HelpPage helpBasicsPl()
{
    return {
        {"── podstawy ──", "system"},
        {"wybierz roślinę z zapasu, by ją posadzić.", "dim"},
        {"sadzenie zużywa roślinę z zapasu; zbiór uzupełnia zapas.", "dim"},
        {"uprawa roślin to jeden ze sposobów na zarobek.", "dim"},
        {"zakładki: ogród | sklep | narzędzia | kuchnia | ekwipunek", "dim"},
        {"twój zapas roślin jest po lewej.", "dim"},
        {"postęp zapisuje się sam. zoom działa tylko w bieżącej sesji.", "dim"},
    };
}

// The descriptions start at character 25, three later than on the English page, and [poletko] is
// three characters longer than [slot]. "plant <id> [poletko]" has 20 characters and gets five
// spaces; the two lines about the hive that have no command open with 25 spaces. Any new row has
// to be padded to the same width.
HelpPage helpGardenPl()
{
    return {
        {"── ogród ──", "system"},
        {"ogród rośnie razem z tobą.", "dim"},
        {"plant <id> [poletko]     zużywa 1 z zapasu", "dim"},
        {"hive <poletko>           stawia ul (tools buy beehive)", "dim"},
        {"                         ul wspiera rośliny w pobliżu", "dim"},
        {"water [poletko]          podlewa rosnącą roślinę", "dim"},
        {"fert <poletko>           szybszy wzrost + większy zbiór", "dim"},
        {"spray [poletko]          usuwa szkodniki (zużywa pestycyd)", "dim"},
        {"shoo [poletko]           przegania szkodniki ręcznie", "dim"},
        {"harvest [poletko]        plon wraca do zapasu", "dim"},
        {"dig <poletko>            usuwa przeszkodę (confirm / kliknij ponownie)", "dim"},
        {"dig <poletko> blast      darmowe usunięcie ładunkiem wybuchowym", "dim"},
        {"                         ul można tylko wysadzić — i wtedy przepada", "dim"},
        {"dodaj numer poletka, by wskazać konkretne. bez numeru polecenie działa wszędzie, gdzie się da.", "dim"},
        {"nastrój gleby słabnie, gdy sadzisz — zmieniaj poletka i odkładaj je na ugór, by odpoczęły.", "dim"},
    };
}

// The bracketed exception after "sell all" says that tools and dishes are not sold. It has to
// stay, because the line before says that sell with an id and all works for tools as well.
HelpPage helpEconomyPl()
{
    return {
        {"── ekonomia i sklep ──", "system"},
        {"zakładka sklep: kupno/sprzedaż roślin. zakładka narzędzia: kupno/sprzedaż sprzętu.", "dim"},
        {"sell <id> [n|all] działa zarówno dla roślin, jak i narzędzi.", "dim"},
        {"sell all sprzedaje wszystkie rośliny z zapasu (bez narzędzi i dań).", "dim"},
        {"odkupywanie świeżo sprzedanej rośliny to strata — opłacają się cykle zbiorów.", "dim"},
        {"narzędzia odsprzedasz tylko po cenie złomu — prawie nic nie dostaniesz. lepiej ich używaj.", "warning"},
        {"rzadsze rośliny są droższe na start, ale przy długim wzroście bardziej się opłacają.", "dim"},
        {"niektóre rośliny w sklepie są zablokowane, dopóki farmer nie zdobędzie poziomów.", "dim"},
        {"najedź na wiersz, by zobaczyć podpowiedzi kupna i sprzedaży.", "dim"},
    };
}

// The tools go by their English ids, since those are what the player types after "tools buy" or
// sell. The figures for shoo, 20 min and −1 with a minimum of 1, stand in four functions: this
// one, helpPestsPl and their English counterparts. A change has to reach all four.
HelpPage helpToolsPl()
{
    return {
        {"── zakładka narzędzia ──", "system"},
        {"💧 watercan   ładunek dla polecenia water / kliknięcia rosnącej rośliny", "dim"},
        {"   dodatkowa woda może pomóc przy zbiorach", "dim"},
        {"🧴 fertilizer  fert <poletko> raz na roślinę", "dim"},
        {"   szybszy wzrost · obfitszy zbiór · łagodniej dla nastroju gleby", "dim"},
        {"🧪 pesticide  spray <poletko> — działa od razu, gdy widać 🐛", "dim"},
        {"   szkodniki blokują zbiór i spowalniają wzrost, dopóki ich nie usuniesz", "dim"},
        {"   shoo / hand / swat — darmowe 20 min przeganiania; plon −1 (min. 1)", "dim"},
        {"💣 dynamite   dig <poletko> blast — darmowe usunięcie przeszkody", "dim"},
        {"🐝 hive       hive <poletko> — postaw ul na wolnym poletku", "dim"},
        {"   pszczoły pomagają roślinom w pobliżu ula", "dim"},
        {"   wysadzenie niszczy ul na dobre — już nie wraca", "dim"},
        {"📅 weathercal  odblokowuje się wraz z postępami", "dim"},
        {"   forecast · tools upgrade weathercal", "dim"},
        {"zbędne narzędzia oddasz na złom w skupie narzędzi — po kiepskich stawkach.", "warning"},
        {"polecenia: tools · tools buy <id> · sell watercan [n|all]", "dim"},
    };
}

// The way to cookskill is given by the Polish tab names, narzędzia → ulepszenia, the same path as
// in the third entry of helpUpgradesPl, so renaming a tab touches both pages.
HelpPage helpKitchenPl()
{
    return {
        {"── kuchnia ──", "system"},
        {"gotuj dania na palnikach, potem podawaj je klientom przy ladzie.", "dim"},
        {"dania mogą się spalić — ulepsz cookskill (narzędzia → ulepszenia).", "dim"},
        {"klienci zamawiają konkretne dania — gotuj z wyprzedzeniem albo ścigaj się z czasem.", "dim"},
        {"obsługa przy ladzie dobrze płaci i daje większość xp farmera. za szybką obsługę są napiwki.", "dim"},
        {"przy krótkim czasie oczekiwania jest premia za tempo · klienci, którzy odchodzą, psują reputację.", "dim"},
        {"dobra obsługa buduje reputację.", "dim"},
        {"dań nie sprzedasz hurtem — rynkiem jest lada.", "warning"},
        {"więcej klientów / palników z poziomem. polecenia: cook · claim · serve", "dim"},
        {"podsumowanie: stats", "dim"},
    };
}

// Two terms are kept apart: rodzaj is the type of soil, nastrój the mood that shifts with planting
// and recovers on fallow plots. The garden and tools pages use nastrój in the same sense, so a new
// term would have to replace it on all three.
HelpPage helpSoilPl()
{
    return {
        {"── rodzaje i nastroje gleby ──", "system"},
        {"każde poletko ma rodzaj gleby + zmienny nastrój. najedź, by sprawdzić.", "dim"},
        {"polecenie: soil [poletko] · puste poletka pokazują emoji gleby i nastroju", "dim"},
        {"", "dim"},
        {"rodzaje gleby się różnią — jedne przyspieszają wzrost, inne dają większy plon, jeszcze inne nie boją się suszy.", "dim"},
        {"trafia się też rzadka, żyzna ziemia. kopanie (i wysadzanie) może zmienić to, co znajdziesz.", "dim"},
        {"", "dim"},
        {"nastroje zmieniają się, gdy sadzisz. poletka na ugorze z czasem odpoczywają.", "dim"},
        {"koniczyna w pobliżu chyba pomaga zmęczonej glebie. nawóz też.", "dim"},
        {"deszcz czasem robi coś szczególnego z pustymi poletkami o świeżej glebie…", "dim"},
        {"wyjałowiona gleba to znak, by zmienić uprawę — a nie ślepy zaułek.", "dim"},
    };
}

// The command stays weather, while the text speaks of pogoda. In the last line sąsiedztwo stands
// where the English page has companions; it is the bonus that helpCompanionsPl calls premia
// sąsiedztwa.
HelpPage helpWeatherPl()
{
    return {
        {"── pogoda ──", "system"},
        {"zmienia się sama. sprawdź: weather · emoji w pasku stanu", "dim"},
        {"dobre dni przyspieszają · trudne dni spowalniają i budzą szkodniki.", "dim"},
        {"deszcz jest łaskawszy, niż się wydaje. w suszę trzeba podlewać. burze dają w kość.", "dim"},
        {"pogoda sumuje się z wodą, nawozem, sąsiedztwem i glebą.", "dim"},
    };
}

// Repeats the figures of helpUpgradesEn as plain text, so a changed price or level has to be
// entered in both functions. Some can be checked within the page: hive T1–4 goes with four levels
// (17, 27, 30, 34), and yieldskill T1 and T2 go with +1 and +2. The 4×8 plots of fieldrow make 32,
// the upper slot number in helpCommandsPl.
HelpPage helpUpgradesPl()
{
    // The (T) in the second entry introduces the short form for tiers that the rows below rely on;
    // the English page has no such note. An arrow such as 60→100% runs from the first tier to the
    // last, and the base value in brackets is the one below T1. The command list keeps the English
    // column at character 30, since its left side is not translated.
    return {
        {"── ulepszenia ──", "system"},
        {"trwały sprzęt farmy — kup raz, potem podnoś jego poziomy (T).", "dim"},
        {"zakładka: narzędzia → ulepszenia", "success"},
        {"", "dim"},
        {"📅 weathercal  T1 lv7 · T2 lv16 · T3 lv25", "dim"},
        {"   pokazuje w dzienniku ikony nadchodzącej pogody", "dim"},
        {"💳 loyalcard   lv10 · 3640$ · narzędzia −10% (min. −1$)", "dim"},
        {"👩🍳 cookskill  T1–9 · skuteczność gotowania 60→100% (bazowo 50%; 90% przy T4)", "dim"},
        {"   T1–4 lv 3 / 4 / 6 / 8 · potem 92–100% przy 13 / 18 / 23 / 28 / 33", "dim"},
        {"🌾 harvestskill  T1–6 · obfity zbiór 2→7% (bazowo 1%)", "dim"},
        {"   lv 1 / 5 / 11 / 15 / 21 / 30 · drogie", "dim"},
        {"🧺 yieldskill   T1 lv19 · T2 lv32 · +1 / +2 szt. plonu z każdego zbioru", "dim"},
        {"📐 fieldrow    lv14 · 6380$ · 4×8 poletek (zaśmieconych)", "dim"},
        {"🐝 hive        T1–4 · lv 17 / 27 / 30 / 34 · 8 sąsiadów −10→20% czasu wzrostu / −45→60% szkodników", "dim"},
        {"   postawione ule zyskują na każdym ulepszeniu · potem tools buy hive · 970$ za sztukę", "dim"},
        {"   hive <poletko>  postaw na wolnym poletku · wysadzenie niszczy go na dobre", "dim"},
        {"", "dim"},
        {"polecenia:", "warning"},
        {"  tools upgrades              otwórz zakładkę ulepszeń", "dim"},
        {"  tools upgrade weathercal    odblokuj / ulepsz kalendarz pogody", "dim"},
        {"  tools upgrade loyalcard     odblokuj kartę stałego klienta", "dim"},
        {"  tools upgrade cookskill     odblokuj / ulepsz umiejętności kucharskie", "dim"},
        {"  tools upgrade harvestskill  odblokuj / ulepsz wprawę zbieracza", "dim"},
        {"  tools upgrade yieldskill    odblokuj / ulepsz dorodny plon", "dim"},
        {"  tools upgrade hive          odblokuj / ulepsz ul", "dim"},
        {"  tools buy weathercal|loyalcard|cookskill|harvestskill|yieldskill   to samo (alias)", "dim"},
        {"  forecast                    pokaż ikony pogody: teraz + następne", "dim"},
        {"  weathercal                  alias polecenia forecast", "dim"},
        {"", "dim"},
        {"więcej ulepszeń później (rozmiar pola, szklarnia…). zobacz IDEAS.md", "dim"},
    };
}

// The kitchen totals follow the English order: served, left hungry, cooked, burned, reputation. As
// on the English page, the last two entries form one sentence.
HelpPage helpStatsPl()
{
    return {
        {"── statystyki ──", "system"},
        {"polecenie: stats  (aliasy: status · ls · ps)", "success"},
        {"pokazuje poziom farmera, pogodę, zadanie, przegląd pola", "dim"},
        {"i kuchnię: obsłużono · wyszło głodnych · ugotowano · spalono · reputacja.", "dim"},
    };
}

// Gives the other names of two commands that the garden page shows under one name: pest for spray,
// and hand or swat for shoo. The 8 plots are the full ring around a hive: a block of 3 by 3 plots
// is 9, less the hive itself.
HelpPage helpPestsPl()
{
    return {
        {"── szkodniki ──", "system"},
        {"rosnące rośliny mogą złapać 🐛 — szansa zależy od pogody i gleby.", "dim"},
        {"przy szkodnikach: wzrost dużo wolniejszy · zbiór niemożliwy.", "dim"},
        {"spray / pest [poletko] zużywa jeden pestycyd — działa od razu; kliknij, jeśli masz 🧪.", "dim"},
        {"shoo / hand / swat [poletko] za darmo od lv 1: 20 min, ✋ na robaku, potem plon −1 (min. 1).", "dim"},
        {"przed długim wzrostem w złą pogodę miej w zapasie trochę 🧪.", "dim"},
        {"ul zmniejsza szansę na szkodniki na 8 poletkach wokół siebie (bardziej po ulepszeniach ula).", "dim"},
    };
}

// The directions are spelled out as góra, dół, lewo, prawo (up, down, left, right), so diagonal
// plots do not count and a plot in a corner of the field has only two possible partners.
HelpPage helpCompanionsPl()
{
    return {
        {"── rośliny towarzyszące ──", "system"},
        {"niektóre rośliny lubią konkretnych sąsiadów (góra, dół, lewo, prawo).", "dim"},
        {"znacznik 🤝 oznacza aktywną premię sąsiedztwa — darmowe przyspieszenie.", "dim"},
        {"koniczyna lubi się z wieloma. próbuj par i obserwuj czasy wzrostu.", "dim"},
        {"nie każda roślina ma partnera — odkrywanie ich to część zabawy.", "dim"},
    };
}

// In "Qpostęp/cel" only the words for progress and goal are translated; the Q is the same as on
// the English page. The 5 min pause is named in two entries, which have to agree.
HelpPage helpQuestsPl()
{
    return {
        {"── zadania ──", "system"},
        {"jedno aktywne zadanie (pasek stanu Qpostęp/cel). po wykonaniu 5 min przerwy.", "dim"},
        {"zbiór, sprzedaż, kopanie, podlewanie, gotowanie, obsługa — cele rosną z poziomem.", "dim"},
        {"wykonanie → $ + xp, potem 5 min do następnego. polecenie: quest", "dim"},
        {"zadania to zachęta; prawdziwy postęp to poziom farmera + odblokowania w sklepie.", "dim"},
    };
}

// Where the English page says locked, this one says wybrana or wybrany, meaning selected: the crop
// or hive picked for placing, not one closed off by farmer level. The 🐛 case depends on stock:
// spray with 🧪 in hand, shoo without it.
HelpPage helpClicksPl()
{
    return {
        {"── mysz i interfejs ──", "system"},
        {"puste poletko + wybrana roślina → plant (−1 z zapasu)", "dim"},
        {"puste poletko + wybrany ul → postaw ul", "dim"},
        {"rośnie → water · gotowe ✓ → harvest · 🐛 → spray (lub shoo bez 🧪) · przeszkoda → dig×2", "dim"},
        {"ul na poletku → blast×2 (ul przepada)", "dim"},
        {"przeciągnij pasek tytułu · zoom 125|150|175 · Ctrl+Shift+E / G", "dim"},
        {"Esc chowa okno · quillmoss --toggle chowa je lub pokazuje (przypisz mu klawisz)", "dim"},
        {"bez myszy? każde kliknięcie ma klawisz: help keys", "dim"},
    };
}

// Uses the same column as the English page, character 19. The longest label that fits is "← →  w
// zakładkach" with 17 characters, which leaves two spaces. Count characters when padding, because
// ł and ę take two bytes each in UTF-8 and a byte count would shift those rows.
HelpPage helpKeysPl()
{
    return {
        {"── klawisze ──", "system"},
        {"każde kliknięcie w oknie ma swój klawisz; Tab w wierszu poleceń nadal uzupełnia to, co wpisujesz.", "dim"},
        {"F6 / Shift+F6      wiersz poleceń → zakładki → panel → dziennik i z powrotem", "dim"},
        {"← →  w zakładkach  otwórz sąsiednią · Home / End pierwszą / ostatnią", "dim"},
        {"↑ ↓  w panelu      po wierszach, roślinach w zapasie, palnikach i klientach", "dim"},
        {"     w ogrodzie    ← → ↑ ↓ po poletkach, ← z pierwszej kolumny do zapasu", "dim"},
        {"Enter              działa jak kliknięcie · Shift+Enter jak shift+klik", "dim"},
        {"wpisz literę       wracasz z nią do wiersza poleceń", "dim"},
        {"↑ ↓  w dzienniku   czytaj wiersz po wierszu · Ctrl+Home / Ctrl+End pierwszy / ostatni", "dim"},
        {"mute on|off        czytnik ekranu czyta tylko odpowiedzi, bez zdarzeń świata gry", "dim"},
        {"Ctrl+Shift+S       przeczytaj pasek stanu: saldo, poziom, co rośnie i co jest gotowe", "dim"},
        {"Ctrl+Shift+E       zwiń do paska tytułu albo rozwiń", "dim"},
        {"Ctrl+Plus / Ctrl+Minus / Ctrl+0   zoom · PageUp / PageDown przewijają dziennik", "dim"},
        {"Esc                schowaj okno; gra toczy się dalej", "dim"},
    };
}

// The labels are padded to twelve characters, the width of "ulepszenia:" and one space, so here
// all the labelled rows line up. The labels are Polish, but the words after them are commands to
// type, apart from the explanations and the placeholders roślina, przepis and temat.
HelpPage helpCommandsPl()
{
    return {
        {"── lista poleceń ──", "system"},
        {"ogród:      plant hive water fert spray shoo harvest dig soil confirm cancel", "dim"},
        {"sklep:      shop · shop buy <id> · sell <roślina> [n|all] · sell all", "dim"},
        {"narzędzia:  tools · tools buy <id> · sell watercan|…", "dim"},
        {"kuchnia:    kitchen · cook <przepis> · claim · serve [n]", "dim"},
        {"info:       inv stats weather forecast soil quest garden", "dim"},
        {"ulepszenia: tools upgrades · tools upgrade <id> · forecast", "dim"},
        {"system:     zoom 100|125|150|175 · author · clear · reset yes · help [temat]", "dim"},
        {"język:      lang en|pl · przełącza język dziennika i interfejsu", "dim"},
        {"mowa:       mute on|off · czytnik ekranu w oknie pomija zdarzenia świata gry", "dim"},
        {"dalej:      next · co gotowe teraz i co nadchodzi, najpierw najbliższe", "dim"},
        {"pulpit:     notify on|off · powiadomienie, gdy zadania się kończą, a okna nie widać", "dim"},
        {"Tab uzupełnia polecenia. poletka to 1–24 albo 1–32 z dodatkowym rzędem.", "dim"},
    };
}

// The keys are the same fifteen English words as in helpPagesEn, so a topic word finds its page in
// either language. A translated key such as ogród would no longer match the word that
// helpOverviewPl tells the player to type.
const HelpPageMap& helpPagesPl()
{
    // Stores only addresses, so filling the map on the first call runs none of the page functions.
    // The entries may be listed in any order, because std::map sorts them by key. Each function
    // must take no arguments and return a HelpPage; helpLevelPl takes four, so it cannot be
    // entered here and has to be called directly with the farmer's numbers.
    static const HelpPageMap pages{
        {"basics", &helpBasicsPl},
        {"garden", &helpGardenPl},
        {"economy", &helpEconomyPl},
        {"tools", &helpToolsPl},
        {"kitchen", &helpKitchenPl},
        {"soil", &helpSoilPl},
        {"weather", &helpWeatherPl},
        {"upgrades", &helpUpgradesPl},
        {"stats", &helpStatsPl},
        {"pests", &helpPestsPl},
        {"companions", &helpCompanionsPl},
        {"quests", &helpQuestsPl},
        {"clicks", &helpClicksPl},
        {"keys", &helpKeysPl},
        {"cmds", &helpCommandsPl},
    };
    // The map is const and lives until the program ends, so a caller may keep the reference but
    // cannot add pages through it.
    return pages;
}

} // namespace qm
