/*
 * Runs the shop, tools, buy, sell, inv and stats commands as typed lines and checks what they say
 * and change. Each test prepares a GameState, hands it to an EconomyDesk and calls router.run,
 * then compares things such as the logged lines, the panels, the credits and the moments a save
 * was asked for. The table tests pass their rows to runCases, which gives every row a new state
 * and desk, so rows cannot affect each other. Results are read from desk.ctx.state, so the
 * starting state has to be complete before the desk is built.
 */
#include "game/upgrades.h"
#include "support/economy_commands_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::economyNow;
using test::economyState;
using test::EconomyDesk;
using test::Said;
using test::xpForLevel;

class EconomyCommandsRunTest : public test::EconomyCommandsFixture {};

// What the panels look like after a line: view, shop sub-tab, tools sub-tab, kitchen sub-tab.
struct Panels {
    std::string view;
    std::string shopMode;
    std::string toolsMode;
    std::string kitchenMode;

    // EXPECT_EQ needs equality. The defaulted operator compares every member, so a panel field
    // added later is included without further work.
    bool operator==(const Panels&) const = default;
};

// GoogleTest finds this overload through argument-dependent lookup, so it must stay in the same
// namespace as Panels. Without it a failed comparison would print raw bytes instead of the tab
// names.
void PrintTo(const Panels& panels, std::ostream* out)
{
    *out << "{" << panels.view << ", " << panels.shopMode << ", " << panels.toolsMode << ", " << panels.kitchenMode
         << "}";
}

// Gathers the four values from the context so that one comparison covers them and a failure shows
// them together.
Panels panelsOf(const CommandContext& ctx)
{
    return {ctx.view, ctx.shopMode, ctx.toolsMode, ctx.kitchenMode};
}

// The panels of a fresh context.
const Panels kUntouched{"garden", "buy", "buy", "cook"};

// One table row: the typed line, an optional change to the starting state and the expected
// outcome. Rows are filled by position, so a new field belongs at the end with a default, as check
// has.
struct RunCase {
    std::string line;
    // Runs on a state with 100 credits; nullptr leaves that state as it is.
    std::function<void(GameState&)> setup;
    // Holds the answers alone, since runCases puts the echoed command in front.
    std::vector<Said> said;
    Panels panels;
    std::int64_t creditsAfter;
    // How many answer lines were logged when the one save was asked for
    // (a purchase saves before its last line, a sale after it); none: no save.
    std::optional<std::size_t> savedAfter;
    // Anything else the line must have changed.
    std::function<void(const GameState&)> check{};
};

void runCases(const std::vector<RunCase>& cases)
{
    for (const RunCase& c : cases) {
        // Adds the typed line to failure messages. The expectations below are shared by the rows,
        // so their source position alone would not tell which row failed.
        SCOPED_TRACE(c.line);
        GameState state = economyState(100);
        // Calling an empty std::function throws std::bad_function_call, so rows with nullptr have
        // to be skipped here and at check.
        if (c.setup) c.setup(state);
        EconomyDesk desk{state};

        // The true argument makes the router echo the line first, which is why the expected log
        // opens with a "$ " entry of style cmd. Tests that pass false see the answers alone.
        desk.router.run(c.line, true);

        std::vector<Said> said{{"$ " + c.line, "cmd"}};
        said.insert(said.end(), c.said.begin(), c.said.end());
        // Comparing the whole log fixes text, style and order, and also fails on an extra line.
        EXPECT_EQ(desk.said(), said);
        EXPECT_EQ(panelsOf(desk.ctx), c.panels);
        EXPECT_EQ(desk.ctx.state.credits, c.creditsAfter);
        if (c.savedAfter) {
            // saveAt holds the number of lines logged at each save, and the 1 stands for the echo.
            // "tools buy carrot" has savedAfter 1, so {2} is expected: echo and hint, then the
            // save, then the purchase line. A vector of one element also rules out a second save.
            EXPECT_EQ(desk.saveAt, (std::vector<std::size_t>{1 + *c.savedAfter}));
        } else {
            EXPECT_EQ(desk.saves(), 0U);
        }
        if (c.check) c.check(desk.ctx.state);
    }
}

