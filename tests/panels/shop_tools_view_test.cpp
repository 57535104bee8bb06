// The shop and tools panels in real QML: their rows as drawn for a new game
// and for a farm further on, the sub-tabs, every click and Shift-click of
// their tables carried out by the controller, and the colours that carry
// meaning read back from the drawn window.
#include "panels/panel_scene_fixture.h"
#include "support/kitchen_fixture.h"
#include "support/painted_colour.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// The expected palette is spelled out as literals, so a colour changed in the panels makes these
// tests fail instead of moving along with it.
const QColor kPrice{"#F2CC60"};
const QColor kGain{"#7EE787"};
// Needed as the base for blending: the sub-tab edges are translucent, so the colour found in the
// window is a mix with this one.
const QColor kBackground{"#0F1216"};

// Nothing is played first, so the rows come from the state the fixture starts with.
TEST_F(PanelSceneTest, ShopBuy_NewGame_ListsEveryCrop_LockedOnesFadedWithTheirLevel)
{
    show("shop");

    const std::vector<DrawnBlock> blocks = blocksIn("shopList");
    // Stops the test before the indexing below, since blocks[3] and back() are undefined on a list
    // that is too short.
    ASSERT_GE(blocks.size(), 7U);
    EXPECT_EQ(blocks[0].line, "🌱 Grass [(×6)] 3$");
    EXPECT_EQ(blocks[1].line, "\u2618\uFE0F Clover [(×2)] 5$");
    EXPECT_EQ(blocks[2].line, "🥕 Carrot [(×1)] 8$");
    // On a locked row the level takes the place of the held count and a dash the place of the
    // price.
    EXPECT_EQ(blocks[3].line, "🧅 Onion [🔒 lv2] —");
    EXPECT_EQ(blocks.back().line, "🥥 Coconut [🔒 lv35] —");
    for (const DrawnBlock& block : blocks) {
        SCOPED_TRACE(block.line);
        // The lock sign in the drawn text decides which look is expected, so rows whose text is
        // not spelled out above are checked for opacity and colour as well.
        const bool locked = block.line.find("🔒") != std::string::npos;
        EXPECT_DOUBLE_EQ(block.opacity, locked ? 0.62 : 1.0);
        EXPECT_EQ(block.valueColour, locked ? QColor{"#484F58"} : kPrice);
    }
}

TEST_F(PanelSceneTest, SellSubtabs_ShowWhatIsHeld_OrOnlyTheirEmptyLine)
{
    GameState state = farm();
    // Tomato is named first here but the carrot row is expected first, so the rows do not follow
    // the order of this list.
    state.inventory.stock = Bag{{"tomato", 4}, {"carrot", 11}};
    // Bags are keyed by the word used in commands, not by the drawn label: dynamite appears as
    // Blast charge.
    state.inventory.items = Bag{{"pesticide", 2}, {"dynamite", 1}};
    play(state);
    show("shop");
    clickSubtab("sell");
    EXPECT_EQ(m_controller->context().shopMode, "sell");
    EXPECT_EQ(linesIn("shopList"), (std::vector<std::string>{"🥕 Carrot [×11] 2$", "🍅 Tomato [×4] 4$"}));

    show("tools");
    clickSubtab("sell");
    EXPECT_EQ(m_controller->context().toolsMode, "sell");
    EXPECT_EQ(linesIn("toolsList"), (std::vector<std::string>{"_ scrap sell — terrible rates, last resort",
                                                              "🧪 Pesticide [×2] 1$", "💣 Blast charge [×1] 10$"}));

    // Nothing held: each sell desk says so and nothing else, the tools one without its warning.
    play(farm());
    // The tools panel is still open on its sell desk, so this also holds that a new state redraws
    // the rows without reopening the panel and keeps the chosen sub-tab.
    EXPECT_EQ(linesIn("toolsList"), (std::vector<std::string>{"_ no spare tools — buy desk or dig loot"}));
    show("shop");
    EXPECT_EQ(linesIn("shopList").size(), 1U);
    // Only the mark that opens a note line is compared, which leaves the wording of the shop's
    // empty line free to change.
    EXPECT_EQ(linesIn("shopList").front().substr(0, 2), "_ ");
}

