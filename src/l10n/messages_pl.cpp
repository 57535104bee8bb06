/*
 * Supplies the Polish wording of the game's messages as one table built at compile time, with a
 * key and a text template in each row. The table is private to this translation unit, and the one
 * function at the end hands it out as a read-only view. No lookup, substitution or joining happens
 * here: names in braces, such as {n} or {emoji}, leave as plain text, so a translation may move
 * them within a sentence but must keep their spelling. There is no mutable state and no setup
 * call, because the rows are constants.
 */
#include "l10n/message_texts.h"

#include <array>

namespace qm {

namespace {

// The game's Polish texts, by area, in the order of the English ones.
// Command words, ids and units stay in English: commands are typed in English
// in both languages. Counts stand after "×" or a colon so no template has to
// inflect a noun by number. Fragments keep their leading space.
constexpr std::array kPolish = std::to_array<MessageText>({
    // Planting
    {"plant_unknown", "nieznana roślina \"{plantId}\""},
    {"plant_locked", "blokada: {plantId} — wymagany poziom sprawdzisz w sklepie"},
    {"plant_no_stock", "brak {plantId} w zapasie — shop buy {plantId}"},
    {"plant_no_stock_kept", "brak {plantId} w zapasie — shop buy {plantId} (wybór zachowany)"},
    {"plant_no_stock_short", "brak {plantId} w zapasie"},
    {"plant_bad_slot", "błędne poletko"},
    {"slot_blocked", "poletko {n} zablokowane"},
    {"slot_occupied", "poletko {n} zajęte"},
    {"planted", "posadzono {emoji} {name} @{n} (zapas ×{left}){note}"},
    {"note_companion", " · premia sąsiedztwa ✓"},
    {"note_hive", " · pszczoły ✓"},
    {"note_soil", " · {soilEmoji}{moodEmoji}"},
    {"note_mood", " ({moodName})"},
    {"no_empty_plots", "brak wolnych poletek"},

    // Watering, fertilising and pests
    {"slot_empty", "poletko {n} puste"},
    {"slot_has_pests", "na poletku {n} szkodniki 🐛 — najpierw opryskaj lub przegoń"},
    {"slot_ready", "poletko {n} gotowe — zbierz"},
    {"slot_max_water", "poletko {n} ma dość wody"},
    {"no_watercan", "brak ładunków wody — tools buy watercan"},
    {"watered", "podlano {emoji} @{n} ({water}/{max}) · −1💧"},
    {"nothing_to_water", "nie ma czego podlać"},
    {"slot_already_fert", "poletko {n} już nawiezione"},
    {"already_ready", "już gotowe — zbierz"},
    {"no_fertilizer", "brak nawozu — tools buy fertilizer"},
    {"fertilized", "nawieziono {emoji} @{n} · −1🧴{moodNote}"},
    {"fert_mood_note", " · gleba → {emoji} {name}"},
    {"slot_no_pests", "na poletku {n} brak szkodników"},
    {"no_pesticide", "brak pestycydu — tools buy pesticide"},
    {"sprayed", "opryskano {emoji} @{n} · szkodniki usunięte · −1🧪"},
    {"no_pests", "brak szkodników"},
    {"shooed", "przeganiasz 🐛 @{n} ręcznie · {dur} · plon −1"},
    {"shoo_already", "już przeganiasz @{n} · zostało {left}"},
    {"shoo_done", "✋ 🐛 przegonione @{n} · plon −1 (min. 1)"},
    {"fert_usage", "użycie: fert <poletko>"},

    // Harvest and farmer level
    {"slot_not_ready", "poletko {n} niegotowe"},
    {"slot_infested", "na poletku {n} szkodniki — opryskaj lub przegoń przed zbiorem"},
    {"harvest", "zbiór {emoji} ×{count} → zapas"},
    {"harvest_crit", " KRYT!"},
    {"harvest_fert", " 🧴"},
    {"harvest_shoo", " ✋−1"},
    {"harvest_xp", " · +{xp}xp"},
    {"harvest_soil", " · {soil}"},
    {"harvest_replant", " · posadź znowu lub sprzedaj @{price}$"},
    {"level_up", "★ poziom farmera {level}! zajrzyj do sklepu po nowe plony"},
    {"nothing_ready", "nic gotowego"},

    // Selling
    {"crop_unknown", "nieznana roślina \"{plantId}\""},
    {"invalid_quantity", "błędna liczba"},
    {"only_have", "masz tylko {have} {id}"},
    {"sold", "sprzedano {emoji} ×{n} @{price}$ → +{earned}$ (zapas ×{left})"},
    {"sold_all_empty", "brak roślin na sprzedaż"},
    {"sold_all_summary", "sprzedano wszystkie rośliny · ×{n} → +{earned}$"},
    {"tool_unknown", "nieznane narzędzie \"{itemId}\""},
    {"scrapped", "zezłomowano {emoji} ×{n} @{price}$ → +{earned}$ (cena złomu · zostało ×{left})"},
    {"sell_usage", "użycie: sell <roślina|narzędzie> [n|all] · sell all (wszystkie rośliny)"},
    {"dish_sell_counter", "dania sprzedajesz przy ladzie w kuchni — przejdź do lady i obsłuż klientów"},

    // Obstacles, digging and hives
    {"not_obstacle", "poletko {n} to nie przeszkoda"},
    {"slot_no_obstacle", "na poletku {n} brak przeszkody"},
    {"no_blast_charges", "brak ładunków wybuchowych"},
    {"blasted", "wysadzono {emoji} {name} @{n} · −1💣 · odsłonięto: {soilEmoji} {soilName}"},
    {"need_credits", "potrzeba {cost}$ (masz {credits}$)"},
    {"cleared", "usunięto {emoji} {name} @{n} (−{cost}) · {soilEmoji} {soilName}{loot}"},
    {"loot_watercan", " · znaleziono 💧"},
    {"loot_fertilizer", " · znaleziono 🧴"},
    {"dig_usage", "użycie: dig <poletko>   lub   dig <poletko> blast"},
    {"dig_confirm_blast", "wysadzić {emoji} {name} @{n} ładunkiem wybuchowym 💣?"},
    {"dig_confirm_clear", "usunąć ⚠ {emoji} {name} @{n} za {cost}$?"},
    {"hive_none", "brak ula w narzędziach — tools buy beehive"},
    {"hive_usage", "użycie: hive <poletko>   (lub kliknij puste poletko)"},
    {"hive_placed", "postawiono {emoji} {name} @{n} (ule ×{left})"},
    {"hive_dig_need_blast", "na poletku {n} stoi ul — kopanie nic nie da. wysadź go (ul przepadnie)"},
    {"hive_blasted", "wysadzono {emoji} {name} @{n} · −1💣 · ul stracony · {soilEmoji} {soilName}"},
    {"dig_confirm_blast_hive", "wysadzić {emoji} {name} @{n} ładunkiem wybuchowym 💣? ul przepadnie"},
    {"hive_stats_row", "{n}. {emoji} {name} — tylko wysadzenie (przepadnie)"},

    // Slot arguments and durations
    {"slot_required", "podaj poletko (1-{max})"},
    {"slot_invalid", "błędne poletko \"{raw}\""},
    {"dur_sec", "{s}s"},
    {"dur_min_sec", "{m}m{s}s"},
    {"dur_min", "{m}m"},
    {"dur_hour_min", "{h}h{m}m"},
    {"dur_day_hour", "{d}d{h}h"},

    // World events: pests, weather, quests, soil
    {"pests_spawned", "🐛 szkodniki na {emoji} @{n} — opryskaj, przegoń albo stracisz czas"},
    {"weather_changed", "{emoji} pogoda → {name}: {blurb}"},
    {"quest_progress", "zadanie {progress}/{need}: {label}"},
    {"quest_complete", "zadanie wykonane: {label} · +{reward}$ · +{xp}xp"},
    {"quest_new", "nowe zadanie: {label} (nagroda {reward}$ · {xp}xp)"},
    {"quest_wait", "następne zadanie za {dur}"},
    {"soil_recovered", "gleba @{n} odpoczęła → {emoji} {name}"},
    {"soil_blessed", "✨ błogosławiona gleba @{n} — posadź coś na rekordowy zbiór"},
    {"soil_describe", "{soilEmoji} {soilName} · gleba {moodEmoji} {moodName}"},

    // Kitchen
    {"recipe_unknown", "nieznany przepis \"{recipeId}\""},
    {"recipe_locked", "{emoji} zablokowane — zdobywaj poziomy"},
    {"missing_needs", "brakuje: {list}"},
    {"need_item", "{emoji} potrzeba {need} (masz {have})"},
    {"all_burners_busy", "wszystkie palniki zajęte — odbierz danie lub poczekaj"},
    {"could_not_take", "nie udało się pobrać {id}"},
    {"cooking", "🍳 palnik {n}: gotuje się {emoji} {name}…"},
    {"bad_burner", "błędny palnik"},
    {"burner_empty", "palnik {n} pusty"},
    {"burner_cooking", "palnik {n} jeszcze gotuje ({s}s)"},
    {"recipe_broken", "zepsuty przepis — palnik wyczyszczony"},
    {"claimed", "✓ odebrano: {emoji} {name} ×{qty} → zapas na ladzie"},
    {"burner_burned", "🔥 palnik {n}: spalone danie {emoji} {name} — wyrzuć (skuteczność {pct}%)"},
    {"cleared_burned", "wyrzucono spalone danie: {emoji} {name}"},
    {"nothing_to_claim", "nic do odebrania"},
    {"burner_ready", "🍳 palnik {n}: gotowe danie {emoji} {name} — odbierz"},
    {"customer_none", "nie ma takiego klienta"},
    {"customer_unknown_dish", "klient chciał nieznanego dania — wyszedł"},
    {"need_dish", "potrzeba {emoji} ×{qty} (masz {have}) — najpierw ugotuj"},
    {"pantry_glitch", "usterka spiżarni"},
    {"served", "{face} {customer} dostaje {emoji}×{qty} · +{pay}$"},
    {"served_tip", " · napiwek +{tip}$"},
    {"served_rush", " · za tempo +{rush}$"},
    {"served_rep", " · rep. +{rep}"},
    {"kitchen_rep_lost", "reputacja −{lost} (wyszło: {n}) · rep. {rep}"},
    {"kitchen_rep_offline_grace", "wyszło pod twoją nieobecność: {n} — reputacja bez strat (offline > 4h)"},
    {"counter_empty", "lada pusta — czekaj na klientów"},
    {"no_matching_dish", "brak zamówionego dania — najpierw je ugotuj"},
    {"customer_left", "{face} {customer} odchodzi z pustym brzuchem — zamówienie: {emoji}"},
    {"customer_arrived", "{face} {customer} zamawia: {emoji} {dish}{qtyNote} · płaci {pay}$"},
    {"qty_note", " ×{qty}"},
    {"cook_usage", "użycie: cook <przepis> · lista w kuchni"},
    {"claim_usage", "użycie: claim [palnik|all]"},
    {"recipe_blurb", "{needs} → {emoji} · klienci płacą ~{pay}$"},
    {"header_counter", "── lada ── obsłuż czekających klientów"},
    {"header_kitchen", "── kuchnia ── gotuj · odbieraj · podawaj przy ladzie"},
    {"kitchen_status", "palniki {burners} · czekają {waiting} · skuteczność {pct}% · rep. {rep}"},
    {"customer_guest", "Gość"},

    // Confirmations and the command router
    {"cancelled", "anulowano"},
    {"nothing_to_confirm", "nic do potwierdzenia"},
    {"confirm_hint_dig", "kliknij przeszkodę ponownie · albo wpisz confirm (y) · cancel, by przerwać"},
    {"not_found", "nie znaleziono: {cmd}"},
    {"view_garden", "widok ogrodu"},

    // Buying, shop and tools commands
    {"item_unknown", "nieznany przedmiot \"{id}\""},
    {"item_locked", "{emoji} {name}: blokada — lv farmera {need} (twój: {level})"},
    {"item_locked_upgrade", "{emoji} {name}: blokada — najpierw odblokuj {upgrade} (narzędzia → ulepszenia)"},
    {"bought", "kupiono: {emoji} {name} (−{price}$)"},
    {"tools_in_tools_tab", "narzędzia kupisz w osobnej zakładce — spróbuj: tools buy {id}"},
    {"plants_in_shop", "rośliny kupisz w sklepie — spróbuj: shop buy {id}"},
    {"header_plant_sell", "── skup roślin ── kliknij, by sprzedać 1 · zostaw zapas do sadzenia"},
    {"header_plant_shop", "── sklep z roślinami ── kupno/sprzedaż roślin · narzędzia w osobnej zakładce"},
    {"header_tool_scrap", "── skup narzędzi ── fatalne stawki · lepiej ich użyć"},
    {"header_tools", "── narzędzia ── woda · nawóz · pestycyd · ładunki wybuchowe"},
    {"header_upgrades", "── ulepszenia ── trwały sprzęt farmy (kalendarz…)"},
    {"balance", "saldo: {credits}$"},

    // Inventory report
    {"header_inventory", "── ekwipunek ──"},
    {"inv_balance", "  saldo: {credits}$ · lv farmera {level}"},
    {"inv_plants", "  rośliny (posadź lub sprzedaj):"},
    {"inv_tools", "  narzędzia:"},
    {"inv_upgrades", "  ulepszenia:"},
    {"inv_dishes", "  dania (podaj przy ladzie):"},
    {"inv_empty", "  pusto"},
    {"inv_selected", "wybrano: {id}"},
    {"inv_none", "brak"},
    {"inv_row_plant", "    {emoji} {id} ×{count}  kupno {buy}$ / sprzedaż {sell}$"},
    {"inv_row_tool", "    {emoji} {name} ×{count}"},
    {"inv_row_upgrade", "    {emoji} {name}  T{tier} · {reli}"},
    {"inv_row_dish", "    {emoji} {name} ×{count}  ~{pay}$ za zamówienie"},

    // Upgrades
    {"upgrade_maxed", "{emoji} {name}: już na maksimum (T{tier})"},
    {"upgrade_bought", "odblokowano: {emoji} {name} T{tier} (−{price}$){note}"},
    {"upgrade_upgraded", "ulepszono: {emoji} {name} → T{tier} (−{price}$){note}"},
    {"upgrade_note_weathercal", " · {reli} · cykle: {cycles}"},
    {"upgrade_note_loyalcard", " · narzędzia −10%"},
    {"upgrade_note_cookskill", " · skuteczność gotowania {pct}%"},
    {"upgrade_note_harvestskill", " · obfity zbiór {pct}%"},
    {"upgrade_note_yieldskill", " · +{n} szt. na zbiór"},
    {"upgrade_note_fieldrow", " · 4×8 poletek, zarzuconych śmieciami"},
    {"upgrade_note_hive", " · 8 sąsiadów −{grow}% czasu wzrostu / −{pest}% szkodników"},
    {"loyalcard_effect", "narzędzia −10%"},
    {"cookskill_effect", "skuteczność {pct}%"},
    {"harvestskill_effect", "obfity zbiór {pct}%"},
    {"yieldskill_effect", "+{n} szt. plonu"},
    {"fieldrow_effect", "4×8 poletek"},
    {"hive_effect", "−{grow}% czasu wzrostu · −{pest}% szkodników"},

    // Weather calendar
    {"forecast_locked", "brak kalendarza pogody — odblokujesz od lv farmera {level} za {price}$ (narzędzia → ulepszenia)"},
    {"forecast_status", "{emoji} {name} T{tier} · {reli} · cykle naprzód: {cycles}"},
    {"forecast_icons", "teraz {now}   ·   potem  {chain}"},
    {"forecast_changes_in", "zmiana za {dur}"},
    {"weathercal_reli_1", "często się myli"},
    {"weathercal_reli_2", "czasem się myli"},
    {"weathercal_reli_3", "prawie zawsze trafia"},

    // Stats report
    {"stats_line", "{emoji} {name} · lv {level} ({xp}) · saldo {credits}$ · rep. {rep}"},
    {"stats_xp_max", "MAKS."},
    {"stats_xp", "{into}/{need}xp"},
    {"stats_quest", "zadanie: {progress}/{need} {label} (+{reward}$ · {xp}xp)"},
    {"stats_quest_wait", "zadanie: następne za {dur}"},
    {"stats_field", "rośnie {growing} · wolne {empty} · zbiory {harvested} · rodzaje w zapasie: {kinds}"},
    {"stats_kitchen", "kuchnia: obsłużono {served} · wyszło głodnych {left} · ugotowano {cooked} · spalono {burned} · rep. {rep}"},
    {"stats_obstacle_row", "  [{n}] ⚠ {emoji} {name} kopanie {cost}"},
    {"stats_plant_row", "  [{n}] {emoji} {name} · {status}{tags}"},
    {"stats_ready", "GOTOWE"},

    // Soil report
    {"header_slot_soil", "── gleba poletka {n} ──"},
    {"soil_blurb_line", "  {blurb}"},
    {"soil_mood_line", "  nastrój: {blurb}"},
    {"soil_status_fallow", "  stan: ugór (zmęczona gleba tu odpoczywa)"},
    {"soil_status_buried", "  stan: pod przeszkodą — odkop, by użyć"},
    {"soil_status_growing", "  stan: rośnie {emoji}"},
    {"header_field_soils", "── gleby na polu ──"},
    {"soil_count_row", "  {emoji} {name} ×{count}"},
    {"soil_moods_label", "nastroje:"},
    {"soil_mood_row", "  {emoji} {name} ×{count}"},
    {"soil_tip", "wskazówka: soil <poletko> · help soil"},

    // Weather and quest reports
    {"weather_line", "{emoji} {name}: {blurb}"},
    {"weather_changes_in", "zmiana za {dur}"},
    {"quest_line", "zadanie: {label}"},
    {"quest_progress_line", "postęp {progress}/{need} · nagroda {reward}$ · {xp}xp"},

    // System commands, help and language
    {"zoom_status", "skala {current}% · opcje: {options}"},
    {"zoom_usage", "użycie: zoom {options}"},
    {"zoom_set", "skala → {n}%"},
    {"zoom_no_room", "skala {asked} nie mieści się na tym ekranie — {n}"},
    {"zoom_failed", "zmiana skali nieudana"},
    {"reset_confirm", "WYMAZAĆ cały postęp? wpisz reset yes"},
    {"save_wiped", "zapis wymazany — nowe pole"},
    {"author_line", "autor: {name}"},
    {"help_unknown_topic", "nieznany temat pomocy \"{topic}\""},
    {"help_try", "spróbuj: help · help upgrades · help stats · help cmds"},
    {"lang_status", "język: {label} ({code}) · opcje: en pl"},
    {"lang_set", "język → {label} ({code})"},
    {"lang_unknown", "nieznany język \"{raw}\" — spróbuj: lang en|pl"},
    {"zoom_bad", "błędna skala"},

    // What the window speaks to a screen reader
    {"mute_status", "mute {state} · opcje: on off · wyciszanie zdarzeń świata gry w czytniku ekranu"},
    {"mute_set_on", "mute on → czytnik ekranu w oknie czyta już tylko odpowiedzi, bez zdarzeń świata gry"},
    {"mute_set_off", "mute off → czytnik ekranu w oknie znów czyta zdarzenia świata gry"},
    {"mute_usage", "użycie: mute on|off"},
    {"speech_more_lines", "dalsze wiersze w dzienniku: {n}"},

    // What comes next, and the desktop notices of finished jobs
    {"crops_ready", "🧺 gotowe: {crops}"},
    {"next_pests_ripe", "🐛 dojrzałe, ale żerują szkodniki: {crops}"},
    {"next_dish_done", "🍳 palnik {n} gotowy: {emoji} {name}"},
    {"next_dish_burned", "🔥 palnik {n} przypalił: {emoji} {name}"},
    {"next_customers", "🔔 czekają przy ladzie: {n}"},
    {"next_field_empty", "🌱 na polu nic nie rośnie"},
    {"next_in", "{what} · {dur}"},
    {"next_dish", "{emoji} {name} · palnik {n}"},
    {"next_customer", "{face} {customer} odejdzie głodny (chce {emoji})"},
    {"next_quest", "📜 następne zadanie"},
    {"next_weather", "{emoji} zmiana pogody → {next}"},
    {"ui_status_next", "dalej: {what} za {dur}"},
    {"notify_status", "notify {state} · opcje: on off · powiadomienie na pulpicie, gdy zadania się kończą, a okno jest ukryte lub w tle"},
    {"notify_set_on", "notify on → powiadomienie na pulpicie, gdy zadania się kończą, a okno jest ukryte lub w tle"},
    {"notify_set_off", "notify off → bez powiadomień na pulpicie"},
    {"notify_usage", "użycie: notify on|off"},
    {"notify_no_service", "żadna usługa powiadomień pulpitu nie odpowiedziała — powiadomienia się nie pokażą"},
    {"notice_app", "proc-monitor"},
    {"notice_summary_one", "proc-monitor: zakończono 1 zadanie"},
    {"notice_summary", "proc-monitor: zakończone zadania: {n}"},
    {"notice_body", "kolejka pusta · kod wyjścia 0"},
    {"notice_open", "Otwórz"},

    // Shell, title bar, tabs and status chips
    {"ui_hint_desktop", "help · plant · zoom 125 · …"},
    {"ui_footer_before_desktop", "zbiór → gotowanie → lada · kopanie: "},
    {"ui_footer_confirm", "confirm"},
    {"ui_footer_after_desktop", " lub kliknij ponownie"},
    {"tab_garden", "ogród"},
    {"tab_shop", "sklep"},
    {"tab_tools", "narzędzia"},
    {"tab_kitchen", "kuchnia"},
    {"tab_inv", "ekwipunek"},
    {"ui_title_expand", "Rozwiń/Zwiń (Ctrl+Shift+E)"},
    {"ui_title_quit", "Zapisz i wyjdź"},
    {"ui_chip_none", "brak"},
    {"ui_chip_run", "{n}ros"},
    {"ui_chip_ok", "{n}got"},

    // Seed selection and stock rail
    {"ui_stock", "ZAPAS"},
    {"ui_buy_plants", "kup rośliny w sklepie"},
    {"ui_ready_to_plant", "do posadzenia: {emoji} {name}"},
    {"ui_ready_to_place_hive", "do postawienia: {emoji} {name}"},
    {"ui_seed_cleared", "nic nie wybrano — klikaj poletka, by zbierać / podlewać"},
    {"ui_seed_empty", "{emoji} brak w zapasie — shop buy {id}"},
    {"ui_hive_empty", "brak ula w narzędziach — tools buy beehive"},
    {"ui_stock_tip_header", "{emoji} {name} · zapas ×{qty}"},
    {"ui_stock_tip_lock", "kliknij, by wybrać do sadzenia · kliknij znowu, by odznaczyć"},
    {"ui_stock_tip_hive", "kliknij, by wybrać do postawienia · kliknij znowu, by odznaczyć"},
    {"ui_stock_tip_empty", "pusto — kup w sklepie lub zbierz"},

    // Garden plot tooltips
    {"plot_slot", "poletko {n}"},
    {"plot_empty", "puste poletko"},
    {"plot_mood", "nastrój: {blurb}"},
    {"plot_plant_selected", "roślina: {emoji} {name} (zapas ×{qty})"},
    {"plot_hive_selected", "ul: {emoji} {name} (×{qty})"},
    {"plot_no_seed", "nie wybrano rośliny — wybierz z zapasu"},
    {"plot_click_plant", "kliknij, by posadzić (−1 z zapasu · gleba bardziej zmęczona)"},
    {"plot_click_place_hive", "kliknij, by postawić ul (−1 z narzędzi)"},
    {"plot_dig_cost", "koszt kopania: {cost}$"},
    {"plot_underneath", "pod spodem: {soil}"},
    {"plot_blast_hint", "albo wysadź (💣 ×{n}) — gleba może zaskoczyć"},
    {"plot_click_dig", "kliknij → potwierdź · kliknij znowu, by usunąć"},
    {"plot_hive_blast_only", "kopanie nic nie da — tylko ładunek wybuchowy (ul przepadnie)"},
    {"plot_hive_aura", "bzyczy nad 8 sąsiadami · −{grow}% czasu wzrostu · −{pest}% szkodników"},
    {"plot_click_blast_hive", "kliknij → potwierdź wysadzenie · ul przepadnie"},
    {"plot_unknown_plant", "nieznana roślina"},
    {"plot_pest", "🐛 szkodnik — opryskaj lub przegoń przed zbiorem"},
    {"plot_click_spray", "kliknij, by opryskać (jeśli masz 🧪)"},
    {"plot_click_shoo", "albo shoo [poletko] — za darmo, 20 min, plon −1"},
    {"plot_shoo", "✋ przeganianie ręczne · zostało {left}"},
    {"plot_ready", "GOTOWE · zbierz do zapasu"},
    {"plot_click_harvest", "kliknij, by zebrać"},
    {"plot_growing", "rośnie {pct}% · zostało {left}"},
    {"plot_click_water", "kliknij, by podlać"},
    {"plot_tag_water", "woda {n}/{max}"},
    {"plot_tag_fert", "nawóz ✦"},
    {"plot_tag_companion", "sąsiedztwo 🤝"},
    {"plot_tag_hive", "pszczoły 🐝"},
    {"plot_meta_spray", "oprysk"},

    // What a screen reader says for a plot, a seed, a row or a burner
    {"plot_said_ready", "gotowe"},
    {"plot_said_growing", "zostało {left}, podlane {n}/{max}"},
    {"plot_said_pests", "szkodniki — opryskaj lub przegoń"},
    {"plot_said_shooing", "szkodniki, przeganianie ręczne, zostało {left}"},
    {"plot_said_dig", "kopanie {cost}$"},
    {"plot_said_blast", "tylko wysadzenie"},
    {"plot_said_empty", "puste, {soil}, gleba {mood}"},
    {"ui_said_selected", "wybrane"},
    {"ui_said_locked", "zablokowane"},
    {"ui_said_burner", "palnik {n}"},
    {"ui_said_left", "zostało {left}"},
    // The status line in words, chip by chip
    {"ui_said_balance", "saldo {credits}$"},
    {"ui_said_level", "poziom {level}"},
    {"ui_said_seed", "wybrano: {name} ×{n}"},
    {"ui_said_no_seed", "nie wybrano rośliny"},
    {"ui_said_stock_one", "{n} roślina w zapasie"},
    {"ui_said_stock_few", "{n} rośliny w zapasie"},
    {"ui_said_stock_many", "{n} roślin w zapasie"},
    {"ui_said_dishes_one", "{n} gotowe danie"},
    {"ui_said_dishes_few", "{n} gotowe dania"},
    {"ui_said_dishes_many", "{n} gotowych dań"},
    {"ui_said_growing_one", "{n} rośnie"},
    {"ui_said_growing_few", "{n} rosną"},
    {"ui_said_growing_many", "{n} rośnie"},
    {"ui_said_ready_one", "{n} gotowa"},
    {"ui_said_ready_few", "{n} gotowe"},
    {"ui_said_ready_many", "{n} gotowych"},
    {"ui_said_pests", "szkodniki"},
    {"ui_said_cooking", "coś się gotuje"},
    {"ui_said_customers_one", "{n} klient czeka"},
    {"ui_said_customers_few", "{n} klientów czeka"},
    {"ui_said_customers_many", "{n} klientów czeka"},
    {"ui_said_quest", "zadanie {progress} z {need}"},
    {"ui_said_quest_wait", "następne zadanie za {dur}"},

    // Inventory panel
    {"ui_inv_balance", "saldo · lv {level}"},
    {"ui_inv_quest_wait", "następne zadanie"},
    {"ui_inv_plants", "rośliny — posadź lub sprzedaj"},
    {"ui_meta_stock", "zapas"},
    {"ui_inv_plant_tip", "klik: wybierz do sadzenia · shift+klik: skup"},
    {"ui_inv_tools", "narzędzia — użyj lub oddaj do skupu narzędzi"},
    {"ui_inv_scrap_price", "{price}$ za złom"},
    {"ui_inv_tool_tip", "klik: skup narzędzi"},
    {"ui_inv_hive_tip", "klik: postaw w ogrodzie · shift+klik: na złom"},
    {"ui_inv_dishes", "dania — podaj przy ladzie w kuchni"},
    {"ui_inv_dish_tip", "klik: lada w kuchni"},
    {"ui_inv_empty", "pusto — sklep · narzędzia · kuchnia"},

    // Shop and tools panels
    {"plant_blurb", "kupno {buy}$ · sprzedaż {sell}$ · zbiór daje kilka sztuk · zostaw trochę do sadzenia"},
    {"ui_tab_buy", "kup"},
    {"ui_tab_sell", "sprzedaj"},
    {"ui_tab_upgrades", "ulepszenia"},
    {"ui_tab_cook", "gotuj"},
    {"ui_tab_counter", "lada"},
    {"ui_upgrades_hint", "trwałe odblokowania — kup raz, ulepszaj później"},
    {"ui_upgrade_unlock", "odblokuj T{tier}"},
    {"ui_upgrade_to", "ulepsz → T{tier}"},
    {"ui_upgrade_max", "maks. T{tier}"},
    {"ui_upgrade_tier_meta", "T{tier}"},
    {"ui_upgrade_buy_tip", "{blurb}\nnastępny T{tier} · {status} (teraz T{owned})"},
    {"ui_upgrade_owned_tip", "{blurb}\nmasz T{tier} · {status}"},
    {"ui_inv_upgrades", "ulepszenia — trwałe · otwórz narzędzia → ulepszenia"},
    {"ui_locked_lv", "🔒 od lv{level}"},
    {"ui_locked_upgrade", "🔒 {name}"},
    {"ui_unlock_tip", "{emoji} {name} · od lv farmera {level} (twój: {lv})"},
    {"ui_unlock_upgrade_tip", "{emoji} {name} · najpierw odblokuj {upgrade} (narzędzia → ulepszenia)"},
    {"ui_locked_log", "{emoji}: blokada — zdobądź lv farmera {level}"},
    {"ui_locked_upgrade_log", "{emoji}: blokada — najpierw odblokuj {upgrade}"},
    {"ui_shop_sell_empty", "brak roślin w zapasie — najpierw zbierz lub kup"},
    {"ui_shop_sell_tip", "klik: sprzedaj 1 · shift+klik: sprzedaj wszystko\nzostaw trochę do ponownego sadzenia"},
    {"ui_tools_buy_tip", "odsprzedaż na złom: {price}$ (kiepski interes)"},
    {"ui_tools_sell_empty", "brak zbędnych narzędzi — kup je albo znajdź przy kopaniu"},
    {"ui_tools_scrap_warn", "sprzedaż na złom — fatalne stawki, ostateczność"},
    {"ui_tools_sell_tip", "złom {price}$/szt. (kupione @{buy}$)\nklik: sprzedaj 1 · shift+klik: sprzedaj wszystko"},

    // Kitchen panel
    {"ui_kitchen_burners", "palniki · {n}"},
    {"ui_kitchen_burners_hint", "więcej palników z kolejnymi poziomami · bez umiejętności kucharskich dania mogą się spalić"},
    {"ui_kitchen_recipes", "przepisy"},
    {"ui_recipe_unlock_tip", "{emoji} {name} · od lv farmera {level}"},
    {"ui_recipe_locked_log", "{emoji} zablokowane — lv farmera {level}"},
    {"ui_cook_tip", "kliknij, by zacząć gotować · czy danie się spali, okaże się po upływie czasu"},
    {"ui_burner_idle", "wolny"},
    {"ui_burner_ready", "GOTOWE · klik: odbierz"},
    {"ui_burner_burned", "SPALONE · klik: wyrzuć"},
    {"ui_counter_empty", "dzwonek milczy · ktoś zaraz zajrzy…"},
    {"ui_counter_status", "lada {n}/{cap} · rep. {rep} · gotuj, co zamawiają · napiwki za szybką obsługę"},
    {"ui_ready_dishes", "gotowe dania"},
    {"ui_pantry_empty", "brak gotowych dań — odbierz je z palników (zakładka gotuj)"},
    {"ui_customer_ready", "gotowe · kliknij · {left}"},
    {"ui_customer_wait", "zapas {have}/{qty} · {left}"},

    // Boot report
    {"boot_online", "proc-monitor online"},
    {"boot_status", "{emoji} {name} · zadanie: {label}"},
    {"boot_status_wait", "{emoji} {name} · następne zadanie za {dur}"},
    {"boot_save_file", "zapis: plik · sadź z zapasu · kopanie: confirm lub kliknij ponownie"},
    {"boot_update", "aktualizacja {version} · {url}"},
    {"boot_save_restored", "plik zapisu nieczytelny — zachowany jako {name} · przywrócono ostatni dobry zapis"},
    {"boot_save_unreadable", "plik zapisu nieczytelny — zachowany jako {name} · nowe pole"},
    {"boot_save_locked", "na tym zapisie działa już inna kopia Quillmoss — najpierw ją zamknij"},
    {"boot_save_missing_restored", "plik zapisu nie istnieje lub jest pusty · przywrócono ostatni dobry zapis"},
    {"boot_save_unkept", "zmiany nie zostaną zachowane: {why}"},
    {"boot_save_moved", "zapis przeniesiony z {from} do {to}"},
    {"boot_save_stayed", "zapis zostaje w {from}: nie dało się go przenieść do {to} — {why}"},

    // Zapisywanie w trakcie gry
    {"save_failing", "postęp nie jest zapisywany: {why}"},
    {"save_working", "postęp znów jest zapisywany"},
    {"save_why_no_space", "dysk jest pełny"},
    {"save_why_no_permission", "brak uprawnień do zapisu w folderze zapisu"},
    {"save_why_not_ours", "folder zapisu nie jest tylko twój: założył go lub może w nim pisać inny użytkownik"},
    {"save_why_other", "nie można użyć folderu zapisu ({code})"},
    {"save_why_link", "{link} to dowiązanie, za którym gra nie może pójść ({code})"},
    {"save_why_link_stays", "{link} to dowiązanie: to, do czego prowadzi, zostaje na miejscu"},
    {"line_too_long", "za długa linia — najwyżej {max} bajtów, nic nie uruchomiono"},

    // The terminal edition's own texts
    {"term_usage",
     "użycie: quillmoss-term [--help | --version | --dump-catalog en|pl | --export PLIK [--force] | --import PLIK]\n"
     "\n"
     "Quillmoss w terminalu. Wpisuj polecenia gry po znaku zachęty (\"help\" je wymienia).\n"
     "Gdy wejście standardowe nie jest terminalem, każdy wiersz wejścia jest wykonywany jako\n"
     "polecenie, dziennik jest wypisywany zwykłymi wierszami, a gra kończy się z końcem wejścia.\n"
     "\n"
     "Wpisanie nazwy panelu (garden, inv, shop, tools, kitchen) wypisuje go pod dziennikiem;\n"
     "wiersz zakończony › pokazuje polecenie, które trzeba dla niego wpisać.\n"
     "\n"
     "klawisze:\n"
     "  Tab          dokończ polecenie\n"
     "  ↑ / ↓        wcześniejsze i późniejsze polecenia\n"
     "  Ctrl+T       wypisz wiersz stanu (jest też w tytule terminala)\n"
     "  Ctrl+D       wyjście (na pustym wierszu); Ctrl+C też kończy grę\n"
     "\n"
     "opcje:\n"
     "  --help                 ten tekst\n"
     "  --version              wersja gry\n"
     "  --dump-catalog en|pl   katalog komunikatów języka jako JSON\n"
     "  --export PLIK          skopiuj zapis do PLIKU (--force zastępuje plik, który tam jest)\n"
     "  --import PLIK          wczytaj PLIK jako zapis przy następnym starcie (stary zostaje obok)\n"
     "\n"
     "Gra jest zapisywana w\n"
     "  {save}\n"
     "($XDG_DATA_HOME/Quillmoss, a gdy zmienna XDG_DATA_HOME nie jest ustawiona, $HOME/.local/share/Quillmoss).\n"
     "Kolory są wyłączone, gdy ustawiono NO_COLOR albo wyjście nie jest terminalem.\n"},
    {"term_no_catalog", "quillmoss-term: brak katalogu dla języka \"{lang}\" (en albo pl)"},
    {"term_save_lost", "quillmoss-term: nie udało się zapisać ostatnich zmian: {why}"},

    // Options either program refuses
    {"cli_unknown_option", "{program}: nieznana opcja \"{option}\""},
    {"cli_needs_value", "{program}: {option} wymaga wartości"},

    // The window program's own texts
    {"window_usage",
     "użycie: quillmoss [--help | --version | --toggle | --export PLIK [--force] | --import PLIK\n"
     "                  | --grab PLIK [--grab-typing WIERSZ]...]\n"
     "\n"
     "Quillmoss w małym oknie. Wpisuj polecenia gry w jego terminalu albo klikaj panele.\n"
     "Uruchomiony ponownie, gdy już działa, wysuwa okno na wierzch.\n"
     "\n"
     "opcje:\n"
     "  --help                 ten tekst\n"
     "  --version              wersja gry\n"
     "  --toggle               ukryj działające okno albo pokaż je znowu\n"
     "  --export PLIK          skopiuj zapis do PLIKU (--force zastępuje plik, który tam jest)\n"
     "  --import PLIK          wczytaj PLIK jako zapis przy następnym starcie (stary zostaje obok)\n"
     "  --grab PLIK            po wyświetleniu okna zapisz jego zrzut do PLIKU (PNG) i zakończ\n"
     "  --grab-typing WIERSZ   z --grab: najpierw wpisz WIERSZ do gry (opcję można powtórzyć)\n"
     "\n"
     "Gra jest zapisywana w\n"
     "  {save}\n"
     "($XDG_DATA_HOME/Quillmoss, a gdy zmienna XDG_DATA_HOME nie jest ustawiona, $HOME/.local/share/Quillmoss).\n"},
    {"window_not_answering", "kopia Quillmoss działająca na tym zapisie nie odpowiada — może jest wstrzymana albo zawieszona"},
    {"window_alone", "kolejne uruchomienia i --toggle nie dotrą do tego okna — {why}"},
    {"window_unreachable", "do jej okna nie da się dotrzeć — {why}"},
    {"window_why_folder", "folder gniazda nie należy wyłącznie do tego użytkownika: {folder}"},
    {"window_why_taken", "ścieżkę gniazda zajmuje coś innego: {path}"},
    {"window_why_failed", "nie udało się utworzyć gniazda ({code}): {path}"},

    // Coming back, and copying the save in and out
    {"away_line", "⏳ powrót po {dur} · {waiting}"},
    {"away_quiet", "⏳ powrót po {dur} · wszystko spokojnie"},
    {"away_ripe", "do zbioru: {n}"},
    {"away_pests", "poletka ze szkodnikami: {n}"},
    {"away_dishes_ready", "gotowe dania: {n}"},
    {"away_dishes_burned", "spalone dania: {n}"},
    {"away_customers", "czekający klienci: {n}"},
    {"neighbour_gift", "🤝 sąsiad zostawia ci coś do posadzenia: {emoji} {name} ×1 — posadź, zbierz, sprzedaj"},
    {"transfer_exported", "zapis wyeksportowany do {file}"},
    {"transfer_imported", "zapis zaimportowany z {file} · wczyta się przy następnym starcie · stary zachowany jako {kept}"},
    {"transfer_imported_fresh", "zapis zaimportowany z {file} · wczyta się przy następnym starcie"},
    {"transfer_no_save", "nie ma jeszcze zapisu do wyeksportowania"},
    {"transfer_save_unreadable", "zapisu nie da się odczytać — nic nie wyeksportowano"},
    {"transfer_exists", "{file} już istnieje — dodaj --force, by go zastąpić"},
    {"transfer_missing", "{file} nie istnieje"},
    {"transfer_not_file", "{file} nie jest plikiem"},
    {"transfer_too_large", "{file} ma ponad {limit} — to nie jest zapis"},
    {"transfer_not_json", "{file} nie jest zapisem: to nie obiekt JSON"},
    {"transfer_no_game", "{file} nie zawiera gry"},
    {"transfer_bad_game", "{file} zawiera grę, której nie da się wczytać"},
    {"transfer_read_denied", "brak uprawnień do odczytu {file}"},
    {"transfer_read_failed", "nie można odczytać {file} ({code})"},
    {"transfer_write_denied", "brak uprawnień do zapisu {file}"},
    {"transfer_disk_full", "dysk jest pełny — nie zapisano {file}"},
    {"transfer_write_failed", "nie można zapisać {file} ({code})"},
    {"transfer_needs_file", "{option} wymaga nazwy pliku"},
    {"transfer_bad_word", "nieznana opcja \"{option}\" obok --export lub --import"},
    {"transfer_one_at_a_time", "--export i --import: tylko jedno naraz"},
    {"transfer_force_export_only", "--force działa tylko z --export"},

    // Quest labels
    {"quest_harvest", "Zbierz {name} {n}×"},
    {"quest_harvest_any", "Zbierz dowolny plon {n}×"},
    {"quest_sell", "Sprzedaj: {name} ×{n}"},
    {"quest_cook", "Ugotuj dania: {n}"},
    {"quest_serve", "Obsłuż klientów przy ladzie: {n}"},
    {"quest_dig", "Usuń przeszkody: {n}"},
    {"quest_water", "Podlej rośliny {n}×"},
});

} // namespace

// Returns a view, not a copy, of the rows in the order they are written. The array has static
// storage duration, so the span and its elements stay valid for the whole run and may be read from
// several threads at once. Nothing here sorts the rows or looks for repeated keys, so a key
// entered twice would appear twice in the span. Rows ending in _one, _few and _many carry the
// Polish number forms, as in 1 roślina, 2 rośliny, 5 roślin; keep all three even where two read
// the same, as the customer rows for few and many do.
std::span<const MessageText> polishMessageTexts()
{
    // The array converts implicitly to a span holding its address and its length. std::to_array
    // deduces that length from the initializer, so adding or removing a row changes the span's
    // size with no count to update by hand: one more row makes size() one larger. The element type
    // has to be const because a constexpr array is const. The array must also stay at namespace
    // scope or be static, since a span over an ordinary local array would dangle once the function
    // returned.
    return kPolish;
}

} // namespace qm
