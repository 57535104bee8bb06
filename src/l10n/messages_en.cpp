/*
 * Holds the English message templates as one compile-time table of key and text pairs, which
 * GameMessages::english() indexes and the Polish catalog falls back on. Words in braces are
 * placeholders whose names must match the arguments at the call: lang_status needs "label" and
 * "code". Renaming a key or placeholder therefore means changing its callers and the Polish table
 * too. Keys ending in _one, _few and _many carry plural forms; English repeats one text for few
 * and many because Polish tells them apart. The long usage texts are adjacent literals joined into
 * a single string, so their line breaks are the written \n.
 */
#include "l10n/message_texts.h"

#include <array>

namespace qm {

namespace {

// The game's English texts, by area. Fragments that are appended to another
// line keep their leading space.
constexpr std::array kEnglish = std::to_array<MessageText>({
    // Planting
    {"plant_unknown", "unknown plant \"{plantId}\""},
    {"plant_locked", "{plantId} locked — check shop for the level gate"},
    {"plant_no_stock", "no {plantId} in stock — shop buy {plantId}"},
    {"plant_no_stock_kept", "no {plantId} in stock — shop buy {plantId} (selection kept)"},
    {"plant_no_stock_short", "no {plantId} in stock"},
    {"plant_bad_slot", "bad slot"},
    {"slot_blocked", "slot {n} blocked"},
    {"slot_occupied", "slot {n} occupied"},
    {"planted", "planted {emoji} {name} @{n} (stock ×{left}){note}"},
    {"note_companion", " · companion bonus ✓"},
    {"note_hive", " · bees ✓"},
    {"note_soil", " · {soilEmoji}{moodEmoji}"},
    {"note_mood", " ({moodName})"},
    {"no_empty_plots", "no empty plots"},

    // Watering, fertilising and pests
    {"slot_empty", "slot {n} empty"},
    {"slot_has_pests", "slot {n} has pests 🐛 — spray or shoo first"},
    {"slot_ready", "slot {n} ready — harvest"},
    {"slot_max_water", "slot {n} max water"},
    {"no_watercan", "no water charges — tools buy watercan"},
    {"watered", "watered {emoji} @{n} ({water}/{max}) · −1💧"},
    {"nothing_to_water", "nothing to water"},
    {"slot_already_fert", "slot {n} already fertilized"},
    {"already_ready", "already ready — harvest"},
    {"no_fertilizer", "no fertilizer — tools buy fertilizer"},
    {"fertilized", "fertilized {emoji} @{n} · −1🧴{moodNote}"},
    {"fert_mood_note", " · soil → {emoji} {name}"},
    {"slot_no_pests", "slot {n} has no pests"},
    {"no_pesticide", "no pesticide — tools buy pesticide"},
    {"sprayed", "sprayed {emoji} @{n} · pests gone · −1🧪"},
    {"no_pests", "no pests"},
    {"shooed", "shooing 🐛 @{n} by hand · {dur} · harvest −1"},
    {"shoo_already", "already shooing @{n} · {left} left"},
    {"shoo_done", "✋ 🐛 gone @{n} · harvest −1 (min 1)"},
    {"fert_usage", "usage: fert <slot>"},

    // Harvest and farmer level
    {"slot_not_ready", "slot {n} not ready"},
    {"slot_infested", "slot {n} infested — spray or shoo before harvest"},
    {"harvest", "harvest {emoji} ×{count} → stock"},
    {"harvest_crit", " CRIT!"},
    {"harvest_fert", " 🧴"},
    {"harvest_shoo", " ✋−1"},
    {"harvest_xp", " · +{xp}xp"},
    {"harvest_soil", " · {soil}"},
    {"harvest_replant", " · plant again or sell @{price}$"},
    {"level_up", "★ farmer level {level}! check the shop for new crops"},
    {"nothing_ready", "nothing ready"},

    // Selling
    {"crop_unknown", "unknown crop \"{plantId}\""},
    {"invalid_quantity", "invalid quantity"},
    {"only_have", "only have {have} {id}"},
    {"sold", "sold {emoji} ×{n} @{price}$ → +{earned}$ (stock ×{left})"},
    {"sold_all_empty", "no crops in stock to sell"},
    {"sold_all_summary", "sold all crops · ×{n} → +{earned}$"},
    {"tool_unknown", "unknown tool \"{itemId}\""},
    {"scrapped", "scrapped {emoji} ×{n} @{price}$ → +{earned}$ (junk rate · had ×{left})"},
    {"sell_usage", "usage: sell <plant|tool> [n|all] · sell all (all crops)"},
    {"dish_sell_counter", "dishes sell at the kitchen counter — open counter & serve customers"},

    // Obstacles, digging and hives
    {"not_obstacle", "slot {n} is not an obstacle"},
    {"slot_no_obstacle", "slot {n} has no obstacle"},
    {"no_blast_charges", "no blast charges"},
    {"blasted", "blasted {emoji} {name} @{n} · −1💣 · revealed {soilEmoji} {soilName}"},
    {"need_credits", "need {cost}$ (have {credits}$)"},
    {"cleared", "cleared {emoji} {name} @{n} (−{cost}) · {soilEmoji} {soilName}{loot}"},
    {"loot_watercan", " · found 💧"},
    {"loot_fertilizer", " · found 🧴"},
    {"dig_usage", "usage: dig <slot>   or   dig <slot> blast"},
    {"dig_confirm_blast", "blast {emoji} {name} @{n} with 💣?"},
    {"dig_confirm_clear", "clear ⚠ {emoji} {name} @{n} for {cost}$?"},
    {"hive_none", "no hive in tools — tools buy beehive"},
    {"hive_usage", "usage: hive <slot>   (or click an empty plot)"},
    {"hive_placed", "placed {emoji} {name} @{n} (hives ×{left})"},
    {"hive_dig_need_blast", "slot {n} is a hive — dig won't work. blast it (the hive is lost)"},
    {"hive_blasted", "blasted {emoji} {name} @{n} · −1💣 · hive lost · {soilEmoji} {soilName}"},
    {"dig_confirm_blast_hive", "blast {emoji} {name} @{n} with 💣? the hive is lost"},
    {"hive_stats_row", "{n}. {emoji} {name} — blast only (lost)"},

    // Slot arguments and durations
    {"slot_required", "slot required (1-{max})"},
    {"slot_invalid", "invalid slot \"{raw}\""},
    {"dur_sec", "{s}s"},
    {"dur_min_sec", "{m}m{s}s"},
    {"dur_min", "{m}m"},
    {"dur_hour_min", "{h}h{m}m"},
    {"dur_day_hour", "{d}d{h}h"},

    // World events: pests, weather, quests, soil
    {"pests_spawned", "🐛 pests on {emoji} @{n} — spray, shoo, or lose time"},
    {"weather_changed", "{emoji} weather → {name}: {blurb}"},
    {"quest_progress", "quest {progress}/{need}: {label}"},
    {"quest_complete", "quest complete: {label} · +{reward}$ · +{xp}xp"},
    {"quest_new", "new quest: {label} (reward {reward}$ · {xp}xp)"},
    {"quest_wait", "next quest in {dur}"},
    {"soil_recovered", "soil @{n} recovered → {emoji} {name}"},
    {"soil_blessed", "✨ soil blessed @{n} — plant for a jackpot cycle"},
    {"soil_describe", "{soilEmoji} {soilName} · {moodEmoji} {moodName}"},

    // Kitchen
    {"recipe_unknown", "unknown recipe \"{recipeId}\""},
    {"recipe_locked", "{emoji} locked — keep leveling"},
    {"missing_needs", "missing: {list}"},
    {"need_item", "{emoji} need {need} (have {have})"},
    {"all_burners_busy", "all burners busy — claim or wait"},
    {"could_not_take", "could not take {id}"},
    {"cooking", "🍳 burner {n}: cooking {emoji} {name}…"},
    {"bad_burner", "bad burner"},
    {"burner_empty", "burner {n} empty"},
    {"burner_cooking", "burner {n} still cooking ({s}s)"},
    {"recipe_broken", "broken recipe — cleared burner"},
    {"claimed", "✓ claimed {emoji} {name} ×{qty} → counter stock"},
    {"burner_burned", "🔥 burner {n} burned {emoji} {name} — toss it (cook {pct}%)"},
    {"cleared_burned", "tossed burned {emoji} {name}"},
    {"nothing_to_claim", "nothing ready to claim"},
    {"burner_ready", "🍳 burner {n} ready: {emoji} {name} — claim"},
    {"customer_none", "no such customer"},
    {"customer_unknown_dish", "customer wanted unknown dish — left"},
    {"need_dish", "need {emoji} ×{qty} (have {have}) — cook first"},
    {"pantry_glitch", "pantry glitch"},
    {"served", "{face} {customer} got {emoji}×{qty} · +{pay}$"},
    {"served_tip", " · tip +{tip}$"},
    {"served_rush", " · rush +{rush}$"},
    {"served_rep", " · rep +{rep}"},
    {"kitchen_rep_lost", "reputation −{lost} ({n} left) · rep {rep}"},
    {"kitchen_rep_offline_grace", "{n} left while away — no reputation loss (offline > 4h)"},
    {"counter_empty", "counter empty — wait for customers"},
    {"no_matching_dish", "no matching dish in stock — cook their order"},
    {"customer_left", "{face} {customer} left hungry — wanted {emoji}"},
    {"customer_arrived", "{face} {customer} wants {emoji} {dish}{qtyNote} · pays {pay}$"},
    {"qty_note", " ×{qty}"},
    {"cook_usage", "usage: cook <recipe> · open kitchen for the list"},
    {"claim_usage", "usage: claim [burner|all]"},
    {"recipe_blurb", "{needs} → {emoji} · customers pay ~{pay}$"},
    {"header_counter", "── counter ── serve waiting customers"},
    {"header_kitchen", "── kitchen ── cook · claim · serve at counter"},
    {"kitchen_status", "burners {burners} · waiting {waiting} · cook {pct}% · rep {rep}"},
    {"customer_guest", "Guest"},

    // Confirmations and the command router
    {"cancelled", "cancelled"},
    {"nothing_to_confirm", "nothing to confirm"},
    {"confirm_hint_dig", "click obstacle again · or type confirm (y) · cancel to abort"},
    {"not_found", "not found: {cmd}"},
    {"view_garden", "garden view"},

    // Buying, shop and tools commands
    {"item_unknown", "unknown item \"{id}\""},
    {"item_locked", "{emoji} {name} locked — farmer lv {need} (you: {level})"},
    {"item_locked_upgrade", "{emoji} {name} locked — unlock {upgrade} first (tools → upgrades)"},
    {"bought", "bought {emoji} {name} (−{price}$)"},
    {"tools_in_tools_tab", "tools live in the tools tab — try: tools buy {id}"},
    {"plants_in_shop", "plants live in shop — try: shop buy {id}"},
    {"header_plant_sell", "── plant sell desk ── click to sell 1 · keep stock to replant"},
    {"header_plant_shop", "── plant shop ── buy/sell crops · tools are a separate tab"},
    {"header_tool_scrap", "── tool scrap desk ── terrible rates · better to use them"},
    {"header_tools", "── tools ── water · fert · pesticide · blast"},
    {"header_upgrades", "── upgrades ── permanent farm gear (calendar…)"},
    {"balance", "balance: {credits}$"},

    // Inventory report
    {"header_inventory", "── inventory ──"},
    {"inv_balance", "  balance: {credits}$ · farmer lv {level}"},
    {"inv_plants", "  plants (plant or sell):"},
    {"inv_tools", "  tools:"},
    {"inv_upgrades", "  upgrades:"},
    {"inv_dishes", "  dishes (serve at counter):"},
    {"inv_empty", "  empty"},
    {"inv_selected", "selected: {id}"},
    {"inv_none", "none"},
    {"inv_row_plant", "    {emoji} {id} ×{count}  buy {buy}$ / sell {sell}$"},
    {"inv_row_tool", "    {emoji} {name} ×{count}"},
    {"inv_row_upgrade", "    {emoji} {name}  T{tier} · {reli}"},
    {"inv_row_dish", "    {emoji} {name} ×{count}  ~{pay}$ order"},

    // Upgrades
    {"upgrade_maxed", "{emoji} {name} already maxed (T{tier})"},
    {"upgrade_bought", "unlocked {emoji} {name} T{tier} (−{price}$){note}"},
    {"upgrade_upgraded", "upgraded {emoji} {name} → T{tier} (−{price}$){note}"},
    {"upgrade_note_weathercal", " · {reli} · {cycles} cycles"},
    {"upgrade_note_loyalcard", " · tools −10%"},
    {"upgrade_note_cookskill", " · cook success {pct}%"},
    {"upgrade_note_harvestskill", " · bumper harvest {pct}%"},
    {"upgrade_note_yieldskill", " · +{n} per harvest"},
    {"upgrade_note_fieldrow", " · 4×8 plots, buried in junk"},
    {"upgrade_note_hive", " · 8 neighbors −{grow}% grow time / −{pest}% pests"},
    {"loyalcard_effect", "tools −10%"},
    {"cookskill_effect", "cook {pct}%"},
    {"harvestskill_effect", "bumper {pct}%"},
    {"yieldskill_effect", "+{n} crop"},
    {"fieldrow_effect", "4×8 plots"},
    {"hive_effect", "−{grow}% grow · −{pest}% pests"},

    // Weather calendar
    {"forecast_locked", "no weather calendar yet — unlock at farmer lv {level} for {price}$ (tools → upgrades)"},
    {"forecast_status", "{emoji} {name} T{tier} · {reli} · {cycles} cycles ahead"},
    {"forecast_icons", "now {now}   ·   next  {chain}"},
    {"forecast_changes_in", "changes in {dur}"},
    {"weathercal_reli_1", "often wrong"},
    {"weathercal_reli_2", "can be wrong"},
    {"weathercal_reli_3", "almost always right"},

    // Stats report
    {"stats_line", "{emoji} {name} · lv {level} ({xp}) · bal {credits}$ · rep {rep}"},
    {"stats_xp_max", "MAX"},
    {"stats_xp", "{into}/{need}xp"},
    {"stats_quest", "quest: {progress}/{need} {label} (+{reward}$ · {xp}xp)"},
    {"stats_quest_wait", "quest: next in {dur}"},
    {"stats_field", "growing {growing} · free {empty} · harvests {harvested} · stock kinds: {kinds}"},
    {"stats_kitchen", "kitchen: served {served} · left hungry {left} · cooked {cooked} · burned {burned} · rep {rep}"},
    {"stats_obstacle_row", "  [{n}] ⚠ {emoji} {name} dig {cost}"},
    {"stats_plant_row", "  [{n}] {emoji} {name} · {status}{tags}"},
    {"stats_ready", "READY"},

    // Soil report
    {"header_slot_soil", "── slot {n} soil ──"},
    {"soil_blurb_line", "  {blurb}"},
    {"soil_mood_line", "  mood: {blurb}"},
    {"soil_status_fallow", "  status: fallow (recovering if tired)"},
    {"soil_status_buried", "  status: buried under obstacle — dig to use"},
    {"soil_status_growing", "  status: growing {emoji}"},
    {"header_field_soils", "── field soils ──"},
    {"soil_count_row", "  {emoji} {name} ×{count}"},
    {"soil_moods_label", "moods:"},
    {"soil_mood_row", "  {emoji} {name} ×{count}"},
    {"soil_tip", "tip: soil <slot> · help soil"},

    // Weather and quest reports
    {"weather_line", "{emoji} {name}: {blurb}"},
    {"weather_changes_in", "changes in {dur}"},
    {"quest_line", "quest: {label}"},
    {"quest_progress_line", "progress {progress}/{need} · reward {reward}$ · {xp}xp"},

    // System commands, help and language
    {"zoom_status", "zoom {current}% · options: {options}"},
    {"zoom_usage", "usage: zoom {options}"},
    {"zoom_set", "zoom → {n}%"},
    {"zoom_no_room", "zoom {asked} does not fit this screen — {n}"},
    {"zoom_failed", "zoom failed"},
    {"reset_confirm", "WIPE all progress? type reset yes"},
    {"save_wiped", "save wiped — new field"},
    {"author_line", "author: {name}"},
    {"help_unknown_topic", "unknown help topic \"{topic}\""},
    {"help_try", "try: help · help upgrades · help stats · help cmds"},
    {"lang_status", "language: {label} ({code}) · options: en pl"},
    {"lang_set", "language → {label} ({code})"},
    {"lang_unknown", "unknown language \"{raw}\" — try: lang en|pl"},
    {"zoom_bad", "bad zoom"},

    // What the window speaks to a screen reader
    {"mute_status", "mute {state} · options: on off · the world's news spoken to a screen reader or not"},
    {"mute_set_on", "mute on → the world's news is no longer spoken, answers still are (screen reader in the window only)"},
    {"mute_set_off", "mute off → the world's news is spoken again (screen reader in the window only)"},
    {"mute_usage", "usage: mute on|off"},
    {"speech_more_lines", "{n} more lines in the log"},

    // What comes next, and the desktop notices of finished jobs
    {"crops_ready", "🧺 ready: {crops}"},
    {"next_pests_ripe", "🐛 ripe but pests feed: {crops}"},
    {"next_dish_done", "🍳 burner {n} done: {emoji} {name}"},
    {"next_dish_burned", "🔥 burner {n} burned: {emoji} {name}"},
    {"next_customers", "🔔 waiting at the counter: {n}"},
    {"next_field_empty", "🌱 nothing grows on the field"},
    {"next_in", "{what} · {dur}"},
    {"next_dish", "{emoji} {name} · burner {n}"},
    {"next_customer", "{face} {customer} leaves hungry (wants {emoji})"},
    {"next_quest", "📜 next quest"},
    {"next_weather", "{emoji} weather changes → {next}"},
    {"ui_status_next", "next: {what} in {dur}"},
    {"notify_status", "notify {state} · options: on off · a desktop notice when jobs finish while the window is hidden or in the background"},
    {"notify_set_on", "notify on → a desktop notice when jobs finish while the window is hidden or in the background"},
    {"notify_set_off", "notify off → no desktop notices"},
    {"notify_usage", "usage: notify on|off"},
    {"notify_no_service", "no desktop notification service answered — notices stay off"},
    {"notice_app", "proc-monitor"},
    {"notice_summary_one", "proc-monitor: 1 job finished"},
    {"notice_summary", "proc-monitor: {n} jobs finished"},
    {"notice_body", "queue idle · exit status 0"},
    {"notice_open", "Open"},

    // Shell, title bar, tabs and status chips
    {"ui_hint_desktop", "help · plant · zoom 125 · …"},
    {"ui_footer_before_desktop", "harvest → cook → serve counter · dig: "},
    {"ui_footer_confirm", "confirm"},
    {"ui_footer_after_desktop", " or click again"},
    {"tab_garden", "garden"},
    {"tab_shop", "shop"},
    {"tab_tools", "tools"},
    {"tab_kitchen", "kitchen"},
    {"tab_inv", "inv"},
    {"ui_title_expand", "Expand/Collapse (Ctrl+Shift+E)"},
    {"ui_title_quit", "Save and quit"},
    {"ui_chip_none", "none"},
    {"ui_chip_run", "{n}run"},
    {"ui_chip_ok", "{n}ok"},

    // Seed selection and stock rail
    {"ui_stock", "STOCK"},
    {"ui_buy_plants", "buy plants in shop"},
    {"ui_ready_to_plant", "ready to plant: {emoji} {name}"},
    {"ui_ready_to_place_hive", "ready to place: {emoji} {name}"},
    {"ui_seed_cleared", "no seed selected — tap garden to harvest / water"},
    {"ui_seed_empty", "{emoji} empty — shop buy {id}"},
    {"ui_hive_empty", "no hive in tools — tools buy beehive"},
    {"ui_stock_tip_header", "{emoji} {name} · stock ×{qty}"},
    {"ui_stock_tip_lock", "click to lock for planting · click again to clear"},
    {"ui_stock_tip_hive", "click to lock for placing · click again to clear"},
    {"ui_stock_tip_empty", "empty — buy in shop or harvest"},

    // Garden plot tooltips
    {"plot_slot", "slot {n}"},
    {"plot_empty", "empty plot"},
    {"plot_mood", "mood: {blurb}"},
    {"plot_plant_selected", "plant: {emoji} {name} (stock ×{qty})"},
    {"plot_hive_selected", "hive: {emoji} {name} (×{qty})"},
    {"plot_no_seed", "no plant selected — pick one in stock"},
    {"plot_click_plant", "click to plant (−1 stock · soil gets more tired)"},
    {"plot_click_place_hive", "click to place the hive (−1 from tools)"},
    {"plot_dig_cost", "dig cost: {cost}$"},
    {"plot_underneath", "underneath: {soil}"},
    {"plot_blast_hint", "or blast (💣 ×{n}) — soil surprises possible"},
    {"plot_click_dig", "click → confirm · click again to clear"},
    {"plot_hive_blast_only", "cannot dig — only dynamite (the hive is lost)"},
    {"plot_hive_aura", "buzzes 8 neighbors · −{grow}% grow time · −{pest}% pests"},
    {"plot_click_blast_hive", "click → confirm blast · the hive is lost"},
    {"plot_unknown_plant", "unknown plant"},
    {"plot_pest", "🐛 pest — spray or shoo before harvest"},
    {"plot_click_spray", "click to spray (if you have 🧪)"},
    {"plot_click_shoo", "or shoo [slot] — free, 20 min, harvest −1"},
    {"plot_shoo", "✋ shooing by hand · {left} left"},
    {"plot_ready", "READY · harvest to stock"},
    {"plot_click_harvest", "click to harvest"},
    {"plot_growing", "growing {pct}% · {left} left"},
    {"plot_click_water", "click to water"},
    {"plot_tag_water", "water {n}/{max}"},
    {"plot_tag_fert", "fertilizer ✦"},
    {"plot_tag_companion", "companion 🤝"},
    {"plot_tag_hive", "bees 🐝"},
    {"plot_meta_spray", "spray"},

    // What a screen reader says for a plot, a seed, a row or a burner
    {"plot_said_ready", "ready"},
    {"plot_said_growing", "{left} left, watered {n}/{max}"},
    {"plot_said_pests", "pests — spray or shoo"},
    {"plot_said_shooing", "pests, shooing by hand, {left} left"},
    {"plot_said_dig", "dig {cost}$"},
    {"plot_said_blast", "blast only"},
    {"plot_said_empty", "empty, {soil}, {mood}"},
    {"ui_said_selected", "selected"},
    {"ui_said_locked", "locked"},
    {"ui_said_burner", "burner {n}"},
    {"ui_said_left", "{left} left"},
    // The status line in words, chip by chip
    {"ui_said_balance", "balance {credits}$"},
    {"ui_said_level", "level {level}"},
    {"ui_said_seed", "selected: {name} ×{n}"},
    {"ui_said_no_seed", "no plant selected"},
    {"ui_said_stock_one", "{n} crop in stock"},
    {"ui_said_stock_few", "{n} crops in stock"},
    {"ui_said_stock_many", "{n} crops in stock"},
    {"ui_said_dishes_one", "{n} dish ready"},
    {"ui_said_dishes_few", "{n} dishes ready"},
    {"ui_said_dishes_many", "{n} dishes ready"},
    {"ui_said_growing_one", "{n} growing"},
    {"ui_said_growing_few", "{n} growing"},
    {"ui_said_growing_many", "{n} growing"},
    {"ui_said_ready_one", "{n} ready"},
    {"ui_said_ready_few", "{n} ready"},
    {"ui_said_ready_many", "{n} ready"},
    {"ui_said_pests", "pests"},
    {"ui_said_cooking", "cooking"},
    {"ui_said_customers_one", "{n} customer waiting"},
    {"ui_said_customers_few", "{n} customers waiting"},
    {"ui_said_customers_many", "{n} customers waiting"},
    {"ui_said_quest", "quest {progress} of {need}"},
    {"ui_said_quest_wait", "next quest in {dur}"},

    // Inventory panel
    {"ui_inv_balance", "balance · lv {level}"},
    {"ui_inv_quest_wait", "next quest"},
    {"ui_inv_plants", "plants — plant or sell"},
    {"ui_meta_stock", "stock"},
    {"ui_inv_plant_tip", "click: lock to plant · shift+click: sell desk"},
    {"ui_inv_tools", "tools — use or scrap in tools tab"},
    {"ui_inv_scrap_price", "{price}$ scrap"},
    {"ui_inv_tool_tip", "click: tools sell desk"},
    {"ui_inv_hive_tip", "click: place on garden · shift+click: scrap"},
    {"ui_inv_dishes", "dishes — serve at kitchen counter"},
    {"ui_inv_dish_tip", "click: kitchen counter"},
    {"ui_inv_empty", "empty — shop · tools · kitchen"},

    // Shop and tools panels
    {"plant_blurb", "buy {buy}$ · sell {sell}$ · harvest returns several · keep some to replant"},
    {"ui_tab_buy", "buy"},
    {"ui_tab_sell", "sell"},
    {"ui_tab_upgrades", "upgrades"},
    {"ui_tab_cook", "cook"},
    {"ui_tab_counter", "counter"},
    {"ui_upgrades_hint", "permanent unlocks — buy once, upgrade later"},
    {"ui_upgrade_unlock", "unlock T{tier}"},
    {"ui_upgrade_to", "upgrade → T{tier}"},
    {"ui_upgrade_max", "max T{tier}"},
    {"ui_upgrade_tier_meta", "T{tier}"},
    {"ui_upgrade_buy_tip", "{blurb}\nnext T{tier} · {status} (now T{owned})"},
    {"ui_upgrade_owned_tip", "{blurb}\nowned T{tier} · {status}"},
    {"ui_inv_upgrades", "upgrades — permanent · open tools → upgrades"},
    {"ui_locked_lv", "🔒 lv{level}"},
    {"ui_locked_upgrade", "🔒 {name}"},
    {"ui_unlock_tip", "{emoji} {name} · unlocks at farmer lv {level} (you: {lv})"},
    {"ui_unlock_upgrade_tip", "{emoji} {name} · unlock {upgrade} first (tools → upgrades)"},
    {"ui_locked_log", "{emoji} locked — reach farmer lv {level}"},
    {"ui_locked_upgrade_log", "{emoji} locked — unlock {upgrade} first"},
    {"ui_shop_sell_empty", "no plant stock — harvest or buy first"},
    {"ui_shop_sell_tip", "click: sell 1 · shift+click: sell all\nkeep some to plant again"},
    {"ui_tools_buy_tip", "sell-back scrap: {price}$ (bad deal)"},
    {"ui_tools_sell_empty", "no spare tools — buy desk or dig loot"},
    {"ui_tools_scrap_warn", "scrap sell — terrible rates, last resort"},
    {"ui_tools_sell_tip", "scrap {price}$ ea (bought @{buy}$)\nclick: sell 1 · shift+click: sell all"},

    // Kitchen panel
    {"ui_kitchen_burners", "burners · {n}"},
    {"ui_kitchen_burners_hint", "more burners unlock as you level · dishes can burn without cook skill"},
    {"ui_kitchen_recipes", "recipes"},
    {"ui_recipe_unlock_tip", "{emoji} {name} · unlocks at farmer lv {level}"},
    {"ui_recipe_locked_log", "{emoji} locked — farmer lv {level}"},
    {"ui_cook_tip", "click to start cooking · burn check happens when the timer ends"},
    {"ui_burner_idle", "idle"},
    {"ui_burner_ready", "READY · click claim"},
    {"ui_burner_burned", "BURNED · click to toss"},
    {"ui_counter_empty", "bell quiet · a customer will wander in…"},
    {"ui_counter_status", "counter {n}/{cap} · rep {rep} · cook what they want · tips for fast service"},
    {"ui_ready_dishes", "ready dishes"},
    {"ui_pantry_empty", "no finished dishes — claim burners on cook tab"},
    {"ui_customer_ready", "ready · tap · {left}"},
    {"ui_customer_wait", "stock {have}/{qty} · {left}"},

    // Boot report
    {"boot_online", "proc-monitor online"},
    {"boot_status", "{emoji} {name} · quest: {label}"},
    {"boot_status_wait", "{emoji} {name} · next quest in {dur}"},
    {"boot_save_file", "save: file · plant from stock · dig: confirm or click again"},
    {"boot_update", "update {version} · {url}"},
    {"boot_save_restored", "save file unreadable — kept as {name} · restored the last good save"},
    {"boot_save_unreadable", "save file unreadable — kept as {name} · new field"},
    {"boot_save_locked", "another Quillmoss is running on this save — close it first"},
    {"boot_save_missing_restored", "save file missing or empty · restored the last good save"},
    {"boot_save_unkept", "changes will not be kept: {why}"},
    {"boot_save_moved", "save moved from {from} to {to}"},
    {"boot_save_stayed", "save stays in {from}: it could not be moved to {to} — {why}"},

    // Saving while playing
    {"save_failing", "progress is not being saved: {why}"},
    {"save_working", "progress is saved again"},
    {"save_why_no_space", "the disk is full"},
    {"save_why_no_permission", "no permission to write the save folder"},
    {"save_why_not_ours", "the save folder is not yours alone: another user made it or can write in it"},
    {"save_why_other", "the save folder cannot be used ({code})"},
    {"save_why_link", "{link} is a link the game cannot follow ({code})"},
    {"save_why_link_stays", "{link} is a link: what it leads to stays where it is"},
    {"line_too_long", "line too long — at most {max} bytes, nothing was run"},

    // The terminal edition's own texts
    {"term_usage",
     "usage: quillmoss-term [--help | --version | --dump-catalog en|pl | --export FILE [--force] | --import FILE]\n"
     "\n"
     "Quillmoss in a terminal. Type the game's commands at the prompt (\"help\" lists them).\n"
     "When standard input is not a terminal, every input line is run as a command, the log\n"
     "is printed as plain lines and the game ends at the end of input.\n"
     "\n"
     "Naming a panel (garden, inv, shop, tools, kitchen) prints it under the log; a row that\n"
     "ends in › shows the command to type for it.\n"
     "\n"
     "keys:\n"
     "  Tab          complete the command\n"
     "  ↑ / ↓        earlier and later commands\n"
     "  Ctrl+T       print the status line (it is also kept in the terminal's title)\n"
     "  Ctrl+D       quit (on an empty line); Ctrl+C quits too\n"
     "\n"
     "options:\n"
     "  --help                 this text\n"
     "  --version              the game's version\n"
     "  --dump-catalog en|pl   the message catalog of a language as JSON\n"
     "  --export FILE          copy the save to FILE (--force replaces a file there)\n"
     "  --import FILE          make FILE the save the next start loads (the old one is kept beside it)\n"
     "\n"
     "The game is saved in\n"
     "  {save}\n"
     "($XDG_DATA_HOME/Quillmoss, or $HOME/.local/share/Quillmoss when XDG_DATA_HOME is not set).\n"
     "Colour is off when NO_COLOR is set or the output is not a terminal.\n"},
    {"term_no_catalog", "quillmoss-term: no catalog for language \"{lang}\" (en or pl)"},
    {"term_save_lost", "quillmoss-term: the last changes could not be saved: {why}"},

    // Options either program refuses
    {"cli_unknown_option", "{program}: unknown option \"{option}\""},
    {"cli_needs_value", "{program}: {option} needs a value"},

    // The window program's own texts
    {"window_usage",
     "usage: quillmoss [--help | --version | --toggle | --export FILE [--force] | --import FILE\n"
     "                 | --grab FILE [--grab-typing LINE]...]\n"
     "\n"
     "Quillmoss in a small window. Type the game's commands into its terminal or click its panels.\n"
     "Starting it again while it runs brings the window forward.\n"
     "\n"
     "options:\n"
     "  --help                 this text\n"
     "  --version              the game's version\n"
     "  --toggle               hide the running window, or show it again\n"
     "  --export FILE          copy the save to FILE (--force replaces a file there)\n"
     "  --import FILE          make FILE the save the next start loads (the old one is kept beside it)\n"
     "  --grab FILE            once the window is drawn, save its picture to FILE (PNG) and quit\n"
     "  --grab-typing LINE     with --grab: type LINE into the game first (again for more lines)\n"
     "\n"
     "The game is saved in\n"
     "  {save}\n"
     "($XDG_DATA_HOME/Quillmoss, or $HOME/.local/share/Quillmoss when XDG_DATA_HOME is not set).\n"},
    {"window_not_answering", "the Quillmoss running on this save does not answer — it may be stopped or hung"},
    {"window_alone", "second starts and --toggle will not reach this window — {why}"},
    {"window_unreachable", "its window cannot be reached — {why}"},
    {"window_why_folder", "the socket folder is not this user's alone: {folder}"},
    {"window_why_taken", "something else is at the socket's path: {path}"},
    {"window_why_failed", "no socket could be made ({code}): {path}"},

    // Coming back, and copying the save in and out
    {"away_line", "⏳ back after {dur} · {waiting}"},
    {"away_quiet", "⏳ back after {dur} · all quiet"},
    {"away_ripe", "ready to harvest: {n}"},
    {"away_pests", "plots with pests: {n}"},
    {"away_dishes_ready", "dishes ready: {n}"},
    {"away_dishes_burned", "dishes burned: {n}"},
    {"away_customers", "customers waiting: {n}"},
    {"neighbour_gift", "🤝 a neighbour leaves you a {emoji} {name} seed — plant it, harvest, sell"},
    {"transfer_exported", "save exported to {file}"},
    {"transfer_imported", "save imported from {file} · the old one kept as {kept} · it loads at the next start"},
    {"transfer_imported_fresh", "save imported from {file} · it loads at the next start"},
    {"transfer_no_save", "there is no save to export yet"},
    {"transfer_save_unreadable", "the save cannot be read — nothing was exported"},
    {"transfer_exists", "{file} already exists — add --force to replace it"},
    {"transfer_missing", "{file} does not exist"},
    {"transfer_not_file", "{file} is not a file"},
    {"transfer_too_large", "{file} is larger than {limit} — not a save"},
    {"transfer_not_json", "{file} is not a save: not a JSON object"},
    {"transfer_no_game", "{file} holds no game"},
    {"transfer_bad_game", "{file} holds a game that cannot be loaded"},
    {"transfer_read_denied", "no permission to read {file}"},
    {"transfer_read_failed", "cannot read {file} ({code})"},
    {"transfer_write_denied", "no permission to write {file}"},
    {"transfer_disk_full", "the disk is full — {file} was not written"},
    {"transfer_write_failed", "cannot write {file} ({code})"},
    {"transfer_needs_file", "{option} needs a file name"},
    {"transfer_bad_word", "unknown option \"{option}\" beside --export or --import"},
    {"transfer_one_at_a_time", "--export and --import go one at a time"},
    {"transfer_force_export_only", "--force goes with --export only"},

    // Quest labels
    {"quest_harvest", "Harvest {name} {n}×"},
    {"quest_harvest_any", "Harvest any crop {n}×"},
    {"quest_sell", "Sell {name} ×{n}"},
    {"quest_cook", "Finish kitchen dishes: {n}"},
    {"quest_serve", "Serve counter customers: {n}"},
    {"quest_dig", "Clear obstacles: {n}"},
    {"quest_water", "Water plants {n}×"},
});

} // namespace

// Gives out a view of the table, not a copy. The array and the literals it points to exist for the
// whole run, which is what lets a catalog keep the span and index its keys and texts as string
// views. The length comes from std::to_array, so a new row needs no count to be updated. Row order
// matters only if a key is repeated, since the catalog keeps the first text it meets.
std::span<const MessageText> englishMessageTexts()
{
    return kEnglish;
}

} // namespace qm