// Several rows ask one tab for the other's goods. A tool asked for in the shop, or a plant in
// tools, gets a hint and is then bought anyway, ending on the tab where it belongs. If the
// purchase is refused the hint still appears, but the panels do not move.
TEST_F(EconomyCommandsRunTest, ShopAndTools_Table_OpenTabsOrBuyWithTheirSubCommands)
{
    // Builds a setup that gives the farm the xp for a level. The level is captured by value
    // because the setup runs after this call has returned.
    const auto atLevel = [](std::int64_t level) { return [level](GameState& s) { s.farmXp = xpForLevel(level); }; };
    // Case matters only in places: STORE and Carrot are accepted, but BUY and Upgrade are not
    // taken as sub-commands, so those lines open the default tab and buy nothing. The short forms
    // s, b, u and up do work. Credits follow the price, as in 400 − 310 = 90 for the harvest
    // skill.
    runCases({
        {"shop", nullptr,
         {{"── plant shop ── buy/sell crops · tools are a separate tab", "system"}, {"balance: 100$", "success"}},
         {"shop", "buy", "buy", "cook"}, 100, std::nullopt},
        {"STORE", nullptr,
         {{"── plant shop ── buy/sell crops · tools are a separate tab", "system"}, {"balance: 100$", "success"}},
         {"shop", "buy", "buy", "cook"}, 100, std::nullopt},
        {"apt sell", nullptr, {{"── plant sell desk ── click to sell 1 · keep stock to replant", "system"}},
         {"shop", "sell", "buy", "cook"}, 100, std::nullopt},
        {"shop s", nullptr, {{"── plant sell desk ── click to sell 1 · keep stock to replant", "system"}},
         {"shop", "sell", "buy", "cook"}, 100, std::nullopt},
        {"shop BUY carrot", nullptr,
         {{"── plant shop ── buy/sell crops · tools are a separate tab", "system"}, {"balance: 100$", "success"}},
         {"shop", "buy", "buy", "cook"}, 100, std::nullopt,
         [](const GameState& s) { EXPECT_TRUE(s.inventory.stock.empty()); }},
        {"shop buy Carrot", nullptr, {{"bought 🥕 Carrot (−8$)", "success"}}, {"shop", "buy", "buy", "cook"}, 92, 0,
         [](const GameState& s) { EXPECT_EQ(s.inventory.stock, (Bag{{"carrot", 1}})); }},
        {"shop b can", nullptr,
         {{"tools live in the tools tab — try: tools buy watercan", "warning"},
          {"bought 💧 Water charge (−3$)", "success"}},
         {"tools", "buy", "buy", "cook"}, 97, 1,
         [](const GameState& s) { EXPECT_EQ(s.inventory.items, (Bag{{"watercan", 1}})); }},
        {"shop buy chef", nullptr,
         {{"tools live in the tools tab — try: tools buy cookskill", "warning"},
          {"👩‍🍳 Cooking skill locked — farmer lv 3 (you: 1)", "error"}},
         kUntouched, 100, std::nullopt},
        {"shop buy", nullptr, {{"unknown item \"\"", "error"}}, kUntouched, 100, std::nullopt},
        {"tools", nullptr,
         {{"── tools ── water · fert · pesticide · blast", "system"}, {"balance: 100$", "success"}},
         {"tools", "buy", "buy", "cook"}, 100, std::nullopt},
        {"gear s", nullptr, {{"── tool scrap desk ── terrible rates · better to use them", "warning"}},
         {"tools", "buy", "sell", "cook"}, 100, std::nullopt},
        {"tool upgrades", nullptr,
         {{"── upgrades ── permanent farm gear (calendar…)", "system"}, {"balance: 100$", "success"}},
         {"tools", "buy", "upgrades", "cook"}, 100, std::nullopt},
        {"tools u", nullptr,
         {{"── upgrades ── permanent farm gear (calendar…)", "system"}, {"balance: 100$", "success"}},
         {"tools", "buy", "upgrades", "cook"}, 100, std::nullopt},
        {"tools Upgrade", nullptr,
         {{"── tools ── water · fert · pesticide · blast", "system"}, {"balance: 100$", "success"}},
         {"tools", "buy", "buy", "cook"}, 100, std::nullopt},
        {"tools buy carrot", nullptr,
         {{"plants live in shop — try: shop buy carrot", "warning"}, {"bought 🥕 Carrot (−8$)", "success"}},
         {"shop", "buy", "buy", "cook"}, 92, 1},
        {"tools buy fert", nullptr, {{"bought 🧴 Fertilizer (−14$)", "success"}}, {"tools", "buy", "buy", "cook"},
         86, 0, [](const GameState& s) { EXPECT_EQ(s.inventory.items, (Bag{{"fertilizer", 1}})); }},
        {"tools buy tomato", nullptr,
         {{"plants live in shop — try: shop buy tomato", "warning"},
          {"🍅 Tomato locked — farmer lv 6 (you: 1)", "error"}},
         kUntouched, 100, std::nullopt},
        {"tools up picker", [](GameState& s) { s.credits = 400; },
         {{"unlocked 🌾 Harvest skill T1 (−310$) · bumper harvest 2%", "success"}},
         {"tools", "buy", "upgrades", "cook"}, 90, 0,
         [](const GameState& s) { EXPECT_EQ(upgradeTier(s, "harvestskill"), 1); }},
        {"tools upgrade nope", nullptr, {{"unknown item \"nope\"", "error"}}, kUntouched, 100, std::nullopt},
        {"tools upgrade cookskill", atLevel(2), {{"👩‍🍳 Cooking skill locked — farmer lv 3 (you: 2)", "error"}},
         kUntouched, 100, std::nullopt},
    });
}

