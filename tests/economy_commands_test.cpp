/*
 * Runs the buying, selling and reporting commands on a prepared game and checks what the player is
 * told and what changed. A typical test fills a GameState, builds an EconomyDesk from it, calls a
 * command on desk.router, then compares desk.said(), which holds text and style line by line, with
 * the state, panel and selection in desk.ctx. Save timing is part of the contract: a purchase
 * saves just before its closing line, a sale after its last line, and a refused purchase not at
 * all.
 */
#include "commands/economy_commands.h"
#include "commands/economy_reports.h"
#include "game/upgrades.h"
#include "l10n/l10n.h"
#include "support/economy_commands_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::economyNow;
using test::economyState;
using test::EconomyDesk;
using test::Said;

class EconomyCommandsTest : public test::EconomyCommandsFixture {};

// A save was asked for exactly once, right before the last line was written.
void expectSavedBeforeLastLine(const EconomyDesk& desk)
{
    // The emptiness check must come first: size() is unsigned, so size() - 1 on an empty log would
    // wrap to a huge number. ASSERT_FALSE leaves just this helper; the calling test carries on.
    ASSERT_FALSE(desk.ctx.log.lines().empty());
    // saveAt records how many lines the log held at the moment of a save. One line written means
    // {0}; a warning followed by a success line means {1}. Comparing the whole vector also catches
    // a missing or a second save.
    EXPECT_EQ(desk.saveAt, (std::vector<std::size_t>{desk.ctx.log.lines().size() - 1}));
}

// Lookup ignores case and then maps aliases, so "TnT" gives "dynamite". A word without an alias
// comes back lower-cased whether or not such an item exists; refusing "frob" is left to the buy
// functions.
TEST_F(EconomyCommandsTest, ResolveBuyId_AliasesLowerCasedAndOtherWordsStandForThemselves)
{
    struct Case {
        std::string typed;
        std::string id;
    };
    // "bees", "ul" and "hive" give the upgrade id "hive", while "beehive" stays the id of the item
    // that upgrade unlocks. buyItem relies on the two staying apart.
    const std::vector<Case> cases{
        {"can", "watercan"},       {"WATERS", "watercan"},    {"fert", "fertilizer"},   {"pest", "pesticide"},
        {"TnT", "dynamite"},       {"almanac", "weathercal"}, {"forecast", "weathercal"}, {"Regulars", "loyalcard"},
        {"skill", "cookskill"},    {"bumper", "harvestskill"}, {"bushel", "yieldskill"}, {"bees", "hive"},
        {"ul", "hive"},            {"hive", "hive"},          {"beehive", "beehive"},   {"Carrot", "carrot"},
        {"", ""},                  {"frob", "frob"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveBuyId(c.typed), c.id) << c.typed;
    }
}

// Rows are filled by position: starting state, call arguments, expected result. Credits and level
// share a type, so swapping them in a row still compiles.
struct BuyCase {
    std::string name;
    std::int64_t credits;
    std::int64_t level;
    Bag upgrades;
    std::optional<std::string> typed;
    PreferView preferView;
    std::vector<Said> said;
    std::int64_t creditsAfter;
    Bag stockAfter;
    Bag itemsAfter;
    std::string viewAfter;
    std::string toolsModeAfter;
    std::optional<std::string> selectedAfter;
};

