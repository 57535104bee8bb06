#pragma once

#include <cstdint>

#include "model/game_state.h"

namespace qm {

// A plot takes at most this many water steps per plant.
inline constexpr std::int64_t kMaxWaters = 4;

// Growth is never stored: it is recomputed from plantedAt and the present
// conditions on every read.

// Grow time in ms of the crop on that plot under present conditions (not rounded).
// 0 for a plot that is not a plant plot, an unknown crop or an index outside the field.
[[nodiscard]] double effectiveGrowMs(const GameState& state, std::int64_t index);

// How far the plant has grown, 0..1. 0 for anything that is not a plant with a
// known crop; a plant without a planting time counts as planted now.
[[nodiscard]] double slotProgress(const GameState& state, std::int64_t index, std::int64_t now);

// A plant plot whose progress has reached 1.
[[nodiscard]] bool isReady(const GameState& state, std::int64_t index, std::int64_t now);

// The current weather's grow factor for this plot; a slowdown is softened by
// the soil's drought resistance, a speed-up is not.
[[nodiscard]] double weatherMultForSlot(const GameState& state, const PlotSlot& slot);

// The plot's crop has one of its companions growing on an orthogonal neighbour.
[[nodiscard]] bool hasCompanion(const GameState& state, std::int64_t index);

// A placed hive stands on one of the up to eight surrounding plots.
[[nodiscard]] bool hasHiveNeighbor(const GameState& state, std::int64_t index);

} // namespace qm