TEST_F(EconomyCommandsRunTest, ToolsUpgradeCalendar_SecondTier_LengthensTheForecastAtOnce)
{
    GameState state = economyState(2100, 16);
    // Owning tier 1 makes this purchase an upgrade, so the answer starts with "upgraded" where a
    // first tier says "unlocked".
    state.upgrades = Bag{{"weathercal", 1}};
    // Three entries before the purchase. The fourth has to be added by the command itself, without
    // waiting for the weather to change.
    state.weather.forecast = {"clear", "rain", "sunny"};
    EconomyDesk desk{state};

    desk.router.run("tools upgrade calendar", false);

    ASSERT_EQ(desk.said().size(), 1U);
    EXPECT_EQ(desk.said()[0].style, "success");
    // rfind with position 0 can match only at the start, so this is a prefix test. Together with
    // the next check it leaves the item's name and the effect text open.
    EXPECT_EQ(desk.said()[0].text.rfind("upgraded 📅 ", 0), 0U) << desk.said()[0].text;
    EXPECT_NE(desk.said()[0].text.find("→ T2 (−2060$) · "), std::string::npos) << desk.said()[0].text;
    EXPECT_EQ(upgradeTier(desk.ctx.state, "weathercal"), 2);
    // 2100 − 2060 = 40.
    EXPECT_EQ(desk.ctx.state.credits, 40);
    EXPECT_EQ(desk.ctx.state.weather.forecast.size(), 4U);
    // The save is asked for while the log is still empty, so it comes before the success line.
    EXPECT_EQ(desk.saveAt, (std::vector<std::size_t>{0}));
}

