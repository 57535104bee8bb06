/*
 * Builds the shop panel from a small farm state and compares its subtabs and rows with exact
 * expected values, in buy and in sell mode. A test changes the fixture's stock or farmer level
 * first and builds the panel after that. Rows are picked by position, so the tests lean on the
 * crop order: grass 0, carrot 2, onion 3, lettuce 4. Click commands are only compared as values
 * here; none is run.
 */
#include "panels/shop_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "config/plants.h"
#include "support/world_fixture.h"

namespace qm {
namespace {

// GoogleTest builds a new fixture for each test, so stock or a level set in one does not reach the
// next.
class ShopPanel : public test::EnglishTest {
protected:
    GameState m_state{test::quietFarm()};
};

TEST_F(ShopPanel, Subtabs_BuyGreenFirstThenSell_ClicksSwitchShopMode)
{
    // The two tabs and their click actions stay the same in both modes; only the current mode, the
    // last field, differs.
    for (const std::string mode : {"buy", "sell"}) {
        const TabbedPanel panel = buildShopPanel(m_state, mode);

        EXPECT_EQ(panel.subtabs,
                  (PanelSubtabs{{{"buy", "buy", PanelAction{{panel_step::SetShopMode{"buy"}}}},
                                 {"sell", "sell", PanelAction{{panel_step::SetShopMode{"sell"}}}}},
                                mode}));
    }
}

TEST_F(ShopPanel, BuyList_EveryCropInCropOrder_LockedOnesIncluded)
{
    const TabbedPanel panel = buildShopPanel(m_state, "buy");

    // A wrong size ends the test here, before the fixed positions below are read from a list cut
    // short.
    ASSERT_EQ(panel.list.size(), plantIds().size());
    std::vector<std::string> labels;
    std::vector<bool> locked;
    for (const PanelBlock& block : panel.list) {
        // std::get throws on any other kind of block, so this loop also proves that the buy list
        // holds nothing but rows.
        labels.push_back(std::get<PanelRow>(block).label);
        locked.push_back(std::get<PanelRow>(block).locked);
    }
    EXPECT_EQ(labels.front(), "Grass");
    EXPECT_EQ(labels.back(), "Coconut");
    // A level-1 farmer reaches grass, clover and carrot only.
    EXPECT_EQ(std::vector<bool>(locked.begin(), locked.begin() + 4), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(locked.back());
}

TEST_F(ShopPanel, BuyList_UnlockedSeed_PriceStockTipAndBuyCommand)
{
    m_state.inventory.stock = Bag{{"carrot", 5}};

    const TabbedPanel panel = buildShopPanel(m_state, "buy");

    EXPECT_EQ(std::get<PanelRow>(panel.list[2]),
              (PanelRow{"🥕", "Carrot", "(×5)", "8$", panel_colour::kPrice, false, false,
                        PanelAction{{panel_step::Run{"shop buy carrot", true}}}, std::nullopt,
                        "buy 8$ · sell 2$ · harvest returns several · keep some to replant"}));
    // Grass is not in the bag at all, and its row must still show a count of zero.
    EXPECT_EQ(std::get<PanelRow>(panel.list[0]).meta, "(×0)");
}

TEST_F(ShopPanel, BuyList_SeedAboveLevel_FadedDashAndClickOnlyWarns)
{
    const TabbedPanel panel = buildShopPanel(m_state, "buy");

    // The click of a locked row holds a Log step where an open row has Run, so clicking it cannot
    // buy the seed.
    EXPECT_EQ(std::get<PanelRow>(panel.list[3]),
              (PanelRow{"🧅", "Onion", "🔒 lv2", "—", panel_colour::kLocked, true, false,
                        PanelAction{{panel_step::Log{"🧅 locked — reach farmer lv 2", "warning"}}}, std::nullopt,
                        "🧅 Onion · unlocks at farmer lv 2 (you: 1)"}));
}

TEST_F(ShopPanel, BuyList_LevelReached_SeedOpens)
{
    // Level 2 is exactly what onion asks for, so this checks that reaching the level is enough.
    // Lettuce needs 3 and stays locked, its tip now naming level 2.
    test::setFarmerLevel(m_state, 2);

    const TabbedPanel panel = buildShopPanel(m_state, "buy");

    const auto& onion = std::get<PanelRow>(panel.list[3]);
    EXPECT_FALSE(onion.locked);
    EXPECT_EQ(onion.value, "9$");
    EXPECT_EQ(onion.click, (PanelAction{{panel_step::Run{"shop buy onion", true}}}));
    EXPECT_EQ(std::get<PanelRow>(panel.list[4]).tip, "🥬 Lettuce · unlocks at farmer lv 3 (you: 2)");
}

TEST_F(ShopPanel, UnknownMode_ShowsBuyList)
{
    const TabbedPanel panel = buildShopPanel(m_state, "garden");

    // The unknown mode is kept as the current one, although the list falls back to buying.
    EXPECT_EQ(panel.subtabs.current, "garden");
    EXPECT_EQ(panel.list, buildShopPanel(m_state, "buy").list);
}

TEST_F(ShopPanel, SellList_NothingInStock_OnlyEmptyLine)
{
    // An entry with a count of zero must be treated like no entry.
    m_state.inventory.stock = Bag{{"carrot", 0}};

    const TabbedPanel panel = buildShopPanel(m_state, "sell");

    EXPECT_EQ(panel.list, (PanelList{PanelEmpty{"no plant stock — harvest or buy first"}}));
}

TEST_F(ShopPanel, SellList_CropsInCropOrder_PlainSellsOneShiftSellsAll)
{
    // Carrot is put in first, yet grass must lead the list: the order comes from the crops, not
    // from the bag.
    m_state.inventory.stock = Bag{{"carrot", 2}, {"grass", 7}};

    const TabbedPanel panel = buildShopPanel(m_state, "sell");

    ASSERT_EQ(panel.list.size(), 2U);
    EXPECT_EQ(std::get<PanelRow>(panel.list[0]).label, "Grass");
    const auto& carrot = std::get<PanelRow>(panel.list[1]);
    // With two carrots in stock the row shows 2$, not 4$: the value is the price of one.
    EXPECT_EQ(carrot, (PanelRow{"🥕", "Carrot", "×2", "2$", panel_colour::kGain, false, false,
                                PanelAction{{panel_step::Run{"sell carrot 1", true}}},
                                PanelAction{{panel_step::Run{"sell carrot all", true}}},
                                "click: sell 1 · shift+click: sell all\nkeep some to plant again"}));
}

} // namespace
} // namespace qm
