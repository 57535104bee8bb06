// The inventory panel in real QML: the rows as the window draws them for a new
// game and a farm well into the game, and every click and Shift-click carried
// out by the controller.
#include "inv/inv_view_fixture.h"

#include "l10n/l10n.h"

#include <QQuickWindow>

#include <optional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// Written out as numbers instead of taken from the panel's own constants, so a change to those
// constants shows up here as a failure.
const QColor kPrice{"#F2CC60"};
const QColor kGain{"#7EE787"};
const QColor kCount{"#C9D1D9"};
const QColor kReward{"#79C0FF"};

TEST_F(InvViewTest, NewGame_DrawsBalanceQuestThenCropsAndToolsInOrder)
{
    // No play() comes first, so the window draws the state the controller started with.
    show();

    // A new game has no quest until the panel looks: the look rolls the first one.
    const std::optional<QuestState>& quest = m_controller->state().quest;
    // The lines below read through the optional, so the test has to stop here if it is empty.
    ASSERT_TRUE(quest.has_value());
    const std::string questLine = "📜 " + quest->label + " [0/" + std::to_string(quest->need) + "] +" +
                                  std::to_string(quest->reward) + "$";
    // A row reads as emoji, label, meta in brackets, then value. The balance has no meta and so
    // shows empty brackets. Titles start with "#" and are drawn in capitals.
    EXPECT_EQ(drawnLines(), (std::vector<std::string>{
                                "💰 balance · lv 1 [] 28$",
                                questLine,
                                "# PLANTS — PLANT OR SELL",
                                "🌱 Grass [stock] ×6",
                                "\u2618\uFE0F Clover [stock] ×2",
                                "🥕 Carrot [stock] ×1",
                                "# TOOLS — USE OR SCRAP IN TOOLS TAB",
                                "🧪 Pesticide [×1] 1$ scrap",
                                "💧 Water charge [×3] 1$ scrap",
                            }));
}

TEST_F(InvViewTest, WellIntoTheGame_EverySectionDrawnWithItsValueColours)
{
    GameState state = farm();
    state.credits = 12'345;
    // Tomato is given before carrot and the tools are out of order too, so the drawn order below
    // has to come from the panel and not from how the bags were written.
    state.inventory.stock = Bag{{"tomato", 4}, {"carrot", 11}};
    state.inventory.items = Bag{{"watercan", 3}, {"beehive", 1}, {"dynamite", 2}};
    state.upgrades = Bag{{"hive", 1}, {"cookskill", 2}};
    state.inventory.pantry = Bag{{"onion_soup", 2}, {"clover_tea", 1}};
    play(state);
    show();

    struct Expected {
        std::string line;
        QColor valueColour;
    };
    // Titles carry no value, so they are paired with a default QColor, which is an invalid colour
    // and differs from each of the four above.
    const std::vector<Expected> expected{
        {"💰 balance · lv 1 [] 12345$", kPrice},
        {"📜 Water 5× [2/5] +40$", kReward},
        {"# PLANTS — PLANT OR SELL", {}},
        {"🥕 Carrot [stock] ×11", kCount},
        {"🍅 Tomato [stock] ×4", kCount},
        {"# TOOLS — USE OR SCRAP IN TOOLS TAB", {}},
        {"🐝 Hive [×1] 110$ scrap", kPrice},
        {"💣 Blast charge [×2] 10$ scrap", kPrice},
        {"💧 Water charge [×3] 1$ scrap", kPrice},
        {"# UPGRADES — PERMANENT · OPEN TOOLS → UPGRADES", {}},
        {"\U0001F469\u200D\U0001F373 Cooking skill [T2] cook 70%", kGain},
        {"🐝 Hive [T1] −10% grow · −45% pests", kGain},
        {"# DISHES — SERVE AT KITCHEN COUNTER", {}},
        {"🍵 Clover tea [×1] +~12$", kGain},
        {"🍜 Onion soup [×2] +~20$", kGain},
    };
    const std::vector<DrawnBlock> blocks = drawn();
    // The loop indexes the drawn blocks by the expected ones, so a list of another length must end
    // the test before it starts.
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(blocks[i].line, expected[i].line);
        EXPECT_EQ(blocks[i].valueColour, expected[i].valueColour);
        // Nothing in the inventory is locked or disabled.
        EXPECT_EQ(blocks[i].opacity, 1.0);
    }
}

