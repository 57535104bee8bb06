#pragma once

#include <cstdint>

namespace qm {

// The arrow keys as the garden walks its plot grid.
enum class GridArrow { left, right, up, down };

// Where the off-grid place is: the seed rail to the left of the grid.
inline constexpr std::int64_t kToSeedRail = -1;

// The plot an arrow key takes the keyboard to from plot `index` (0-based) in
// a grid `columns` wide holding `count` plots: one plot sideways, one row up
// or down. Left from the first column leaves for the seed rail (kToSeedRail);
// any other edge keeps the plot.
[[nodiscard]] std::int64_t plotAfterArrow(std::int64_t index, std::int64_t count, std::int64_t columns,
                                          GridArrow arrow);

} // namespace qm
