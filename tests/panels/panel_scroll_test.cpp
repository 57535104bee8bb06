// The panels' lists at the height the window gives them: each sub-tab opens
// at its top, whatever the one before was scrolled to, and a list with more
// below than it shows says so with a thin bar beside it.
#include "panels/panel_scene_fixture.h"

#include "config/plants.h"

#include <QMetaObject>

#include <functional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// About the panel's height in the expanded window without the extra row.
constexpr qreal kPanelHeight = 170;

class PanelScrollTest : public PanelSceneTest {
protected:
    void showAtWindowHeight(const std::string& panel)
    {
        show(panel);
        m_scene->rootObject()->setHeight(kPanelHeight);
        settle();
    }

    // How far down the list is scrolled.
    [[nodiscard]] static qreal offset(const QQuickItem& list)
    {
        return list.property("contentY").toReal() - list.property("originY").toReal();
    }

    void scrollToTheEnd(QQuickItem& list)
    {
        QMetaObject::invokeMethod(&list, "positionViewAtEnd");
        settle();
    }
};

// A farm holding the first `crops` crops and some of every tool.
GameState stockedFarm(GameState state, std::size_t crops)
{
    for (std::size_t i = 0; i < crops && i < plantIds().size(); ++i) state.inventory.stock.set(plantIds()[i], 2);
    for (const char* tool : {"watercan", "fertilizer", "pesticide", "dynamite", "beehive"}) {
        state.inventory.items.set(tool, 1);
    }
    return state;
}

TEST_F(PanelScrollTest, SubtabSwitch_AfterScrollingDown_TheOtherListOpensAtItsTop)
{
    struct Case {
        std::string panel;
        std::vector<std::string> subtabs;
    };
    const std::vector<Case> cases{
        {"shop", {"buy", "sell", "buy"}},
        {"tools", {"upgrades", "sell", "buy"}},
    };
    play(stockedFarm(farm(), 12));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        showAtWindowHeight(c.panel);
        QQuickItem* list = item(c.panel + "List");
        ASSERT_NE(list, nullptr);
        for (const std::string& subtab : c.subtabs) {
            SCOPED_TRACE(subtab);
            clickSubtab(subtab);
            EXPECT_EQ(offset(*list), 0);
            const std::vector<DrawnBlock> blocks = blocksIn(c.panel + "List");
            ASSERT_FALSE(blocks.empty());
            EXPECT_EQ(blocks.front().item->mapToItem(list, QPointF{0, 0}).y(), 0) << blocks.front().line;

            scrollToTheEnd(*list);
            EXPECT_GT(offset(*list), 0) << "the list should be longer than the panel";
        }
    }
}

struct IndicatorCase {
    std::string name;
    std::string panel;
    std::function<void(GameController&)> open;
    std::string list;
    std::string indicator;
    bool scrolls;
};

class ScrollIndicatorTest : public PanelScrollTest, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(ScrollIndicatorTest, ShowsBesideAListThatHoldsMoreThanItShows_OnlyThen)
{
    const IndicatorCase& c = GetParam();
    GameState state = farm();
    state.inventory.stock = Bag{{"carrot", 2}, {"grass", 1}};
    play(state);
    c.open(*m_controller);
    showAtWindowHeight(c.panel);

    const QQuickItem* list = item(c.list);
    const QQuickItem* bar = item(c.indicator);
    ASSERT_TRUE(list && bar);
    EXPECT_EQ(list->property("contentHeight").toReal() > list->height(), c.scrolls);
    EXPECT_EQ(bar->isVisible(), c.scrolls);
    if (!c.scrolls) return;

    // In the gap right of the list, as tall as it, its thumb as long as the share in view.
    const QRectF listBox = list->mapRectToScene(QRectF{0, 0, list->width(), list->height()});
    const QRectF barBox = bar->mapRectToScene(QRectF{0, 0, bar->width(), bar->height()});
    EXPECT_GE(barBox.left(), listBox.right());
    EXPECT_LE(barBox.right(), listBox.right() + 6);
    EXPECT_EQ(barBox.top(), listBox.top());
    EXPECT_EQ(barBox.height(), listBox.height());
    const auto* thumb = bar->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(thumb, nullptr);
    EXPECT_TRUE(thumb->isVisible());
    EXPECT_NEAR(thumb->height() / bar->height(), list->height() / list->property("contentHeight").toReal(), 0.02);
    EXPECT_EQ(thumb->y(), 0);
}

const auto kStay = [](GameController&) {};

INSTANTIATE_TEST_SUITE_P(
    PanelScroll, ScrollIndicatorTest,
    ::testing::Values(IndicatorCase{"ShopBuy_EveryCrop", "shop", kStay, "shopList", "shopScroll", true},
                      IndicatorCase{"ShopSell_TwoCrops", "shop", [](GameController& c) { c.setShopMode("sell"); },
                                    "shopList", "shopScroll", false},
                      IndicatorCase{"KitchenCook_NewGame", "kitchen", kStay, "cookList", "kitchenScroll", true},
                      IndicatorCase{"KitchenCounter_NobodyWaiting", "kitchen",
                                    [](GameController& c) { c.setKitchenMode("counter"); }, "counterList",
                                    "kitchenScroll", false}),
    [](const ::testing::TestParamInfo<IndicatorCase>& info) { return info.param.name; });

} // namespace
} // namespace qm::test
