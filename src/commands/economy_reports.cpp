/*
 * Turns the game state into two log reports, taking the wording from the L10n catalogue and giving
 * each line a style such as dim or warning. The inventory goes through crops, tools, upgrades and
 * dishes in turn; where display names form a column, they are gathered first so that its width is
 * known before a row is printed. The status report reads the clock once and hands that moment to
 * the weather, the quest and the plant rows, so they agree with each other. Neither report calls
 * refresh, so a changed view or a newly drawn quest stays in memory until something else saves.
 */
#include "commands/economy_reports.h"

#include "config/plants.h"
#include "config/recipes.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "game/slot_args.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/name_column.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qm {

namespace {

// The soil and mood emojis of a plot; an unknown soil reads as loam, an
// unknown mood as fresh.
std::string soilAndMoodEmoji(const PlotSlot& slot)
{
    const SoilDef* soil = soilDefs().find(slot.soilId);
    const SoilMoodDef* mood = moodDefs().find(slot.moodId);
    // Both fallbacks are dereferenced without a check, so the ids loam and fresh have to stay in
    // their tables.
    return (soil != nullptr ? soil : soilDefs().find("loam"))->emoji +
           (mood != nullptr ? mood : moodDefs().find("fresh"))->emoji;
}

// Here n is the plot number as the player sees it, counted from 1. A slot for which getObstacle
// finds nothing gets no row. The hive row leaves out the clearing cost that the ordinary row
// shows.
void logObstacleRow(CommandRouter& router, const PlotSlot& slot, std::int64_t n)
{
    const GameMessages& m = L10n::m();
    const ObstacleDef* obstacle = getObstacle(slot);
    if (obstacle == nullptr) return;
    const std::string name = obstacleName(obstacle->id);
    // A placed hive cannot be dug, only blasted.
    if (obstacle->id == kBeehiveId) {
        router.log(m("hive_stats_row", {{"n", n}, {"emoji", obstacle->emoji}, {"name", name}}), "warning");
        return;
    }
    router.log(m("stats_obstacle_row",
                 {{"n", n}, {"emoji", obstacle->emoji}, {"name", name}, {"cost", obstacle->clearCost}}),
               "warning");
}

// Unlike the n of logObstacleRow, index counts from 0, because the growth and neighbour helpers
// look the plot up in the state with it; the row adds 1 for display. The caller must pass a valid
// index of a plant slot, as neither is checked here.
void logPlantRow(CommandRouter& router, const GameState& state, std::int64_t index, std::int64_t now)
{
    const GameMessages& m = L10n::m();
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    const std::string plantId = slot.plantId.value_or("");
    const PlantDef* plant = plants().find(plantId);
    const bool ready = slotProgress(state, index, now) >= 1.0;
    const bool pests = pestsFeeding(slot, now);

    // Time left is the full growing time minus the time since planting: with 60000 ms to grow and
    // 45000 ms gone, 15000 ms are formatted. Without a planting time, now stands in for it, so
    // nothing has elapsed and the full time is shown.
    const std::int64_t plantedAt = slot.plantedAt.value_or(now);
    const std::string status = ready ? m("stats_ready") : formatDur(effectiveGrowMs(state, index) -
                                                                   static_cast<double>(now - plantedAt));
    std::string tags;
    if (pests) tags += "🐛";
    if (shooRunning(slot, now)) tags += "✋";
    if (slot.fert) tags += "🧴";
    if (hasCompanion(state, index)) tags += "🤝";
    if (hasHiveNeighbor(state, index)) tags += "🐝";
    tags += soilAndMoodEmoji(slot);

    // Ripeness decides the style before pests do: a ripe plot with feeding pests is logged as
    // success, and only its bug tag still shows them. An unknown plant id keeps its row but has no
    // emoji.
    router.log(m("stats_plant_row", {{"n", index + 1},
                                     {"emoji", plant != nullptr ? plant->emoji : std::string{}},
                                     {"name", plantName(plantId)},
                                     {"status", status},
                                     {"tags", " " + tags}}),
               ready ? "success" : (pests ? "warning" : "dim"));
}

} // namespace