// A tool's price is discounted before it is compared with the credits: with the regulars card, 58
// credits just pay for the 58$ blast charge and leave 0. The preferred view takes effect when it
// suits the goods, so asking for a carrot from the tools panel leaves the panel alone. A bought
// seed becomes the selected one even when the panel stays.
TEST_F(EconomyCommandsTest, BuyItem_Table_PaysChecksGatesAndPicksThePanel)
{
    // Tomato needs level 6: refused at level 1, sold at exactly 6. Once the hive upgrade is owned,
    // the word "hive" buys a beehive for 970$, or 970 − 97 = 873$ with the card, and the tier
    // stays as it was. Without the upgrade, "beehive" is refused however many credits there are.
    const std::vector<BuyCase> cases{
        {"seed from the shop panel", 20, 1, {}, "carrot", PreferView::shop,
         {{"bought 🥕 Carrot (−8$)", "success"}}, 12, {{"carrot", 1}}, {}, "shop", "sell", "carrot"},
        {"seed without a preference keeps the panel", 20, 1, {}, "CARROT", PreferView::none,
         {{"bought 🥕 Carrot (−8$)", "success"}}, 12, {{"carrot", 1}}, {}, "inv", "sell", "carrot"},
        {"seed asked from the tools panel does not open the shop", 20, 1, {}, "carrot", PreferView::tools,
         {{"bought 🥕 Carrot (−8$)", "success"}}, 12, {{"carrot", 1}}, {}, "inv", "sell", "carrot"},
        {"tool by alias from the tools panel", 10, 1, {}, "can", PreferView::tools,
         {{"bought 💧 Water charge (−3$)", "success"}}, 7, {}, {{"watercan", 1}}, "tools", "buy", "grass"},
        {"tool without a preference keeps the panel", 10, 1, {}, "pest", PreferView::none,
         {{"bought 🧪 Pesticide (−9$)", "success"}}, 1, {}, {{"pesticide", 1}}, "inv", "sell", "grass"},
        {"regulars card takes a tenth off tools", 100, 10, {{"loyalcard", 1}}, "bomb", PreferView::tools,
         {{"bought 💣 Blast charge (−58$)", "success"}}, 42, {}, {{"dynamite", 1}}, "tools", "buy", "grass"},
        {"regulars card leaves seed prices alone", 100, 10, {{"loyalcard", 1}}, "carrot", PreferView::none,
         {{"bought 🥕 Carrot (−8$)", "success"}}, 92, {{"carrot", 1}}, {}, "inv", "sell", "carrot"},
        {"seed short of credits", 5, 1, {}, "carrot", PreferView::shop,
         {{"need 8$ (have 5$)", "error"}}, 5, {}, {}, "inv", "sell", "grass"},
        {"discounted tool price decides whether credits suffice", 58, 10, {{"loyalcard", 1}}, "dynamite",
         PreferView::tools, {{"bought 💣 Blast charge (−58$)", "success"}}, 0, {}, {{"dynamite", 1}}, "tools",
         "buy", "grass"},
        {"seed above the farmer level", 100, 1, {}, "tomato", PreferView::shop,
         {{"🍅 Tomato locked — farmer lv 6 (you: 1)", "error"}}, 100, {}, {}, "inv", "sell", "grass"},
        {"seed at exactly its level", 100, 6, {}, "tomato", PreferView::shop,
         {{"bought 🍅 Tomato (−22$)", "success"}}, 78, {{"tomato", 1}}, {}, "shop", "sell", "tomato"},
        {"beehive before the hive upgrade", 5000, 30, {}, "beehive", PreferView::tools,
         {{"🐝 Hive locked — unlock Hive first (tools → upgrades)", "error"}}, 5000, {}, {}, "inv", "sell",
         "grass"},
        {"unknown word", 100, 1, {}, "frob", PreferView::shop, {{"unknown item \"frob\"", "error"}}, 100, {}, {},
         "inv", "sell", "grass"},
        {"nothing typed", 100, 1, {}, std::nullopt, PreferView::none, {{"unknown item \"\"", "error"}}, 100, {},
         {}, "inv", "sell", "grass"},
        {"owned hive buys a beehive", 1000, 17, {{"hive", 1}}, "bees", PreferView::none,
         {{"bought 🐝 Hive (−970$)", "success"}}, 30, {}, {{"beehive", 1}}, "inv", "sell", "grass"},
        {"owned hive buys a discounted beehive into the tools panel", 1000, 17, {{"hive", 2}, {"loyalcard", 1}},
         "hive", PreferView::tools, {{"bought 🐝 Hive (−873$)", "success"}}, 127, {}, {{"beehive", 1}}, "tools",
         "buy", "grass"},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = economyState(c.credits, c.level);
        state.upgrades = c.upgrades;
        EconomyDesk desk{state};
        // These three starting values differ from what the successful rows write, such as "shop",
        // "buy" or "carrot", so both a missing change and an unwanted one show up.
        desk.ctx.view = "inv";
        desk.ctx.toolsMode = "sell";
        desk.ctx.selectedSeed = "grass";

        buyItem(desk.router, c.typed, c.preferView);

        EXPECT_EQ(desk.said(), c.said);
        EXPECT_EQ(desk.ctx.state.credits, c.creditsAfter);
        EXPECT_EQ(desk.ctx.state.inventory.stock, c.stockAfter);
        EXPECT_EQ(desk.ctx.state.inventory.items, c.itemsAfter);
        EXPECT_EQ(desk.ctx.view, c.viewAfter);
        EXPECT_EQ(desk.ctx.toolsMode, c.toolsModeAfter);
        EXPECT_EQ(desk.ctx.selectedSeed, c.selectedAfter);
        EXPECT_EQ(desk.ctx.state.upgrades, c.upgrades);
        if (c.said.front().style == "success") {
            expectSavedBeforeLastLine(desk);
        } else {
            EXPECT_EQ(desk.saves(), 0U);
        }
    }
}

