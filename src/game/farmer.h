#pragma once

#include <cstdint>
#include <string_view>

#include "model/game_state.h"
#include "model/results.h"

namespace qm {

// The farmer's experience and level (1..35), and what the level opens up.
// Every function fills a missing farmXp first (see ensureFarmXp), so each
// takes the live state.

// A state from an old save has no farmXp: derive it from the harvest count
// (2 per harvested plot, clamped to 0..farmXpCap).
void ensureFarmXp(GameState& state);

[[nodiscard]] std::int64_t farmerLevel(GameState& state);
// Where the farmer stands inside the current level; at the top level
// `maxed` is set and into/need are 0.
[[nodiscard]] XpProgress xpProgress(GameState& state);

// Adds experience (clamped to 0..farmXpCap, so never lowers the level) and
// reports whether the level rose. The caller announces a rise with "level_up".
HarvestXpResult grantFarmXp(GameState& state, std::int64_t amount);
// Experience for serving `qty` of a dish: the dish's xp per unit, and half
// again for an order of more than one.
HarvestXpResult grantServeXp(GameState& state, std::string_view recipeId, std::int64_t qty);

// Whether the shop may sell the crop / item at the farmer's level. An item
// that needs an upgrade stays locked until the upgrade is owned.
[[nodiscard]] bool plantUnlocked(GameState& state, std::string_view plantId);
[[nodiscard]] bool itemUnlocked(GameState& state, std::string_view itemId);

} // namespace qm
