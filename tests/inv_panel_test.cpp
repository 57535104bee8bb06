/*
 * Checks the list that buildInvPanel makes from a game state, a time and a random source, with no
 * window involved. The fixture supplies a quiet farm with a fixed quest; tests put things into the
 * stock, items, upgrades or pantry, build, and compare whole rows or a short text for each block.
 * The balance is block 0 and the quest block 1, so the first section title, or the empty line, is
 * block 2, and the tests index on that. Building can change the state: a quest that is due gets
 * rolled and stored during the build.
 */
#include "panels/inv_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "config/recipes.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "panels/panel_rows.h"
#include "support/scripted_random.h"
#include "support/store_fixture.h"
#include "support/world_fixture.h"

namespace qm {
namespace {

using test::kWorldNow;
using test::ScriptedRandom;

// A quest that never rolls again while a test looks at the panel.
QuestState waterQuest()
{
    // The panel shows this as 2/5 and +40$: 5 is needed, 2 are done and 40 is the reward.
    return QuestState{"water", std::nullopt, 5, 40, 12, "Water 5×", 2, "water-1"};
}

class InvPanel : public test::EnglishTest {
protected:
    // With a quest already in place a build has nothing to roll, so tests that are not about
    // quests need no scripted numbers.
    InvPanel() { m_state.quest = waterQuest(); }

    // Passes the fixture's own state, so a quest rolled during the build can be read from m_state
    // afterwards. The time is fixed, which makes waiting times exact.
    [[nodiscard]] PanelList build() { return buildInvPanel(m_state, kWorldNow, m_random); }