// With no hive tier owned, "hive" means the upgrade: tier 1 is bought, no beehive lands in the
// items, and 6000 − 5270 = 730 credits remain. The shop preference has no effect, because an
// upgrade purchase opens the upgrades desk.
TEST_F(EconomyCommandsTest, BuyItem_UpgradeNotOwned_BuysTheUpgradeTierAndShowsTheUpgradesDesk)
{
    EconomyDesk desk{economyState(6000, 17)};
    buyItem(desk.router, std::string{"hive"}, PreferView::shop);

    EXPECT_EQ(desk.said(), (std::vector<Said>{
                               {"unlocked 🐝 Hive T1 (−5270$) · 8 neighbors −10% grow time / −45% pests", "success"}}));
    EXPECT_EQ(upgradeTier(desk.ctx.state, "hive"), 1);
    EXPECT_EQ(desk.ctx.state.credits, 730);
    EXPECT_TRUE(desk.ctx.state.inventory.items.empty());
    EXPECT_EQ(desk.ctx.view, "tools");
    EXPECT_EQ(desk.ctx.toolsMode, "upgrades");
    expectSavedBeforeLastLine(desk);
}

struct UpgradeCase {
    std::string name;
    std::int64_t credits;
    std::int64_t level;
    Bag upgrades;
    std::string typed;
    std::vector<Said> said;
    std::int64_t creditsAfter;
    Bag upgradesAfter;
};

// The tier on offer is the owned tier plus one, with its own price and level. Cooking skill at
// tier 1 goes to tier 2 for 155$, leaving 45 of 200, and needs level 4, so level 3 is refused even
// with 1000 credits. Once the last tier is owned nothing is charged.
TEST_F(EconomyCommandsTest, BuyUpgrade_Table_NextTierOrTheRefusal)
{
    // The refusal quotes the resolved id, so "can" is reported as "watercan". An empty word is
    // shown as "?", whereas buyItem shows empty quotes.
    const std::vector<UpgradeCase> cases{
        {"first tier by alias", 400, 1, {}, "Picker",
         {{"unlocked 🌾 Harvest skill T1 (−310$) · bumper harvest 2%", "success"}}, 90, {{"harvestskill", 1}}},
        {"next tier", 200, 4, {{"cookskill", 1}}, "chef",
         {{"upgraded 👩‍🍳 Cooking skill → T2 (−155$) · cook success 70%", "success"}}, 45, {{"cookskill", 2}}},
        {"level gate of the next tier", 1000, 3, {{"cookskill", 1}}, "cookskill",
         {{"👩‍🍳 Cooking skill locked — farmer lv 4 (you: 3)", "error"}}, 1000, {{"cookskill", 1}}},
        {"short of credits", 300, 1, {}, "harvestskill", {{"need 310$ (have 300$)", "error"}}, 300, {}},
        {"all tiers owned", 9000, 12, {{"loyalcard", 1}}, "card",
         {{"💳 Regulars card already maxed (T1)", "error"}}, 9000, {{"loyalcard", 1}}},
        {"a tool is not an upgrade", 100, 1, {}, "can", {{"unknown item \"watercan\"", "error"}}, 100, {}},
        {"a crop is not an upgrade", 100, 1, {}, "carrot", {{"unknown item \"carrot\"", "error"}}, 100, {}},
        {"nothing typed", 100, 1, {}, "", {{"unknown item \"?\"", "error"}}, 100, {}},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = economyState(c.credits, c.level);
        state.upgrades = c.upgrades;
        EconomyDesk desk{state};

        buyUpgrade(desk.router, c.typed);

        EXPECT_EQ(desk.said(), c.said);
        EXPECT_EQ(desk.ctx.state.credits, c.creditsAfter);
        EXPECT_EQ(desk.ctx.state.upgrades, c.upgradesAfter);
        const bool bought = c.said.front().style == "success";
        // This test sets neither view nor tools mode, so "garden" and "buy" are the desk's
        // starting values, which a refusal must leave in place.
        EXPECT_EQ(desk.ctx.view, bought ? "tools" : "garden");
        EXPECT_EQ(desk.ctx.toolsMode, bought ? "upgrades" : "buy");
        if (bought) {
            expectSavedBeforeLastLine(desk);
        } else {
            EXPECT_EQ(desk.saves(), 0U);
        }
    }
}

