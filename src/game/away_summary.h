#pragma once

#include "model/game_state.h"
#include "platform/random.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qm {

// Away for less than this, a returning player is told nothing extra.
inline constexpr std::int64_t kAwayLineAfterMs = 5 * 60 * 1000;

// What waits for a player back after a while: how long they were away, ripe
// plots, plots with pests, dishes done or burned on the burners and customers
// at the counter, each only when there are some. Nothing when the farm was
// active less than kAwayLineAfterMs ago. Dishes that finished while away have
// their fate settled first, by the same draw the world tick would make, so the
// line never calls a dish ready that the tick then burns.
[[nodiscard]] std::optional<std::string> awaySummaryLine(GameState& state, std::int64_t now, Random& random);

} // namespace qm