// Buying a plain unit leaves the panels alone. Unlocking an upgrade is the exception: it opens
// tools on the upgrades tab.
TEST_F(EconomyCommandsRunTest, Buy_Table_OneUnitWithoutMovingThePanel)
{
    // The inner lambda copies what it uses through [=]. References would dangle, because the
    // parameters are gone by the time runCases calls the setup.
    const auto withUpgrades = [](Bag upgrades, std::int64_t credits, std::int64_t level) {
        return [=](GameState& s) {
            s.upgrades = upgrades;
            s.credits = credits;
            s.farmXp = xpForLevel(level);
        };
    };
    // A number after the item is ignored: "buy carrot 5" buys one and leaves 100 − 8 = 92. The
    // word hive means the upgrade until that is owned and the beehive item afterwards, so the same
    // line costs 5270 first and 970 later. Asking for beehive directly does not unlock the upgrade
    // and is refused. The blast charge row owns the regulars card, so its 58$ is the price under
    // that card.
    runCases({
        {"buy carrot 5", nullptr, {{"bought 🥕 Carrot (−8$)", "success"}}, kUntouched, 92, 0,
         [](const GameState& s) { EXPECT_EQ(s.inventory.stock, (Bag{{"carrot", 1}})); }},
        {"BUY CAN", nullptr, {{"bought 💧 Water charge (−3$)", "success"}}, kUntouched, 97, 0,
         [](const GameState& s) { EXPECT_EQ(s.inventory.items, (Bag{{"watercan", 1}})); }},
        {"buy", nullptr, {{"unknown item \"\"", "error"}}, kUntouched, 100, std::nullopt},
        {"buy frob", nullptr, {{"unknown item \"frob\"", "error"}}, kUntouched, 100, std::nullopt},
        {"buy tomato", nullptr, {{"🍅 Tomato locked — farmer lv 6 (you: 1)", "error"}}, kUntouched, 100, std::nullopt},
        {"buy pumpkin", [](GameState& s) { s.farmXp = xpForLevel(26); },
         {{"need 160$ (have 100$)", "error"}}, kUntouched, 100, std::nullopt},
        {"buy regulars", withUpgrades({}, 4000, 10), {{"unlocked 💳 Regulars card T1 (−3640$) · tools −10%", "success"}},
         {"tools", "buy", "upgrades", "cook"}, 360, 0},
        {"buy card", withUpgrades({{"loyalcard", 1}}, 4000, 10), {{"💳 Regulars card already maxed (T1)", "error"}},
         kUntouched, 4000, std::nullopt},
        {"buy tnt", withUpgrades({{"loyalcard", 1}}, 100, 10), {{"bought 💣 Blast charge (−58$)", "success"}},
         kUntouched, 42, 0},
        {"buy hive", withUpgrades({}, 6000, 17),
         {{"unlocked 🐝 Hive T1 (−5270$) · 8 neighbors −10% grow time / −45% pests", "success"}},
         {"tools", "buy", "upgrades", "cook"}, 730, 0,
         [](const GameState& s) { EXPECT_TRUE(s.inventory.items.empty()); }},
        {"buy hive", withUpgrades({{"hive", 1}}, 6000, 17), {{"bought 🐝 Hive (−970$)", "success"}}, kUntouched,
         5030, 0,
         [](const GameState& s) {
             // The unit is stored under beehive, not hive, and buying it must not raise the
             // upgrade's tier.
             EXPECT_EQ(s.inventory.items, (Bag{{"beehive", 1}}));
             EXPECT_EQ(upgradeTier(s, "hive"), 1);
         }},
        {"buy beehive", withUpgrades({}, 6000, 17),
         {{"🐝 Hive locked — unlock Hive first (tools → upgrades)", "error"}}, kUntouched, 6000, std::nullopt},
    });
}

TEST_F(EconomyCommandsRunTest, Buy_Crop_SelectsItForPlanting)
{
    EconomyDesk desk{economyState(100)};
    // Starting with another crop selected makes the switch to carrot visible.
    desk.ctx.selectedSeed = "grass";
    desk.router.run("buy carrot", false);
    EXPECT_EQ(desk.ctx.selectedSeed, "carrot");
    // A tool cannot be planted, so buying one has to keep the seed that was chosen last.
    desk.router.run("buy can", false);
    EXPECT_EQ(desk.ctx.selectedSeed, "carrot");
}

