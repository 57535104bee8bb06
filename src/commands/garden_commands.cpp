/*
 * Turns typed field commands into game actions: the words are parsed, the plots resolved, the game
 * functions change the state, and the outcome is logged. A refresh, which saves, follows only when
 * an action went through. Typed plot numbers pass through parseSlot and become indices from 0,
 * with 1 added back for display. Water, spray, shoo and harvest find their plots with targetPlots,
 * whose test applies to the bulk form alone, so a typed plot reaches the game function unfiltered.
 * Clearing an obstacle takes two steps: cmdDig asks, and clearConfirmed acts on the answer.
 */
#include "commands/garden_commands.h"

#include "config/plants.h"
#include "config/soils.h"
#include "config/weather_items.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/quests.h"
#include "game/soil.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/name_column.h"
#include "l10n/text_case.h"
#include "model/save_range.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm {

namespace {

// Soil and mood names line up in the field overview, at least this wide.
constexpr std::size_t soilNameWidth = 10;

// Signed, so that it compares cleanly with the int64 plot indices used throughout these commands.
std::int64_t fieldSize(CommandRouter& router)
{
    return static_cast<std::int64_t>(router.ctx().state.slots.size());
}

// The index must already lie between 0 and fieldSize - 1, as slotOrRefuse and the loop in
// targetPlots ensure; it is not checked here. The reference points into the live state, so it
// shows later changes to the plot.
const PlotSlot& plotAt(CommandRouter& router, std::int64_t index)
{
    return router.ctx().state.slots[static_cast<std::size_t>(index)];
}

// The plot a typed number names; a bad number is answered here and the command stops.
std::optional<std::int64_t> slotOrRefuse(CommandRouter& router, std::string_view raw)
{
    const SlotArg slot = parseSlot(router, raw);
    if (slot.error) {
        router.log(*slot.error, "error");
        return std::nullopt;
    }
    // Counted from 0: in a field with at least three plots, a typed 3 comes back as 2.
    return slot.index;
}

// The one typed plot, or every plot in field order that the test picks.
// Empty when a typed plot was refused (already answered).
std::optional<std::vector<std::int64_t>> targetPlots(CommandRouter& router, CommandArgs args,
                                                     const std::function<bool(std::int64_t)>& picks)
{
    // Only the first word is read, and the test is not applied to it. A typed plot that does not
    // suit the action is therefore answered by the game function, with its own reason, instead of
    // the general nothing-to-do line.
    if (!args.empty()) {
        const std::optional<std::int64_t> index = slotOrRefuse(router, args[0]);
        if (!index) return std::nullopt;
        return std::vector<std::int64_t>{*index};
    }
    std::vector<std::int64_t> targets;
    for (std::int64_t index = 0; index < fieldSize(router); ++index) {
        if (picks(index)) targets.push_back(index);
    }
    // May be an empty list, which is not the same as nullopt: the list means no plot fits and the
    // caller still has to say so, while nullopt means the player has already been answered.
    return targets;
}

bool isPlant(const PlotSlot& slot)
{
    return slot.type == SlotType::plant;
}

// Reads message on success and error on failure; if the expected text is absent, an empty line is
// logged.
void logOutcome(CommandRouter& router, const ActionResult& result)
{
    if (result.ok) {
        router.log(result.message.value_or(""), "success");
    } else {
        router.log(result.error.value_or(""), "error");
    }
}

// Logs a single-plot action and saves when it went through.
void logAndRefresh(CommandRouter& router, const ActionResult& result)
{
    logOutcome(router, result);
    if (result.ok) router.refresh();
}

// Clears the obstacle once the player has confirmed; now is read at that moment.
void clearConfirmed(CommandRouter& router, std::int64_t index, bool blast)
{
    CommandContext& ctx = router.ctx();
    const std::int64_t now = ctx.clock();
    Random& random = ctx.random();
    // The field may have changed since the question was asked, so the result is checked afresh,
    // and a refusal at this point neither advances a quest nor saves.
    const ActionResult result = clearObstacle(ctx.state, index, now, blast, random);
    if (!result.ok) {
        router.log(result.error.value_or(""), "error");
        return;
    }
    router.log(result.message.value_or(""), "success");
    // Only a result flagged as dug counts towards a dig quest; without the flag the clearing is
    // still logged and saved. The quest moves before the refresh, so its progress goes into the
    // same save.
    if (result.data.boolOr("dug", false)) {
        router.logLines(advanceQuest(ctx.state, QuestEvent{"dig", std::nullopt, std::nullopt, 1}, now, random));
    }
    router.refresh();
}

// Picks one of three questions: blasting a hive, blasting another obstacle, or clearing by hand.
// Only the last names a cost.
std::string digQuestion(const PlotSlot& slot, const ObstacleDef& obstacle, std::int64_t index, bool blast)
{
    const GameMessages& m = L10n::m();
    const std::int64_t n = index + 1;
    if (blast) {
        const std::string_view key = isHiveObstacle(slot) ? "dig_confirm_blast_hive" : "dig_confirm_blast";
        return m(key, {{"emoji", obstacle.emoji}, {"name", obstacleName(obstacle.id)}, {"n", n}});
    }
    return m("dig_confirm_clear",
             {{"emoji", obstacle.emoji}, {"name", obstacleName(obstacle.id)}, {"n", n}, {"cost", obstacle.clearCost}});
}

// Counts first and prints afterwards, because the column width depends on which soils and moods
// occur in the field.
void soilOverview(CommandRouter& router)
{
    const GameMessages& m = L10n::m();
    router.log(m("header_field_soils"), "system");

    // Ordered maps: the rows come out in ascending id order.
    std::map<std::string, std::int64_t> soilCounts;
    std::map<std::string, std::int64_t> moodCounts;
    for (const PlotSlot& slot : router.ctx().state.slots) {
        // Counting goes by the id of the resolved soil and mood, not by the raw id in the slot.
        // The unchecked table lookups in the rows below depend on these ids being known.
        soilCounts[getSoil(slot).id] += 1;
        moodCounts[getMood(slot).id] += 1;
    }
    // One column for soils and moods alike, as wide as the longest name shown.
    std::vector<std::string> names;
    for (const auto& entry : soilCounts) names.push_back(soilName(entry.first));
    for (const auto& entry : moodCounts) names.push_back(moodName(entry.first));
    const std::size_t width = columnWidth(names, soilNameWidth);
    for (const auto& [id, count] : soilCounts) {
        router.log(m("soil_count_row", {{"emoji", soilDefs().find(id)->emoji},
                                        {"name", paddedRight(soilName(id), width)},
                                        {"count", count}}),
                   "dim");
    }
    router.log(m("soil_moods_label"), "dim");
    for (const auto& [id, count] : moodCounts) {
        router.log(m("soil_mood_row", {{"emoji", moodDefs().find(id)->emoji},
                                       {"name", paddedRight(moodName(id), width)},
                                       {"count", count}}),
                   "dim");
    }
    router.log(m("soil_tip"), "dim");
}

// Empty and buried plots have fixed texts; only a plant goes on past the switch to have its crop
// looked up. A crop missing from the table is shown as a question mark.
std::string soilStatus(const PlotSlot& slot)
{
    const GameMessages& m = L10n::m();
    switch (slot.type) {
    case SlotType::empty:
        return m("soil_status_fallow");
    case SlotType::obstacle:
        return m("soil_status_buried");
    case SlotType::plant:
        break;
    }
    const PlantDef* crop = plants().find(slot.plantId.value_or(""));
    return m("soil_status_growing", {{"emoji", crop != nullptr ? crop->emoji : std::string{"?"}}});
}

void soilOfPlot(CommandRouter& router, std::int64_t index)
{
    const GameMessages& m = L10n::m();
    const PlotSlot& slot = plotAt(router, index);
    router.log(m("header_slot_soil", {{"n", index + 1}}), "system");
    router.log("  " + describeSoil(slot), "success");
    router.log(m("soil_blurb_line", {{"blurb", soilBlurb(getSoil(slot).id)}}), "dim");
    router.log(m("soil_mood_line", {{"blurb", moodBlurb(getMood(slot).id)}}), "dim");
    router.log(soilStatus(slot), "dim");
}

} // namespace

