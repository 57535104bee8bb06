#pragma once

#include <cstdint>
#include <vector>

namespace qm {

// The field is laid out 8 plots to a row; plot i sits in row i / 8, column i % 8.
inline constexpr std::int64_t fieldColumns = 8;

// Orthogonal neighbours of a plot in a field of `count` plots, in the order
// right, left, below, above. Empty for an index outside the field.
[[nodiscard]] std::vector<std::int64_t> neighborsOf(std::int64_t index, std::int64_t count);

// The up to eight surrounding plots, row above first, each row left to right.
// Empty for an index outside the field.
[[nodiscard]] std::vector<std::int64_t> kingNeighborsOf(std::int64_t index, std::int64_t count);

} // namespace qm