TEST_F(EconomyCommandsRunTest, Sell_Table_CropsToolsDishesAndRefusals)
{
    // Credits start at 0, so creditsAfter is exactly what the sale paid. A crop, tools and a dish
    // are all in stock, which gives each kind of sale something it could wrongly take.
    const auto stocked = [](GameState& s) {
        s.credits = 0;
        s.inventory.stock = Bag{{"tomato", 3}};
        s.inventory.items = Bag{{"watercan", 3}, {"beehive", 1}};
        s.inventory.pantry = Bag{{"fodder", 2}};
    };
    // Compares the whole stock, so a refused sale is shown to have taken nothing. The bag is
    // captured by value because the check runs after this call has returned.
    const auto onlyTomato = [](const Bag& stock) {
        return [stock](const GameState& s) { EXPECT_EQ(s.inventory.stock, stock); };
    };
    // Trying to sell a dish opens the kitchen at its counter instead of selling, and the pantry
    // keeps both portions.
    const Panels counter{"kitchen", "buy", "buy", "counter"};
    // As a quantity, all is case-sensitive: "sell tomato ALL" is invalid, yet "sell ALL" is
    // understood. A quantity above the stock is refused, not cut down to what is there. "sell all"
    // takes crops but no tools, adds no total when a single kind was sold, and passes over a stock
    // entry that is not a known crop.
    runCases({
        {"sell", stocked, {{"usage: sell <plant|tool> [n|all] · sell all (all crops)", "error"}}, kUntouched, 0,
         std::nullopt},
        {"sell tomato", stocked, {{"sold 🍅 ×1 @4$ → +4$ (stock ×2)", "success"}}, kUntouched, 4, 1,
         onlyTomato({{"tomato", 2}})},
        {"sell tomato 2", stocked, {{"sold 🍅 ×2 @4$ → +8$ (stock ×1)", "success"}}, kUntouched, 8, 1,
         onlyTomato({{"tomato", 1}})},
        {"SELL Tomato all", stocked, {{"sold 🍅 ×3 @4$ → +12$ (stock ×0)", "success"}}, kUntouched, 12, 1,
         [](const GameState& s) {
             EXPECT_TRUE(s.inventory.stock.empty());
             // The statistic counts units and not sales, so one sale of three gives 3.
             EXPECT_EQ(s.stats.sold, 3);
         }},
        {"sell tomato x", stocked, {{"invalid quantity", "error"}}, kUntouched, 0, std::nullopt,
         onlyTomato({{"tomato", 3}})},
        {"sell tomato ALL", stocked, {{"invalid quantity", "error"}}, kUntouched, 0, std::nullopt,
         onlyTomato({{"tomato", 3}})},
        {"sell tomato 0", stocked, {{"invalid quantity", "error"}}, kUntouched, 0, std::nullopt,
         onlyTomato({{"tomato", 3}})},
        {"sell tomato 4", stocked, {{"only have 3 tomato", "error"}}, kUntouched, 0, std::nullopt,
         onlyTomato({{"tomato", 3}})},
        {"sell carrot", stocked, {{"only have 0 carrot", "error"}}, kUntouched, 0, std::nullopt},
        {"sell frob", stocked, {{"unknown crop \"frob\"", "error"}}, kUntouched, 0, std::nullopt},
        {"sell hive", stocked, {{"unknown crop \"hive\"", "error"}}, kUntouched, 0, std::nullopt},
        {"sell can 2", stocked, {{"scrapped 💧 ×2 @1$ → +2$ (junk rate · had ×1)", "warning"}}, kUntouched, 2, 1,
         [](const GameState& s) {
             EXPECT_EQ(s.inventory.items, (Bag{{"watercan", 1}, {"beehive", 1}}));
             // Scrapping a tool pays credits but does not count as a sale in the statistics.
             EXPECT_EQ(s.stats.sold, 0);
         }},
        {"sell beehive all", stocked, {{"scrapped 🐝 ×1 @110$ → +110$ (junk rate · had ×0)", "warning"}},
         kUntouched, 110, 1},
        {"sell dynamite", stocked, {{"only have 0 dynamite", "error"}}, kUntouched, 0, std::nullopt},
        {"sell FODDER 2", stocked,
         {{"dishes sell at the kitchen counter — open counter & serve customers", "warning"}}, counter, 0, std::nullopt,
         [](const GameState& s) { EXPECT_EQ(s.inventory.pantry, (Bag{{"fodder", 2}})); }},
        {"sell all", stocked, {{"sold 🍅 ×3 @4$ → +12$ (stock ×0)", "success"}}, kUntouched, 12, 1,
         [](const GameState& s) { EXPECT_EQ(s.inventory.items, (Bag{{"watercan", 3}, {"beehive", 1}})); }},
        {"sell ALL", nullptr, {{"no crops in stock to sell", "warning"}}, kUntouched, 100, std::nullopt},
        {"sell *", [](GameState& s) { s.inventory.stock = Bag{{"frob", 4}}; },
         {{"no crops in stock to sell", "warning"}}, kUntouched, 100, std::nullopt},
    });
}