// The upper limit is the current number of plots, read on each call, so a grown field is accepted
// at once.
SlotArg parseSlot(CommandRouter& router, std::string_view raw)
{
    return parseSlotArg(raw, fieldSize(router));
}

void cmdPlant(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const GameMessages& m = L10n::m();
    // The typed spelling is kept for the error line, while the lower-case copy is used for every
    // lookup.
    const std::string typed = args.empty() ? std::string{} : args[0];
    const std::string plantId = lowered(typed);

    // This has to come before the crop check, which would otherwise decide what these words mean.
    // A match proves there is a first word, so it can be dropped: "plant hive 3" reaches cmdHive
    // as "3".
    if (plantId == kBeehiveId || plantId == "hive" || plantId == "ul") {
        cmdHive(router, args.subspan(1));
        return;
    }
    if (plantId.empty() || !plants().contains(plantId)) {
        router.log(m("plant_unknown", {{"plantId", typed}}), "error");
        return;
    }
    // Kept even when planting fails, so a click on an empty plot tries this crop.
    ctx.selectedSeed = plantId;
    // Stock is checked before the plot, so a player without seeds hears about that first, even if
    // the plot number is wrong too.
    if (stockCount(ctx.state, plantId) == 0) {
        router.log(m("plant_no_stock_kept", {{"plantId", plantId}}), "error");
        return;
    }

    std::int64_t index = -1;
    // Without a plot number findEmptySlot chooses the plot, and a negative answer means there is
    // none. A typed plot is checked only for its number here; whether it can be planted is for
    // plantSeed to answer.
    if (args.size() < 2) {
        index = findEmptySlot(ctx.state);
        if (index < 0) {
            router.log(m("no_empty_plots"), "error");
            return;
        }
    } else {
        const std::optional<std::int64_t> typedSlot = slotOrRefuse(router, args[1]);
        if (!typedSlot) return;
        index = *typedSlot;
    }
    logAndRefresh(router, plantSeed(ctx.state, plantId, index, ctx.clock()));
}

