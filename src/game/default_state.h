#pragma once

#include <cstdint>

#include "model/game_state.h"
#include "platform/random.h"

namespace qm {

// A new game at `now`: 24 plots with 9 obstacles, starter bags, clear
// weather, an idle kitchen and a first quest. Every roll uses `random`.
[[nodiscard]] GameState createDefaultState(std::int64_t now, Random& random);

// Brings any state (new or loaded) into the shape every rule expects: soils
// and moods, weather id, farmXp, burners, the old calendar item, the field
// size and the quest. Changes `state` in place and answers it.
GameState& hydrate(GameState& state, std::int64_t now, Random& random);

} // namespace qm
