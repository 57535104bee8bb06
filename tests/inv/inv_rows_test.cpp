// The inventory list follows the game in place: a beat of the world clock
// moves only the quest's waiting time; a crop running out leaves as its own
// row; delegates of the rows that stay live on.
#include "inv/inv_view_fixture.h"
#include "support/list_signals.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm::test {
namespace {

class InvRowsTest : public InvViewTest {
protected:
    // Returns the item pointers in drawn order. Comparing two such lists tells whether the view
    // kept the very same delegates, which comparing texts could not: a rebuilt row may look just
    // like the old one.
    [[nodiscard]] std::vector<QQuickItem*> delegates() const
    {
        std::vector<QQuickItem*> items;
        for (const DrawnBlock& block : drawn()) items.push_back(block.item);
        return items;
    }
};

TEST_F(InvRowsTest, ABeatDuringTheQuestCooldown_MovesOnlyTheQuestRowsWaitingTime)
{
    GameState state = farmAwaitingQuest(200'000);
    state.inventory.stock = Bag{{"carrot", 2}};
    state.inventory.items = Bag{{"watercan", 1}};
    play(state);
    show();
    const std::vector<QQuickItem*> before = delegates();
    // Balance, quest, plants title, Carrot, tools title and Water charge.
    ASSERT_EQ(before.size(), 6U);
    // Made after show(), so the first filling of the list is not among the recorded signals.
    ListSignals list{panel()->list()};

    tick();

    EXPECT_FALSE(list.reshaped());
    EXPECT_TRUE(list.inserted.isEmpty());
    EXPECT_TRUE(list.removed.isEmpty());
    // Row 1 is the quest, right under the balance.
    const std::map<int, std::set<std::string>> expected{{1, {"meta"}}};
    EXPECT_EQ(list.changedRoles(*panel()->list()), expected);
    EXPECT_EQ(delegates(), before);
    // The wait began at 200 s, which is 3m20s; one tick takes a second off it.
    EXPECT_EQ(drawn()[1].line, "📜 next quest [3m19s] ");
}

TEST_F(InvRowsTest, ACropRunningOut_LeavesAsItsOwnRow_TheOthersKeepTheirDelegates)
{
    GameState state = farm();
    state.inventory.stock = Bag{{"grass", 1}, {"carrot", 2}};
    state.inventory.items = Bag{{"watercan", 1}};
    play(state);
    show();
    std::vector<QQuickItem*> kept = delegates();
    // Balance, quest, plants title, Grass, Carrot, tools title, Water charge: Grass is at index 3,
    // the row that must go.
    ASSERT_EQ(kept.size(), 7U);
    ListSignals list{panel()->list()};

    state.inventory.stock = Bag{{"carrot", 2}};
    play(state);

    EXPECT_FALSE(list.reshaped());
    EXPECT_TRUE(list.inserted.isEmpty());
    ASSERT_EQ(list.removed.size(), 1);
    EXPECT_EQ(list.removed.at(0).at(1).toInt(), 3);
    EXPECT_TRUE(list.changed.isEmpty());
    kept.erase(kept.begin() + 3);
    EXPECT_EQ(delegates(), kept);
}

TEST_F(InvRowsTest, AQuestRolledAfterTheCooldown_IsTheSameRowWithNewTexts)
{
    // One second is left, so a single tick makes the quest due.
    GameState state = farmAwaitingQuest(1'000);
    play(state);
    show();
    const std::vector<QQuickItem*> before = delegates();
    ListSignals list{panel()->list()};

    tick();

    ASSERT_TRUE(m_controller->state().quest.has_value());
    EXPECT_FALSE(list.reshaped());
    EXPECT_TRUE(list.inserted.isEmpty() && list.removed.isEmpty());
    EXPECT_EQ(delegates(), before);
    // A waiting row has no value, so the reward is new along with the name and the progress; the
    // emoji is the same in both states and must not be reported.
    const std::map<int, std::set<std::string>> expected{{1, {"label", "meta", "value"}}};
    EXPECT_EQ(list.changedRoles(*panel()->list()), expected);
}

} // namespace
} // namespace qm::test
