// The window played by keys alone, in real QML on the offscreen platform:
// F6 walks the regions, the arrows walk the tabs and the panels, Enter does
// what a click does, and the keys keep their place while the world ticks.
#include "shell/shell_window_fixture.h"
#include "support/kitchen_fixture.h"
#include "support/world_fixture.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>

#include <string>
#include <vector>

namespace qm::test {
namespace {

// Plays the shell window by key presses and checks, press after press, which item has the keys and
// which command or view came of it. The helpers read the window's active focus item, find items by
// their object names and take the newest entry of the controller's history, so a test sees both
// the focus and its effect. The tests begin with the keys in the command field, and most go from
// there to the open panel with two F6 presses. Presses build on each other: each starts where the
// one before left the keys, so their order within a test matters. Some tests change the
// controller's state by hand and then tick, to see where the keys go when the item holding them
// disappears.
class KeyboardTest : public ShellWindowTest {
protected:
    // The item that has the keys.
    [[nodiscard]] QQuickItem* keys() const { return m_view->activeFocusItem(); }

    // Whether the item named `name` has the keys.
    [[nodiscard]] bool keysOn(const char* name) const
    {
        // The null test matters: a name that finds nothing would otherwise equal a window in which
        // no item has the keys, and the check would pass.
        const QQuickItem* named = item(QString::fromLatin1(name));
        return named != nullptr && named == keys();
    }

    [[nodiscard]] std::string lastCommand() const
    {
        const auto& history = m_controller->history();
        return history.empty() ? std::string{} : history.back();
    }

    // Letters typed one after another, wherever the keys are.
    void type(const char* text)
    {
        // Keys are sent to the window, not to an item, so each letter goes to whatever has the
        // keys at that moment. If the first letter moves the keys, the rest follow it.
        for (const char* letter = text; *letter != '\0'; ++letter) QTest::keyClick(m_view.get(), *letter);
        settle();
    }

    [[nodiscard]] QString fieldText() const { return item(QStringLiteral("commandInput"))->property("text").toString(); }

    // The keys from the field to the open panel.
    void keysToPanel()
    {
        // Counted from the command field: the first F6 reaches the tabs, the second the panel.
        // Called with the keys elsewhere, it would end in another region.
        press(Qt::Key_F6);
        press(Qt::Key_F6);
    }