TEST_F(PanelSceneTest, ToolsBuyAndUpgrades_NewGame_LocksSayWhatOpensThem)
{
    show("tools");
    // The whole list is compared, so an extra, missing or reordered row fails too. Hive names an
    // upgrade as its lock here, while the upgrades desk below names farmer levels.
    EXPECT_EQ(linesIn("toolsList"), (std::vector<std::string>{
                                        "💧 Water charge [(×3)] 3$",
                                        "🧴 Fertilizer [(×0)] 14$",
                                        "🧪 Pesticide [(×1)] 9$",
                                        "💣 Blast charge [(×0)] 65$",
                                        "🐝 Hive [🔒 Hive] —",
                                    }));

    clickSubtab("upgrades");
    EXPECT_EQ(linesIn("toolsList"), (std::vector<std::string>{
                                        "_ permanent unlocks — buy once, upgrade later",
                                        "🌾 Harvest skill [unlock T1] 310$",
                                        "\U0001F469\u200D\U0001F373 Cooking skill [🔒 lv3] —",
                                        "📅 Weather calendar [🔒 lv7] —",
                                        "💳 Regulars card [🔒 lv10] —",
                                        "📐 Extra row [🔒 lv14] —",
                                        "🐝 Hive [🔒 lv17] —",
                                        "🧺 Yield skill [🔒 lv19] —",
                                    }));
}

