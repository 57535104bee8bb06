/*
 * Builds the tools panel from a small farm state and compares its rows, clicks and tips with exact
 * expected values. The tests share one path: adjust m_state where needed, call buildToolsPanel
 * with a mode, then read the list by position. A block is either a row or a plain text line, and
 * positions depend on the mode: buy starts with a row, while a filled sell list and the upgrades
 * list start with a text line.
 */
#include "panels/tools_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "support/world_fixture.h"

namespace qm {
namespace {

class ToolsPanel : public test::EnglishTest {
protected:
    // Both at and std::get throw, on a missing position and on a text line in place of a row, so a
    // wrong list shape fails the test instead of reading something else.
    [[nodiscard]] const PanelRow& row(const TabbedPanel& panel, std::size_t index) const
    {
        return std::get<PanelRow>(panel.list.at(index));
    }

    GameState m_state{test::quietFarm()};
};

TEST_F(ToolsPanel, Subtabs_BuySellUpgrades_ClicksSwitchToolsMode)
{
    const TabbedPanel panel = buildToolsPanel(m_state, "upgrades");

    EXPECT_EQ(panel.subtabs,
              (PanelSubtabs{{{"buy", "buy", PanelAction{{panel_step::SetToolsMode{"buy"}}}},
                             {"sell", "sell", PanelAction{{panel_step::SetToolsMode{"sell"}}}},
                             {"upgrades", "upgrades", PanelAction{{panel_step::SetToolsMode{"upgrades"}}}}},
                            "upgrades"}));
}

TEST_F(ToolsPanel, BuyList_EveryToolInShopOrder)
{
    const TabbedPanel panel = buildToolsPanel(m_state, "buy");

    std::vector<std::string> labels;
    for (const PanelBlock& block : panel.list) labels.push_back(std::get<PanelRow>(block).label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Water charge", "Fertilizer", "Pesticide", "Blast charge", "Hive"}));
}

TEST_F(ToolsPanel, BuyList_OpenTool_PriceCountScrapTipAndBuyCommand)
{
    m_state.inventory.items = Bag{{"watercan", 3}};

    const TabbedPanel panel = buildToolsPanel(m_state, "buy");

    // The count in the bag shows as (×3), and the last field but one stays empty: buying has no
    // shift+click action.
    EXPECT_EQ(row(panel, 0), (PanelRow{"💧", "Water charge", "(×3)", "3$", panel_colour::kPrice, false, false,
                                       PanelAction{{panel_step::Run{"tools buy watercan", true}}}, std::nullopt,
                                       "Water a growing plant — stacks a few times.\n"
                                       "sell-back scrap: 1$ (bad deal)"}));
}

TEST_F(ToolsPanel, BuyList_HiveWithoutUpgrade_LockedByUpgradeNotLevel)
{
    const TabbedPanel panel = buildToolsPanel(m_state, "buy");

    // Hive is the fifth shop row. Locked, it shows a dash for the price, and its click writes a
    // warning to the log instead of sending the buy command.
    EXPECT_EQ(row(panel, 4), (PanelRow{"🐝", "Hive", "🔒 Hive", "—", panel_colour::kLocked, true, false,
                                       PanelAction{{panel_step::Log{"🐝 locked — unlock Hive first", "warning"}}},
                                       std::nullopt, "🐝 Hive · unlock Hive first (tools → upgrades)"}));
}

TEST_F(ToolsPanel, BuyList_HiveUpgradeOwned_HiveOnSale)
{
    // Two ids share the label Hive: the upgrade is hive, the tool it puts on sale is beehive.
    m_state.upgrades = Bag{{"hive", 1}};

    const TabbedPanel panel = buildToolsPanel(m_state, "buy");

    EXPECT_FALSE(row(panel, 4).locked);
    EXPECT_EQ(row(panel, 4).value, "970$");
    EXPECT_EQ(row(panel, 4).click, (PanelAction{{panel_step::Run{"tools buy beehive", true}}}));
}

TEST_F(ToolsPanel, BuyList_RegularsCard_PricesDiscountedScrapTipUnchanged)
{
    m_state.upgrades = Bag{{"loyalcard", 1}};

    const TabbedPanel panel = buildToolsPanel(m_state, "buy");

    // A water charge costs 3$ without the card, as the open tool test shows, and 2$ with it.
    EXPECT_EQ(row(panel, 0).value, "2$");
    EXPECT_EQ(row(panel, 3).value, "58$");
    EXPECT_EQ(row(panel, 3).tip, "Clear one obstacle free — sometimes lucky soil.\nsell-back scrap: 10$ (bad deal)");
}

TEST_F(ToolsPanel, SellList_NoTools_OnlyEmptyLineWithoutWarning)
{
    // An entry with count zero must read like no entry: no row for it, and no warning about scrap
    // rates above an empty list.
    m_state.inventory.items = Bag{{"dynamite", 0}};

    const TabbedPanel panel = buildToolsPanel(m_state, "sell");

    EXPECT_EQ(panel.list, (PanelList{PanelEmpty{"no spare tools — buy desk or dig loot"}}));
}

TEST_F(ToolsPanel, SellList_WarningThenToolsInShopOrder_PlainSellsOneShiftSellsAll)
{
    // Fertilizer at zero drops out, which leaves the warning and two rows. Water charge comes
    // before Pesticide, as in the buy list, although the bag is written here the other way round.
    m_state.inventory.items = Bag{{"pesticide", 2}, {"fertilizer", 0}, {"watercan", 1}};

    const TabbedPanel panel = buildToolsPanel(m_state, "sell");

    ASSERT_EQ(panel.list.size(), 3U);
    EXPECT_EQ(std::get<PanelEmpty>(panel.list[0]).text, "scrap sell — terrible rates, last resort");
    EXPECT_EQ(row(panel, 1).label, "Water charge");
    EXPECT_EQ(row(panel, 2), (PanelRow{"🧪", "Pesticide", "×2", "1$", panel_colour::kGain, false, false,
                                       PanelAction{{panel_step::Run{"sell pesticide 1", true}}},
                                       PanelAction{{panel_step::Run{"sell pesticide all", true}}},
                                       "scrap 1$ ea (bought @9$)\nclick: sell 1 · shift+click: sell all"}));
}

TEST_F(ToolsPanel, Upgrades_HintThenEveryUpgradeByFirstTierLevel)
{
    const TabbedPanel panel = buildToolsPanel(m_state, "upgrades");

    // One hint and seven upgrades. The size is asserted first because list[0] below is read
    // without a bounds check.
    ASSERT_EQ(panel.list.size(), 8U);
    EXPECT_EQ(std::get<PanelEmpty>(panel.list[0]).text, "permanent unlocks — buy once, upgrade later");
    std::vector<std::string> labels;
    // Starts at 1 because block 0 is the hint, on which row would throw.
    for (std::size_t i = 1; i < panel.list.size(); ++i) labels.push_back(row(panel, i).label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Harvest skill", "Cooking skill", "Weather calendar",
                                                "Regulars card", "Extra row", "Hive", "Yield skill"}));
}

TEST_F(ToolsPanel, Upgrades_NotOwnedAndReachable_UnlockTierOneForItsPrice)
{
    const TabbedPanel panel = buildToolsPanel(m_state, "upgrades");

    EXPECT_EQ(row(panel, 1), (PanelRow{"🌾", "Harvest skill", "unlock T1", "310$", panel_colour::kPrice, false, false,
                                       PanelAction{{panel_step::Run{"tools upgrade harvestskill", true}}},
                                       std::nullopt,
                                       "Sometimes the garden gives a little extra.\nnext T1 · bumper 2% (now T0)"}));
}

TEST_F(ToolsPanel, Upgrades_NextTierAboveLevel_LockedAtThatTiersLevel)
{
    const TabbedPanel panel = buildToolsPanel(m_state, "upgrades");

    // The escapes spell one emoji out of three code points: woman, zero-width joiner and cooking
    // pan; the joiner would be invisible if typed. The farmer is at level 1 and the first tier
    // needs 3, so the level locks the row.
    EXPECT_EQ(row(panel, 2),
              (PanelRow{"\U0001F469\u200D\U0001F373", "Cooking skill", "🔒 lv3", "—", panel_colour::kLocked, true,
                        false,
                        PanelAction{{panel_step::Log{"\U0001F469\u200D\U0001F373 locked — reach farmer lv 3",
                                                     "warning"}}},
                        std::nullopt, "\U0001F469\u200D\U0001F373 Cooking skill · unlocks at farmer lv 3 (you: 1)"}));
}

TEST_F(ToolsPanel, Upgrades_OwnedWithNextTierReachable_UpgradeToNextTier)
{
    // Level 4 is enough for T2 of the cooking skill. With T1 owned, the row offers the tier after
    // it, with that tier's price and effect.
    test::setFarmerLevel(m_state, 4);
    m_state.upgrades = Bag{{"cookskill", 1}};

    const TabbedPanel panel = buildToolsPanel(m_state, "upgrades");

    const auto& cook = row(panel, 2);
    EXPECT_EQ(cook.meta, "upgrade → T2");
    EXPECT_EQ(cook.value, "155$");
    EXPECT_EQ(cook.tip, "Reduces the chance of a dish burning.\nnext T2 · cook 70% (now T1)");
    EXPECT_EQ(cook.click, (PanelAction{{panel_step::Run{"tools upgrade cookskill", true}}}));
}

TEST_F(ToolsPanel, Upgrades_Maxed_StatusInGreen_WeatherCalendarClickShowsForecast)
{
    // Both upgrades are at their top tier here, 3 and 1, so no tier is left to price: the value
    // column tells the effect instead.
    m_state.upgrades = Bag{{"weathercal", 3}, {"fieldrow", 1}};

    const TabbedPanel panel = buildToolsPanel(m_state, "upgrades");

    EXPECT_EQ(row(panel, 3), (PanelRow{"📅", "Weather calendar", "max T3", "almost always right", panel_colour::kGain,
                                       false, false, PanelAction{{panel_step::Run{"forecast", true}}}, std::nullopt,
                                       "Peek at the weather before it turns.\nowned T3 · almost always right"}));
    const auto& row5 = row(panel, 5);
    EXPECT_EQ(row5.label, "Extra row");
    EXPECT_EQ(row5.meta, "max T1");
    EXPECT_EQ(row5.value, "4×8 plots");
    // With nothing left to buy, the click just selects the upgrades mode again; the weather
    // calendar above differs and runs forecast.
    EXPECT_EQ(row5.click, (PanelAction{{panel_step::SetToolsMode{"upgrades"}}}));
}

TEST_F(ToolsPanel, UnknownMode_ShowsBuyList)
{
    const TabbedPanel panel = buildToolsPanel(m_state, "kitchen");

    // Compares the lists alone; which subtab is marked for an unknown mode is not checked.
    EXPECT_EQ(panel.list, buildToolsPanel(m_state, "buy").list);
}

} // namespace
} // namespace qm
