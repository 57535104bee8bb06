#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/defs.h"
#include "model/game_state.h"
#include "model/results.h"
#include "platform/random.h"

namespace qm {

// The plot's soil; an unknown soil id reads as loam.
[[nodiscard]] const SoilDef& getSoil(const PlotSlot& slot);
// The plot's mood; an unknown mood id reads as fresh.
[[nodiscard]] const SoilMoodDef& getMood(const PlotSlot& slot);

// Soil and mood together: multiplies the grow time.
[[nodiscard]] double soilGrowFactor(const PlotSlot& slot);
// Soil and mood together: multiplies the harvest.
[[nodiscard]] double soilYieldMult(const PlotSlot& slot);
// Multiplies the weather's pest chance.
[[nodiscard]] double soilPestMult(const PlotSlot& slot);
// Share of a harsh weather's slowdown the soil cancels.
[[nodiscard]] double soilDroughtResist(const PlotSlot& slot);

// One step up the mood ladder; only a blessed soil stays blessed, nothing climbs into it.
[[nodiscard]] std::string improveMoodId(std::string_view moodId);
// One step down the mood ladder; an unknown mood drops to tired.
[[nodiscard]] std::string degradeMoodId(std::string_view moodId);

// An obstacle plot holding a placed hive.
[[nodiscard]] bool isHiveObstacle(const PlotSlot& slot);

// "🟫 Loam · 🟢 Fresh" in the current language.
[[nodiscard]] std::string describeSoil(const PlotSlot& slot);

// A soil for a new plot, drawn by weight; favorRich triples the rich soil's weight.
// One real draw.
[[nodiscard]] std::string rollSoilId(Random& random, bool favorRich = false);
// An obstacle kind drawn by spawn weight (the beehive never spawns). One real draw.
[[nodiscard]] std::string pickObstacleId(Random& random);

// A fresh empty plot; an unknown soil becomes loam and an unknown mood fresh.
[[nodiscard]] PlotSlot makeEmptyPlot(std::string_view soilId, std::string_view moodId, std::int64_t moodAt);

// Replaces unknown soil ids by loam and unknown mood ids by fresh on every plot,
// in place; answers the same list.
std::vector<PlotSlot>& normalizeSlotsSoil(std::vector<PlotSlot>& slots);

// A clover plant grows on one of the plot's orthogonal neighbours.
[[nodiscard]] bool hasCloverNeighbor(const GameState& state, std::int64_t index);

// Resting (empty) tired or exhausted plots climb one mood step per interval,
// twice as fast beside clover. Answers a "dim" line per plot that improved.
[[nodiscard]] std::vector<GameLogLine> tickSoilRegen(GameState& state, std::int64_t now);

// The rain blessing: one real draw per empty fresh plot, in plot order.
// Answers a "warning" line per plot blessed.
[[nodiscard]] std::vector<GameLogLine> maybeBlessSoils(GameState& state, std::int64_t now, Random& random);

} // namespace qm