TEST_F(InvViewTest, NothingHeldDuringTheQuestCooldown_QuestWaitsAndTheListSaysEmpty)
{
    // 200'000 ms is 200 s, drawn as 3m20s.
    GameState state = farmAwaitingQuest(200'000);
    play(state);
    show();

    // The waiting quest has an empty value, which leaves its line ending in a space after the
    // bracket. The empty line is marked with "_" and replaces all the sections.
    EXPECT_EQ(drawnLines(), (std::vector<std::string>{
                                "💰 balance · lv 1 [] 28$",
                                "📜 next quest [3m20s] ",
                                "_ empty — shop · tools · kitchen",
                            }));
}

TEST_F(InvViewTest, SectionTitles_InCapitalsInBothLanguages_PolishLettersToo)
{
    GameState state = farm();
    state.inventory.stock = Bag{{"carrot", 1}};
    state.inventory.items = Bag{{"watercan", 1}};
    play(state);
    show();
    // Blocks 0 and 1 are the balance and the quest, so the first title is block 2.
    EXPECT_EQ(drawn()[2].line, "# PLANTS — PLANT OR SELL");

    L10n::setLang(AppLang::pl);
    // The window stays open: the list already on screen has to take up the new language, with no
    // second show().
    notifyScreen();

    const std::vector<DrawnBlock> blocks = drawn();
    ASSERT_EQ(blocks.size(), 6U);
    // Ś and Ź are outside ASCII, so raising only the letters a to z would leave them small in the
    // middle of a capital title.
    EXPECT_EQ(blocks[2].line, "# ROŚLINY — POSADŹ LUB SPRZEDAJ");
    EXPECT_EQ(blocks[4].line, "# NARZĘDZIA — UŻYJ LUB ODDAJ DO SKUPU NARZĘDZI");
    L10n::setLang(AppLang::en);
}

// Where a click leaves the controller: the panel, the selection and the sub-tabs.
struct Landing {
    std::string view;
    // Holds the hive as well as crops: a hive is placed on the garden through the same selection,
    // under the name "beehive".
    std::optional<std::string> selectedSeed;
    std::string shopMode;
    std::string toolsMode;
    std::string kitchenMode;
    // The dim line the click logs, if any.
    std::optional<std::string> logged;
};

TEST_F(InvViewTest, ClickTable_EachRowLeadsWhereItsThingIsUsed_ShiftForTheSellDesks)
{
    struct Case {
        std::string label;
        bool shift;
        Landing landing;
    };
    // The loop starts each case from "inv", no seed, "buy", "buy" and "cook", so a field that
    // differs from these was changed by the click. Carrot with Shift, for instance, moves the view
    // to "shop" and the shop sub-tab to "sell" and leaves the rest. Rows with the same landing
    // twice have no separate action for Shift.
    const std::vector<Case> cases{
        {"Carrot", false, {"garden", "carrot", "buy", "buy", "cook", "ready to plant: 🥕 Carrot"}},
        {"Carrot", true, {"shop", std::nullopt, "sell", "buy", "cook", std::nullopt}},
        {"Hive", false, {"garden", "beehive", "buy", "buy", "cook", "ready to place: 🐝 Hive"}},
        {"Hive", true, {"tools", std::nullopt, "buy", "sell", "cook", std::nullopt}},
        {"Blast charge", false, {"tools", std::nullopt, "buy", "sell", "cook", std::nullopt}},
        {"Blast charge", true, {"tools", std::nullopt, "buy", "sell", "cook", std::nullopt}},
        {"Cooking skill", false, {"tools", std::nullopt, "buy", "upgrades", "cook", std::nullopt}},
        {"Cooking skill", true, {"tools", std::nullopt, "buy", "upgrades", "cook", std::nullopt}},
        {"Onion soup", false, {"kitchen", std::nullopt, "buy", "buy", "counter", std::nullopt}},
        {"Onion soup", true, {"kitchen", std::nullopt, "buy", "buy", "counter", std::nullopt}},
        // The balance and the quest lead nowhere.
        {"balance · lv 1", false, {"inv", std::nullopt, "buy", "buy", "cook", std::nullopt}},
        {"Water 5×", true, {"inv", std::nullopt, "buy", "buy", "cook", std::nullopt}},
    };
    GameState state = farm();
    state.inventory.stock = Bag{{"carrot", 3}};
    state.inventory.items = Bag{{"dynamite", 1}, {"beehive", 1}};
    state.upgrades = Bag{{"cookskill", 1}};
    state.inventory.pantry = Bag{{"onion_soup", 1}};
    play(state);
    show();
    // A reference to the live context, so the checks after each click read the values that click
    // left.
    CommandContext& ctx = m_controller->context();
    const std::size_t historyBefore = m_controller->history().size();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + (c.shift ? " with Shift" : ""));
        // Each case needs a fresh start, or an earlier click could pass for a later one. Hive with
        // Shift ends in "tools" with the sub-tab "sell", which is just what Blast charge expects
        // next: without the reset, that case would pass even if its click did nothing.
        m_controller->setView("inv");
        m_controller->setShopMode("buy");
        m_controller->setToolsMode("buy");
        m_controller->setKitchenMode("cook");
        m_controller->selectSeed(std::nullopt);
        settle();
        // Counted after the reset has settled, so that only lines logged by the click itself make
        // a difference.
        const std::size_t linesBefore = logLines().size();
        const QQuickItem* row = rowLabelled(c.label);
        ASSERT_NE(row, nullptr);

        click(*row, c.shift ? Qt::ShiftModifier : Qt::NoModifier);

        EXPECT_EQ(ctx.view, c.landing.view);
        EXPECT_EQ(ctx.selectedSeed, c.landing.selectedSeed);
        EXPECT_EQ(ctx.shopMode, c.landing.shopMode);
        EXPECT_EQ(ctx.toolsMode, c.landing.toolsMode);
        EXPECT_EQ(ctx.kitchenMode, c.landing.kitchenMode);
        // Moving between panels runs no command: nothing typed, echoed or kept.
        EXPECT_EQ(m_controller->history().size(), historyBefore);
        // Only the plain clicks on Carrot and Hive log a line, since they pick something to plant
        // or place. For the others the log must not grow at all.
        if (c.landing.logged) {
            ASSERT_EQ(logLines().size(), linesBefore + 1);
            EXPECT_EQ(lastLine(), (LogLine{*c.landing.logged, "dim"}));
        } else {
            EXPECT_EQ(logLines().size(), linesBefore);
        }
    }
    // Nothing was bought, sold or used on the way.
    EXPECT_EQ(m_controller->state().inventory.stock, state.inventory.stock);
    EXPECT_EQ(m_controller->state().inventory.items, state.inventory.items);
    EXPECT_EQ(m_controller->state().credits, state.credits);
}