// A tool asked for in the shop is not refused: a hint naming the resolved id comes first, then the
// purchase runs as if made from the tools panel. The save falls between the two lines.
TEST_F(EconomyCommandsTest, CmdShop_BuyOfATool_WarnsThenBuysIntoTheToolsPanel)
{
    EconomyDesk desk{economyState(10)};
    // The trailing "5" does not act as a quantity: one charge is bought, though 10 credits would
    // pay for three.
    const std::vector<std::string> words{"buy", "can", "5"};
    cmdShop(desk.router, words);

    EXPECT_EQ(desk.said(), (std::vector<Said>{{"tools live in the tools tab — try: tools buy watercan", "warning"},
                                              {"bought 💧 Water charge (−3$)", "success"}}));
    EXPECT_EQ(desk.ctx.state.inventory.items, (Bag{{"watercan", 1}}));
    EXPECT_EQ(desk.ctx.view, "tools");
    EXPECT_EQ(desk.ctx.toolsMode, "buy");
    expectSavedBeforeLastLine(desk);
}

// The mirror case, reached through the short form "b": the shop opens and the carrot becomes the
// selected seed.
TEST_F(EconomyCommandsTest, CmdTools_BuyOfACrop_WarnsThenBuysIntoTheShop)
{
    EconomyDesk desk{economyState(10)};
    const std::vector<std::string> words{"b", "carrot"};
    cmdTools(desk.router, words);

    EXPECT_EQ(desk.said(), (std::vector<Said>{{"plants live in shop — try: shop buy carrot", "warning"},
                                              {"bought 🥕 Carrot (−8$)", "success"}}));
    EXPECT_EQ(desk.ctx.state.inventory.stock, (Bag{{"carrot", 1}}));
    EXPECT_EQ(desk.ctx.selectedSeed, "carrot");
    EXPECT_EQ(desk.ctx.view, "shop");
    expectSavedBeforeLastLine(desk);
}

// Three tomatoes at 4$ bring 12$ and move the quest from 1 to 4 of 5. It stays one short of done,
// so no quest reward is mixed into the credits.
TEST_F(EconomyCommandsTest, CmdSell_SaleCountsTowardASellQuest)
{
    GameState state = economyState();
    state.inventory.stock = Bag{{"tomato", 3}};
    state.quest = QuestState{"sell", "tomato", 5, 40, 10, "Sell Tomato ×5", 1, "q1"};
    EconomyDesk desk{state};
    const std::vector<std::string> words{"Tomato", "all"};
    cmdSell(desk.router, words);

    EXPECT_EQ(desk.said(), (std::vector<Said>{{"sold 🍅 ×3 @4$ → +12$ (stock ×0)", "success"},
                                              {"quest 4/5: Sell Tomato ×5", "dim"}}));
    EXPECT_EQ(desk.ctx.state.quest->progress, 4);
    EXPECT_EQ(desk.ctx.state.credits, 12);
    EXPECT_EQ(desk.ctx.state.stats.sold, 3);
    EXPECT_TRUE(desk.ctx.state.inventory.stock.empty());
    // Unlike a purchase, a sale saves after its messages: the sale line and the quest line are
    // both in the log by then, which gives 2.
    EXPECT_EQ(desk.saveAt, (std::vector<std::size_t>{2}));
}

