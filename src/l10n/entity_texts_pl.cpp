/*
 * Holds the Polish entity texts in the same shape as the English ones: arrays of id and text,
 * gathered in a catalog of spans and returned by reference. The ids are lookup keys and stay
 * untranslated; only the right-hand texts differ. The anonymous namespace lets both language files
 * use the same array names without clashing at link time. An entry missing here does not fall back
 * to English, because a lookup searches the current language's catalog alone.
 */
#include "l10n/entity_texts.h"

#include <array>

namespace qm {

namespace {

// The Polish names and blurbs, each list in the order of its content table.
constexpr std::array kPlantNames = std::to_array<EntityText>({
    {"grass", "Trawa"},
    {"clover", "Koniczyna"},
    {"carrot", "Marchew"},
    {"onion", "Cebula"},
    {"lettuce", "Sałata"},
    {"potato", "Ziemniak"},
    {"cucumber", "Ogórek"},
    {"tomato", "Pomidor"},
    {"mushroom", "Grzyb"},
    {"pepper", "Papryka"},
    {"corn", "Kukurydza"},
    {"eggplant", "Bakłażan"},
    {"strawberry", "Truskawka"},
    {"blueberry", "Jagody"},
    {"sunflower", "Słonecznik"},
    {"grape", "Winogrono"},
    {"apple", "Jabłko"},
    {"melon", "Melon"},
    {"pumpkin", "Dynia"},
    {"peach", "Brzoskwinia"},
    {"banana", "Banan"},
    {"avocado", "Awokado"},
    {"coconut", "Kokos"},
});

// Some dishes carry their customary Polish name and not a literal translation, such as "Mizeria"
// for "cucumber_salad". Without its entry that dish would show as "cucumber_salad", not as
// "Cucumber salad".
constexpr std::array kRecipeNames = std::to_array<EntityText>({
    {"fodder", "Polna karma"},
    {"clover_tea", "Herbata z koniczyny"},
    {"carrot_juice", "Sok z marchwi"},
    {"onion_soup", "Zupa cebulowa"},
    {"green_salad", "Sałatka ogrodowa"},
    {"potato_mash", "Purée z ziemniaków"},
    {"cucumber_salad", "Mizeria"},
    {"garden_stew", "Gulasz warzywny"},
    {"tomato_salsa", "Salsa pomidorowa"},
    {"mushroom_soup", "Zupa grzybowa"},
    {"pepper_stirfry", "Paprykowe leczo"},
    {"popcorn", "Popcorn"},
    {"corn_salad", "Sałatka z kukurydzy"},
    {"ratatouille", "Ratatuj"},
    {"strawberry_jam", "Dżem truskawkowy"},
    {"blueberry_jam", "Dżem jagodowy"},
    {"sunflower_oil", "Olej słonecznikowy"},
    {"grape_juice", "Sok winogronowy"},
    {"applesauce", "Mus jabłkowy"},
    {"fruit_salad", "Sałatka owocowa"},
    {"pumpkin_soup", "Zupa dyniowa"},
    {"peach_compote", "Kompot brzoskwiniowy"},
    {"banana_smoothie", "Smoothie bananowe"},
    {"guacamole", "Guacamole"},
    {"coconut_curry", "Curry kokosowe"},
});

// "Ładunek" serves both the water and the blast charge, so the second word is what tells the two
// tools apart.
constexpr std::array kItemNames = std::to_array<EntityText>({
    {"watercan", "Ładunek wody"},
    {"fertilizer", "Nawóz"},
    {"pesticide", "Pestycyd"},
    {"dynamite", "Ładunek wybuchowy"},
    {"beehive", "Ul"},
});

// forecastStatusLines gets the calendar's name from this list by the id "weathercal", so a longer
// name here also lengthens that status line.
constexpr std::array kUpgradeNames = std::to_array<EntityText>({
    {"weathercal", "Kalendarz pogody"},
    {"loyalcard", "Karta stałego klienta"},
    {"cookskill", "Umiejętności kucharskie"},
    {"harvestskill", "Wprawa zbieracza"},
    {"yieldskill", "Dorodny plon"},
    {"fieldrow", "Dodatkowy rząd"},
    {"hive", "Ul"},
});

// In UTF-8 a Polish letter such as "Ż" takes two bytes: "Żyzna ziemia" has 12 characters but 13
// bytes. Code that pads or cuts these texts must not take size() for the width.
constexpr std::array kSoilNames = std::to_array<EntityText>({
    {"loam", "Ziemia ogrodowa"},
    {"sand", "Piasek"},
    {"clay", "Glina"},
    {"rich", "Żyzna ziemia"},
});

// The adjectives are feminine, agreeing with "ziemia" and "gleba". A new mood needs the feminine
// form too, whatever the gender of the soil's own name, as with "Piasek".
constexpr std::array kMoodNames = std::to_array<EntityText>({
    {"blessed", "Błogosławiona"},
    {"fresh", "Świeża"},
    {"tired", "Zmęczona"},
    {"exhausted", "Wyjałowiona"},
});

// "Ul" appears here, among the tools and among the upgrades, each time in a separate list, so a
// new word for the hive has to go into all three.
constexpr std::array kObstacleNames = std::to_array<EntityText>({
    {"weed", "Dzikie chwasty"},
    {"stone", "Kamień"},
    {"stump", "Pniak"},
    {"rubble", "Gruz"},
    {"beehive", "Ul"},
});

// The first two are adverbs and the rest nouns, so a message built around a weather name has to
// read well with both "Słonecznie" and "Deszcz".
constexpr std::array kWeatherNames = std::to_array<EntityText>({
    {"sunny", "Słonecznie"},
    {"clear", "Pogodnie"},
    {"rain", "Deszcz"},
    {"drought", "Susza"},
    {"storm", "Burza"},
});

// Lower-case phrases without a final full stop, as in English; a capital or a stop in one entry
// would stand out beside the others.
constexpr std::array kWeatherBlurbs = std::to_array<EntityText>({
    {"sunny", "rośliny ciągną do światła"},
    {"clear", "zwyczajna pogoda na wzrost"},
    {"rain", "deszcz budzi ogród"},
    {"drought", "sucho · ogród będzie potrzebował troski"},
    {"storm", "burza nadciąga · lepiej miej ogród na oku"},
});

// Each phrase names "ziemia" itself, so it reads as a whole even for "sand" and "clay", whose
// names are different nouns.
constexpr std::array kSoilBlurbs = std::to_array<EntityText>({
    {"loam", "zwykła, pewna ziemia"},
    {"sand", "lekka ziemia o własnym charakterze"},
    {"clay", "ciężka ziemia dla cierpliwych rąk"},
    {"rich", "ciemna, wyjątkowo żyzna ziemia"},
});

// Feminine forms again, matching kMoodNames. The advice for "exhausted" mentions "nawóz", the
// fertilizer's name in kItemNames, so renaming that tool affects this line as well.
constexpr std::array kMoodBlurbs = std::to_array<EntityText>({
    {"blessed", "rzadki błysk — sadź, póki trwa"},
    {"fresh", "gotowa na zdrowy plon"},
    {"tired", "potrzebuje odpoczynku — zmieniaj poletka"},
    {"exhausted", "wyjałowiona — odłóż na ugór albo daj nawóz"},
});

// Instructions addressed to the player in the singular imperative ("Podlej", "Usuń", "Postaw"),
// except for the fertilizer, which lists its effects. The hive's 8 plots are plain text here too.
constexpr std::array kItemBlurbs = std::to_array<EntityText>({
    {"watercan", "Podlej rosnącą roślinę — kilka razy pod rząd."},
    {"fertilizer", "Szybszy wzrost, większy zbiór, łagodniej dla gleby."},
    {"pesticide", "Usuń szkodniki 🐛 z rośliny."},
    {"dynamite", "Usuń przeszkodę za darmo — czasem trafi się żyzna gleba."},
    {"beehive", "Postaw ul na wolnym poletku. Pszczoły dbają o 8 sąsiednich poletek."},
});

// The figures 10%, −1$, 4×8 and 8 repeat those of the English blurbs. Changing one language alone
// would leave the two describing different rules.
constexpr std::array kUpgradeBlurbs = std::to_array<EntityText>({
    {"weathercal", "Pomaga zajrzeć w pogodę, zanim się zmieni."},
    {"loyalcard", "Stała zniżka 10% na narzędzia (co najmniej −1$)."},
    {"cookskill", "Zmniejsza prawdopodobieństwo spalenia dania."},
    {"harvestskill", "Czasem z ogrodu wraca coś ekstra."},
    {"yieldskill", "Każdy zbiór może być odrobinę większy."},
    {"fieldrow", "Otwiera czwarty rząd poletek (4×8), zarzucony śmieciami."},
    {"hive", "Odblokowuje ule. Pszczoły wspierają 8 sąsiednich poletek."},
});

// Covers the same dishes as kRecipeNames. A dish left out keeps its name but gets an empty blurb,
// which is harder to notice than a raw id.
constexpr std::array kRecipeFlavorBlurbs = std::to_array<EntityText>({
    {"fodder", "Prosta karma z pierwszego zbioru."},
    {"clover_tea", "Napar o zapachu łąki."},
    {"carrot_juice", "Słodki sok prosto z grządki."},
    {"onion_soup", "Powolna zupa na chłodniejsze chwile."},
    {"green_salad", "Prosta sałatka prosto z grządki."},
    {"potato_mash", "Domowe purée, gęste i proste."},
    {"cucumber_salad", "Chłodna klasyka z ogrodu."},
    {"garden_stew", "Treściwy garnek pełen warzyw."},
    {"tomato_salsa", "Świeży, wyrazisty dodatek."},
    {"mushroom_soup", "Zupa o leśnym aromacie."},
    {"pepper_stirfry", "Kolorowa patelnia pełna zapachu."},
    {"popcorn", "Mała przekąska, wielki trzask."},
    {"corn_salad", "Lekka sałatka na ciepły dzień."},
    {"ratatouille", "Powolne danie pełne koloru."},
    {"strawberry_jam", "Lato zamknięte w słoiku."},
    {"blueberry_jam", "Ciemny dżem z leśnych jagód."},
    {"sunflower_oil", "Złoty olej z ogrodu."},
    {"grape_juice", "Winogrona w najprostszej postaci."},
    {"applesauce", "Miękki mus na spokojne popołudnie."},
    {"fruit_salad", "Miska pełna letnich smaków."},
    {"pumpkin_soup", "Kremowa zupa na jesienne dni."},
    {"peach_compote", "Brzoskwinie zamknięte w słodkim kompocie."},
    {"banana_smoothie", "Gładkie smoothie na dobry początek dnia."},
    {"guacamole", "Kremowy klasyk z dojrzałego awokado."},
    {"coconut_curry", "Ciepłe, aromatyczne curry z kokosową nutą."},
});

// Each array converts to EntityTexts, which stores a span and copies no entries. The arrays
// therefore have to be defined above this point and keep static storage, or the catalog could not
// be a compile-time constant.
constexpr EntityCatalog kCatalog{
    .plantNames = kPlantNames,
    .recipeNames = kRecipeNames,
    .itemNames = kItemNames,
    .upgradeNames = kUpgradeNames,
    .soilNames = kSoilNames,
    .moodNames = kMoodNames,
    .obstacleNames = kObstacleNames,
    .weatherNames = kWeatherNames,
    .weatherBlurbs = kWeatherBlurbs,
    .soilBlurbs = kSoilBlurbs,
    .moodBlurbs = kMoodBlurbs,
    .itemBlurbs = kItemBlurbs,
    .upgradeBlurbs = kUpgradeBlurbs,
    .recipeFlavorBlurbs = kRecipeFlavorBlurbs,
};

} // namespace

// Chosen by entityCatalog for AppLang::pl alone. The name helpers ask for the catalog on every
// call, so no text from the other language is kept after a switch.
const EntityCatalog& polishEntityCatalog()
{
    return kCatalog;
}

} // namespace qm
