/*
 * Carries out the player's actions on plots: planting, watering, fertilising, fighting pests,
 * harvesting, clearing obstacles and placing hives. Each action checks the plot and the supplies
 * first, then spends, changes the GameState and answers localized text, so a refusal costs
 * nothing. Water and harvest work through a list of plots and gather their lines in BatchLogs,
 * while the others answer one ActionResult. Pest state lives in three slot fields, pest, shooUntil
 * and shooYieldPenalty, and finishShooIfDue has to run before pest is trusted, since a shoo may
 * have run out since the last tick.
 */
#include "game/garden.h"

#include <algorithm>
#include <utility>

#include "config/plants.h"
#include "config/soils.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/slot_args.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/name_cases.h"
#include "model/save_range.h"

namespace qm {
namespace {

constexpr std::int64_t xpCap = 1073741824;

// The plot number players see.
std::int64_t plotNumber(std::int64_t index)
{
    return index + 1;
}

bool inField(const GameState& state, std::int64_t index)
{
    return index >= 0 && index < static_cast<std::int64_t>(state.slots.size());
}

PlotSlot& plotAt(GameState& state, std::int64_t index)
{
    // Does no range check; callers must have passed inField or cropAt first.
    return state.slots[static_cast<std::size_t>(index)];
}

// The crop growing on a plot, or nullptr when the plot holds no plant we know.
// A plant whose crop the table lacks (a damaged save) is tended like bare soil.
const PlantDef* cropAt(const GameState& state, std::int64_t index)
{
    if (!inField(state, index)) {
        return nullptr;
    }
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    if (slot.type != SlotType::plant || !slot.plantId) {
        return nullptr;
    }
    // The pointer leads into the crop table, not into the plot, so it stays usable after the plot
    // is overwritten.
    return plants().find(*slot.plantId);
}

ActionResult refuse(std::string_view key, const MsgArgs& args = {})
{
    return ActionResult::failure(L10n::m()(key, args));
}

ActionResult refuseAtPlot(std::string_view key, std::int64_t index)
{
    return refuse(key, {{"n", plotNumber(index)}});
}

GameLogLine lineAtPlot(std::string_view key, std::int64_t index, std::string style)
{
    return GameLogLine{L10n::m()(key, {{"n", plotNumber(index)}}), std::move(style)};
}


// The yield skill adds whole units before soil and mood scale the harvest.
std::int64_t yieldSkillBonus(const GameState& state)
{
    return yieldBonusForTier(upgradeTier(state, "yieldskill"));
}

struct HarvestYield {
    std::int64_t qty{0};
    bool crit{false};
};

// Crop yield, raised by fertiliser and full watering (each rounded up), the yield
// skill and the soil; then the bumper draw doubles it and a hand shoo takes one.
HarvestYield rollHarvestYield(const GameState& state, const PlotSlot& slot, const PlantDef& crop, Random& random)
{
    std::int64_t q = crop.yieldQty;
    if (slot.fert) {
        // Adding 9 before the integer division rounds up: a yield of 3 gives 51 / 10 = 5, not 4.
        q = (q * 14 + 9) / 10;
    }
    if (slot.waters >= kMaxWaters) {
        // Works on the fertilised amount, again rounding up: 5 gives 639 / 100 = 6.
        q = (q * 108 + 99) / 100;
    }
    const double scaled = static_cast<double>(q + yieldSkillBonus(state)) * soilYieldMult(slot);
    // The floor of 1 keeps a poor soil from rounding a harvest down to nothing.
    q = std::max<std::int64_t>(1, std::llround(scaled));

    HarvestYield yield;
    const double bumper = harvestCritChanceForTier(upgradeTier(state, "harvestskill"));
    // The draw is made even when the chance is 0, so each harvested plot uses exactly one draw
    // here.
    if (random.nextDouble() < bumper) {
        yield.crit = true;
        q *= 2;
    }
    // Taken after the doubling, so a bumper crop of 6 gives 12 - 1 = 11, while a harvest of 1
    // stays 1.
    if (slot.shooYieldPenalty) {
        q = std::max<std::int64_t>(1, q - 1);
    }
    yield.qty = q;
    return yield;
}

// Harvests one ready, pest-free plot and answers its log lines.
std::vector<GameLogLine> harvestPlot(GameState& state, std::int64_t index, const PlantDef& crop, std::int64_t now,
                                     Random& random, BatchLogs& batch)
{
    // A copy, not a reference: the plot is emptied below, but its fertiliser and penalty flags are
    // still needed for the text.
    const PlotSlot slot = plotAt(state, index);
    const HarvestYield yield = rollHarvestYield(state, slot, crop, random);
    const std::string soilText = describeSoil(slot);

    // Soil and mood carry over to the empty plot, while the watering, fertiliser and pest marks
    // end with the crop.
    plotAt(state, index) = makeEmptyPlot(slot.soilId, slot.moodId, now);
    addStock(state, crop.id, yield.qty);
    countOne(state.harvested);
    // A crop whose table entry gives 0 or less still earns 1.
    const HarvestXpResult xp = grantFarmXp(state, std::clamp<std::int64_t>(crop.harvestXp, 1, xpCap));

    batch.harvestedIds.push_back(crop.id);
    batch.harvestedQty += yield.qty;

    const GameMessages& m = L10n::m();
    std::string text = m("harvest", {{"emoji", crop.emoji}, {"count", yield.qty}});
    if (yield.crit) {
        text += m("harvest_crit");
    }
    if (slot.fert) {
        text += m("harvest_fert");
    }
    if (slot.shooYieldPenalty) {
        text += m("harvest_shoo");
    }
    text += m("harvest_xp", {{"xp", xp.xp}});
    text += m("harvest_soil", {{"soil", soilText}});
    text += m("harvest_replant", {{"price", crop.sellPrice}});

    std::vector<GameLogLine> lines{GameLogLine{std::move(text), yield.crit ? "warning" : "success"}};
    // The level line follows the harvest line, so the log shows the cause before the rise.
    if (xp.leveled) {
        lines.push_back(GameLogLine{m("level_up", {{"level", xp.level}}), "warning"});
    }
    return lines;
}

// Digging costs credits; a weed may hide a tool underneath.
ActionResult digObstacle(GameState& state, std::int64_t index, const ObstacleDef& def, std::int64_t now,
                         Random& random)
{
    const GameMessages& m = L10n::m();
    const std::int64_t cost = def.clearCost;
    // Checked before anything changes; having exactly the cost is enough.
    if (state.credits < cost) {
        return refuse("need_credits", {{"cost", cost}, {"credits", state.credits}});
    }
    state.credits -= cost;
    PlotSlot& slot = plotAt(state, index);
    // The new plot is built from the old soil id before it replaces the old one, so reading slot
    // on both sides works.
    slot = makeEmptyPlot(slot.soilId, "fresh", now);
    countOne(state.dug);

    std::string loot;
    // Only weeds use draws here, and the second is made only when the first succeeds. With even
    // draws over 0..1, each tool turns up in 0.35 * 0.5 = 17.5% of weeds.
    if (def.id == "weed" && random.nextDouble() < 0.35) {
        const bool water = random.nextDouble() < 0.5;
        addItem(state, water ? "watercan" : "fertilizer");
        loot = m(water ? "loot_watercan" : "loot_fertilizer");
    }

    const SoilDef& soil = getSoil(slot);
    ResultData data;
    data.set("dug", true);
    return ActionResult::success(m("cleared", {{"emoji", def.emoji},
                                               {"name", obstacleName(def.id)},
                                               {"n", plotNumber(index)},
                                               {"cost", cost},
                                               {"soilEmoji", soil.emoji},
                                               {"soilName", soilName(soil.id)},
                                               {"loot", loot}}),
                                 std::move(data));
}

// Blasting takes one dynamite and leaves tired soil; a hive is lost with it, other junk
// turns the ground over and may reveal a better soil.
ActionResult blastObstacle(GameState& state, std::int64_t index, const ObstacleDef& def, std::int64_t now,
                           Random& random)
{
    // Takes the charge and tests for it in one step; without one the plot stays untouched.
    if (!takeItem(state, "dynamite", 1)) {
        return refuse("no_blast_charges");
    }
    PlotSlot& slot = plotAt(state, index);
    // Must be read before the plot is replaced, because the soil, the dig count and the message
    // all depend on it.
    const bool hive = isHiveObstacle(slot);
    // A hive keeps its soil and uses no draw here; other obstacles get a newly rolled soil.
    const std::string soilId = hive ? slot.soilId : rollSoilId(random, true);
    slot = makeEmptyPlot(soilId, "tired", now);
    if (!hive) {
        countOne(state.dug);
    }

    const SoilDef& soil = getSoil(slot);
    ResultData data;
    data.set("dug", !hive);
    return ActionResult::success(L10n::m()(hive ? "hive_blasted" : "blasted", {{"emoji", def.emoji},
                                                                               {"name", obstacleName(def.id)},
                                                                               {"n", plotNumber(index)},
                                                                               {"soilEmoji", soil.emoji},
                                                                               {"soilName", soilName(soil.id)}}),
                                 std::move(data));
}

} // namespace

ActionResult plantSeed(GameState& state, std::string_view plantId, std::int64_t index, std::int64_t now)
{
    const PlantDef* crop = plants().find(plantId);
    if (crop == nullptr) {
        return refuse("plant_unknown", {{"plantId", plantId}});
    }
    // Stock is checked before the plot, so with no seeds the player hears about the stock even
    // when the plot is also unusable.
    if (stockCount(state, plantId) <= 0) {
        // The level gate only picks the hint: a crop in stock plants at any level.
        return refuse(plantUnlocked(state, plantId) ? "plant_no_stock" : "plant_locked", {{"plantId", plantId}});
    }
    if (!inField(state, index)) {
        return refuse("plant_bad_slot");
    }
    const PlotSlot& old = plotAt(state, index);
    if (old.type == SlotType::obstacle) {
        return refuseAtPlot("slot_blocked", index);
    }
    if (old.type == SlotType::plant) {
        return refuseAtPlot("slot_occupied", index);
    }
    // Spent only after the plot has passed its checks, so a refused planting loses no seed.
    if (!takeStock(state, plantId, 1)) {
        return refuse("plant_no_stock_short", {{"plantId", plantId}});
    }

    // Copied because old refers to the plot itself, which the assignment below overwrites; the
    // comparison for the mood note needs the earlier value.
    const std::string oldMood = old.moodId;
    const std::string newMood = degradeMoodId(oldMood);
    plotAt(state, index) = PlotSlot::plant(old.soilId, newMood, now, crop->id, now);
    const PlotSlot& slot = plotAt(state, index);

    const GameMessages& m = L10n::m();
    std::string note;
    // The notes are worked out after planting, so they see the new crop in its place.
    if (hasCompanion(state, index)) {
        note += m("note_companion");
    }
    if (hasHiveNeighbor(state, index)) {
        note += m("note_hive");
    }
    note += m("note_soil", {{"soilEmoji", getSoil(slot).emoji}, {"moodEmoji", getMood(slot).emoji}});
    // degradeMoodId may answer the same id, and then there is no change to report.
    if (newMood != oldMood) {
        note += m("note_mood", {{"moodName", moodName(newMood)}});
    }
    return ActionResult::success(m("planted", {{"emoji", crop->emoji},
                                               {"name", plantNameAccusative(crop->id)},
                                               {"n", plotNumber(index)},
                                               {"left", stockCount(state, plantId)},
                                               {"note", note}}));
}

std::int64_t findEmptySlot(const GameState& state)
{
    const auto it = std::find_if(state.slots.begin(), state.slots.end(),
                                 [](const PlotSlot& slot) { return slot.type == SlotType::empty; });
    return it == state.slots.end() ? -1 : static_cast<std::int64_t>(it - state.slots.begin());
}

BatchLogs waterSlots(GameState& state, const std::vector<std::int64_t>& indices, std::int64_t now)
{
    BatchLogs batch;
    // A repeated index is handled again each time: listed twice, a plant can get two waterings and
    // use two charges.
    for (const std::int64_t index : indices) {
        const PlantDef* crop = cropAt(state, index);
        if (crop == nullptr) {
            batch.lines.push_back(lineAtPlot("slot_empty", index, "error"));
            continue;
        }
        PlotSlot& slot = plotAt(state, index);
        // Without this, a plant whose shoo has just run out would still be refused as infested
        // until the next tick.
        finishShooIfDue(slot, now);
        if (slot.pest) {
            batch.lines.push_back(lineAtPlot("slot_has_pests", index, "warning"));
            continue;
        }
        if (isReady(state, index, now)) {
            batch.lines.push_back(lineAtPlot("slot_ready", index, "warning"));
            continue;
        }
        // Tested before takeItem, so a fully watered plant does not use up a charge.
        if (slot.waters >= kMaxWaters) {
            batch.lines.push_back(lineAtPlot("slot_max_water", index, "warning"));
            continue;
        }
        // Out of charges: one line for the whole batch, the rest are not looked at.
        if (!takeItem(state, "watercan", 1)) {
            batch.lines.push_back(GameLogLine{L10n::m()("no_watercan"), "error"});
            break;
        }
        // The count that reaches kMaxWaters is what earns the watering bonus in rollHarvestYield.
        slot.waters += 1;
        countOne(state.stats.watered);
        batch.acted += 1;
        batch.lines.push_back(GameLogLine{L10n::m()("watered", {{"emoji", crop->emoji},
                                                                {"n", plotNumber(index)},
                                                                {"water", slot.waters},
                                                                {"max", kMaxWaters}}),
                                          "success"});
    }
    return batch;
}

ActionResult fertilizeSlot(GameState& state, std::int64_t index, std::int64_t now)
{
    const PlantDef* crop = cropAt(state, index);
    if (crop == nullptr) {
        return refuseAtPlot("slot_empty", index);
    }
    PlotSlot& slot = plotAt(state, index);
    // Pests are not looked at in this method, so an infested plant can be fertilised too.
    if (slot.fert) {
        return refuseAtPlot("slot_already_fert", index);
    }
    if (isReady(state, index, now)) {
        return refuse("already_ready");
    }
    if (!takeItem(state, "fertilizer", 1)) {
        return refuse("no_fertilizer");
    }
    const std::string oldMood = slot.moodId;
    slot.fert = true;
    slot.moodId = improveMoodId(oldMood);
    // The time is renewed even when the mood was already as good as improveMoodId makes it.
    slot.moodAt = now;

    const GameMessages& m = L10n::m();
    std::string moodNote;
    if (slot.moodId != oldMood) {
        moodNote = m("fert_mood_note", {{"emoji", getMood(slot).emoji}, {"name", moodName(slot.moodId)}});
    }
    return ActionResult::success(
        m("fertilized", {{"emoji", crop->emoji}, {"n", plotNumber(index)}, {"moodNote", moodNote}}));
}

ActionResult spraySlot(GameState& state, std::int64_t index, std::int64_t now)
{
    const PlantDef* crop = cropAt(state, index);
    if (crop == nullptr) {
        return refuseAtPlot("slot_empty", index);
    }
    PlotSlot& slot = plotAt(state, index);
    // If the shoo is already due, it ends here and the spray is refused, which saves the
    // pesticide; the harvest penalty then stays.
    finishShooIfDue(slot, now);
    if (!slot.pest) {
        return refuseAtPlot("slot_no_pests", index);
    }
    if (!takeItem(state, "pesticide", 1)) {
        return refuse("no_pesticide");
    }
    // Spraying ends a running shoo before it can cost the harvest a unit.
    slot.pest = false;
    slot.shooUntil.reset();
    // Also lifts a penalty left by an earlier shoo on the same crop, not just that of the one
    // running now.
    slot.shooYieldPenalty = false;
    return ActionResult::success(L10n::m()("sprayed", {{"emoji", crop->emoji}, {"n", plotNumber(index)}}));
}

ActionResult shooSlot(GameState& state, std::int64_t index, std::int64_t now)
{
    const PlantDef* crop = cropAt(state, index);
    if (crop == nullptr) {
        return refuseAtPlot("slot_empty", index);
    }
    PlotSlot& slot = plotAt(state, index);
    finishShooIfDue(slot, now);
    if (!slot.pest) {
        return refuseAtPlot("slot_no_pests", index);
    }
    // A running shoo is not restarted, so asking again neither lengthens nor shortens the wait.
    if (shooRunning(slot, now)) {
        return refuse("shoo_already", {{"n", plotNumber(index)}, {"left", formatDur(*slot.shooUntil - now)}});
    }
    // The pests stay, slowing growth and blocking the harvest, until the shoo runs out.
    slot.shooUntil = now + kShooMs;
    return ActionResult::success(L10n::m()(
        "shooed", {{"emoji", crop->emoji}, {"n", plotNumber(index)}, {"dur", formatDur(kShooMs)}}));
}

bool shooRunning(const PlotSlot& slot, std::int64_t now)
{
    // The end time itself no longer counts as running: with shooUntil 5000, the shoo runs at 4999
    // and is due at 5000.
    return slot.shooUntil && now < *slot.shooUntil;
}

bool pestsFeeding(const PlotSlot& slot, std::int64_t now)
{
    // A shoo that has run out stops the feeding at once, even if finishShooIfDue has not yet
    // cleared the pest flag.
    return slot.pest && (!slot.shooUntil || shooRunning(slot, now));
}

// The one place where a shoo turns into a harvest penalty. Calling it again is harmless: once it
// has cleared pest, later calls answer false until new pests come and are shooed in turn.
bool finishShooIfDue(PlotSlot& slot, std::int64_t now)
{
    if (!slot.pest || !slot.shooUntil || shooRunning(slot, now)) {
        return false;
    }
    slot.pest = false;
    slot.shooUntil.reset();
    slot.shooYieldPenalty = true;
    return true;
}

std::vector<GameLogLine> tickShoo(GameState& state, std::int64_t now)
{
    std::vector<GameLogLine> lines;
    for (std::int64_t index = 0; index < static_cast<std::int64_t>(state.slots.size()); ++index) {
        const PlantDef* crop = cropAt(state, index);
        // The crop is tested first, so a plot whose crop is unknown keeps its shoo fields
        // unchanged. A shoo that another action has already ended answers false here and gets
        // neither a line nor a count.
        if (crop == nullptr || !finishShooIfDue(plotAt(state, index), now)) {
            continue;
        }
        countOne(state.stats.pestsCleared);
        lines.push_back(
            GameLogLine{L10n::m()("shoo_done", {{"emoji", crop->emoji}, {"n", plotNumber(index)}}), "success"});
    }
    return lines;
}

BatchLogs harvestSlots(GameState& state, const std::vector<std::int64_t>& indices, std::int64_t now,
                       Random& random)
{
    BatchLogs batch;
    for (const std::int64_t index : indices) {
        const PlantDef* crop = cropAt(state, index);
        // A plot listed twice is harvested once: the first pass empties it, so the second finds no
        // crop and logs "slot_not_ready".
        if (crop == nullptr || !isReady(state, index, now)) {
            batch.lines.push_back(lineAtPlot("slot_not_ready", index, "warning"));
            continue;
        }
        // A shoo that is due ends just before the harvest, which clears the way but sets the
        // penalty, so this very harvest gives one unit less.
        finishShooIfDue(plotAt(state, index), now);
        if (plotAt(state, index).pest) {
            batch.lines.push_back(lineAtPlot("slot_infested", index, "warning"));
            continue;
        }
        for (auto& line : harvestPlot(state, index, *crop, now, random, batch)) {
            batch.lines.push_back(std::move(line));
        }
    }
    return batch;
}

const ObstacleDef* getObstacle(const PlotSlot& slot)
{
    if (slot.type != SlotType::obstacle) {
        return nullptr;
    }
    const ObstacleDef* def = obstacles().find(slot.obstacleId.value_or(""));
    return def != nullptr ? def : obstacles().find("stone");
}

ActionResult clearObstacle(GameState& state, std::int64_t index, std::int64_t now, bool blast, Random& random)
{
    // A null def covers both an index outside the field and a plot without an obstacle, so both
    // get the same refusal.
    const ObstacleDef* def = inField(state, index) ? getObstacle(plotAt(state, index)) : nullptr;
    if (def == nullptr) {
        return refuseAtPlot("not_obstacle", index);
    }
    if (blast) {
        return blastObstacle(state, index, *def, now, random);
    }
    // Comes after the blast branch, since a hive refuses only the paid dig.
    if (isHiveObstacle(plotAt(state, index))) {
        return refuseAtPlot("hive_dig_need_blast", index);
    }
    return digObstacle(state, index, *def, now, random);
}

ActionResult placeHive(GameState& state, std::int64_t index)
{
    // Asked before the plot checks, so a player without a hive hears that first, whatever the plot
    // holds.
    if (itemCount(state, kBeehiveId) < 1) {
        return refuse("hive_none");
    }
    if (!inField(state, index)) {
        return refuse("plant_bad_slot");
    }
    const PlotSlot& old = plotAt(state, index);
    if (old.type == SlotType::obstacle) {
        return refuseAtPlot("slot_blocked", index);
    }
    if (old.type == SlotType::plant) {
        return refuseAtPlot("slot_occupied", index);
    }
    if (!takeItem(state, kBeehiveId, 1)) {
        return refuse("hive_none");
    }
    // The hive is stored as an obstacle, which blocks planting. Soil, mood and the mood's time are
    // carried over, so placing a hive does not restart the mood.
    plotAt(state, index) = PlotSlot::obstacle(old.soilId, old.moodId, old.moodAt, std::string{kBeehiveId});

    const ItemDef* item = items().find(kBeehiveId);
    // Should the item table lack the hive, the message goes out with an empty emoji instead of
    // failing.
    return ActionResult::success(L10n::m()("hive_placed", {{"emoji", item != nullptr ? item->emoji : ""},
                                                           {"name", itemName(kBeehiveId)},
                                                           {"n", plotNumber(index)},
                                                           {"left", itemCount(state, kBeehiveId)}}));
}

} // namespace qm