// "*" sells kind by kind and then adds the total: 2 × 2$ + 3 × 4$ = 16$ for 5 pieces. The quest
// line follows the tomato sale that moved it, and carrots add nothing to it. One save covers the
// whole batch. Carrots go first although the bag below names tomatoes first.
TEST_F(EconomyCommandsTest, CmdSell_AllWithSeveralKinds_SellsEachInCropOrderThenSums)
{
    GameState state = economyState(1);
    state.inventory.stock = Bag{{"tomato", 3}, {"carrot", 2}};
    state.inventory.items = Bag{{"watercan", 2}};
    state.quest = QuestState{"sell", "tomato", 5, 40, 10, "Sell Tomato ×5", 0, "q1"};
    EconomyDesk desk{state};
    const std::vector<std::string> words{"*"};
    cmdSell(desk.router, words);

    EXPECT_EQ(desk.said(), (std::vector<Said>{{"sold 🥕 ×2 @2$ → +4$ (stock ×0)", "success"},
                                              {"sold 🍅 ×3 @4$ → +12$ (stock ×0)", "success"},
                                              {"quest 3/5: Sell Tomato ×5", "dim"},
                                              {"sold all crops · ×5 → +16$", "system"}}));
    EXPECT_EQ(desk.ctx.state.credits, 17);
    EXPECT_EQ(desk.ctx.state.stats.sold, 5);
    EXPECT_TRUE(desk.ctx.state.inventory.stock.empty());
    // Tools are never part of selling all crops.
    EXPECT_EQ(desk.ctx.state.inventory.items, (Bag{{"watercan", 2}}));
    EXPECT_EQ(desk.saveAt, (std::vector<std::size_t>{4}));
}

// Rows follow a fixed order, not the order in which the bags are written here: watercan is given
// first and printed last. Names are padded so the counts line up: "Fertilizer" has 10 letters and
// gets two spaces to match the 12 of "Water charge", then one separating space.
TEST_F(EconomyCommandsTest, CmdInv_SmallFarm_ListsEveryBagInItsOrderWithPaddedNames)
{
    GameState state = economyState(42);
    state.inventory.stock = Bag{{"carrot", 2}, {"grass", 1}};
    state.inventory.items = Bag{{"watercan", 2}, {"dynamite", 1}, {"fertilizer", 1}};
    state.inventory.pantry = Bag{{"fodder", 1}};
    // Tier 0 counts as not owned, so yieldskill gets no row.
    state.upgrades = Bag{{"hive", 1}, {"harvestskill", 1}, {"yieldskill", 0}};
    EconomyDesk desk{state};
    desk.ctx.selectedSeed = "carrot";
    cmdInv(desk.router, {});

    EXPECT_EQ(desk.said(), (std::vector<Said>{
                               {"── inventory ──", "system"},
                               {"  balance: 42$ · farmer lv 1", "success"},
                               {"  plants (plant or sell):", "dim"},
                               {"    🌱 grass       ×1  buy 3$ / sell 1$", "dim"},
                               {"    🥕 carrot      ×2  buy 8$ / sell 2$", "dim"},
                               {"  tools:", "dim"},
                               {"    💣 Blast charge ×1", "dim"},
                               {"    🧴 Fertilizer   ×1", "dim"},
                               {"    💧 Water charge ×2", "dim"},
                               {"  upgrades:", "dim"},
                               {"    🌾 Harvest skill  T1 · bumper 2%", "dim"},
                               {"    🐝 Hive           T1 · −10% grow · −45% pests", "dim"},
                               {"  dishes (serve at counter):", "dim"},
                               {"    🥣 Field fodder   ×1  ~10$ order", "dim"},
                               {"selected: carrot", "dim"},
                           }));
    EXPECT_EQ(desk.ctx.view, "inv");
    EXPECT_EQ(desk.saves(), 0U);
}

