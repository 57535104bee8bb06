/*
 * Exercises the kitchen rules along the path a dish takes: crops leave the stock, a burner holds
 * the job, a random draw decides whether it burns, and a claim moves it to the pantry or throws it
 * away. Tests build a GameState with kitchenFarm, set the slots and bags they need, and pass the
 * time in explicitly, so nothing waits on a real clock. ScriptedRandom supplies fixed integer
 * draws, and checking drained() afterwards shows that the scripted draws were used up. An outcome
 * is drawn once, by whichever of resolve, claim or tick reaches the ready job first, and is then
 * stored in the job.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/recipes.h"
#include "game/kitchen.h"
#include "support/kitchen_fixture.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using test::burnerJob;
using test::kitchenFarm;
using test::kKitchenNow;
using test::ScriptedRandom;

// Times are in milliseconds, so now + 45000 is 45 seconds ahead. Tests place jobs before or after
// this one moment instead of reading a clock.
constexpr std::int64_t now = kKitchenNow;

// These empty subclasses give each area its own suite name, so a filter such as KitchenClaim.*
// runs one group while the set-up stays shared in KitchenTest.
class KitchenBurners : public test::KitchenTest {};
class KitchenCook : public test::KitchenTest {};
class KitchenClaim : public test::KitchenTest {};
class KitchenPantry : public test::KitchenTest {};
class KitchenTick : public test::KitchenTest {};
class KitchenFormat : public test::KitchenTest {};

// --- burners ---------------------------------------------------------------

TEST_F(KitchenBurners, BurnerCount_FollowsFarmerLevel)
{
    // The table holds the levels on both sides of each step: 12 still gives two burners and 13
    // gives three, 23 gives three and 24 gives four. Moving a threshold by one level breaks a row.
    const struct {
        std::int64_t level;
        std::int64_t burners;
    } cases[] = {{1, 2}, {12, 2}, {13, 3}, {23, 3}, {24, 4}, {35, 4}};
    for (const auto& c : cases) {
        GameState state = kitchenFarm(c.level);
        EXPECT_EQ(burnerCount(state), c.burners) << "level " << c.level;
    }
}

TEST_F(KitchenBurners, EnsureKitchen_AddsBurnersForLevelAndSchedulesFirstCustomer)
{
    GameState state = kitchenFarm(13);
    // Level 13 is due three burners but the state holds two, so ensureKitchen must append one idle
    // slot and leave the running job at index 0.
    state.kitchen.burners = {burnerJob("fodder", now, now + 45000), std::nullopt};
    // Zero means that no customer is scheduled yet. ensureKitchen replaces it with a first visit
    // 40 seconds after the time it is given.
    state.kitchen.counter.nextAt = 0;

    const KitchenState& kitchen = ensureKitchen(state, now);

    ASSERT_EQ(kitchen.burners.size(), 3U);
    EXPECT_TRUE(kitchen.burners[0].has_value());
    EXPECT_FALSE(kitchen.burners[2].has_value());
    EXPECT_EQ(kitchen.counter.nextAt, now + 40000);
}

TEST_F(KitchenBurners, EnsureKitchen_KeepsScheduledCustomer)
{
    GameState state = kitchenFarm(1);
    // A time that is already set must survive, otherwise repeated calls to ensureKitchen would
    // keep pushing the next customer back.
    state.kitchen.counter.nextAt = now + 5;

    ensureKitchen(state, now);

    EXPECT_EQ(state.kitchen.counter.nextAt, now + 5);
}

TEST_F(KitchenBurners, EnsureKitchen_TooManyBurners_DropsOnlyTrailingIdleOnes)
{
    const BurnerJob busy = burnerJob("fodder", now, now + 45000);
    // Level 1 allows two burners, and trimming works from the end until it meets that limit or a
    // busy slot. In the second row the two idle slots at the end go, but the job at index 2 stops
    // the trimming at three, so the idle slot at index 1 stays as well. Four busy burners all
    // stay, and three idle ones shrink to two, not to zero.
    const struct {
        std::vector<std::optional<BurnerJob>> before;
        std::size_t after;
    } cases[] = {
        {{std::nullopt, busy, std::nullopt, std::nullopt}, 2},
        {{busy, std::nullopt, busy, std::nullopt, std::nullopt}, 3},
        {{busy, busy, busy, busy}, 4},
        {{std::nullopt, std::nullopt, std::nullopt}, 2},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        state.kitchen.burners = c.before;

        ensureKitchen(state, now);

        ASSERT_EQ(state.kitchen.burners.size(), c.after);
        // The surviving slots must match the start of the old list, which shows that jobs keep
        // their index. This form of std::equal needs the second range to be at least as long as
        // the first, which holds because the size was asserted above and no row grows.
        EXPECT_TRUE(std::equal(state.kitchen.burners.begin(), state.kitchen.burners.end(), c.before.begin()));
    }
}

TEST_F(KitchenBurners, BurnerProgress_ClampedShareOfCookingTime)
{
    // Progress is elapsed time over cooking time, held between 0 and 1: at 2000, a job from 1000
    // to 3000 gives 1000 / 2000 = 0.5. Jobs with zero or negative length have no usable divisor,
    // so they read 0 at their start, and the zero-length one reads 1 a millisecond later.
    const struct {
        std::int64_t startedAt;
        std::int64_t readyAt;
        std::int64_t at;
        double progress;
    } cases[] = {
        {1000, 3000, 500, 0.0},   {1000, 3000, 1000, 0.0}, {1000, 3000, 2000, 0.5},
        {1000, 3000, 3000, 1.0},  {1000, 3000, 9000, 1.0}, {1000, 1000, 1000, 0.0},
        {1000, 1000, 1001, 1.0},  {1000, 500, 1000, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(burnerProgress(burnerJob("fodder", c.startedAt, c.readyAt), c.at), c.progress)
            << c.startedAt << ".." << c.readyAt << " at " << c.at;
    }
}

TEST_F(KitchenBurners, ReadySuccessBurned_ReadTimeAndOutcome)
{
    // Readiness depends on time alone, while success and burned also need a stored outcome. A job
    // that is ready but undecided is therefore neither a success nor burned, and callers can't
    // treat one as the negation of the other.
    const BurnerJob undecided = burnerJob("fodder", now, now + 10);
    const BurnerJob good = burnerJob("fodder", now, now + 10, true);
    const BurnerJob burned = burnerJob("fodder", now, now + 10, false);

    EXPECT_FALSE(isBurnerReady(undecided, now + 9));
    EXPECT_TRUE(isBurnerReady(undecided, now + 10));
    EXPECT_FALSE(isBurnerSuccess(undecided, now + 10));
    EXPECT_FALSE(isBurnerBurned(undecided, now + 10));
    EXPECT_FALSE(isBurnerSuccess(good, now + 9));
    EXPECT_TRUE(isBurnerSuccess(good, now + 10));
    EXPECT_FALSE(isBurnerBurned(good, now + 10));
    // An outcome stored before readyAt stays hidden until that time, so a dish can't show as
    // burned while it is still cooking.
    EXPECT_FALSE(isBurnerBurned(burned, now + 9));
    EXPECT_TRUE(isBurnerBurned(burned, now + 10));
    EXPECT_FALSE(isBurnerSuccess(burned, now + 10));
}

TEST_F(KitchenBurners, ResolveOutcome_DrawBelowCookSuccessIsGood)
{
    // Draws run from 0 to 99 and a dish is good when the draw is below the success chance. With no
    // cookskill the chance is 50, so 49 is good and 50 burns. Tier 1 raises it to 60, and at tier
    // 9 even 99, the highest draw, succeeds.
    const struct {
        std::int64_t cookskillTier;
        std::int64_t draw;
        bool good;
    } cases[] = {
        {0, 0, true},   {0, 49, true},  {0, 50, false}, {0, 99, false},
        {1, 59, true},  {1, 60, false}, {9, 99, true},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        // Tier 0 is not written to the upgrades, so those rows check the chance with the upgrades
        // the farm starts with.
        if (c.cookskillTier > 0) {
            state.upgrades.set("cookskill", c.cookskillTier);
        }
        BurnerJob job = burnerJob("fodder", now - 45000, now);
        ScriptedRandom random{{}, {c.draw}};

        const std::optional<bool> outcome = resolveBurnerOutcome(state, job, now, random);

        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, c.good) << "tier " << c.cookskillTier << " draw " << c.draw;
        EXPECT_EQ(job.succeeded, std::optional<bool>{c.good});
        // The burned statistic rises when the outcome is decided, not when the dish is later
        // thrown away.
        EXPECT_EQ(state.stats.burned, c.good ? 0 : 1);
        // Exactly one draw with bound 100 is allowed per decision. A second draw or another bound
        // would shift the odds and the sequence that later draws see.
        EXPECT_EQ(random.intBounds(), std::vector<std::int64_t>{100});
    }
}

TEST_F(KitchenBurners, ResolveOutcome_StillCookingOrDecided_DrawsNothing)
{
    GameState state = kitchenFarm(1);
    ScriptedRandom random;
    BurnerJob cooking = burnerJob("fodder", now, now + 1);
    BurnerJob burned = burnerJob("fodder", now - 10, now - 1, false);

    // An empty result means that the dish is still cooking, and the job must stay undecided so
    // that a later call can settle it. A decided job just returns its stored outcome.
    EXPECT_EQ(resolveBurnerOutcome(state, cooking, now, random), std::nullopt);
    EXPECT_EQ(cooking.succeeded, std::nullopt);
    EXPECT_EQ(resolveBurnerOutcome(state, burned, now, random), std::optional<bool>{false});
    // Burned was counted when it was decided, not again now.
    EXPECT_EQ(state.stats.burned, 0);
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenBurners, ResolveReadyBurners_SettlesOnlyReadyUndecidedOnes)
{
    GameState state = kitchenFarm(13);
    // The slots cover four situations: ready and undecided, empty, still cooking, and already
    // decided. Only the first may draw, so a single scripted value is enough, and 70 is not below
    // the base chance of 50, so that dish burns.
    state.kitchen.burners = {burnerJob("fodder", now - 50, now - 1), std::nullopt,
                             burnerJob("fodder", now, now + 100), burnerJob("fodder", now - 50, now - 1, true)};
    ScriptedRandom random{{}, {70}};

    resolveReadyBurners(state, now, random);

    EXPECT_EQ(state.kitchen.burners[0]->succeeded, std::optional<bool>{false});
    EXPECT_EQ(state.kitchen.burners[2]->succeeded, std::nullopt);
    EXPECT_EQ(state.kitchen.burners[3]->succeeded, std::optional<bool>{true});
    EXPECT_EQ(state.stats.burned, 1);
    EXPECT_TRUE(random.drained());
}

// --- cooking -----------------------------------------------------------------

TEST_F(KitchenCook, RecipeUnlocked_DishMustExistAndLevelReachIt)
{
    // Both refusals return false for different reasons: ratatouille exists but needs a higher
    // level than 9, while mud_pie is not in the recipe table at all.
    GameState state = kitchenFarm(9);
    EXPECT_TRUE(recipeUnlocked(state, "fodder"));
    EXPECT_TRUE(recipeUnlocked(state, "corn_salad"));
    EXPECT_FALSE(recipeUnlocked(state, "ratatouille"));
    EXPECT_FALSE(recipeUnlocked(state, "mud_pie"));
}

TEST_F(KitchenCook, MissingNeeds_ListsShortIngredientsInDishOrder)
{
    GameState state = kitchenFarm(5);
    // An onion entry of 0 counts the same as no entry, so it is still reported as missing.
    state.inventory.stock = Bag{{"onion", 0}, {"lettuce", 1}, {"cucumber", 2}};

    EXPECT_EQ(missingNeeds(state, "cucumber_salad"), std::vector<std::string>{"🧅 need 1 (have 0)"});
    EXPECT_EQ(missingNeeds(state, "garden_stew"),
              (std::vector<std::string>{"🥔 need 2 (have 0)", "🥕 need 2 (have 0)", "🧅 need 1 (have 0)"}));
    state.inventory.stock.set("onion", 1);
    EXPECT_TRUE(missingNeeds(state, "cucumber_salad").empty());
    // An unknown dish returns one explanatory line. An empty list would tell the caller that all
    // ingredients are there.
    EXPECT_EQ(missingNeeds(state, "mud_pie"), std::vector<std::string>{"unknown recipe \"mud_pie\""});
}

TEST_F(KitchenCook, StartCook_TakesCropsAndFillsFirstIdleBurner)
{
    GameState state = kitchenFarm(3);
    state.inventory.stock = Bag{{"lettuce", 5}, {"onion", 1}};
    state.kitchen.burners = {burnerJob("fodder", now, now + 45000), std::nullopt};

    const ActionResult result = startCook(state, "green_salad", now);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "🍳 burner 2: cooking 🥗 Garden salad…");
    // The data carries the zero-based slot index, while the message above counts burners from 1
    // for the player.
    EXPECT_EQ(result.data.intOr("burner", -1), 1);
    // The salad takes 2 lettuce and 1 onion. Lettuce falls from 5 to 3, and the onion entry
    // disappears when it reaches zero instead of staying as 0.
    EXPECT_EQ(state.inventory.stock, (Bag{{"lettuce", 3}}));
    EXPECT_EQ(state.kitchen.burners[1], std::optional<BurnerJob>{burnerJob("green_salad", now, now + 60000)});
}

TEST_F(KitchenCook, StartCook_Refusals_ChangeNothing)
{
    const BurnerJob busy = burnerJob("fodder", now, now + 45000);
    // Each row is meant to fail for one reason. The ratatouille row has every crop it needs, so
    // only the level can refuse it, and the fodder row has enough grass, so only the busy burners
    // can.
    const struct {
        const char* recipe;
        std::int64_t level;
        Bag stock;
        std::vector<std::optional<BurnerJob>> burners;
        const char* error;
    } cases[] = {
        {"mud_pie", 35, Bag{{"grass", 9}}, {std::nullopt, std::nullopt}, "unknown recipe \"mud_pie\""},
        {"ratatouille", 9, Bag{{"eggplant", 1}, {"tomato", 2}, {"onion", 1}, {"pepper", 1}},
         {std::nullopt, std::nullopt}, "🍆 locked — keep leveling"},
        {"green_salad", 3, Bag{{"lettuce", 2}}, {std::nullopt, std::nullopt}, "missing: 🧅 need 1 (have 0)"},
        {"garden_stew", 5, Bag{{"potato", 1}, {"carrot", 2}}, {std::nullopt, std::nullopt},
         "missing: 🥔 need 2 (have 1), 🧅 need 1 (have 0)"},
        {"fodder", 1, Bag{{"grass", 3}}, {busy, busy}, "all burners busy — claim or wait"},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm(c.level);
        state.inventory.stock = c.stock;
        state.kitchen.burners = c.burners;
        // Comparing the whole state catches any side effect, such as crops taken before a later
        // check fails. The mud_pie row is at level 35 with only two slots, so it also shows that
        // an unknown recipe is refused before new burners are added.
        const GameState before = state;

        const ActionResult result = startCook(state, c.recipe, now);

        EXPECT_FALSE(result.ok) << c.recipe;
        EXPECT_EQ(result.error, std::optional<std::string>{c.error});
        EXPECT_EQ(state, before) << c.recipe;
    }
}

TEST_F(KitchenCook, StartCook_LevelGainsBurner_UsesTheNewOne)
{
    GameState state = kitchenFarm(13);
    state.inventory.stock = Bag{{"grass", 3}};
    // The level allows three burners but the list still holds two, both busy. startCook must
    // extend the list before it looks for an idle slot, or it would refuse with all burners busy.
    const BurnerJob busy = burnerJob("clover_tea", now, now + 55000);
    state.kitchen.burners = {busy, busy};

    const ActionResult result = startCook(state, "fodder", now);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.data.intOr("burner", -1), 2);
    ASSERT_EQ(state.kitchen.burners.size(), 3U);
    EXPECT_EQ(state.kitchen.burners[2]->recipeId, "fodder");
}

// --- claiming ----------------------------------------------------------------

TEST_F(KitchenClaim, ClaimBurner_Refusals)
{
    GameState state = kitchenFarm(1);
    // Remaining time is rounded up to whole seconds: 44001 ms left reads 45s, 44000 reads 44s, and
    // the last millisecond still reads 1s, so a cooking dish never shows 0s.
    state.kitchen.burners = {burnerJob("fodder", now - 1000, now + 44001), std::nullopt};
    ScriptedRandom random;

    // The index passed in starts at 0 and the messages start at 1, so index 1 is reported as
    // burner 2. With two slots, -1 and 2 are the nearest values outside the range.
    const struct {
        std::int64_t index;
        std::int64_t at;
        const char* error;
    } cases[] = {
        {-1, now, "bad burner"},
        {2, now, "bad burner"},
        {1, now, "burner 2 empty"},
        {0, now, "burner 1 still cooking (45s)"},
        {0, now + 1, "burner 1 still cooking (44s)"},
        {0, now + 1001, "burner 1 still cooking (43s)"},
        {0, now + 44000, "burner 1 still cooking (1s)"},
    };
    for (const auto& c : cases) {
        const ActionResult result = claimBurner(state, c.index, c.at, random);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, std::optional<std::string>{c.error}) << c.index << " at +" << c.at - now;
    }
    EXPECT_TRUE(state.kitchen.burners[0].has_value());
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenClaim, ClaimBurner_CookedDish_GoesToPantry)
{
    GameState state = kitchenFarm(1);
    state.inventory.pantry = Bag{{"fodder", 1}};
    // The job is ready exactly at now and still undecided, so claimBurner must settle it itself.
    // The scripted 49 is just below the base chance of 50.
    state.kitchen.burners = {std::nullopt, burnerJob("fodder", now - 45000, now)};
    ScriptedRandom random{{}, {49}};

    const ActionResult result = claimBurner(state, 1, now, random);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "✓ claimed 🥣 Field fodder ×1 → counter stock");
    EXPECT_EQ(result.data.textOr("recipeId", ""), "fodder");
    EXPECT_EQ(result.data.intOr("qty", 0), 1);
    EXPECT_FALSE(result.data.boolOr("burned", true));
    EXPECT_EQ(state.inventory.pantry, (Bag{{"fodder", 2}}));
    EXPECT_FALSE(state.kitchen.burners[1].has_value());
    EXPECT_EQ(state.stats.cooked, 1);
    EXPECT_EQ(state.stats.burned, 0);
}

TEST_F(KitchenClaim, ClaimBurner_BurnedDish_TossedAsSuccess)
{
    GameState state = kitchenFarm(1);
    state.kitchen.burners = {burnerJob("clover_tea", now - 55000, now), std::nullopt};
    ScriptedRandom random{{}, {50}};

    const ActionResult result = claimBurner(state, 0, now + 10, random);

    // Tossing a burned dish counts as a successful action because the burner is freed. Callers
    // have to read the burned flag, not ok, to learn whether a dish reached the pantry.
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "tossed burned 🍵 Clover tea");
    EXPECT_TRUE(result.data.boolOr("burned", false));
    EXPECT_EQ(result.data.intOr("pct", 0), 50);
    EXPECT_EQ(result.data.textOr("recipeId", ""), "clover_tea");
    EXPECT_TRUE(state.inventory.pantry.empty());
    EXPECT_FALSE(state.kitchen.burners[0].has_value());
    EXPECT_EQ(state.stats.cooked, 0);
    EXPECT_EQ(state.stats.burned, 1);
}

TEST_F(KitchenClaim, ClaimBurner_AlreadyDecidedBurned_NoDrawNoSecondCount)
{
    GameState state = kitchenFarm(1);
    // The count starts at 1 as if an earlier tick had already decided this job. Claiming must
    // neither raise it again nor ask for a draw.
    state.stats.burned = 1;
    state.kitchen.burners = {burnerJob("fodder", now - 45000, now, false, true), std::nullopt};
    ScriptedRandom random;

    const ActionResult result = claimBurner(state, 0, now, random);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "tossed burned 🥣 Field fodder");
    EXPECT_EQ(state.stats.burned, 1);
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenClaim, ClaimBurner_UnknownDish_ClearsBurnerAndFails)
{
    GameState state = kitchenFarm(1);
    // The call fails but still empties the slot, so a job whose recipe no longer exists can't
    // block a burner forever. The job is dropped before any draw is made.
    state.kitchen.burners = {burnerJob("mud_pie", now - 10, now), std::nullopt};
    ScriptedRandom random;

    const ActionResult result = claimBurner(state, 0, now, random);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "broken recipe — cleared burner");
    EXPECT_FALSE(state.kitchen.burners[0].has_value());
    EXPECT_TRUE(state.inventory.pantry.empty());
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenClaim, ClaimReady_ClaimsEveryReadyBurnerInOrder)
{
    GameState state = kitchenFarm(24);
    // In slot order these are a good dish, one still cooking, a burned one and one with an unknown
    // recipe. claimed counts only the dish that reaches the pantry, giving 1, while cleared counts
    // every emptied slot, giving 3. The unknown recipe adds no log line.
    state.kitchen.burners = {burnerJob("fodder", now - 45000, now, true), burnerJob("fodder", now, now + 45000),
                             burnerJob("clover_tea", now - 55000, now - 1, false),
                             burnerJob("mud_pie", now - 10, now - 5)};
    ScriptedRandom random;

    const ClaimReadyResult result = claimReady(state, now, random);

    EXPECT_EQ(result.claimed, 1);
    EXPECT_EQ(result.cleared, 3);
    EXPECT_EQ(result.lines, (std::vector<GameLogLine>{{"✓ claimed 🥣 Field fodder ×1 → counter stock", "success"},
                                                      {"tossed burned 🍵 Clover tea", "warning"}}));
    EXPECT_FALSE(state.kitchen.burners[0].has_value());
    EXPECT_TRUE(state.kitchen.burners[1].has_value());
    EXPECT_FALSE(state.kitchen.burners[2].has_value());
    EXPECT_FALSE(state.kitchen.burners[3].has_value());
    EXPECT_EQ(state.inventory.pantry, (Bag{{"fodder", 1}}));
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenClaim, ClaimReady_NothingClaimable_SaysSoInDim)
{
    const std::vector<std::vector<std::optional<BurnerJob>>> kitchens = {
        {std::nullopt, std::nullopt},
        {burnerJob("fodder", now, now + 1), std::nullopt},
        {burnerJob("mud_pie", now - 10, now), std::nullopt},
    };
    for (const auto& burners : kitchens) {
        GameState state = kitchenFarm(1);
        state.kitchen.burners = burners;
        ScriptedRandom random;

        const ClaimReadyResult result = claimReady(state, now, random);

        EXPECT_EQ(result.claimed, 0);
        EXPECT_EQ(result.lines, (std::vector<GameLogLine>{{"nothing ready to claim", "dim"}}));
        // A broken job is cleared even though nothing was claimed.
        EXPECT_EQ(result.cleared, burners[0] && burners[0]->recipeId == "mud_pie" ? 1 : 0);
    }
}

// --- pantry --------------------------------------------------------------------

TEST_F(KitchenPantry, AddTakeCount_FollowBagRules)
{
    GameState state = kitchenFarm(1);
    addPantry(state, "fodder");
    addPantry(state, "clover_tea");
    addPantry(state, "fodder");

    EXPECT_EQ(pantryCount(state, "fodder"), 2);
    EXPECT_EQ(pantryCount(state, "popcorn"), 0);
    // Taking is all or nothing: asking for 3 of 2 leaves the pantry as it was. A negative quantity
    // is refused too, since subtracting it would add dishes.
    EXPECT_FALSE(takePantry(state, "fodder", 3));
    EXPECT_FALSE(takePantry(state, "fodder", -1));
    EXPECT_EQ(state.inventory.pantry, (Bag{{"fodder", 2}, {"clover_tea", 1}}));
    EXPECT_TRUE(takePantry(state, "fodder", 2));
    EXPECT_EQ(state.inventory.pantry, (Bag{{"clover_tea", 1}}));
}

TEST_F(KitchenPantry, OwnedPantryIds_KnownDishesHeldSortedById)
{
    GameState state = kitchenFarm(1);
    // Entries drop out when the dish is unknown, like mud_pie despite its count of 3, or when the
    // count is zero or negative. The rest come back in id order, not in the order they were added.
    state.inventory.pantry =
        Bag{{"popcorn", 1}, {"mud_pie", 3}, {"fodder", 0}, {"carrot_juice", 2}, {"applesauce", 1}, {"guacamole", -1}};

    EXPECT_EQ(ownedPantryIds(state), (std::vector<std::string>{"applesauce", "carrot_juice", "popcorn"}));
}

// --- tick: burners ---------------------------------------------------------------

TEST_F(KitchenTick, ReadyDishes_AnnouncedOnceWithTheirOutcome)
{
    GameState state = kitchenFarm(1);
    state.kitchen.burners = {burnerJob("fodder", now - 45000, now), burnerJob("clover_tea", now - 60000, now - 5000)};
    // Draws are used in burner order, so 10 makes the first dish good and 70 burns the second
    // against the base chance of 50.
    ScriptedRandom random{{}, {10, 70}};

    const auto lines = tickKitchen(state, now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"🍳 burner 1 ready: 🥣 Field fodder — claim", "warning"},
                                               {"🔥 burner 2 burned 🍵 Clover tea — toss it (cook 50%)", "error"}}));
    EXPECT_TRUE(state.kitchen.burners[0]->notified);
    EXPECT_TRUE(state.kitchen.burners[1]->notified);
    EXPECT_EQ(state.stats.burned, 1);
    EXPECT_TRUE(random.drained());

    // The notified flags silence the second tick, and since both outcomes are stored, it needs no
    // further draws.
    EXPECT_TRUE(tickKitchen(state, now + 1000, random).empty());
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenTick, StillCookingOrEmpty_NoLineNoDraw)
{
    GameState state = kitchenFarm(1);
    state.kitchen.burners = {burnerJob("fodder", now, now + 1), std::nullopt};
    ScriptedRandom random;

    EXPECT_TRUE(tickKitchen(state, now, random).empty());
    EXPECT_FALSE(state.kitchen.burners[0]->notified);
    // A tick with nothing to announce must still leave lastActiveAt at the tick's time.
    EXPECT_EQ(state.lastActiveAt, now);
}

TEST_F(KitchenTick, DishReadyWhileAway_DecidedWithSkillOwnedAtTheTick)
{
    GameState state = kitchenFarm(1);
    state.lastActiveAt = now - 3'600'000;
    // The dish started an hour ago and took 45 seconds, so it became ready long before this tick.
    // The chance comes from the cookskill held when the tick runs: tier 1 gives 60, a draw of 60
    // is not below it, and the dish burns.
    state.kitchen.burners = {burnerJob("fodder", now - 3'600'000, now - 3'555'000), std::nullopt};
    state.upgrades.set("cookskill", 1);
    ScriptedRandom random{{}, {60}};

    const auto lines = tickKitchen(state, now, random);

    EXPECT_EQ(lines,
              (std::vector<GameLogLine>{{"🔥 burner 1 burned 🥣 Field fodder — toss it (cook 60%)", "error"}}));

    GameState skilled = kitchenFarm(1);
    skilled.kitchen.burners = {burnerJob("fodder", now - 3'600'000, now - 3'555'000), std::nullopt};
    skilled.upgrades.set("cookskill", 9);
    ScriptedRandom highDraw{{}, {99}};
    EXPECT_EQ(tickKitchen(skilled, now, highDraw),
              (std::vector<GameLogLine>{{"🍳 burner 1 ready: 🥣 Field fodder — claim", "warning"}}));
}

TEST_F(KitchenTick, UnknownDishOnBurner_AnnouncedWithQuestionMarkAndRawId)
{
    GameState state = kitchenFarm(1);
    // Unlike claimBurner, a tick doesn't clear unknown dishes. It decides and announces them, so
    // both jobs use up a draw.
    state.kitchen.burners = {burnerJob("mud_pie", now - 10, now), burnerJob("old_stew", now - 10, now)};
    ScriptedRandom random{{}, {0, 99}};

    const auto lines = tickKitchen(state, now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"🍳 burner 1 ready: ? mud_pie — claim", "warning"},
                                               {"🔥 burner 2 burned ? old_stew — toss it (cook 50%)", "error"}}));
}

TEST_F(KitchenTick, MoreBusyBurnersThanLevelAllows_KeptAndAnnounced)
{
    GameState state = kitchenFarm(1);
    // Two burners are allowed, but the job at index 2 keeps the list at three and only the last
    // two idle slots go. Its dish must still be announced, or the player would never hear about
    // it.
    state.kitchen.burners = {burnerJob("fodder", now, now + 100), std::nullopt, burnerJob("fodder", now - 50, now),
                             std::nullopt, std::nullopt};
    ScriptedRandom random{{}, {0}};

    const auto lines = tickKitchen(state, now, random);

    ASSERT_EQ(state.kitchen.burners.size(), 3U);
    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"🍳 burner 3 ready: 🥣 Field fodder — claim", "warning"}}));
}

// --- display helpers -----------------------------------------------------------

TEST_F(KitchenFormat, FormatNeeds_EmojiThenCount)
{
    EXPECT_EQ(formatNeeds(recipes().find("green_salad")->needs), "🥬2 🧅1");
    // A crop without a known emoji shows as a question mark, and the entries keep the order of the
    // bag.
    EXPECT_EQ(formatNeeds(Bag{{"mud", 2}, {"grass", 3}}), "?2 🌱3");
    EXPECT_EQ(formatNeeds(Bag{}), "");
}

TEST_F(KitchenFormat, FormatNeedsHave_StockOverNeed)
{
    GameState state = kitchenFarm(1);
    state.inventory.stock = Bag{{"lettuce", 3}};

    // Each entry reads as stock over need, so 3 lettuce against 2 gives 3/2, and a crop missing
    // from the stock shows as 0.
    EXPECT_EQ(formatNeedsHave(state, recipes().find("green_salad")->needs), "🥬3/2 🧅0/1");
    EXPECT_EQ(formatNeedsHave(state, Bag{{"mud", 1}}), "?0/1");
}

TEST_F(KitchenFormat, RecipeBlurb_NeedsDishAndCustomerPrice)
{
    // The blurb joins the needs, the dish's own emoji and the customer price. The result of find
    // is dereferenced directly, so both ids must stay in the recipe table.
    EXPECT_EQ(recipeBlurb(*recipes().find("ratatouille")), "🍆1 🍅2 🧅1 🫑1 → 🍆 · customers pay ~59$");
    EXPECT_EQ(recipeBlurb(*recipes().find("fodder")), "🌱3 → 🥣 · customers pay ~10$");
}

} // namespace
} // namespace qm