    GameState m_state{test::quietFarm()};
    // Hands out the numbers a test has queued; drained() then tells whether the build used them
    // all.
    ScriptedRandom m_random{};
};

// The label of a row, or the text of a section or empty line, to read a list at a glance.
std::string blockText(const PanelBlock& block)
{
    // Tries the alternatives in turn. The last one is fetched with std::get, which throws if the
    // block is not a PanelEmpty, so another kind of block cannot pass unnoticed.
    if (const auto* row = std::get_if<PanelRow>(&block)) return "row:" + row->label;
    if (const auto* section = std::get_if<PanelSection>(&block)) return "section:" + section->text;
    return "empty:" + std::get<PanelEmpty>(block).text;
}

std::vector<std::string> blockTexts(const PanelList& list)
{
    std::vector<std::string> texts;
    for (const PanelBlock& block : list) texts.push_back(blockText(block));
    return texts;
}

TEST_F(InvPanel, NewGame_ListsBalanceQuestCropsAndTools_NoUpgradesOrDishes)
{
    // This test builds from a new game of its own and not from m_state. The quest depends on the
    // seeded roll, so its label is read from the state instead of being written out.
    test::SeededRandom seeded{7};
    GameState state = createDefaultState(kWorldNow, seeded);
    ASSERT_TRUE(state.quest.has_value());
    const std::string questLabel = state.quest->label;

    const PanelList list = buildInvPanel(state, kWorldNow, m_random);

    EXPECT_EQ(blockTexts(list), (std::vector<std::string>{
                                    "row:balance · lv 1",
                                    "row:" + questLabel,
                                    "section:plants — plant or sell",
                                    "row:Grass",
                                    "row:Clover",
                                    "row:Carrot",
                                    "section:tools — use or scrap in tools tab",
                                    "row:Pesticide",
                                    "row:Water charge",
                                }));
}

TEST_F(InvPanel, NothingHeld_BalanceQuestAndEmptyLineOnly)
{
    m_state.credits = 125;

    const PanelList list = build();

    ASSERT_EQ(list.size(), 3U);
    // The fields left out take their defaults, so comparing the whole row also checks that nothing
    // more was set on it.
    EXPECT_EQ(std::get<PanelRow>(list[0]),
              (PanelRow{"💰", "balance · lv 1", std::nullopt, "125$", panel_colour::kPrice}));
    EXPECT_EQ(std::get<PanelRow>(list[1]),
              (PanelRow{"📜", "Water 5×", "2/5", "+40$", panel_colour::kReward}));
    EXPECT_EQ(std::get<PanelEmpty>(list[2]).text, "empty — shop · tools · kitchen");
}

TEST_F(InvPanel, BalanceRow_ShowsFarmerLevel)
{
    test::setFarmerLevel(m_state, 12);

    const PanelList list = build();

    EXPECT_EQ(std::get<PanelRow>(list[0]).label, "balance · lv 12");
}

TEST_F(InvPanel, QuestCooldown_RowWaitsWithTimeLeftAndNoValue)
{
    // 200 s is three minutes and 20 s. Under a minute the minutes are left out, not shown as 0m.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {200'000, "3m20s"},
        {45'000, "45s"},
    };
    for (const auto& [left, shown] : cases) {
        // The fixture's quest has to go first, as the panel would show it instead of the wait.
        m_state.quest.reset();
        m_state.questReadyAt = kWorldNow + left;

        const PanelList list = build();

        EXPECT_EQ(std::get<PanelRow>(list[1]), (PanelRow{"📜", "next quest", shown, "", panel_colour::kReward}))
            << left;
        // Looking at the panel before the time is up must not roll a quest early.
        EXPECT_FALSE(m_state.quest.has_value());
    }
}

TEST_F(InvPanel, QuestDue_RollsOneAndShowsIt)
{
    m_state.quest.reset();
    // One millisecond past the ready time is enough to make the quest due.
    m_state.questReadyAt = kWorldNow - 1;
    // The one number the roll may take. The drained() check below proves that the build used it.
    m_random.queueInt(0);

    const PanelList list = build();

    ASSERT_TRUE(m_state.quest.has_value());
    EXPECT_TRUE(m_random.drained());
    const QuestState& quest = *m_state.quest;
    // The expected texts come from the rolled quest itself, so the test holds whichever quest the
    // number picks. A new quest starts at 0 done.
    EXPECT_EQ(std::get<PanelRow>(list[1]),
              (PanelRow{"📜", quest.label, "0/" + std::to_string(quest.need),
                        "+" + std::to_string(quest.reward) + "$", panel_colour::kReward}));
}

TEST_F(InvPanel, CropRow_CountTipAndClicks)
{
    m_state.inventory.stock = Bag{{"carrot", 4}};

    const PanelList list = build();

    // Balance, quest, section title and the single crop.
    ASSERT_EQ(list.size(), 4U);
    EXPECT_EQ(std::get<PanelSection>(list[2]).text, "plants — plant or sell");
    const auto& row = std::get<PanelRow>(list[3]);
    EXPECT_EQ(row.emoji, "🥕");
    EXPECT_EQ(row.label, "Carrot");
    EXPECT_EQ(row.meta, "stock");
    EXPECT_EQ(row.value, "×4");
    EXPECT_EQ(row.valueColour, panel_colour::kCount);
    EXPECT_FALSE(row.locked);
    EXPECT_EQ(row.tip, "buy 8$ · sell 2$ · harvest returns several · keep some to replant\n"
                       "click: lock to plant · shift+click: sell desk");
    // The order of the steps is compared too: the seed is selected, then the garden opens, then
    // the line is logged.
    EXPECT_EQ(row.clickFor(false),
              (PanelAction{{panel_step::SelectSeed{"carrot"}, panel_step::SetView{"garden"},
                            panel_step::Log{"ready to plant: 🥕 Carrot", "dim"}}}));
    EXPECT_EQ(row.clickFor(true), (PanelAction{{panel_step::SetShopMode{"sell"}, panel_step::SetView{"shop"}}}));
}

TEST_F(InvPanel, Crops_InCropTableOrderSkippingEmptyAndUnknown)
{
    // Tomato is given before grass but must come after it. The onion has a count of 0 and moonbean
    // is not in the crop table, so neither gets a row, even though three moonbeans are held.
    m_state.inventory.stock = Bag{{"tomato", 1}, {"moonbean", 3}, {"onion", 0}, {"grass", 2}};

    const PanelList list = build();

    EXPECT_EQ(blockTexts(list), (std::vector<std::string>{"row:balance · lv 1", "row:Water 5×",
                                                          "section:plants — plant or sell", "row:Grass",
                                                          "row:Tomato"}));
}

TEST_F(InvPanel, Tools_ListedAlphabeticallyNotInShopOrder)
{
    // The order follows the ids, not the names on screen: beehive comes before dynamite, so Hive
    // stands above Blast charge.
    m_state.inventory.items =
        Bag{{"watercan", 3}, {"fertilizer", 1}, {"pesticide", 2}, {"dynamite", 1}, {"beehive", 1}};

    const PanelList list = build();

    EXPECT_EQ(blockTexts(list), (std::vector<std::string>{"row:balance · lv 1", "row:Water 5×",
                                                          "section:tools — use or scrap in tools tab",
                                                          "row:Hive", "row:Blast charge", "row:Fertilizer",
                                                          "row:Pesticide", "row:Water charge"}));
}

TEST_F(InvPanel, ToolRow_ScrapPriceAndClickOpensToolsSellDesk)
{
    // The dynamite with a count of 0 gets no row, which leaves Water charge at block 3.
    m_state.inventory.items = Bag{{"dynamite", 0}, {"watercan", 3}};

    const PanelList list = build();

    ASSERT_EQ(list.size(), 4U);
    const auto& row = std::get<PanelRow>(list[3]);
    const PanelAction toolsSell{{panel_step::SetToolsMode{"sell"}, panel_step::SetView{"tools"}}};
    EXPECT_EQ(row, (PanelRow{"💧", "Water charge", "×3", "1$ scrap", panel_colour::kPrice, false, false, toolsSell,
                             std::nullopt,
                             "Water a growing plant — stacks a few times.\nclick: tools sell desk"}));
    // The row has no Shift action of its own (the nullopt above), so clickFor(true) returns the
    // plain one.
    EXPECT_EQ(row.clickFor(true), toolsSell);
}

TEST_F(InvPanel, HiveRow_PlainClickSelectsForPlacing_ShiftOpensToolsSellDesk)
{
    m_state.inventory.items = Bag{{"beehive", 2}};

    const PanelList list = build();

    const auto& row = std::get<PanelRow>(list[3]);
    // The price is for one piece: two hives are held and the value still reads 110$.
    EXPECT_EQ(row.value, "110$ scrap");
    EXPECT_EQ(row.tip, "Place a hive on an empty plot. Bees care for the 8 plots around it.\n"
                       "click: place on garden · shift+click: scrap");
    // Unlike the other tools, a hive goes onto a plot, so a plain click takes the same three steps
    // as a crop's. Scrapping it needs Shift.
    EXPECT_EQ(row.clickFor(false),
              (PanelAction{{panel_step::SelectSeed{"beehive"}, panel_step::SetView{"garden"},
                            panel_step::Log{"ready to place: 🐝 Hive", "dim"}}}));
    EXPECT_EQ(row.clickFor(true),
              (PanelAction{{panel_step::SetToolsMode{"sell"}, panel_step::SetView{"tools"}}}));
}

TEST_F(InvPanel, OwnedUpgrades_InDeskOrderWithTierStatusAndTip)
{
    // The number is the tier owned. Tier 0 means not bought, so loyalcard gets no row; Cooking
    // skill comes before Hive although it is given last.
    m_state.upgrades = Bag{{"hive", 1}, {"loyalcard", 0}, {"cookskill", 2}};

    const PanelList list = build();

    ASSERT_EQ(list.size(), 5U);
    EXPECT_EQ(std::get<PanelSection>(list[2]).text, "upgrades — permanent · open tools → upgrades");
    const PanelAction openUpgrades{{panel_step::SetToolsMode{"upgrades"}, panel_step::SetView{"tools"}}};
    EXPECT_EQ(std::get<PanelRow>(list[3]),
              (PanelRow{"\U0001F469\u200D\U0001F373", "Cooking skill", "T2", "cook 70%", panel_colour::kGain, false,
                        false, openUpgrades, std::nullopt,
                        "Reduces the chance of a dish burning.\nowned T2 · cook 70%"}));
    const auto& hive = std::get<PanelRow>(list[4]);
    EXPECT_EQ(hive.label, "Hive");
    EXPECT_EQ(hive.meta, "T1");
    EXPECT_EQ(hive.value, "−10% grow · −45% pests");
    // Both upgrade rows share one action: it opens the upgrades sub-tab and picks no particular
    // upgrade.
    EXPECT_EQ(hive.click, openUpgrades);
}

TEST_F(InvPanel, Dishes_AlphabeticalWithCounterPriceAndClickToCounter)
{
    // Clover tea has to move ahead of Onion soup, and the fodder with a count of 0 must not
    // appear.
    m_state.inventory.pantry = Bag{{"onion_soup", 2}, {"clover_tea", 1}, {"fodder", 0}};

    const PanelList list = build();

    ASSERT_EQ(list.size(), 5U);
    EXPECT_EQ(std::get<PanelSection>(list[2]).text, "dishes — serve at kitchen counter");
    const PanelAction toCounter{{panel_step::SetKitchenMode{"counter"}, panel_step::SetView{"kitchen"}}};
    EXPECT_EQ(std::get<PanelRow>(list[3]), (PanelRow{"🍵", "Clover tea", "×1", "+~12$", panel_colour::kGain, false,
                                                     false, toCounter, std::nullopt, "click: kitchen counter"}));
    const auto& soup = std::get<PanelRow>(list[4]);
    EXPECT_EQ(soup.label, "Onion soup");
    EXPECT_EQ(soup.meta, "×2");
    EXPECT_EQ(soup.value, "+~20$");
}

TEST_F(InvPanel, DishValue_BasePriceTimesOnePointNineFiveRoundedUp)
{
    // Worked out: 10 × 1.95 is 19.5 and shows 20, 30 gives 58.5 and shows 59, 5 gives 9.75 and
    // shows 10. The products for 20 and 40 are whole, 39 and 78, and must not be pushed up by one.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {10, "+~20$"}, {20, "+~39$"}, {30, "+~59$"}, {5, "+~10$"}, {40, "+~78$"},
    };
    for (const auto& [basePrice, shown] : cases) {
        // Only the price is set, as the text depends on nothing else in the recipe.
        RecipeDef recipe;
        recipe.basePrice = basePrice;
        EXPECT_EQ(dishValueText(recipe), shown) << basePrice;
    }
}

TEST_F(InvPanel, EverythingHeld_SectionsInOrderAndNoEmptyLine)
{
    // One thing of each kind, so all four sections appear and their order can be read from a
    // single list.
    m_state.inventory.stock = Bag{{"grass", 1}};
    m_state.inventory.items = Bag{{"pesticide", 1}};
    m_state.upgrades = Bag{{"fieldrow", 1}};
    m_state.inventory.pantry = Bag{{"fodder", 1}};

    const PanelList list = build();

    EXPECT_EQ(blockTexts(list),
              (std::vector<std::string>{"row:balance · lv 1", "row:Water 5×", "section:plants — plant or sell",
                                        "row:Grass", "section:tools — use or scrap in tools tab", "row:Pesticide",
                                        "section:upgrades — permanent · open tools → upgrades", "row:Extra row",
                                        "section:dishes — serve at kitchen counter", "row:Field fodder"}));
}

TEST_F(InvPanel, Polish_TextsComeFromThePolishCatalog)
{
    L10n::setLang(AppLang::pl);
    m_state.inventory.stock = Bag{{"carrot", 1}};

    const PanelList list = build();

    // Compared with the raw catalogue text: the list keeps titles as they are written there, and
    // the capitals seen in the window are not part of it.
    EXPECT_EQ(std::get<PanelSection>(list[2]).text, GameMessages::polish().raw("ui_inv_plants"));
    EXPECT_EQ(std::get<PanelRow>(list[3]).label, plantName("carrot"));
    // The line above compares two lookups that would agree in English as well. This one makes sure
    // that the name really changed.
    EXPECT_NE(std::get<PanelRow>(list[3]).label, "Carrot");
}

} // namespace
} // namespace qm
