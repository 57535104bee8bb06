// The garden panel's lists follow the game in place: a beat of the world
// clock moves only times and bars; the extra row and seeds coming and
// going are inserts and removals where they happen; delegates live on.
#include "garden/garden_view_fixture.h"
#include "support/list_signals.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// Checks that the models behind the garden panel change row by row while the delegates drawn from
// them survive. A test shows a prepared state, keeps the item pointers it cares about and only
// then attaches ListSignals, so what gets recorded belongs to the step under test. After a tick, a
// larger field or a planted seed it compares the recorded rows with the expected ones and looks
// the items up again: an equal pointer means the same delegate.
class GardenRowsTest : public GardenViewTest {
protected:
    // Names count from 1 while model rows count from 0. Comparing two such lists compares
    // pointers, so a rebuilt delegate differs even if it looks the same.
    [[nodiscard]] std::vector<QQuickItem*> plotDelegates(int count) const
    {
        std::vector<QQuickItem*> delegates;
        for (int n = 1; n <= count; ++n) delegates.push_back(item("plot-" + std::to_string(n)));
        return delegates;
    }
};

TEST_F(GardenRowsTest, ABeatOfTheClock_MovesOnlyTheGrowingPlotsTimeAndBar)
{
    GameState state = field();
    state.inventory.stock.set("carrot", 2);
    // Ten seconds into its growth, this carrot still has a time and a bar to move; the one in the
    // next slot is already ripe.
    state.slots[0] = plantPlot("carrot", gardenNow - 10'000);
    state.slots[1] = plantPlot("carrot");
    state.slots[2] = obstaclePlot("stone");
    play(state);
    show();
    const std::vector<QQuickItem*> before = plotDelegates(24);
    const qreal barBefore = findItem(before[0], "bar")->width();
    ListSignals plots{panel()->plots()};
    ListSignals seeds{panel()->seeds()};

    tick();

    EXPECT_FALSE(plots.reshaped());
    EXPECT_TRUE(plots.inserted.isEmpty());
    EXPECT_TRUE(plots.removed.isEmpty());
    const std::map<int, std::set<std::string>> expected{{0, {"meta", "progress"}}};
    EXPECT_EQ(plots.changedRoles(*panel()->plots()), expected);
    EXPECT_EQ(plotDelegates(24), before);
    EXPECT_GT(findItem(before[0], "bar")->width(), barBefore);

    EXPECT_FALSE(seeds.reshaped());
    EXPECT_TRUE(seeds.inserted.isEmpty() && seeds.removed.isEmpty() && seeds.changed.isEmpty());
}

TEST_F(GardenRowsTest, TheExtraRow_AddsEightPlotsAtTheEnd_KeepingTheOthers)
{
    GameState state = field();
    play(state);
    show();
    const std::vector<QQuickItem*> before = plotDelegates(24);
    ListSignals plots{panel()->plots()};

    GameState grown = field(32);
    grown.upgrades.set("fieldrow", 1);
    play(grown);

    EXPECT_FALSE(plots.reshaped());
    EXPECT_TRUE(plots.removed.isEmpty());
    ASSERT_EQ(plots.inserted.size(), 8);
    // Argument 1 of the insert signal is the first row: eight separate inserts, at rows 24 to 31,
    // where row 31 is plot-32.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(plots.inserted.at(i).at(1).toInt(), 24 + i);
    EXPECT_TRUE(plots.changed.isEmpty());
    EXPECT_EQ(plotDelegates(24), before);
    EXPECT_NE(item("plot-32"), nullptr);
    EXPECT_TRUE(panel()->extraRow());
}

TEST_F(GardenRowsTest, SeedsComingAndGoing_AreRemovedAndInsertedInPlace)
{
    GameState state = field();
    state.inventory.stock.set("grass", 1);
    state.inventory.stock.set("carrot", 2);
    play(state);
    show();
    QQuickItem* carrot = item("seed-carrot");
    ASSERT_NE(carrot, nullptr);
    ListSignals seeds{panel()->seeds()};

    // The last grass is planted: its button goes, the carrot's stays.
    click("seed-grass");
    click("plot-1");
    ASSERT_EQ(m_controller->state().inventory.stock.get("grass"), 0);
    ASSERT_EQ(seeds.removed.size(), 1);
    EXPECT_EQ(seeds.removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(item("seed-carrot"), carrot);
    EXPECT_EQ(item("seed-grass"), nullptr);

    // Tomatoes come into stock after the carrots, in the crops' order.
    m_controller->state().inventory.stock.set("tomato", 2);
    // The stock was changed directly on the state, so the panel has to be told. Carrot now holds
    // row 0, which puts tomato at row 1.
    notifyScreen();
    ASSERT_EQ(seeds.inserted.size(), 1);
    EXPECT_EQ(seeds.inserted.at(0).at(1).toInt(), 1);
    EXPECT_FALSE(seeds.reshaped());
    EXPECT_EQ(item("seed-carrot"), carrot);
    EXPECT_LT(carrot->y(), item("seed-tomato")->y());
}

} // namespace
} // namespace qm::test
