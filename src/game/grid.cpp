/*
 * Finds the plots around a plot when the field is a flat list filled row by row. Both public
 * functions hand their offset table to plotsAt, which returns the neighbours in the table's order.
 */
#include "game/grid.h"

#include <array>
#include <utility>

namespace qm {

namespace {

using Offset = std::pair<std::int64_t, std::int64_t>; // row, column

constexpr std::array<Offset, 4> orthogonalOffsets{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr std::array<Offset, 8> surroundingOffsets{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

template <std::size_t N>
std::vector<std::int64_t> plotsAt(std::int64_t index, std::int64_t count, const std::array<Offset, N>& offsets)
{
    std::vector<std::int64_t> result;
    // An index outside the field, or an empty field, has no neighbours.
    if (index < 0 || index >= count) {
        return result;
    }
    const std::int64_t row = index / fieldColumns;
    const std::int64_t column = index % fieldColumns;
    for (const auto& [rowOffset, columnOffset] : offsets) {
        const std::int64_t r = row + rowOffset;
        const std::int64_t c = column + columnOffset;
        // Columns are checked before flattening because a step off the edge would wrap: with 8
        // columns, plot 7 plus one column would become plot 8 in the next row.
        if (r < 0 || c < 0 || c >= fieldColumns) {
            continue;
        }
        const std::int64_t neighbor = r * fieldColumns + c;
        // Cuts off rows below the field, and also works when the last row is incomplete.
        if (neighbor < count) {
            result.push_back(neighbor);
        }
    }
    return result;
}

} // namespace

std::vector<std::int64_t> neighborsOf(std::int64_t index, std::int64_t count)
{
    return plotsAt(index, count, orthogonalOffsets);
}

std::vector<std::int64_t> kingNeighborsOf(std::int64_t index, std::int64_t count)
{
    return plotsAt(index, count, surroundingOffsets);
}

} // namespace qm
