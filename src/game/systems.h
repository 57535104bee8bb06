#pragma once

#include <cstdint>
#include <vector>

#include "model/game_state.h"
#include "model/results.h"
#include "platform/random.h"

namespace qm {

// Pests are rolled at most once per this many milliseconds.
inline constexpr std::int64_t pestCheckIntervalMs = 50000;

// One step of the world: weather, shoo timers, pests, soil recovery, the
// kitchen, the quest and a neighbour's seed for a farm that cannot earn any
// more, in that order, all drawing from `random`. Answers the lines worth logging.
[[nodiscard]] std::vector<GameLogLine> tickWorldSystems(GameState& state, std::int64_t now, Random& random);

// The pest check: one draw per growing, pest-free plant that is not ready.
[[nodiscard]] std::vector<GameLogLine> maybeSpawnPests(GameState& state, std::int64_t now, Random& random);

} // namespace qm