// Upgrades do not count as contents: without plants, tools or dishes the report still says "empty"
// below them, and the sections with no rows lose their headings.
TEST_F(EconomyCommandsTest, CmdInv_OnlyUpgrades_StillReportsEmptyBagsAndNoSelection)
{
    GameState state = economyState(0, 10);
    state.upgrades = Bag{{"loyalcard", 1}};
    EconomyDesk desk{state};
    cmdInv(desk.router, {});

    EXPECT_EQ(desk.said(), (std::vector<Said>{
                               {"── inventory ──", "system"},
                               {"  balance: 0$ · farmer lv 10", "success"},
                               {"  upgrades:", "dim"},
                               {"    💳 Regulars card  T1 · tools −10%", "dim"},
                               {"  empty", "dim"},
                               {"selected: none", "dim"},
                           }));
}

// Padding by bytes would count "ó" twice and put the amount one column too far left.
TEST_F(EconomyCommandsTest, CmdInv_Polish_PadsNamesByLettersNotBytes)
{
    L10n::setLang(AppLang::pl);
    GameState state = economyState();
    state.inventory.items = Bag{{"fertilizer", 1}};
    EconomyDesk desk{state};
    cmdInv(desk.router, {});

    // "Nawóz" is five letters in six bytes: seven spaces bring it to twelve.
    const std::vector<Said> said = desk.said();
    ASSERT_GE(said.size(), 4U);
    EXPECT_EQ(said[3], (Said{"    🧴 Nawóz        ×1", "dim"}));
}

// The name column is 12 letters wide until a longer name stretches it. "Ładunek wybuchowy" has 17,
// so "Pestycyd" with 8 gets nine spaces and then the separating one.
TEST_F(EconomyCommandsTest, CmdInv_Polish_ANameLongerThanTheColumnWidensItForEveryRow)
{
    L10n::setLang(AppLang::pl);
    GameState state = economyState();
    state.inventory.items = Bag{{"dynamite", 1}, {"pesticide", 3}};
    EconomyDesk desk{state};
    cmdInv(desk.router, {});

    const std::vector<Said> said = desk.said();
    ASSERT_GE(said.size(), 5U);
    EXPECT_EQ(said[3], (Said{"    💣 Ładunek wybuchowy ×1", "dim"}));
    EXPECT_EQ(said[4], (Said{"    🧪 Pestycyd          ×3", "dim"}));
}

// A field with one of every kind of row the report prints.
GameState statsField()
{
    // The report numbers plots from 1, so slots[16] is printed as [17]. Of the 24 slots 5 hold
    // plants and 3 hold obstacles, which leaves 16 free.
    GameState state = economyState(42);
    state.farmXp = 5;
    state.harvested = 12;
    state.kitchenRep = 3;
    state.stats.served = 4;
    state.stats.leftHungry = 1;
    state.stats.cooked = 6;
    state.stats.burned = 2;
    state.inventory.stock = Bag{{"carrot", 2}};
    state.quest = QuestState{"harvest", "carrot", 4, 30, 6, "Harvest Carrot 4×", 1, "q1"};

    const std::int64_t ripe = economyNow - 100'000'000;
    state.slots[0].type = SlotType::obstacle;
    state.slots[0].obstacleId = "stone";
    // The hive touches slot 2 and no other plant, so the bee tag belongs on row [3] alone.
    state.slots[1].type = SlotType::obstacle;
    state.slots[1].obstacleId = "beehive";
    // Ripe, next to the hive.
    state.slots[2] = PlotSlot::plant("loam", "fresh", 0, "carrot", ripe);
    // Growing with pests nobody has touched (pests slow it to 84.6s).
    state.slots[5] = PlotSlot::plant("loam", "fresh", 0, "grass", economyNow - 2000, 0, false, true);
    // Growing; its shoo has run out and only waits for the world tick.
    state.slots[7] = PlotSlot::plant("loam", "fresh", 0, "grass", economyNow - 2000, 0, false, true, economyNow - 1);
    // Ripe, fertilised, being shooed, beside its companion clover on rich blessed soil.
    state.slots[16] = PlotSlot::plant("rich", "blessed", 0, "carrot", ripe, 0, true, true, economyNow + 5000);
    // Companionship is tagged on both sides: the carrot in slot 16 and this clover each carry the
    // handshake.
    state.slots[17] = PlotSlot::plant("loam", "fresh", 0, "clover", ripe);
    // An obstacle id the table lost reads as stone.
    state.slots[23].type = SlotType::obstacle;
    state.slots[23].obstacleId = "boulder";
    return state;
}

