// The arrow keys on the garden's plot grid: a plot sideways, a row up or
// down, off the left edge to the seed rail, and no further at the others.
#include "panels/plot_grid_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qm {
namespace {

struct ArrowCase {
    std::int64_t from;
    GridArrow arrow;
    std::int64_t to;
};

TEST(PlotGridKeysTest, ArrowsOnThreeRowsOfEight_LandWhereTheGridSays)
{
    const std::vector<ArrowCase> cases{
        {9, GridArrow::right, 10}, {9, GridArrow::left, 8},  {9, GridArrow::up, 1},   {9, GridArrow::down, 17},
        {8, GridArrow::left, kToSeedRail}, {0, GridArrow::left, kToSeedRail},
        {7, GridArrow::right, 7},  {15, GridArrow::right, 15},
        {3, GridArrow::up, 3},     {20, GridArrow::down, 20}, {23, GridArrow::right, 23},
        {16, GridArrow::up, 8},
    };
    for (const ArrowCase& c : cases) {
        EXPECT_EQ(plotAfterArrow(c.from, 24, 8, c.arrow), c.to) << "from " << c.from << " arrow " << static_cast<int>(c.arrow);
    }
}

TEST(PlotGridKeysTest, ShortLastRow_DownStaysWhereNoPlotIsBelow_RightStopsAtTheLastPlot)
{
    EXPECT_EQ(plotAfterArrow(2, 10, 8, GridArrow::down), 2);
    EXPECT_EQ(plotAfterArrow(1, 10, 8, GridArrow::down), 9);
    EXPECT_EQ(plotAfterArrow(9, 10, 8, GridArrow::right), 9);
}

TEST(PlotGridKeysTest, PlotOutsideTheGrid_StaysPut)
{
    EXPECT_EQ(plotAfterArrow(30, 24, 8, GridArrow::left), 30);
}

} // namespace
} // namespace qm