TEST_F(PanelSceneTest, FurtherIntoTheGame_LevelOpensCrops_UpgradesShowTheirNextTierOrTheirTop)
{
    GameState state = farm(5'000);
    // Level 10 lies between the locks under test: Eggplant is open, while Strawberry still waits
    // for 12 and Extra row for 14.
    setKitchenLevel(state, 10);
    state.inventory.items = Bag{{"watercan", 3}};
    // The numbers are tiers already reached. Cooking skill at 1 offers T2, the calendar at 3 and
    // the card at 1 are at their top, and harvestskill is absent and so still offers T1. Hive at 1
    // puts the hive on sale in the buy desk, while its next tier stays locked.
    state.upgrades = Bag{{"cookskill", 1}, {"weathercal", 3}, {"loyalcard", 1}, {"hive", 1}};
    play(state);
    show("shop");
    const std::vector<DrawnBlock> crops = blocksIn("shopList");
    ASSERT_GE(crops.size(), 13U);
    EXPECT_EQ(crops[11].line, "🍆 Eggplant [(×0)] 42$");
    EXPECT_DOUBLE_EQ(crops[11].opacity, 1.0);
    EXPECT_EQ(crops[12].line, "🍓 Strawberry [🔒 lv12] —");

    // The discount rounds down: the new-game prices 3, 14, 9 and 65 less a tenth are 2.7, 12.6,
    // 8.1 and 58.5, drawn as 2, 12, 8 and 58.
    show("tools");
    // The regulars card takes its share off every tool, the hive now on sale too.
    EXPECT_EQ(linesIn("toolsList"), (std::vector<std::string>{
                                        "💧 Water charge [(×3)] 2$",
                                        "🧴 Fertilizer [(×0)] 12$",
                                        "🧪 Pesticide [(×0)] 8$",
                                        "💣 Blast charge [(×0)] 58$",
                                        "🐝 Hive [(×0)] 873$",
                                    }));
    clickSubtab("upgrades");
    struct Expected {
        std::string line;
        QColor valueColour;
    };
    // The value column changes its meaning with the row: a price in yellow, the effect of an
    // upgrade at its top tier in green, a dash in grey while locked.
    const std::vector<Expected> expected{
        {"🌾 Harvest skill [unlock T1] 310$", kPrice},
        {"👩‍🍳 Cooking skill [upgrade → T2] 155$", kPrice},
        {"📅 Weather calendar [max T3] almost always right", kGain},
        {"💳 Regulars card [max T1] tools −10%", kGain},
        {"📐 Extra row [🔒 lv14] —", QColor{"#484F58"}},
        {"🐝 Hive [🔒 lv27] —", QColor{"#484F58"}},
        {"🧺 Yield skill [🔒 lv19] —", QColor{"#484F58"}},
    };
    const std::vector<DrawnBlock> upgrades = blocksIn("toolsList");
    // The extra row is the note that opens the upgrades list. The same offset of one is used in
    // the loop, and this check keeps its index in range.
    ASSERT_EQ(upgrades.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(upgrades[i + 1].line, expected[i].line);
        EXPECT_EQ(upgrades[i + 1].valueColour, expected[i].valueColour);
    }
}

// What one click on a row did: the command run (echoed and kept in the
// history), or the warning logged instead.
struct Outcome {
    // Each case sets exactly one of the two. The test takes the warning branch whenever command is
    // empty and dereferences warning there, so a case with neither would be undefined behaviour.
    std::optional<std::string> command;
    std::optional<std::string> warning;
};

TEST_F(PanelSceneTest, ClickTable_EachRowRunsItsCommandAsTyped_LockedRowsOnlySayWhy)
{
    struct Case {
        std::string panel;
        std::string subtab;
        std::string label;
        // In this table Shift changes selling only: Carrot sells 1 without it and all with it,
        // while a buy row runs the same command either way.
        bool shift;
        Outcome outcome;
    };
    // The glyph is three code points held together by U+200D, which does not show in an editor.
    const std::string chef = "\U0001F469\u200D\U0001F373";
    const std::vector<Case> cases{
        {"shop", "buy", "Carrot", false, {"shop buy carrot", {}}},
        {"shop", "buy", "Carrot", true, {"shop buy carrot", {}}},
        {"shop", "buy", "Onion", false, {{}, "🧅 locked — reach farmer lv 2"}},
        {"shop", "sell", "Carrot", false, {"sell carrot 1", {}}},
        {"shop", "sell", "Carrot", true, {"sell carrot all", {}}},
        {"tools", "buy", "Water charge", false, {"tools buy watercan", {}}},
        {"tools", "buy", "Water charge", true, {"tools buy watercan", {}}},
        {"tools", "buy", "Hive", false, {{}, "🐝 locked — unlock Hive first"}},
        {"tools", "sell", "Pesticide", false, {"sell pesticide 1", {}}},
        {"tools", "sell", "Pesticide", true, {"sell pesticide all", {}}},
        {"tools", "upgrades", "Harvest skill", false, {"tools upgrade harvestskill", {}}},
        {"tools", "upgrades", "Cooking skill", true, {{}, chef + " locked — reach farmer lv 3"}},
        // The calendar at its last tier shows the forecast.
        {"tools", "upgrades", "Weather calendar", false, {"forecast", {}}},
    };
    // Farmer level and the hive upgrade are left alone because the Onion, Cooking skill and Hive
    // cases depend on those locks. The carrots and pesticide give the sell desks their rows, and
    // the calendar at tier 3 turns its click into a forecast.
    GameState state = farm(5'000);
    state.inventory.stock = Bag{{"carrot", 3}};
    state.inventory.items = Bag{{"watercan", 3}, {"pesticide", 2}};
    state.upgrades = Bag{{"weathercal", 3}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel + " " + c.subtab + " " + c.label + (c.shift ? " with Shift" : ""));
        // Every case starts from the same state again, since the clicks before it have bought and
        // sold things.
        play(state);
        // The sub-tab chosen by the previous case would otherwise carry over, so both panels go
        // back to their first one.
        m_controller->setShopMode("buy");
        m_controller->setToolsMode("buy");
        show(c.panel);
        clickSubtab(c.subtab);
        // Counted only after the play and the sub-tab click, so that nothing they log is taken for
        // the work of the row.
        const std::size_t historyBefore = m_controller->history().size();
        const std::size_t linesBefore = logLines().size();
        QQuickItem* row = rowIn(c.panel + "List", c.label);
        ASSERT_NE(row, nullptr);

        click(*row, c.shift ? Qt::ShiftModifier : Qt::NoModifier);

        if (c.outcome.command) {
            EXPECT_EQ(lastCommand(), *c.outcome.command);
            // A command may log its own output after the echo, so the count only has to grow, and
            // the echo is looked up as the first new line.
            ASSERT_GT(logLines().size(), linesBefore);
            EXPECT_EQ(logLines()[linesBefore], (LogLine{"$ " + *c.outcome.command, "cmd"}));
        } else {
            // A locked row must not reach the command history at all, and its warning must be the
            // only new line.
            EXPECT_EQ(m_controller->history().size(), historyBefore);
            ASSERT_EQ(logLines().size(), linesBefore + 1);
            EXPECT_EQ(lastLine(), (LogLine{*c.outcome.warning, "warning"}));
        }
    }
}

TEST_F(PanelSceneTest, ClicksDoWhatTheCommandDoes_BuyingOneSellingAll)
{
    GameState state = farm(100);
    state.inventory.stock = Bag{{"carrot", 5}};
    play(state);
    show("shop");

    click(*rowIn("shopList", "Grass"));
    // The number bought is read back rather than assumed, and the credits are checked against it:
    // one grass at 3 leaves 97, two leave 94.
    const std::int64_t bought = m_controller->state().inventory.stock.get("grass");
    EXPECT_GE(bought, 1);
    EXPECT_EQ(m_controller->state().credits, 100 - 3 * bought);
    // The row follows what the click changed.
    EXPECT_EQ(linesIn("shopList").front(), "🌱 Grass [(×" + std::to_string(bought) + ")] 3$");

    clickSubtab("sell");
    click(*rowIn("shopList", "Carrot"), Qt::ShiftModifier);
    EXPECT_EQ(m_controller->state().inventory.stock.get("carrot"), 0);
    // Five carrots at 2 each bring 10, so after a single grass the total is 100 - 3 + 10 = 107.
    EXPECT_EQ(m_controller->state().credits, 100 - 3 * bought + 5 * 2);
}

TEST_F(PanelSceneTest, SubtabAccents_TheFirstGreen_ALaterOneYellow_ValuesInTheirColours)
{
    GameState state = farm();
    state.inventory.items = Bag{{"pesticide", 2}};
    play(state);
    show("tools");

    // The selected sub-tab's edge: its accent at 0.35 (green), or 0.45 (yellow), over the window.
    const QColor greenEdge = blended(kGain, 0.35F, kBackground);
    const QColor yellowEdge = blended(kPrice, 0.45F, kBackground);
    // The image is a snapshot of the window and does not follow later clicks, so it is grabbed
    // again after the sub-tab changes.
    QImage image = m_scene->grabWindow();
    EXPECT_TRUE(paintedIn(image, *item("subtab-buy"), greenEdge));
    EXPECT_FALSE(paintedIn(image, *item("subtab-buy"), yellowEdge));
    // A price is yellow.
    const QQuickItem* water = rowIn("toolsList", "Water charge");
    ASSERT_NE(water, nullptr);
    // The value is searched for from the parent of the item that rowIn returns, not inside that
    // item.
    EXPECT_TRUE(paintedIn(image, *findItem(water->parentItem(), QStringLiteral("value")), kPrice));

    clickSubtab("sell");
    image = m_scene->grabWindow();
    EXPECT_TRUE(paintedIn(image, *item("subtab-sell"), QColor{"#C9D1D9"}));
    // The later sub-tab's edge is yellow; the first one is plain again.
    EXPECT_TRUE(paintedIn(image, *item("subtab-sell"), yellowEdge));
    EXPECT_FALSE(paintedIn(image, *item("subtab-sell"), greenEdge));
    EXPECT_FALSE(paintedIn(image, *item("subtab-buy"), greenEdge));
    // What scrapping brings is green.
    const QQuickItem* pesticide = rowIn("toolsList", "Pesticide");
    ASSERT_NE(pesticide, nullptr);
    EXPECT_TRUE(paintedIn(image, *findItem(pesticide->parentItem(), QStringLiteral("value")), kGain));
}

} // namespace
} // namespace qm::test