void cmdWater(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    // One moment serves the choice of plots, the watering and the quest, so a plant judged unripe
    // in the test is not treated as ripe a step later.
    const std::int64_t now = ctx.clock();
    const auto targets = targetPlots(router, args, [&](std::int64_t index) {
        const PlotSlot& slot = plotAt(router, index);
        return isPlant(slot) && !slot.pest && slotProgress(ctx.state, index, now) < 1.0;
    });
    if (!targets) return;
    if (targets->empty()) {
        router.log(L10n::m()("nothing_to_water"), "warning");
        return;
    }

    const BatchLogs batch = waterSlots(ctx.state, *targets, now);
    router.logLines(batch.lines);
    // The lines are already logged at this point, so refusals are seen even if no plot was
    // watered. The quest gets the number of plots that were: three out of four targets count as 3.
    if (batch.acted <= 0) return;
    router.logLines(
        advanceQuest(ctx.state, QuestEvent{"water", std::nullopt, std::nullopt, batch.acted}, now, ctx.random()));
    router.refresh();
}

void cmdFert(CommandRouter& router, CommandArgs args)
{
    // Fertilising has no bulk form, so a plot number is required.
    if (args.empty()) {
        router.log(L10n::m()("fert_usage"), "error");
        return;
    }
    const std::optional<std::int64_t> index = slotOrRefuse(router, args[0]);
    if (!index) return;
    CommandContext& ctx = router.ctx();
    logAndRefresh(router, fertilizeSlot(ctx.state, *index, ctx.clock()));
}

void cmdSpray(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const auto targets = targetPlots(router, args, [&](std::int64_t index) {
        const PlotSlot& slot = plotAt(router, index);
        return isPlant(slot) && slot.pest;
    });
    if (!targets) return;
    if (targets->empty()) {
        router.log(L10n::m()("no_pests"), "warning");
        return;
    }

    // Remembers whether at least one plot was sprayed, so the whole batch ends in a single save,
    // or in none if every plot was refused.
    bool sprayed = false;
    for (const std::int64_t index : *targets) {
        const ActionResult result = spraySlot(ctx.state, index, ctx.clock());
        logOutcome(router, result);
        if (result.ok) {
            // Only spraying counts here; a hand shoo is counted when it runs out.
            countOne(ctx.state.stats.pestsCleared);
            sprayed = true;
        }
    }
    if (sprayed) router.refresh();
}

void cmdShoo(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const std::int64_t now = ctx.clock();
    const auto targets = targetPlots(router, args, [&](std::int64_t index) {
        const PlotSlot& slot = plotAt(router, index);
        // Plots with shooUntil set are passed over in the bulk form, so repeating the command
        // leaves a shoo already under way alone.
        return isPlant(slot) && slot.pest && !slot.shooUntil;
    });
    if (!targets) return;
    if (targets->empty()) {
        router.log(L10n::m()("no_pests"), "warning");
        return;
    }

    bool shooed = false;
    for (const std::int64_t index : *targets) {
        const ActionResult result = shooSlot(ctx.state, index, now);
        logOutcome(router, result);
        // Once true it stays true, so a refused plot late in the list does not cancel the save for
        // earlier ones.
        shooed = shooed || result.ok;
    }
    if (shooed) router.refresh();
}

