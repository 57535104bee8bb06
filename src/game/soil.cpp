/*
 * Resolves each plot's soil and mood to table entries and moves moods along the ladder in
 * moodOrder(), best first. Readers go through getSoil and getMood, which fall back to loam and
 * fresh, while the two tick functions compare the stored mood id directly. tickSoilRegen lifts
 * resting plots by elapsed time since moodAt, and maybeBlessSoils raises fresh ones by chance;
 * both stamp moodAt when they change a mood. New soils and obstacles are drawn through
 * weightedPick.
 */
#include "game/soil.h"

#include <limits>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "config/soils.h"
#include "config/weather_items.h"
#include "game/grid.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"

namespace qm {

namespace {

constexpr std::string_view loamSoilId = "loam";
constexpr std::string_view freshMoodId = "fresh";
constexpr std::string_view fallbackObstacleId = "stone";
constexpr std::string_view cloverId = "clover";
constexpr std::string_view blessedMoodId = "blessed";

// Rich soil is three times as likely where a blast turns the ground over.
constexpr std::int64_t richFavorFactor = 3;

// A resting plot climbs one mood step per interval; clover halves it.
constexpr std::int64_t restIntervalMs = 150000;
constexpr std::int64_t cloverRestIntervalMs = 75000;

// Chance that rain blesses a fresh empty plot; clover nearly triples it.
constexpr double blessChance = 0.05;
constexpr double cloverBlessChance = 0.14;

// The fallback is dereferenced without a check, so the soil table must hold a loam entry.
// moodOrFresh needs a fresh entry in the same way.
const SoilDef& soilOrLoam(std::string_view soilId)
{
    const auto* soil = soilDefs().find(soilId);
    return soil != nullptr ? *soil : *soilDefs().find(loamSoilId);
}

const SoilMoodDef& moodOrFresh(std::string_view moodId)
{
    const auto* mood = moodDefs().find(moodId);
    return mood != nullptr ? *mood : *moodDefs().find(freshMoodId);
}

// Position on the mood ladder, best first; -1 when the mood is not on it.
std::int64_t ladderIndex(std::string_view moodId)
{
    const auto& ladder = moodOrder();
    const auto it = std::find(ladder.begin(), ladder.end(), moodId);
    return it == ladder.end() ? -1 : static_cast<std::int64_t>(it - ladder.begin());
}

bool isEmptyPlot(const PlotSlot& slot)
{
    return slot.type == SlotType::empty;
}

struct WeightedId {
    std::string_view id;
    std::int64_t weight{0};
};

// One real draw scaled by the total weight, used up in list order; the first
// entry that takes it to zero or below wins.
std::string weightedPick(Random& random, const std::vector<WeightedId>& candidates, std::string_view fallback)
{
    std::int64_t total = 0;
    for (const auto& candidate : candidates) {
        total += candidate.weight;
    }
    // With weights 5, 3 and 2 the total is 10. A draw of 0.6 leaves 6, the first entry brings it
    // to 1 and the second to -2, so the second wins. An empty list still uses up the draw, then
    // gives the fallback.
    double left = random.nextDouble() * static_cast<double>(total);
    for (const auto& candidate : candidates) {
        left -= static_cast<double>(candidate.weight);
        if (left <= 0.0) {
            return std::string{candidate.id};
        }
    }
    return std::string{fallback};
}

} // namespace

const SoilDef& getSoil(const PlotSlot& slot)
{
    return soilOrLoam(slot.soilId);
}

const SoilMoodDef& getMood(const PlotSlot& slot)
{
    return moodOrFresh(slot.moodId);
}

// Soil and mood multiply, so a soil at 1.2 under a mood at 0.5 gives 0.6. Pest and drought values
// come from the soil alone.
double soilGrowFactor(const PlotSlot& slot)
{
    return getSoil(slot).growFactor * getMood(slot).growFactor;
}

double soilYieldMult(const PlotSlot& slot)
{
    return getSoil(slot).yieldMult * getMood(slot).yieldMult;
}

double soilPestMult(const PlotSlot& slot)
{
    return getSoil(slot).pestMult;
}

double soilDroughtResist(const PlotSlot& slot)
{
    return getSoil(slot).droughtResist;
}

std::string improveMoodId(std::string_view moodId)
{
    const std::int64_t at = ladderIndex(moodId);
    // A mood off the ladder turns fresh, the same mood moodOrFresh reads it as.
    if (at < 0) {
        return std::string{freshMoodId};
    }
    // The index is held at 0, so the best mood on the ladder gives itself back instead of reading
    // before the start.
    const auto& better = moodOrder()[static_cast<std::size_t>(std::max<std::int64_t>(at - 1, 0))];
    // Only rain blesses a soil; care alone lifts it no higher than fresh.
    if (better == blessedMoodId && moodId != blessedMoodId) {
        return std::string{freshMoodId};
    }
    return better;
}

std::string degradeMoodId(std::string_view moodId)
{
    const std::int64_t at = ladderIndex(moodId);
    if (at < 0) {
        return "tired";
    }
    const auto last = static_cast<std::int64_t>(moodOrder().size()) - 1;
    // Held at the last step, so the worst mood stays as it is.
    return moodOrder()[static_cast<std::size_t>(std::min(at + 1, last))];
}

bool isHiveObstacle(const PlotSlot& slot)
{
    return slot.type == SlotType::obstacle && slot.obstacleId == kBeehiveId;
}

// The names come from the resolved entries, not the stored ids, so a plot with an unknown id is
// described by its fallback.
std::string describeSoil(const PlotSlot& slot)
{
    const auto& soil = getSoil(slot);
    const auto& mood = getMood(slot);
    return L10n::m()("soil_describe", {{"soilEmoji", soil.emoji},
                                       {"soilName", soilName(soil.id)},
                                       {"moodEmoji", mood.emoji},
                                       {"moodName", moodName(mood.id)}});
}

std::string rollSoilId(Random& random, bool favorRich)
{
    std::vector<WeightedId> candidates;
    for (const auto& [id, soil] : soilDefs()) {
        // Tripling the weight also raises the total, so the chance grows by less than three. A
        // rich soil weighing 10 out of 100 goes from 10% to 30 out of 120, which is 25%.
        candidates.push_back({id, favorRich && id == "rich" ? soil.weight * richFavorFactor : soil.weight});
    }
    return weightedPick(random, candidates, loamSoilId);
}

std::string pickObstacleId(Random& random)
{
    std::vector<WeightedId> candidates;
    for (const auto& [id, obstacle] : obstacles()) {
        // Entries without weight must stay out of the list: a draw of exactly 0 would otherwise
        // pick one standing first.
        if (obstacle.spawnWeight > 0) {
            candidates.push_back({id, obstacle.spawnWeight});
        }
    }
    return weightedPick(random, candidates, fallbackObstacleId);
}

PlotSlot makeEmptyPlot(std::string_view soilId, std::string_view moodId, std::int64_t moodAt)
{
    PlotSlot slot;
    slot.type = SlotType::empty;
    // The id is taken from the resolved entry, so an unknown id passed in is not stored on the
    // plot.
    slot.soilId = soilOrLoam(soilId).id;
    slot.moodId = moodOrFresh(moodId).id;
    slot.moodAt = moodAt;
    return slot;
}

// Afterwards the stored ids agree with what getSoil and getMood read. This matters to code that
// compares moodId directly: maybeBlessSoils passes over an unknown mood even though getMood calls
// it fresh.
std::vector<PlotSlot>& normalizeSlotsSoil(std::vector<PlotSlot>& slots)
{
    for (auto& slot : slots) {
        slot.soilId = getSoil(slot).id;
        slot.moodId = getMood(slot).id;
    }
    return slots;
}

bool hasCloverNeighbor(const GameState& state, std::int64_t index)
{
    const auto count = static_cast<std::int64_t>(state.slots.size());
    for (const std::int64_t at : neighborsOf(index, count)) {
        const auto& neighbor = state.slots[static_cast<std::size_t>(at)];
        // Growth is not checked, so clover counts from the moment it is planted. A plant without
        // an id does not match.
        if (neighbor.type == SlotType::plant && neighbor.plantId == cloverId) {
            return true;
        }
    }
    return false;
}

std::vector<GameLogLine> tickSoilRegen(GameState& state, std::int64_t now)
{
    std::vector<GameLogLine> lines;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        auto& slot = state.slots[i];
        // Fresh and blessed plots have nothing to regain by resting, and their moodAt is left
        // alone.
        if (!isEmptyPlot(slot) || slot.moodId == freshMoodId || slot.moodId == blessedMoodId) {
            continue;
        }
        const std::int64_t interval = hasCloverNeighbor(state, index) ? cloverRestIntervalMs : restIntervalMs;
        // A damaged moodAt must not overflow the subtraction (the optimiser may
        // rearrange any plain form of it), so it saturates instead.
        std::int64_t rested = 0;
        // The sign of moodAt tells which way the subtraction overflowed. A hugely negative moodAt
        // counts as rested long enough, and a hugely positive one as not rested at all.
        if (__builtin_sub_overflow(now, slot.moodAt, &rested)) {
            rested = slot.moodAt < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        }
        if (rested < interval) {
            continue;
        }
        std::string improved = improveMoodId(slot.moodId);
        const bool changed = improved != slot.moodId;
        slot.moodId = std::move(improved);
        // The clock restarts at now, so one call climbs one step at most and surplus rest is lost.
        // After 400000 ms away from clover a plot gains a single step, and the next needs another
        // full 150000 ms.
        slot.moodAt = now;
        if (changed) {
            const auto& mood = getMood(slot);
            lines.push_back(
                {L10n::m()("soil_recovered", {{"n", index + 1}, {"emoji", mood.emoji}, {"name", moodName(mood.id)}}),
                 "dim"});
        }
    }
    return lines;
}

// Keeps no interval of its own: each call rolls again for the plots still fresh and empty, so the
// caller's timing decides how often blessings come.
std::vector<GameLogLine> maybeBlessSoils(GameState& state, std::int64_t now, Random& random)
{
    std::vector<GameLogLine> lines;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        auto& slot = state.slots[i];
        if (!isEmptyPlot(slot) || slot.moodId != freshMoodId) {
            continue;
        }
        const double chance = hasCloverNeighbor(state, index) ? cloverBlessChance : blessChance;
        // Plots skipped above take no draw, so the number of draws depends on the state of the
        // field.
        if (random.nextDouble() < chance) {
            slot.moodId = std::string{blessedMoodId};
            slot.moodAt = now;
            lines.push_back({L10n::m()("soil_blessed", {{"n", index + 1}}), "warning"});
        }
    }
    return lines;
}

} // namespace qm