void cmdInv(CommandRouter& router, CommandArgs /*args*/)
{
    CommandContext& ctx = router.ctx();
    GameState& state = ctx.state;
    const GameMessages& m = L10n::m();
    ctx.view = "inv";
    router.log(m("header_inventory"), "system");
    router.log(m("inv_balance", {{"credits", state.credits}, {"level", farmerLevel(state)}}), "success");

    const std::vector<std::string> crops = ownedStockIds(state);
    if (!crops.empty()) router.log(m("inv_plants"), "dim");
    for (const std::string& id : crops) {
        // Used unchecked, so ownedStockIds has to return ids that the plant table knows. This
        // column holds the id, which is also the word cmdPlant accepts, at a fixed width of 11.
        const PlantDef& plant = *plants().find(id);
        router.log(m("inv_row_plant", {{"emoji", plant.emoji},
                                       {"id", paddedRight(id, 11)},
                                       {"count", stockCount(state, id)},
                                       {"buy", plant.buyPrice},
                                       {"sell", plant.sellPrice}}),
                   "dim");
    }

    // The sort works on a local list, so the bag keeps its own order. It has to come before the
    // names are collected, since toolNames[i] must belong to tools[i].
    std::vector<Bag::Entry> tools = state.inventory.items.entries();
    std::sort(tools.begin(), tools.end(), [](const Bag::Entry& a, const Bag::Entry& b) { return a.first < b.first; });
    if (!tools.empty()) router.log(m("inv_tools"), "dim");
    std::vector<std::string> toolNames;
    for (const auto& entry : tools) toolNames.push_back(itemName(entry.first));
    const std::size_t toolWidth = columnWidth(toolNames, 12);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const ItemDef* item = items().find(tools[i].first);
        router.log(m("inv_row_tool", {{"emoji", item != nullptr ? item->emoji : std::string{}},
                                      {"name", paddedRight(toolNames[i], toolWidth)},
                                      {"count", tools[i].second}}),
                   "dim");
    }

    // Both lists grow in step, so one index serves them in the row loop. An upgrade at tier 0 or
    // below counts as not owned and is left out.
    std::vector<std::string> owned;
    std::vector<std::string> upgradeNames;
    for (const std::string& id : upgradeIds()) {
        if (upgradeTier(state, id) <= 0) continue;
        owned.push_back(id);
        upgradeNames.push_back(upgradeName(id));
    }
    if (!owned.empty()) router.log(m("inv_upgrades"), "dim");
    const std::size_t upgradeWidth = columnWidth(upgradeNames, 12);
    for (std::size_t i = 0; i < owned.size(); ++i) {
        const std::int64_t tier = upgradeTier(state, owned[i]);
        router.log(m("inv_row_upgrade", {{"emoji", upgrades().find(owned[i])->emoji},
                                         {"name", paddedRight(upgradeNames[i], upgradeWidth)},
                                         {"tier", tier},
                                         {"reli", upgradeStatusLabel(owned[i], tier)}}),
                   "dim");
    }

    // Same pattern as the tools, with a minimum width of 14: dishNames[i] belongs to dishes[i].
    // The recipe lookup is unchecked, so ownedPantryIds has to return known recipes.
    const std::vector<std::string> dishes = ownedPantryIds(state);
    if (!dishes.empty()) router.log(m("inv_dishes"), "dim");
    std::vector<std::string> dishNames;
    for (const std::string& id : dishes) dishNames.push_back(recipeName(id));
    const std::size_t dishWidth = columnWidth(dishNames, 14);
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        const std::string& id = dishes[i];
        const RecipeDef& recipe = *recipes().find(id);
        router.log(m("inv_row_dish", {{"emoji", recipe.emoji},
                                      {"name", paddedRight(dishNames[i], dishWidth)},
                                      {"count", pantryCount(state, id)},
                                      {"pay", customerPayPerDish(recipe)}}),
                   "dim");
    }

    // Upgrades are gear, not goods: they do not make the bags non-empty.
    if (crops.empty() && tools.empty() && dishes.empty()) router.log(m("inv_empty"), "dim");
    // Printed even when the bags are empty, because a selected seed does not need stock: cmdPlant
    // selects the crop before it looks at the count.
    router.log(m("inv_selected", {{"id", ctx.selectedSeed.value_or(m("inv_none"))}}), "dim");
}

void cmdStats(CommandRouter& router, CommandArgs /*args*/)
{
    CommandContext& ctx = router.ctx();
    GameState& state = ctx.state;
    const GameMessages& m = L10n::m();
    const std::int64_t now = ctx.clock();
    const WeatherDef& weather = weatherInfo(state, now);
    // May draw the next quest; it is written with the next save.
    const std::optional<QuestState> quest = ensureQuest(state, now, ctx.random());
    const XpProgress xp = xpProgress(state);

    // Once XP is maxed there is no next level to count towards, so a text without numbers takes
    // the place of the into and need figures.
    const std::string xpText = xp.maxed ? m("stats_xp_max") : m("stats_xp", {{"into", xp.into}, {"need", xp.need}});
    router.log(m("stats_line", {{"emoji", weather.emoji},
                                {"name", weatherName(weather.id)},
                                {"level", xp.level},
                                {"xp", xpText},
                                {"credits", state.credits},
                                {"rep", state.kitchenRep}}),
               "system");
    if (quest) {
        router.log(m("stats_quest", {{"progress", quest->progress},
                                     {"need", quest->need},
                                     {"label", quest->label},
                                     {"reward", quest->reward},
                                     {"xp", quest->xpReward}}),
                   "dim");
    } else {
        // The ready time may already have passed, so the wait is held at zero: questReadyAt 5000
        // with now 8000 gives 0, not -3000.
        const auto wait = static_cast<double>(std::max<std::int64_t>(0, state.questReadyAt - now));
        router.log(m("stats_quest_wait", {{"dur", formatDur(wait)}}), "dim");
    }

    // Counts by slot type alone, so ripe plants are part of the growing figure, and obstacles
    // appear in neither the growing nor the empty one.
    const auto countType = [&state](SlotType type) {
        return std::count_if(state.slots.begin(), state.slots.end(),
                             [type](const PlotSlot& slot) { return slot.type == type; });
    };
    router.log(m("stats_field", {{"growing", countType(SlotType::plant)},
                                 {"empty", countType(SlotType::empty)},
                                 {"harvested", state.harvested},
                                 {"kinds", ownedStockIds(state).size()}}),
               "dim");
    router.log(m("stats_kitchen", {{"served", state.stats.served},
                                   {"left", state.stats.leftHungry},
                                   {"rep", state.kitchenRep},
                                   {"cooked", state.stats.cooked},
                                   {"burned", state.stats.burned}}),
               "dim");

    // Rows follow field order, and an empty plot matches neither test. The obstacle row takes the
    // plot number, the plant row the index; swapping them would shift the numbers shown by one.
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        const PlotSlot& slot = state.slots[i];
        if (slot.type == SlotType::obstacle) logObstacleRow(router, slot, index + 1);
        if (slot.type == SlotType::plant) logPlantRow(router, state, index, now);
    }
}

} // namespace qm
