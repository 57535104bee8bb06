#pragma once

#include <cstdint>

#include "model/game_state.h"
#include "platform/random.h"

namespace qm {

// The field without the extra row: 3 rows of 8.
inline constexpr std::int64_t baseFieldPlots = 24;
// The field with the extra row: 4 rows of 8.
inline constexpr std::int64_t extraRowFieldPlots = 32;

// The "fieldrow" upgrade is owned or the field already has its fourth row.
[[nodiscard]] bool extraRowOwned(const GameState& state);
// Rows the garden grid shows: 4 with the extra row, else 3.
[[nodiscard]] std::int64_t gridRowsFor(const GameState& state);

// Makes the field size and the "fieldrow" upgrade agree: grows the row when the
// upgrade is owned, records the upgrade when the row is there, trims past 32 plots.
void ensureFieldSize(GameState& state, std::int64_t now, Random& random);

// Appends obstacle plots up to 32 (per plot: obstacle draw, then soil draw) and
// records "fieldrow" tier 1.
void expandExtraRow(GameState& state, Random& random, std::int64_t nowMs);

} // namespace qm