    // Every focus ring drawn in the window.
    [[nodiscard]] std::vector<QQuickItem*> rings() const
    {
        std::vector<QQuickItem*> found;
        collectRings(m_view->rootObject(), found);
        return found;
    }

private:
    static void collectRings(QQuickItem* parent, std::vector<QQuickItem*>& out)
    {
        for (QQuickItem* child : parent->childItems()) {
            // isVisible is also false when an ancestor is hidden, so a ring inside a hidden panel
            // does not count.
            if (child->objectName() == QLatin1String("focusRing") && child->isVisible()) out.push_back(child);
            collectRings(child, out);
        }
    }
};

TEST_F(KeyboardTest, F6_WalksFieldTabsPanelLogAndRoundAgain_ShiftF6WalksBack)
{
    // The round is field, tabs, panel, log and the field again.
    ASSERT_TRUE(keysOn("commandInput"));
    type("inv");

    // The field keeps what was typed; F6 is not taken for text.
    press(Qt::Key_F6);
    EXPECT_TRUE(keysOn("tab-garden"));
    press(Qt::Key_F6);
    EXPECT_TRUE(keysOn("seed-grass"));
    // Steps off the panel's first stop, so that the way back can tell a remembered place
    // (seed-clover) from a fresh start (seed-grass).
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn("seed-clover"));
    press(Qt::Key_F6);
    EXPECT_TRUE(keysOn("terminalReader"));
    press(Qt::Key_F6);
    EXPECT_TRUE(keysOn("commandInput"));
    EXPECT_EQ(fieldText(), QStringLiteral("inv"));

    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(keysOn("terminalReader"));
    // Back in the panel on the seed it left.
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(keysOn("seed-clover"));
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(keysOn("tab-garden"));
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(keysOn("commandInput"));
}

TEST_F(KeyboardTest, Folded_F6DoesNothing_UnfoldedTheFieldHasTheKeys)
{
    // The keys leave the field before the fold. Otherwise finding them in the field after
    // unfolding would prove nothing.
    keysToPanel();
    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(m_controller->expanded());
    QQuickItem* folded = keys();
    press(Qt::Key_F6);
    EXPECT_EQ(keys(), folded);

    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(m_controller->expanded());
    EXPECT_TRUE(keysOn("commandInput"));
}

TEST_F(KeyboardTest, ArrowsOnTheTabs_OpenTheTabTheyReach)
{
    press(Qt::Key_F6);
    // The first tab is an end: Left stays on it and does not wrap to the last. Right on the last
    // tab, below, stays as well.
    press(Qt::Key_Left);
    EXPECT_EQ(m_controller->context().view, "garden");
    press(Qt::Key_Right);
    EXPECT_EQ(m_controller->context().view, "shop");
    EXPECT_TRUE(keysOn("tab-shop"));
    press(Qt::Key_End);
    EXPECT_EQ(m_controller->context().view, "inv");
    EXPECT_TRUE(keysOn("tab-inv"));
    press(Qt::Key_Right);
    EXPECT_EQ(m_controller->context().view, "inv");
    press(Qt::Key_Home);
    EXPECT_EQ(m_controller->context().view, "garden");
    EXPECT_TRUE(keysOn("tab-garden"));
}

TEST_F(KeyboardTest, Garden_ArrowsWalkRailAndGrid_RightToTheGridLeftBackFromItsFirstColumn)
{
    keysToPanel();
    ASSERT_TRUE(keysOn("seed-grass"));
    press(Qt::Key_Up);
    EXPECT_TRUE(keysOn("seed-grass"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn("seed-carrot"));
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn("seed-carrot"));

    struct Step {
        Qt::Key key;
        const char* lands;
    };
    // The grid has eight columns, so Down adds 8: plot-2, plot-10, plot-18, where the last row
    // ends the walk. Left from plot-9, in the first column, goes to the rail on the seed it left,
    // and Right returns to plot-9, not to plot-1.
    const std::vector<Step> walk{
        {Qt::Key_Right, "plot-1"}, {Qt::Key_Right, "plot-2"}, {Qt::Key_Down, "plot-10"}, {Qt::Key_Down, "plot-18"},
        {Qt::Key_Down, "plot-18"}, {Qt::Key_Left, "plot-17"}, {Qt::Key_Up, "plot-9"},    {Qt::Key_Left, "seed-carrot"},
        {Qt::Key_Right, "plot-9"}, {Qt::Key_Up, "plot-1"},    {Qt::Key_Up, "plot-1"},    {Qt::Key_End, "plot-1"},
    };
    for (const Step& step : walk) {
        press(step.key);
        EXPECT_TRUE(keysOn(step.lands)) << step.lands << " got " << (keys() ? keys()->objectName().toStdString() : "none");
    }
    // The walk ended on plot-1, so seven presses reach plot-8, the end of the row. An eighth does
    // not run on to plot-9.
    for (int i = 0; i < 7; ++i) press(Qt::Key_Right);
    EXPECT_TRUE(keysOn("plot-8"));
    press(Qt::Key_Right);
    EXPECT_TRUE(keysOn("plot-8"));
}

TEST_F(KeyboardTest, EnterOnAPlot_RunsWhatAClickRuns_KeypadEnterToo)
{
    keysToPanel();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_TRUE(keysOn("plot-2"));
    // Plots are numbered from 1 and slots from 0, so plot-2 is slots[1]. It must start empty for
    // the plant found later to be the work of Enter.
    ASSERT_EQ(m_controller->state().slots[1].type, SlotType::empty);
    press(Qt::Key_Return);
    EXPECT_EQ(lastCommand(), "plant grass 2");
    EXPECT_EQ(m_controller->state().slots[1].type, SlotType::plant);
    EXPECT_TRUE(keysOn("plot-2"));

    // The stone on plot 1: a click asks to confirm the dig, so does Enter.
    press(Qt::Key_Left);
    ASSERT_TRUE(keysOn("plot-1"));
    // Qt reports the keypad's Enter as Key_Enter with the keypad modifier, a different key from
    // Key_Return, so it needs a check of its own.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(lastCommand(), "dig 1");
}

TEST_F(KeyboardTest, ShiftEnterOnASellRow_SellsTheLot_TheKeysGoToTheRowThatTakesItsPlace)
{
    m_controller->setView("shop");
    m_controller->setShopMode("sell");
    settle();
    keysToPanel();
    // The panel's first stop is the first sub-tab, even with the sell desk open. Two presses of
    // Down then pass subtab-sell and reach the first row.
    ASSERT_TRUE(keysOn("subtab-buy"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QQuickItem* grass = keys();
    ASSERT_NE(grass, nullptr);
    ASSERT_EQ(grass->property("label").toString(), QStringLiteral("Grass"));

    press(Qt::Key_Return);
    EXPECT_EQ(lastCommand(), "sell grass 1");
    // Selling one leaves grass in the list, and the very same item must keep the keys, not a new
    // row with the same label.
    EXPECT_EQ(keys(), grass);

    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(lastCommand(), "sell grass all");
    ASSERT_NE(keys(), nullptr);
    // The rows run Grass, Clover, Carrot. With Grass gone, Clover moves up into its place.
    EXPECT_EQ(keys()->property("label").toString(), QStringLiteral("Clover"));

    // The last row of the list goes: the one before it takes the keys.
    press(Qt::Key_Down);
    ASSERT_EQ(keys()->property("label").toString(), QStringLiteral("Carrot"));
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(lastCommand(), "sell carrot all");
    ASSERT_NE(keys(), nullptr);
    EXPECT_EQ(keys()->property("label").toString(), QStringLiteral("Clover"));
}

TEST_F(KeyboardTest, WalkingDownTheSeedShop_TheRowWithTheKeysIsAlwaysInView)
{
    m_controller->setView("shop");
    settle();
    keysToPanel();
    QQuickItem* list = item(QStringLiteral("shopList"));
    ASSERT_NE(list, nullptr);
    // Measured once, in scene coordinates: scrolling moves the rows, while the list's own frame
    // stays put.
    const QRectF shown = list->mapRectToScene(QRectF{0, 0, list->width(), list->height()});
    // Past the two sub-tabs, then down every row and further.
    press(Qt::Key_Down);
    ASSERT_TRUE(keysOn("subtab-sell"));
    QString last;
    // Thirty presses are meant to run past the end, where Down leaves the keys on the last row. A
    // shop with more rows than that would need a higher count.
    for (int row = 0; row < 30; ++row) {
        press(Qt::Key_Down);
        QQuickItem* focused = keys();
        ASSERT_NE(focused, nullptr);
        // Only the top 32 units of the row have to be in view, whatever its full height.
        const QRectF box = focused->mapRectToScene(QRectF{0, 0, focused->width(), 32});
        EXPECT_TRUE(shown.contains(box)) << focused->property("label").toString().toStdString();
        last = focused->property("label").toString();
    }
    // The last crop of the shop, the list scrolled to its end.
    EXPECT_EQ(last, QStringLiteral("Coconut"));
    // Shows that the list really scrolled. If all rows fitted at once, the checks in the loop
    // would hold without any scrolling.
    EXPECT_GT(list->property("contentY").toReal(), 0);
}

TEST_F(KeyboardTest, ShiftEnterOnAnInventoryCrop_OpensTheSellDeskAsAShiftClickDoes)
{
    m_controller->setView("inv");
    settle();
    keysToPanel();
    // Balance and quest rows first, then the crops.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(keys()->property("label").toString(), QStringLiteral("Grass"));
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(m_controller->context().view, "shop");
    EXPECT_EQ(m_controller->context().shopMode, "sell");
    // The new panel has the keys, on its first stop.
    EXPECT_TRUE(keysOn("subtab-buy"));
}

TEST_F(KeyboardTest, Kitchen_KeysWalkSubtabsBurnersAndRecipes_ACustomerLeavingHandsTheKeysOn)
{
    const std::int64_t t = m_clock.nowMs();
    GameState state = quietFarm(t);
    // The first burner's job has its later time at t - 1, just past, so Enter can claim it. The
    // second burner is empty but still a stop for the arrows.
    state.kitchen.burners = {burnerJob("fodder", t - 60'000, t - 1, true), std::nullopt};
    state.kitchen.counter.customers = {Customer{"c-1", "🧔", "Rye", "fodder", 1, 14, t - 10'000, t + 90'000},
                                       Customer{"c-2", "👩", "Ida", "fodder", 1, 12, t - 10'000, t + 95'000}};
    m_controller->state() = state;
    m_controller->setView("kitchen");
    settle();
    keysToPanel();
    ASSERT_TRUE(keysOn("subtab-cook"));
    // Passes over subtab-counter without opening it: the next Down still finds the burners. Unlike
    // the window's tabs, a sub-tab opens on Enter.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn("burner-0"));
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn("burner-1"));
    press(Qt::Key_Down);
    ASSERT_NE(keys(), nullptr);
    EXPECT_EQ(keys()->property("label").toString(), QStringLiteral("Field fodder"));
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    ASSERT_TRUE(keysOn("burner-0"));
    press(Qt::Key_Return);
    // The command counts burners from 1, so burner-0 is claimed as 1.
    EXPECT_EQ(lastCommand(), "claim 1");
    EXPECT_TRUE(keysOn("burner-0"));

    press(Qt::Key_Up);
    ASSERT_TRUE(keysOn("subtab-counter"));
    press(Qt::Key_Return);
    EXPECT_EQ(m_controller->context().kitchenMode, "counter");
    EXPECT_TRUE(keysOn("subtab-counter"));
    press(Qt::Key_Down);
    EXPECT_TRUE(keysOn("customer-0")) << (keys() ? keys()->objectName().toStdString() : "none");

    // Rye is tired of waiting and goes: Ida, now first, has the keys.
    m_controller->state().kitchen.counter.customers.erase(m_controller->state().kitchen.counter.customers.begin());
    // The customer was taken straight out of the state, so a tick is needed before the window can
    // show it.
    tick();
    ASSERT_NE(keys(), nullptr);
    // Asks for the customer's name, since an object name such as customer-0 tells the place in the
    // row and not who stands there.
    EXPECT_EQ(keys()->property("name").toString(), QStringLiteral("Ida"));

    // Ida goes too: the counter is empty, the keys go back to the stop before her.
    m_controller->state().kitchen.counter.customers.clear();
    tick();
    EXPECT_TRUE(keysOn("subtab-counter")) << (keys() ? keys()->objectName().toStdString() : "none");
}

TEST_F(KeyboardTest, ALetterTypedInAPanelOrTheLog_GoesOnInTheField)
{
    keysToPanel();
    press(Qt::Key_Right);
    ASSERT_TRUE(keysOn("plot-1"));
    // One letter alone first: it must both move the keys to the field and be written there, not be
    // lost in the move.
    type("h");
    EXPECT_TRUE(keysOn("commandInput"));
    EXPECT_EQ(fieldText(), QStringLiteral("h"));
    type("arvest");
    EXPECT_EQ(fieldText(), QStringLiteral("harvest"));

    // On a tab too; a key with Ctrl types nothing.
    press(Qt::Key_F6);
    ASSERT_TRUE(keysOn("tab-garden"));
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(keysOn("tab-garden"));
    type(" 2");
    EXPECT_EQ(fieldText(), QStringLiteral("harvest 2"));

    // And in the log, which only reads (the field has the keys again: back one region).
    press(Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_TRUE(keysOn("terminalReader"));
    type("0");
    EXPECT_TRUE(keysOn("commandInput"));
    EXPECT_EQ(fieldText(), QStringLiteral("harvest 20"));

    // Esc still hides the window, wherever the keys are.
    press(Qt::Key_F6);
    // Forgets earlier calls, so the list compared below holds just what Escape caused.
    m_shell.calls.clear();
    press(Qt::Key_Escape);
    EXPECT_EQ(m_shell.calls, std::vector<std::string>{"hide"});
}

TEST_F(KeyboardTest, FocusedGrowingPlot_KeepsTheKeysThroughTenBeatsOfTheClock)
{
    keysToPanel();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    ASSERT_EQ(m_controller->state().slots[1].type, SlotType::plant);
    // Held through all ten beats: if a tick built the plots anew, the item with the keys would no
    // longer be this one.
    QQuickItem* plot = item(QStringLiteral("plot-2"));
    ASSERT_EQ(keys(), plot);
    QQuickItem* meta = findItem(plot, QStringLiteral("meta"));
    ASSERT_NE(meta, nullptr);

    QString before = meta->property("text").toString();
    for (int beat = 0; beat < 10; ++beat) {
        m_clock.advance(1000);
        tick();
        const QString now = meta->property("text").toString();
        // The text has to change on every beat, which proves that the tick reached this plot.
        // Keeping the keys on a plot that was never updated would show little.
        EXPECT_NE(now, before) << "beat " << beat;
        before = now;
        EXPECT_EQ(keys(), plot) << "beat " << beat;
    }
}

TEST_F(KeyboardTest, NoScreenReader_OnlyThePlotWithTheKeysHasItsTipWritten)
{
    QAccessible::setActive(false);
    ASSERT_FALSE(m_session->screenReader());
    const auto description = [this](const char* name) {
        QQuickItem* plot = item(QString::fromLatin1(name));
        // Accessible.description is an attached property, so its name has to be resolved in the
        // plot's own QML context. A plain property() call would not find it.
        return QQmlProperty{plot, QStringLiteral("Accessible.description"), qmlContext(plot)}.read().toString();
    };
    keysToPanel();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_TRUE(keysOn("plot-2"));
    EXPECT_TRUE(description("plot-2").startsWith(QStringLiteral("slot 2\n"))) << description("plot-2").toStdString();
    EXPECT_EQ(description("plot-3"), QString{});
    press(Qt::Key_Right);
    // The tip moves with the keys: the plot just left must lose its text, not merely the new one
    // gain it.
    EXPECT_EQ(description("plot-2"), QString{});
    EXPECT_TRUE(description("plot-3").startsWith(QStringLiteral("slot 3\n")));
}

TEST_F(KeyboardTest, FocusRing_DrawnOnlyOnTheItemWithTheKeys)
{
    // The field has the keys at the start and draws no ring of its own.
    EXPECT_TRUE(rings().empty());
    keysToPanel();
    press(Qt::Key_Right);
    std::vector<QQuickItem*> drawn = rings();
    ASSERT_EQ(drawn.size(), 1U);
    // The ring sits two levels below its plot, hence the parent's parent. A change to that nesting
    // has to be followed here.
    EXPECT_EQ(drawn.front()->parentItem()->parentItem(), item(QStringLiteral("plot-1")));

    press(Qt::Key_Right);
    drawn = rings();
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn.front()->parentItem()->parentItem(), item(QStringLiteral("plot-2")));

    press(Qt::Key_F6);
    // F6 has moved the keys on to the log, which draws no ring either, and the plot's ring must be
    // gone.
    EXPECT_TRUE(rings().empty());
}

} // namespace
} // namespace qm::test