// A ready plant is styled "success" even with pests on it, as [17] shows. A growing one is a
// "warning" while its pests are untouched. In [8] the expired shoo still hides the pest tag and
// the warning, but the growth stays slowed: [6] and [8] both have 84.6 − 2 = 82.6 s left, rounded
// up to 1m23s.
TEST_F(EconomyCommandsTest, CmdStats_MixedField_ReportsEveryOccupiedPlotWithTagsAndStyles)
{
    EconomyDesk desk{statsField()};
    cmdStats(desk.router, {});

    EXPECT_EQ(desk.said(),
              (std::vector<Said>{
                  {"🌤️ Clear · lv 1 (5/14xp) · bal 42$ · rep 3", "system"},
                  {"quest: 1/4 Harvest Carrot 4× (+30$ · 6xp)", "dim"},
                  {"growing 5 · free 16 · harvests 12 · stock kinds: 1", "dim"},
                  {"kitchen: served 4 · left hungry 1 · cooked 6 · burned 2 · rep 3", "dim"},
                  {"  [1] ⚠ 🪨 Stone dig 28", "warning"},
                  {"2. 🐝 Hive — blast only (lost)", "warning"},
                  {"  [3] 🥕 Carrot · READY 🐝🟫🟢", "success"},
                  {"  [6] 🌱 Grass · 1m23s 🐛🟫🟢", "warning"},
                  {"  [8] 🌱 Grass · 1m23s 🟫🟢", "dim"},
                  {"  [17] 🥕 Carrot · READY 🐛✋🧴🤝💚✨", "success"},
                  {"  [18] ☘️ Clover · READY 🤝🟫🟢", "success"},
                  {"  [24] ⚠ 🪨 Stone dig 28", "warning"},
              }));
    // The report leaves the panel alone, unlike cmdInv, which opens its own.
    EXPECT_EQ(desk.saves(), 0U);
    EXPECT_EQ(desk.ctx.view, "garden");
}

// While the cooldown runs no quest is drawn. The wait is rounded up: 90,500 ms is 90.5 s and shows
// as 1m31s. At level 35 MAX stands in place of the xp fraction.
TEST_F(EconomyCommandsTest, CmdStats_QuestCooldownAndTopLevel_ShowsTheWaitAndMax)
{
    GameState state = economyState(0, 35);
    state.questReadyAt = economyNow + 90'500;
    EconomyDesk desk{state};
    cmdStats(desk.router, {});

    const std::vector<Said> said = desk.said();
    ASSERT_EQ(said.size(), 4U);
    EXPECT_EQ(said[0], (Said{"🌤️ Clear · lv 35 (MAX) · bal 0$ · rep 0", "system"}));
    EXPECT_EQ(said[1], (Said{"quest: next in 1m31s", "dim"}));
    EXPECT_EQ(said[2], (Said{"growing 0 · free 24 · harvests 0 · stock kinds: 0", "dim"}));
    EXPECT_FALSE(desk.ctx.state.quest.has_value());
}

// Asking for the report after the cooldown puts a new quest into the state, so the command is not
// read-only even though it asks for no save.
TEST_F(EconomyCommandsTest, CmdStats_CooldownOver_DrawsAQuestWithoutSaving)
{
    GameState state = economyState();
    state.questReadyAt = economyNow - 1;
    EconomyDesk desk{state};
    cmdStats(desk.router, {});

    ASSERT_TRUE(desk.ctx.state.quest.has_value());
    const QuestState& quest = *desk.ctx.state.quest;
    // The expected line is built from the quest that was drawn, so the check holds whichever one
    // it is.
    EXPECT_EQ(desk.said()[1].text, "quest: " + std::to_string(quest.progress) + "/" + std::to_string(quest.need) +
                                       " " + quest.label + " (+" + std::to_string(quest.reward) + "$ · " +
                                       std::to_string(quest.xpReward) + "xp)");
    EXPECT_EQ(desk.saves(), 0U);
}

} // namespace
} // namespace qm