void cmdHarvest(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const std::int64_t now = ctx.clock();
    Random& random = ctx.random();
    // Infested ripe plots are included: the harvest refuses them with its own line.
    const auto targets = targetPlots(router, args, [&](std::int64_t index) {
        return isPlant(plotAt(router, index)) && slotProgress(ctx.state, index, now) >= 1.0;
    });
    if (!targets) return;
    if (targets->empty()) {
        router.log(L10n::m()("nothing_ready"), "warning");
        return;
    }

    const BatchLogs batch = harvestSlots(ctx.state, *targets, now, random);
    router.logLines(batch.lines);
    // With nothing gathered, the refusals have been logged and there is neither quest progress nor
    // a save. Otherwise the quest receives the harvested ids instead of a bare count, so it can
    // tell which crops came in.
    if (batch.harvestedQty <= 0) return;
    router.logLines(
        advanceQuest(ctx.state, QuestEvent{"harvest", batch.harvestedIds, std::nullopt, std::nullopt}, now, random));
    router.refresh();
}

void cmdDig(CommandRouter& router, CommandArgs args)
{
    const GameMessages& m = L10n::m();
    if (args.empty()) {
        router.log(m("dig_usage"), "error");
        return;
    }
    const std::optional<std::int64_t> index = slotOrRefuse(router, args[0]);
    if (!index) return;
    const std::int64_t n = *index + 1;
    const PlotSlot& slot = plotAt(router, *index);
    const ObstacleDef* obstacle = getObstacle(slot);
    if (obstacle == nullptr) {
        router.log(m("slot_no_obstacle", {{"n", n}}), "error");
        return;
    }

    // The blast word is case-sensitive.
    const bool blast = args.size() >= 2 && (args[1] == "blast" || args[1] == "dynamite");
    const bool hive = isHiveObstacle(slot);
    // A hive is refused before any question is asked, so the player is not made to confirm
    // something that cannot work.
    if (hive && !blast) {
        router.log(m("hive_dig_need_blast", {{"n", n}}), "error");
        return;
    }
    // Other obstacles find out about a missing charge only when the blast goes off.
    if (hive && itemCount(router.ctx().state, "dynamite") < 1) {
        router.log(m("no_blast_charges"), "error");
        return;
    }

    // The same dig again (a second click on the obstacle) is the confirmation.
    const std::optional<PendingConfirm>& pending = router.pendingConfirm();
    // Plot and method must both match. After "dig 3", typing "dig 3 blast" is a different request
    // and asks anew instead of confirming the first.
    if (pending && pending->kind == "dig" && pending->slot == *index && pending->blast == blast) {
        router.doConfirm();
        return;
    }
    // A question that does not match this dig is dropped before the new one is asked.
    router.cancelPending(true);

    const std::int64_t target = *index;
    // The callback runs after this command has returned, so it holds the plot index and the blast
    // choice by value. The router is held by reference and must outlive the question.
    router.askConfirm(
        digQuestion(slot, *obstacle, target, blast),
        [&router, target, blast] { clearConfirmed(router, target, blast); }, target, blast);
}

void cmdHive(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const GameMessages& m = L10n::m();
    // Without a hive among the tools the command stops before it touches the selection or the
    // view.
    if (itemCount(ctx.state, kBeehiveId) < 1) {
        router.log(m("hive_none"), "error");
        return;
    }
    // Set before the plot is looked at, so after a wrong number the hive is still selected and the
    // garden in view, ready for another try.
    ctx.selectedSeed = std::string{kBeehiveId};
    ctx.view = "garden";

    if (args.empty()) {
        router.log(m("hive_usage"), "dim");
        const ItemDef* hive = items().find(kBeehiveId);
        router.log(m("ui_ready_to_place_hive",
                     {{"emoji", hive != nullptr ? hive->emoji : std::string{}}, {"name", itemName(kBeehiveId)}}),
                   "dim");
        return;
    }
    const std::optional<std::int64_t> index = slotOrRefuse(router, args[0]);
    if (!index) return;
    logAndRefresh(router, placeHive(ctx.state, *index));
}

void cmdSoil(CommandRouter& router, CommandArgs args)
{
    if (args.empty()) {
        soilOverview(router);
        return;
    }
    const std::optional<std::int64_t> index = slotOrRefuse(router, args[0]);
    if (index) soilOfPlot(router, *index);
}

} // namespace qm
