/*
 * Checks the kitchen, cook, claim and serve commands by what they leave behind: log lines with
 * their style, the farm state, the open view and tab, and the number of saves. A test builds a
 * farm, passes it to restart, sends one or more typed lines and compares the results. Tests with
 * several rows call restart for each row, because they expect a log and a save count that start
 * from nothing. The cases take a route as parameter, and the last statement runs them on the
 * direct one.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/progression.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "support/kitchen_commands_fixture.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

// Burner and customer times are offsets from this moment, and commands act exactly at it, so a
// dish started by a test has kNow as its start.
constexpr std::int64_t kNow = kKitchenNow;
// Forty minutes of patience: a serve right away earns tip and rush.
constexpr std::int64_t kShortPatienceMs = 2'400'000;

GameState farmWithStock(std::int64_t level, const std::vector<std::pair<std::string, std::int64_t>>& stock)
{
    // The base farm holds none of the crops that the cook tests count, so a row giving one potato
    // can expect "have 1" for potato and "have 0" for onion.
    GameState farm = kitchenCommandsFarm(level);
    for (const auto& [cropId, count] : stock) addStock(farm, cropId, count);
    return farm;
}

// Rye wants fodder (pays 10), Moss wants clover tea (pays 12); both just
// arrived with forty minutes of patience, and the pantry holds one of each.
GameState busyCounter()
{
    GameState farm = kitchenCommandsFarm();
    farm.kitchen.counter.customers = {
        waitingCustomer("fodder", 1, 10, kNow, kNow + kShortPatienceMs, "Rye", "🧔"),
        waitingCustomer("clover_tea", 1, 12, kNow, kNow + kShortPatienceMs, "Moss", "👩"),
    };
    // With both dishes at hand, a plain serve is decided by the order of the customers alone,
    // which makes Rye the one it picks.
    addPantry(farm, "fodder");
    addPantry(farm, "clover_tea");
    return farm;
}

// The pay, tip and rush parts add up to the credits gained: 10 + 2 + 2 = 14 for Rye, and 12 + 3 +
// 2 = 17 for Moss.
const std::string kServedRye = "🧔 Rye got 🥣×1 · +10$ · tip +2$ · rush +2$ · rep +10 · +8xp";
const std::string kServedMoss = "👩 Moss got 🍵×1 · +12$ · tip +3$ · rush +2$ · rep +10 · +10xp";

// --- kitchen -----------------------------------------------------------------

TEST_P(KitchenCommandsTest, Kitchen_Overview_ReportsBurnersCustomersSkillAndReputation)
{
    GameState farm = kitchenCommandsFarm(13);
    farm.kitchenRep = 40;
    farm.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, kNow, kNow + kShortPatienceMs)};
    restart(farm);
    // Starts on the other tab, so the check for "cook" below proves that the overview switches
    // back.
    ctx.kitchenMode = "counter";

    send("kitchen");

    EXPECT_EQ(logged(), (Lines{{"── kitchen ── cook · claim · serve at counter", "system"},
                               {"burners 3 · waiting 1 · cook 50% · rep 40", "dim"}}));
    // Level 13 brings the third burner before the overview counts them.
    EXPECT_EQ(state().kitchen.burners.size(), 3U);
    EXPECT_EQ(ctx.view, "kitchen");
    EXPECT_EQ(ctx.kitchenMode, "cook");
    // The farm gained a burner, yet looking at the kitchen does not count as a save.
    EXPECT_EQ(saves, 0);
}

TEST_P(KitchenCommandsTest, Kitchen_CounterWords_OpenTheCounter)
{
    for (const char* line : {"kitchen counter", "kitchen pantry", "kitchen customers", "kitchen sell", "kitchen s"}) {
        SCOPED_TRACE(line);
        restart(kitchenCommandsFarm());
        // Taken after restart, so the comparison below covers only what the command itself does.
        const GameState before = state();

        send(line);

        EXPECT_EQ(logged(), (Lines{{"── counter ── serve waiting customers", "system"}}));
        EXPECT_EQ(ctx.view, "kitchen");
        EXPECT_EQ(ctx.kitchenMode, "counter");
        EXPECT_EQ(state(), before);
        EXPECT_EQ(saves, 0);
    }
}

TEST_P(KitchenCommandsTest, Kitchen_SubModeWordsAreCaseSensitive_CapitalisedWordShowsOverview)
{
    // The capital keeps the word from matching a sub-mode, and an unmatched word falls back to the
    // overview instead of an error. It runs on the fixture's starting farm with two burners.
    send("kitchen Counter");

    EXPECT_EQ(logged(), (Lines{{"── kitchen ── cook · claim · serve at counter", "system"},
                               {"burners 2 · waiting 0 · cook 50% · rep 0", "dim"}}));
    EXPECT_EQ(ctx.kitchenMode, "cook");
}

TEST_P(KitchenCommandsTest, Kitchen_NewKitchen_SchedulesTheFirstCustomer)
{
    GameState farm = kitchenCommandsFarm();
    // A zero time means no visit is planned yet; opening the kitchen then plans one 40 seconds
    // ahead.
    farm.kitchen.counter.nextAt = 0;
    restart(farm);

    send("kitchen");

    EXPECT_EQ(state().kitchen.counter.nextAt, kNow + 40'000);
}

TEST_P(KitchenCommandsTest, Kitchen_ClaimAndServeWords_RunThoseCommands)
{
    GameState farm = busyCounter();
    // Started 50 seconds ago and done for 5; the last argument true makes it a good dish, so the
    // claim adds to the pantry.
    farm.kitchen.burners[0] = burnerJob("fodder", kNow - 50'000, kNow - 5'000, true);
    restart(farm);

    send("kitchen claim 1");
    send("kitchen serve 2");

    EXPECT_EQ(logged(), (Lines{{"✓ claimed 🥣 Field fodder ×1 → counter stock", "success"}, {kServedMoss, "warning"}}));
    // One fodder was there and one was claimed. Serving Moss takes the clover tea, so the fodder
    // count stays at 2.
    EXPECT_EQ(pantryCount(state(), "fodder"), 2);
    // The two commands save separately, one time each.
    EXPECT_EQ(saves, 2);
}

// --- cook --------------------------------------------------------------------

TEST_P(KitchenCommandsTest, Cook_LooseDishNames_StartFruitSaladOnTheFirstBurner)
{
    // Case, hyphens and underscores do not matter in a dish name, even with the separator left
    // out, and the kitchen sub-words lead to the same cooking.
    for (const char* line : {"cook Fruit-Salad", "cook fruit_salad", "cook fruitsalad", "cook FRUIT-salad",
                             "kitchen c fruit-salad", "kitchen cook fruitsalad"}) {
        SCOPED_TRACE(line);
        // The second grape is a spare: it must still be there afterwards, which shows that one was
        // taken and not the whole entry.
        restart(farmWithStock(22, {{"melon", 1}, {"blueberry", 1}, {"grape", 2}}));
        ctx.kitchenMode = "counter";

        send(line);

        EXPECT_EQ(logged(), (Lines{{"🍳 burner 1: cooking 🍨 Fruit salad…", "success"}}));
        EXPECT_EQ(state().kitchen.burners[0], burnerJob("fruit_salad", kNow, kNow + 90'000));
        EXPECT_FALSE(state().kitchen.burners[1].has_value());
        EXPECT_EQ(stockCount(state(), "melon"), 0);
        EXPECT_EQ(stockCount(state(), "grape"), 1);
        EXPECT_EQ(ctx.view, "kitchen");
        EXPECT_EQ(ctx.kitchenMode, "cook");
        EXPECT_EQ(saves, 1);
    }
}

TEST_P(KitchenCommandsTest, Cook_SecondDish_GoesOnTheNextIdleBurner)
{
    GameState farm = farmWithStock(1, {{"grass", 3}});
    // Burner 1 has 54 seconds to go, so the new dish must skip it and leave the running job alone.
    farm.kitchen.burners[0] = burnerJob("clover_tea", kNow - 1'000, kNow + 54'000);
    restart(farm);

    send("cook fodder");

    EXPECT_EQ(logged(), (Lines{{"🍳 burner 2: cooking 🥣 Field fodder…", "success"}}));
    EXPECT_EQ(state().kitchen.burners[1], burnerJob("fodder", kNow, kNow + 45'000));
}

// The farm is kept whole because it is both the starting point and the expected result: a refused
// cook must leave it equal.
struct CookRefusal {
    std::string line;
    GameState farm;
    std::string error;
};

TEST_P(KitchenCommandsTest, Cook_Refused_LogsTheErrorAndChangesNothing)
{
    // There is enough grass for fodder, so only the two occupied burners can be the reason for the
    // refusal.
    GameState allBusy = farmWithStock(1, {{"grass", 3}});
    allBusy.kitchen.burners = {burnerJob("fodder", kNow, kNow + 45'000), burnerJob("fodder", kNow, kNow + 45'000)};
    // Each row fails for one reason. The ratatouille farm holds its ingredients but is level 1, so
    // the lock answers; the potato mash row shows that all short ingredients are listed, not just
    // the first.
    const std::vector<CookRefusal> cases{
        {"cook pizza", kitchenCommandsFarm(), "unknown recipe \"pizza\""},
        // Nothing matched, so the dish is named as it was typed.
        {"cook Pizza-Pie", kitchenCommandsFarm(), "unknown recipe \"Pizza-Pie\""},
        {"cook ratatouille", farmWithStock(1, {{"eggplant", 1}, {"tomato", 2}, {"onion", 1}, {"pepper", 1}}),
         "🍆 locked — keep leveling"},
        // The first ingredient is there, the second is short: nothing is taken.
        {"cook green-salad", farmWithStock(3, {{"lettuce", 2}}), "missing: 🧅 need 1 (have 0)"},
        {"cook potato_mash", farmWithStock(4, {{"potato", 1}}), "missing: 🥔 need 2 (have 1), 🧅 need 1 (have 0)"},
        {"cook fodder", allBusy, "all burners busy — claim or wait"},
    };
    for (const CookRefusal& refusal : cases) {
        SCOPED_TRACE(refusal.line);
        restart(refusal.farm);

        send(refusal.line);

        EXPECT_EQ(logged(), (Lines{{refusal.error, "error"}}));
        // For the green salad this means both lettuces are still there: ingredients are checked
        // completely before one is taken.
        EXPECT_EQ(state(), refusal.farm);
        // A refused cook leaves the player where they were, unlike a refused serve, which opens
        // the counter.
        EXPECT_EQ(ctx.view, "garden");
        EXPECT_EQ(saves, 0);
    }
}

TEST_P(KitchenCommandsTest, Cook_WithoutDish_OpensCookTabWithDimUsage)
{
    ctx.kitchenMode = "counter";
    const GameState before = state();

    send("cook");

    // Leaving the dish out is treated as a question, not a mistake: the usage comes in dim style
    // and the cook tab opens.
    EXPECT_EQ(logged(), (Lines{{"usage: cook <recipe> · open kitchen for the list", "dim"}}));
    EXPECT_EQ(ctx.view, "kitchen");
    EXPECT_EQ(ctx.kitchenMode, "cook");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(saves, 0);
}

// --- claim -------------------------------------------------------------------

TEST_P(KitchenCommandsTest, Claim_BadBurnerNumber_AnswersUsage)
{
    // Only a whole positive number or the lowercase word all is accepted, so "1x" is not read as 1
    // and "All" is not read as all.
    for (const char* line : {"claim 0", "claim x", "claim -1", "claim 1x", "claim All"}) {
        SCOPED_TRACE(line);
        GameState farm = kitchenCommandsFarm();
        // A good dish waits on burner 1, so a lenient reading of the number would claim it and
        // fail the state check.
        farm.kitchen.burners[0] = burnerJob("fodder", kNow - 50'000, kNow - 5'000, true);
        restart(farm);

        send(line);

        EXPECT_EQ(logged(), (Lines{{"usage: claim [burner|all]", "error"}}));
        EXPECT_EQ(state(), farm);
        EXPECT_EQ(saves, 0);
    }
}

TEST_P(KitchenCommandsTest, Claim_BurnerThatCannotBeClaimed_LogsTheRefusal)
{
    GameState farm = kitchenCommandsFarm();
    // 12.5 seconds remain, and the refusal must show them as 13, not 12.
    farm.kitchen.burners[1] = burnerJob("fodder", kNow - 32'500, kNow + 12'500);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"claim 3", "bad burner"},
        {"claim 1", "burner 1 empty"},
        {"claim 2", "burner 2 still cooking (13s)"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        restart(farm);

        send(line);

        EXPECT_EQ(logged(), (Lines{{error, "error"}}));
        EXPECT_EQ(state(), farm);
        EXPECT_EQ(saves, 0);
    }
}

TEST_P(KitchenCommandsTest, Claim_GoodDish_GoesToPantryAndCountsForCookQuest)
{
    GameState farm = kitchenCommandsFarm();
    farm.kitchen.burners[1] = burnerJob("fodder", kNow - 50'000, kNow - 5'000, true);
    // After the kind come the goal of 3, the reward of 18 credits and 12 experience, the text, and
    // the progress starting at 0.
    farm.quest = QuestState{"cook", std::nullopt, 3, 18, 12, "Finish kitchen dishes: 3", 0, "cook-1"};
    restart(farm);

    send("claim 2");

    EXPECT_EQ(logged(), (Lines{{"✓ claimed 🥣 Field fodder ×1 → counter stock", "success"},
                               {"quest 1/3: Finish kitchen dishes: 3", "dim"}}));
    EXPECT_EQ(pantryCount(state(), "fodder"), 1);
    EXPECT_FALSE(state().kitchen.burners[1].has_value());
    EXPECT_EQ(state().stats.cooked, 1);
    EXPECT_EQ(state().quest->progress, 1);
    EXPECT_EQ(saves, 1);
    // Guards the dereference below. The saved copy must already hold the quest progress, so the
    // quest has to be counted before the save.
    ASSERT_TRUE(lastSaved.has_value());
    EXPECT_EQ(lastSaved->quest->progress, 1);
}

TEST_P(KitchenCommandsTest, Claim_BurnedDish_IsTossedAsWarningWithoutQuestProgress)
{
    GameState farm = kitchenCommandsFarm();
    // The last argument false marks the dish as burned.
    farm.kitchen.burners[0] = burnerJob("clover_tea", kNow - 60'000, kNow - 5'000, false);
    // The burn is already in the statistics before the claim, so tossing the dish must leave this
    // at 1 and not count it again.
    farm.stats.burned = 1;
    farm.quest = QuestState{"cook", std::nullopt, 3, 18, 12, "Finish kitchen dishes: 3", 0, "cook-1"};
    restart(farm);

    send("claim 1");

    EXPECT_EQ(logged(), (Lines{{"tossed burned 🍵 Clover tea", "warning"}}));
    EXPECT_TRUE(state().inventory.pantry.empty());
    EXPECT_FALSE(state().kitchen.burners[0].has_value());
    EXPECT_EQ(state().stats.burned, 1);
    EXPECT_EQ(state().stats.cooked, 0);
    EXPECT_EQ(state().quest->progress, 0);
    // Nothing was gained, but the burner is free again, and that change has to be kept.
    EXPECT_EQ(saves, 1);
}

// Lines are compared in order, and saves is 0 only when no burner was emptied.
struct ClaimAllCase {
    std::string line;
    std::vector<std::optional<BurnerJob>> burners;
    Lines lines;
    std::int64_t questProgress;
    int saves;
};

TEST_P(KitchenCommandsTest, ClaimAll_ClaimsEveryReadyBurnerAndSavesWhenABurnerWasEmptied)
{
    const BurnerJob goodFodder = burnerJob("fodder", kNow - 50'000, kNow - 5'000, true);
    // Ends exactly at kNow, the edge case: a dish whose end time has been reached is ready.
    const BurnerJob goodTea = burnerJob("clover_tea", kNow - 60'000, kNow, true);
    const BurnerJob burnedTea = burnerJob("clover_tea", kNow - 60'000, kNow - 1, false);
    const BurnerJob cooking = burnerJob("fodder", kNow - 10'000, kNow + 35'000);
    const std::string claimedFodder = "✓ claimed 🥣 Field fodder ×1 → counter stock";
    const std::string claimedTea = "✓ claimed 🍵 Clover tea ×1 → counter stock";
    const std::string quest = "Finish kitchen dishes: 3";
    // Burners are claimed in order with a line each, but the quest is reported once for the whole
    // command: two good dishes give a single "quest 2/3", with no "quest 1/3" before it.
    const std::vector<ClaimAllCase> cases{
        {"claim", {goodFodder, goodTea}, {{claimedFodder, "success"}, {claimedTea, "success"},
                                          {"quest 2/3: " + quest, "dim"}}, 2, 1},
        {"claim all", {goodFodder, goodTea}, {{claimedFodder, "success"}, {claimedTea, "success"},
                                              {"quest 2/3: " + quest, "dim"}}, 2, 1},
        {"claim all", {burnedTea, goodFodder}, {{"tossed burned 🍵 Clover tea", "warning"},
                                                {claimedFodder, "success"}, {"quest 1/3: " + quest, "dim"}}, 1, 1},
        {"claim", {cooking, goodTea}, {{claimedTea, "success"}, {"quest 1/3: " + quest, "dim"}}, 1, 1},
        // Only a burned dish came off: nothing counts, but its burner is empty now.
        {"claim", {burnedTea, std::nullopt}, {{"tossed burned 🍵 Clover tea", "warning"}}, 0, 1},
        {"claim", {cooking, std::nullopt}, {{"nothing ready to claim", "dim"}}, 0, 0},
    };
    for (const ClaimAllCase& row : cases) {
        SCOPED_TRACE(row.line);
        GameState farm = kitchenCommandsFarm();
        // Replaces the whole list, so the row alone decides what is on both burners.
        farm.kitchen.burners = row.burners;
        farm.quest = QuestState{"cook", std::nullopt, 3, 18, 12, quest, 0, "cook-1"};
        restart(farm);

        send(row.line);

        EXPECT_EQ(logged(), row.lines);
        EXPECT_EQ(state().quest->progress, row.questProgress);
        EXPECT_EQ(saves, row.saves);
    }
}

TEST_P(KitchenCommandsTest, ClaimAll_OnlyBurnedDishes_SavesTheEmptiedBurners)
{
    GameState farm = kitchenCommandsFarm();
    farm.kitchen.burners = {burnerJob("clover_tea", kNow - 60'000, kNow - 1, false), std::nullopt};
    restart(farm);

    send("claim");

    EXPECT_FALSE(state().kitchen.burners[0].has_value());
    EXPECT_EQ(saves, 1);
    // Checks the content of the save and not just that one happened: saving before the burner was
    // cleared would bring the burned tea back on loading.
    ASSERT_TRUE(lastSaved.has_value());
    EXPECT_FALSE(lastSaved->kitchen.burners[0].has_value());
}

// --- serve -------------------------------------------------------------------

struct ServeCase {
    // Two customers wait and one is served, so the name of the one left behind proves who was
    // picked.
    std::string line;
    std::string served;
    std::string stillWaiting;
};

TEST_P(KitchenCommandsTest, Serve_ByNumberNextOrDish_ServesTheRightCustomer)
{
    // A number is a place in the queue counted from 1. The words next and any act like a bare
    // serve, in capitals too, and dish names are matched as loosely as in cook.
    const std::vector<ServeCase> cases{
        {"serve 2", kServedMoss, "Rye"},
        {"serve 1", kServedRye, "Moss"},
        {"serve", kServedRye, "Moss"},
        {"serve next", kServedRye, "Moss"},
        {"serve any", kServedRye, "Moss"},
        {"serve NEXT", kServedRye, "Moss"},
        {"serve Clover-Tea", kServedMoss, "Rye"},
        {"serve clovertea", kServedMoss, "Rye"},
        {"serve fodder", kServedRye, "Moss"},
        // No customer wants the dish: the first one the pantry can feed is served.
        {"serve pizza", kServedRye, "Moss"},
    };
    for (const ServeCase& row : cases) {
        SCOPED_TRACE(row.line);
        // Every row needs both customers and both dishes back, since the row before used up one of
        // each.
        restart(busyCounter());

        send(row.line);

        EXPECT_EQ(logged(), (Lines{{row.served, "warning"}}));
        ASSERT_EQ(state().kitchen.counter.customers.size(), 1U);
        EXPECT_EQ(state().kitchen.counter.customers[0].name, row.stillWaiting);
        EXPECT_EQ(state().kitchenRep, 10);
        EXPECT_EQ(state().stats.served, 1);
        EXPECT_EQ(ctx.view, "kitchen");
        EXPECT_EQ(ctx.kitchenMode, "counter");
        EXPECT_EQ(saves, 1);
    }
}

TEST_P(KitchenCommandsTest, ServeNext_SkipsCustomersWhoseDishIsNotInThePantry)
{
    GameState farm = busyCounter();
    // Rye stands first but his fodder is gone, so the search has to pass him and reach Moss, whose
    // tea is there.
    farm.inventory.pantry = Bag{};
    addPantry(farm, "clover_tea");
    restart(farm);

    send("serve");

    EXPECT_EQ(logged(), (Lines{{kServedMoss, "warning"}}));
    EXPECT_EQ(state().credits, 12 + 3 + 2);
}

// Arrival and departure together give the patience: 4'320'000 + 6'480'000 ms is 3 hours, of which
// 6'480'000 is 60%.
struct TipCase {
    std::string what;
    std::int64_t arrivedAgo;
    std::int64_t leavesIn;
    std::string message;
    std::string style;
    std::int64_t credits;
};

TEST_P(KitchenCommandsTest, Serve_TippedServeStandsOutAsWarning)
{
    // The extras fall away one by one: 10 + 2 + 2 = 14 credits, then 12 without the rush, then the
    // bare 10. The style follows the tip, so only the last row is logged as success.
    const std::vector<TipCase> cases{
        {"40 minutes, just arrived", 0, kShortPatienceMs, kServedRye, "warning", 14},
        {"3 hours, 60% left", 4'320'000, 6'480'000, "🧔 Rye got 🥣×1 · +10$ · tip +2$ · rep +10 · +8xp", "warning",
         12},
        {"3 hours, 20% left", 8'640'000, 2'160'000, "🧔 Rye got 🥣×1 · +10$ · rep +10 · +8xp", "success", 10},
    };
    for (const TipCase& row : cases) {
        SCOPED_TRACE(row.what);
        GameState farm = kitchenCommandsFarm();
        farm.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, kNow - row.arrivedAgo, kNow + row.leavesIn)};
        addPantry(farm, "fodder");
        restart(farm);

        send("serve 1");

        EXPECT_EQ(logged(), (Lines{{row.message, row.style}}));
        EXPECT_EQ(state().credits, row.credits);
        EXPECT_EQ(saves, 1);
    }
}

TEST_P(KitchenCommandsTest, Serve_ExperienceThatRaisesTheLevel_AnnouncesLevelUp)
{
    GameState farm = busyCounter();
    // Three experience short of level 3; the clover tea brings ten.
    farm.farmXp = farmerXpTable()[3] - 3;
    restart(farm);

    // Ten experience lands 7 past the threshold. The serve line must come first and the level line
    // after it.
    send("serve 2");

    EXPECT_EQ(logged(), (Lines{{kServedMoss, "warning"}, {"★ farmer level 3! check the shop for new crops", "warning"}}));
    EXPECT_EQ(farmerLevel(state()), 3);
}

TEST_P(KitchenCommandsTest, Serve_CompletesServeQuest_LogsPayoutAndCooldown)
{
    GameState farm = busyCounter();
    setKitchenLevel(farm, 5);
    // The goal is 1, so a single serve completes the quest and pays its 28 credits and 10
    // experience.
    farm.quest = QuestState{"serve", std::nullopt, 1, 28, 10, "Serve counter customers: 1", 0, "serve-1"};
    restart(farm);

    send("serve 1");

    EXPECT_EQ(logged(), (Lines{{kServedRye, "warning"},
                               {"quest complete: Serve counter customers: 1 · +28$ · +10xp", "success"},
                               {"next quest in 5m", "system"}}));
    EXPECT_FALSE(state().quest.has_value());
    // 300'000 ms is the 5m of the log line; the finished quest is removed and this time holds back
    // the next one.
    EXPECT_EQ(state().questReadyAt, kNow + 300'000);
    // The serve brings 10 + 2 + 2 = 14, and the quest reward comes on top for 42 in all.
    EXPECT_EQ(state().credits, 14 + 28);
    // Serve and payout share one save, so a stored farm cannot have one without the other.
    EXPECT_EQ(saves, 1);
}

TEST_P(KitchenCommandsTest, Serve_Refused_OpensTheCounterWithoutSaving)
{
    // Customers wait but no dish is ready, which must read differently from an empty counter: bare
    // serve and unknown dishes get the general answer, while a number names the dish that customer
    // needs.
    GameState noPantry = busyCounter();
    noPantry.inventory.pantry = Bag{};
    // The long number does not fit in 64 bits and must still end as "no such customer". So does 0,
    // which claim would answer with its usage.
    const std::vector<std::tuple<std::string, GameState, std::string>> cases{
        {"serve", kitchenCommandsFarm(), "counter empty — wait for customers"},
        {"serve next", noPantry, "no matching dish in stock — cook their order"},
        {"serve pizza", noPantry, "no matching dish in stock — cook their order"},
        {"serve 1", noPantry, "need 🥣 ×1 (have 0) — cook first"},
        {"serve 3", busyCounter(), "no such customer"},
        {"serve 0", busyCounter(), "no such customer"},
        {"serve 99999999999999999999999", busyCounter(), "no such customer"},
    };
    for (const auto& [line, farm, error] : cases) {
        SCOPED_TRACE(line);
        restart(farm);

        send(line);

        EXPECT_EQ(logged(), (Lines{{error, "error"}}));
        EXPECT_EQ(state(), farm);
        // The counter opens even on a refusal, so the player sees who is waiting and for what.
        EXPECT_EQ(ctx.view, "kitchen");
        EXPECT_EQ(ctx.kitchenMode, "counter");
        EXPECT_EQ(saves, 0);
    }
}

// Parameterised cases run only through an instantiation like this one; routeName supplies the
// route's part of the test names.
INSTANTIATE_TEST_SUITE_P(Direct, KitchenCommandsTest, ::testing::Values(CommandRoute::direct), routeName);

} // namespace
} // namespace qm::test
