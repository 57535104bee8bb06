// The panels' lists at the height the window gives them: each sub-tab opens
// at its top, whatever the one before was scrolled to.
#include "panels/panel_scene_fixture.h"

#include "config/plants.h"

#include <QMetaObject>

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

} // namespace
} // namespace qm::test
