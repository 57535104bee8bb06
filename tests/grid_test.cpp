#include "game/grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qm {
namespace {

using Plots = std::vector<std::int64_t>;

struct NeighborCase {
    std::int64_t index;
    std::int64_t count;
    Plots expected;
};

TEST(GridNeighbors, OrthogonalNeighbours_RightLeftBelowAbove_InsideField)
{
    const NeighborCase cases[] = {
        {0, 24, {1, 8}},         // top-left corner
        {7, 24, {6, 15}},        // top-right corner: no wrap onto the next row
        {8, 24, {9, 16, 0}},     // left edge: no wrap onto the row above
        {9, 24, {10, 8, 17, 1}}, // inside: all four, in order
        {15, 24, {14, 23, 7}},   // right edge
        {23, 24, {22, 15}},      // last plot of three rows: nothing below
        {23, 32, {22, 31, 15}},  // with the extra row there is a plot below
        {31, 32, {30, 23}},
        {3, 5, {4, 2}},          // below would be past a short field
    };
    for (const auto& c : cases) {
        EXPECT_EQ(neighborsOf(c.index, c.count), c.expected) << "plot " << c.index << " of " << c.count;
    }
}

TEST(GridNeighbors, SurroundingPlots_RowAboveFirst_LeftToRight)
{
    const NeighborCase cases[] = {
        {0, 24, {1, 8, 9}},
        {9, 24, {0, 1, 2, 8, 10, 16, 17, 18}},
        {16, 24, {8, 9, 17}},
        {7, 24, {6, 14, 15}},
        {23, 24, {14, 15, 22}},
        {23, 32, {14, 15, 22, 30, 31}},
        {15, 24, {6, 7, 14, 22, 23}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kingNeighborsOf(c.index, c.count), c.expected) << "plot " << c.index << " of " << c.count;
    }
}

TEST(GridNeighbors, IndexOutsideField_HasNoNeighbours)
{
    const NeighborCase cases[] = {{-1, 24, {}}, {24, 24, {}}, {0, 0, {}}, {100, 32, {}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(neighborsOf(c.index, c.count).empty()) << "plot " << c.index << " of " << c.count;
        EXPECT_TRUE(kingNeighborsOf(c.index, c.count).empty()) << "plot " << c.index << " of " << c.count;
    }
}

} // namespace
} // namespace qm