TEST_F(InvViewTest, HoveringARow_ShowsItsTipAfterTheThemesDelay_AndNoTipWhereThereIsNone)
{
    GameState state = farm();
    state.inventory.pantry = Bag{{"clover_tea", 1}};
    play(state);
    show();

    // Rests the mouse on the middle of the row and returns the tip object of its delegate. The
    // search starts at the row's parent because the tip is not looked for inside the labelled item
    // itself. Null means that either the row or its tip was not found.
    const auto tipOver = [this](const std::string& label) -> QObject* {
        const QQuickItem* row = rowLabelled(label);
        if (row == nullptr) return nullptr;
        QTest::mouseMove(m_scene.get(), centreOf(*row));
        settle();
        return row->parentItem()->findChild<QObject*>(QStringLiteral("gameToolTip"));
    };

    // Nothing shows for a row without a tip, however long the mouse rests on
    // it: its tip is not wanted, so no delay starts that could show it.
    QObject* none = tipOver("balance · lv 1");
    // A row without a tip still owns a tip object, so it is the "wanted" property, not a null
    // pointer, that tells the two kinds of row apart.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->property("wanted").toBool());
    EXPECT_FALSE(none->property("shown").toBool());

    QObject* tip = tipOver("Clover tea");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("delay").toInt(), 350);
    EXPECT_FALSE(tip->property("shown").toBool());
    // Returns as soon as the tip shows; the ten seconds are only the upper limit for a slow
    // machine, far above the 350 ms delay.
    EXPECT_TRUE(QTest::qWaitFor([tip] { return tip->property("shown").toBool(); }, 10'000));
    EXPECT_EQ(tip->property("text").toString().toStdString(), "click: kitchen counter");
}

} // namespace
} // namespace qm::test
