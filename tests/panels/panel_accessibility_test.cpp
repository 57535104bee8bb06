// What a screen reader finds in the panels: every row, sub-tab, burner and
// customer with a role and a name, a row's tip as its description, and the
// press action doing what a click does.
#include "panels/panel_scene_fixture.h"
#include "support/kitchen_fixture.h"

#include "support/accessibility_tree.h"

#include <optional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

class PanelAccessibilityTest : public PanelSceneTest {
protected:
    // The node of `role` named `name`; fails the test when there is none.
    [[nodiscard]] std::optional<ReadOut> find(QAccessible::Role role, const std::string& name) const
    {
        for (const ReadOut& node : readOut(m_scene.get())) {
            if (node.role == role && node.name == name) return node;
        }
        ADD_FAILURE() << "nothing read as '" << name << "'";
        return std::nullopt;
    }

    static void press(const ReadOut& node) { ASSERT_TRUE(pressNode(node)) << node.name; }
};

TEST_F(PanelAccessibilityTest, ShopRowsAndSubtabs_ReadWithTheirTips_AndPressLikeAClick)
{
    show("shop");

    const std::optional<ReadOut> carrot = find(QAccessible::Button, "Carrot, (×1), 8$");
    ASSERT_TRUE(carrot);
    EXPECT_NE(carrot->description.find("buy 8$"), std::string::npos) << carrot->description;
    EXPECT_TRUE(find(QAccessible::Button, "Onion, locked, lv2"));
    const std::optional<ReadOut> sell = find(QAccessible::PageTab, "sell");
    ASSERT_TRUE(sell);

    press(*carrot);
    settle();
    EXPECT_EQ(lastCommand(), "shop buy carrot");

    press(*sell);
    settle();
    EXPECT_EQ(m_controller->context().shopMode, "sell");
    EXPECT_TRUE(find(QAccessible::Button, "Carrot, ×2, 2$"));
}

TEST_F(PanelAccessibilityTest, Kitchen_BurnersAndCustomersRead_AFinishedDishClaimsByPress)
{
    const std::int64_t t = m_clock.nowMs();
    GameState state = farm();
    state.kitchen.burners = {burnerJob("fodder", t - 60'000, t - 1, true), std::nullopt};
    state.kitchen.counter.customers = {Customer{"c-1", "🧔", "Rye", "fodder", 2, 14, t - 10'000, t + 90'000}};
    play(state);
    show("kitchen");

    EXPECT_TRUE(find(QAccessible::StaticText, "burner 2, idle"));
    EXPECT_TRUE(find(QAccessible::Heading, "RECIPES"));
    const std::optional<ReadOut> ready = find(QAccessible::Button, "burner 1, Field fodder, READY · click claim");
    ASSERT_TRUE(ready);
    press(*ready);
    settle();
    EXPECT_EQ(lastCommand(), "claim 1");

    m_controller->setKitchenMode("counter");
    settle();
    const std::optional<ReadOut> rye = find(QAccessible::Button, "Rye, Field fodder ×2, +14$, stock 1/2 · 1m30s left");
    ASSERT_TRUE(rye);
    press(*rye);
    settle();
    EXPECT_EQ(lastCommand(), "serve 1");
}

} // namespace
} // namespace qm::test