TEST_F(EconomyCommandsRunTest, SellAll_TwoKinds_SellsInCropOrderAndSums)
{
    GameState state = economyState(0);
    // Tomato is written first, while the grass line is expected first, so the answers must not
    // simply follow the order given here.
    state.inventory.stock = Bag{{"tomato", 1}, {"grass", 4}};
    EconomyDesk desk{state};

    desk.router.run("sell all", false);

    // Two kinds were sold, so a total follows the single lines: 4 × 1 + 1 × 4 = 8$ for 5 units.
    EXPECT_EQ(desk.said(), (std::vector<Said>{{"sold 🌱 ×4 @1$ → +4$ (stock ×0)", "success"},
                                              {"sold 🍅 ×1 @4$ → +4$ (stock ×0)", "success"},
                                              {"sold all crops · ×5 → +8$", "system"}}));
    EXPECT_EQ(desk.ctx.state.credits, 8);
    // One save for the whole command, asked for after the total, and not one per crop.
    EXPECT_EQ(desk.saveAt, (std::vector<std::size_t>{3}));
}

TEST_F(EconomyCommandsRunTest, InvAndStats_Aliases_ReportWithoutSaving)
{
    for (const std::string line : {"inv", "inventory", "i"}) {
        EconomyDesk desk{economyState(5)};
        desk.router.run(line, false);
        // No echo was requested, so these four lines are the whole log. An empty inventory still
        // gets its own line and the selection line.
        EXPECT_EQ(desk.said(), (std::vector<Said>{{"── inventory ──", "system"},
                                                  {"  balance: 5$ · farmer lv 1", "success"},
                                                  {"  empty", "dim"},
                                                  {"selected: none", "dim"}}))
            << line;
        EXPECT_EQ(desk.ctx.view, "inv") << line;
        EXPECT_EQ(desk.saves(), 0U) << line;
    }
    for (const std::string line : {"stats", "status", "ls", "ps"}) {
        EconomyDesk desk{economyState(5)};
        // Leaving the default view first shows that stats keeps the open panel, while inv switches
        // to its own.
        desk.ctx.view = "shop";
        desk.router.run(line, false);
        const std::vector<Said> said = desk.said();
        // Stops the test before said is indexed if lines are missing. The last two lines are
        // counted but not compared.
        ASSERT_EQ(said.size(), 4U) << line;
        EXPECT_EQ(said[0], (Said{"🌤️ Clear · lv 1 (0/14xp) · bal 5$ · rep 0", "system"})) << line;
        // The prepared state has no quest and an hour of cooldown left, so a waiting time is shown
        // in place of a goal.
        EXPECT_EQ(said[1], (Said{"quest: next in 1h0m", "dim"})) << line;
        EXPECT_EQ(desk.ctx.view, "shop") << line;
        EXPECT_EQ(desk.saves(), 0U) << line;
    }
}

TEST_F(EconomyCommandsRunTest, Stats_ReadyPlant_ShowsReadyInSuccessWithSoilAndMoodLast)
{
    GameState state = economyState();
    // Planted so long before economyNow that the onion has finished growing.
    state.slots[9] = PlotSlot::plant("clay", "tired", 0, "onion", economyNow - 100'000'000);
    EconomyDesk desk{state};

    desk.router.run("stats", false);

    // One line more than the four of a farm without plants; the plant's line comes last.
    ASSERT_EQ(desk.said().size(), 5U);
    // Slot index 9 is shown as plot 10, since plots are numbered from 1 for the player. The icons
    // at the end are 🧱 for clay and 🟡 for tired.
    EXPECT_EQ(desk.said()[4], (Said{"  [10] 🧅 Onion · READY 🧱🟡", "success"}));
}

} // namespace
} // namespace qm
