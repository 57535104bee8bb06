#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/kitchen.h"
#include "game/kitchen_counter.h"
#include "support/kitchen_fixture.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using test::kitchenFarm;
using test::kKitchenNow;
using test::ScriptedRandom;
using test::waitingCustomer;

constexpr std::int64_t now = kKitchenNow;
constexpr std::int64_t hourMs = 3'600'000;

class KitchenCounterArrivals : public test::KitchenTest {};
class KitchenCounterLeaving : public test::KitchenTest {};
class KitchenCounterServe : public test::KitchenTest {};

// --- arrivals ------------------------------------------------------------------

TEST_F(KitchenCounterArrivals, Tick_CustomerDue_ArrivesWithDrawsInOrder)
{
    GameState state = kitchenFarm(1);
    state.kitchen.counter.nextAt = now;
    // Dish (fodder weighs 4 of 15), double order, face, name, patience, visit id, next arrival.
    ScriptedRandom random{{0.2, 0.1}, {8, 2, 600000, 42, 1000}};

    const auto lines = tickKitchen(state, now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"🕵️ Pip wants 🥣 Field fodder ×2 · pays 20$", "system"}}));
    ASSERT_EQ(state.kitchen.counter.customers.size(), 1U);
    EXPECT_EQ(state.kitchen.counter.customers[0],
              (Customer{"c-1700000000000-42", "\U0001F575\uFE0F", "Pip", "fodder", 2, 20, now, now + 2760000}));
    EXPECT_EQ(state.kitchen.counter.nextAt, now + 41000);
    EXPECT_EQ(random.intBounds(), (std::vector<std::int64_t>{12, 18, 12600001, 9999, 25000}));
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenCounterArrivals, Spawn_DishPickedByWeightedDraw)
{
    // At level 1 fodder weighs 4, clover tea 5 and carrot juice 6; the draw
    // times 15 lands on the dish whose running weight it does not exceed.
    const struct {
        double draw;
        const char* dish;
    } cases[] = {{0.0, "fodder"},     {0.25, "fodder"},       {4.0 / 15.0, "fodder"}, {0.5, "clover_tea"},
                 {0.6, "clover_tea"}, {0.62, "carrot_juice"}, {0.999, "carrot_juice"}};
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        ScriptedRandom random{{c.draw, 0.5}, {0, 0, 0, 0}};

        const std::optional<Customer> customer = spawnCustomer(state, now, random);

        ASSERT_TRUE(customer.has_value());
        EXPECT_EQ(customer->recipeId, c.dish) << "draw " << c.draw;
        EXPECT_EQ(customer->qty, 1);
        EXPECT_TRUE(random.drained());
    }
}

TEST_F(KitchenCounterArrivals, Spawn_DearDishAlwaysSingleOrderWithoutDraw)
{
    GameState state = kitchenFarm(10);
    ScriptedRandom random{{0.999999}, {0, 0, 0, 9998}};

    const std::optional<Customer> customer = spawnCustomer(state, now, random);

    ASSERT_TRUE(customer.has_value());
    EXPECT_EQ(*customer, (Customer{"c-1700000000000-9998", "🧔", "Rye", "ratatouille", 1, 59, now, now + 1800000}));
    EXPECT_EQ(random.doublesDrawn(), 1);
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenCounterArrivals, Spawn_PatienceAndPayFollowOrderSize)
{
    const struct {
        double orderDraw;
        std::int64_t patienceDraw;
        std::int64_t qty;
        std::int64_t pay;
        std::int64_t patience;
    } cases[] = {
        {0.2199, 0, 2, 20, 2070000},        {0.22, 0, 1, 10, 1800000},
        {0.0, 12600000, 2, 20, 14400000},   {0.9, 12600000, 1, 10, 14400000},
        {0.9, 5400000, 1, 10, 7200000},     {0.1, 5400000, 2, 20, 8280000},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        ScriptedRandom random{{0.0, c.orderDraw}, {11, 17, c.patienceDraw, 7}};

        const std::optional<Customer> customer = spawnCustomer(state, now, random);

        ASSERT_TRUE(customer.has_value());
        EXPECT_EQ(customer->qty, c.qty);
        EXPECT_EQ(customer->pay, c.pay);
        EXPECT_EQ(customer->leavesAt - customer->arrivedAt, c.patience) << "patience draw " << c.patienceDraw;
        EXPECT_EQ(customer->face, "\U0001F9D4\u200D\u2642\uFE0F");
        EXPECT_EQ(customer->name, "Tess");
    }
}

TEST_F(KitchenCounterArrivals, Spawn_CounterFullForLevel_NobodyAndNoDraw)
{
    const struct {
        std::int64_t level;
        std::size_t waiting;
        bool arrives;
    } cases[] = {{9, 1, true}, {9, 2, false}, {10, 2, true}, {10, 3, false}, {21, 3, true}, {21, 4, false}};
    for (const auto& c : cases) {
        GameState state = kitchenFarm(c.level);
        for (std::size_t i = 0; i < c.waiting; ++i) {
            state.kitchen.counter.customers.push_back(waitingCustomer("fodder", 1, 10, now, now + hourMs));
        }
        ScriptedRandom random;
        if (c.arrives) {
            random.queueDouble(0.0);
            random.queueDouble(0.9);
            for (int draw = 0; draw < 4; ++draw) {
                random.queueInt(0);
            }
        }

        const std::optional<Customer> customer = spawnCustomer(state, now, random);

        EXPECT_EQ(customer.has_value(), c.arrives) << "level " << c.level << " waiting " << c.waiting;
        EXPECT_EQ(state.kitchen.counter.customers.size(), c.waiting + (c.arrives ? 1 : 0));
        EXPECT_TRUE(random.drained());
    }
}

TEST_F(KitchenCounterArrivals, Tick_CounterFullAtNextAt_OnlyReschedules)
{
    GameState state = kitchenFarm(1);
    state.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, now, now + hourMs),
                                       waitingCustomer("clover_tea", 1, 12, now, now + hourMs)};
    state.kitchen.counter.nextAt = now - 5;
    ScriptedRandom random{{}, {24999}};

    EXPECT_TRUE(tickKitchen(state, now, random).empty());
    EXPECT_EQ(state.kitchen.counter.customers.size(), 2U);
    EXPECT_EQ(state.kitchen.counter.nextAt, now + 64999);
    EXPECT_TRUE(random.drained());
}

TEST_F(KitchenCounterArrivals, Tick_BeforeNextAt_NoArrivalNoDraw)
{
    GameState state = kitchenFarm(1);
    state.kitchen.counter.nextAt = now + 1;
    ScriptedRandom random;

    EXPECT_TRUE(tickKitchen(state, now, random).empty());
    EXPECT_TRUE(state.kitchen.counter.customers.empty());
    EXPECT_EQ(state.kitchen.counter.nextAt, now + 1);
}

TEST_F(KitchenCounterArrivals, Tick_NewKitchen_FirstCustomerScheduled40sAhead)
{
    GameState state = kitchenFarm(1);
    state.kitchen.counter.nextAt = 0;
    ScriptedRandom random;

    EXPECT_TRUE(tickKitchen(state, now, random).empty());
    EXPECT_EQ(state.kitchen.counter.nextAt, now + 40000);
}

TEST_F(KitchenCounterArrivals, Tick_LeavingFreesSeatForArrivalInSameTick)
{
    GameState state = kitchenFarm(1);
    state.kitchenRep = 20;
    state.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, now - hourMs, now),
                                       waitingCustomer("clover_tea", 1, 12, now, now + hourMs, "Moss", "👩")};
    state.kitchen.counter.nextAt = now;
    ScriptedRandom random{{0.0, 0.9}, {1, 3, 0, 5, 0}};

    const auto lines = tickKitchen(state, now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"🧔 Rye left hungry — wanted 🥣", "error"},
                                               {"reputation −3 (1 left) · rep 17", "warning"},
                                               {"👩 Nell wants 🥣 Field fodder · pays 10$", "system"}}));
    ASSERT_EQ(state.kitchen.counter.customers.size(), 2U);
    EXPECT_EQ(state.kitchen.counter.customers[0].name, "Moss");
    EXPECT_EQ(state.kitchen.counter.customers[1].name, "Nell");
}

// --- leaving and the offline grace ----------------------------------------------

TEST_F(KitchenCounterLeaving, Tick_ImpatientCustomersLeave_ReputationByAbsence)
{
    const struct {
        const char* situation;
        std::int64_t lastTickAgo;
        std::int64_t repBefore;
        std::optional<GameLogLine> summary;
        std::int64_t repAfter;
    } cases[] = {
        {"closed 3 hours", 3 * hourMs, 50, GameLogLine{"reputation −6 (2 left) · rep 44", "warning"}, 44},
        {"closed exactly 4 hours", 4 * hourMs, 50, GameLogLine{"reputation −6 (2 left) · rep 44", "warning"}, 44},
        {"one tick ago", 1000, 4, GameLogLine{"reputation −4 (2 left) · rep 0", "warning"}, 0},
        {"clock went back", -hourMs, 9, GameLogLine{"reputation −6 (2 left) · rep 3", "warning"}, 3},
        {"reputation already 0", 1000, 0, std::nullopt, 0},
        {"closed 4 hours and 1 ms", 4 * hourMs + 1, 50,
         GameLogLine{"2 left while away — no reputation loss (offline > 4h)", "dim"}, 50},
        {"closed 5 hours", 5 * hourMs, 50,
         GameLogLine{"2 left while away — no reputation loss (offline > 4h)", "dim"}, 50},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        state.lastActiveAt = now - c.lastTickAgo;
        state.kitchenRep = c.repBefore;
        state.stats.leftHungry = 7;
        state.kitchen.counter.customers = {
            waitingCustomer("fodder", 1, 10, now - 2 * hourMs, now - hourMs),
            waitingCustomer("carrot_juice", 1, 18, now - hourMs, now + 1, "Cora", "🧓"),
            waitingCustomer("clover_tea", 2, 24, now - 2 * hourMs, now, "Moss", "👩"),
        };
        ScriptedRandom random;

        const auto lines = tickKitchen(state, now, random);

        std::vector<GameLogLine> expected{{"🧔 Rye left hungry — wanted 🥣", "error"},
                                          {"👩 Moss left hungry — wanted 🍵", "error"}};
        if (c.summary) {
            expected.push_back(*c.summary);
        }
        EXPECT_EQ(lines, expected) << c.situation;
        EXPECT_EQ(state.kitchenRep, c.repAfter) << c.situation;
        EXPECT_EQ(state.stats.leftHungry, 9);
        ASSERT_EQ(state.kitchen.counter.customers.size(), 1U);
        EXPECT_EQ(state.kitchen.counter.customers[0].name, "Cora");
        EXPECT_EQ(state.lastActiveAt, now);
    }
}

TEST_F(KitchenCounterLeaving, Tick_CustomerWantingUnknownDish_LeavesWithQuestionMark)
{
    GameState state = kitchenFarm(1);
    state.kitchen.counter.customers = {waitingCustomer("mud_pie", 1, 10, now - hourMs, now - 1)};
    state.kitchenRep = 3;
    ScriptedRandom random;

    const auto lines = tickKitchen(state, now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"🧔 Rye left hungry — wanted ?", "error"},
                                               {"reputation −3 (1 left) · rep 0", "warning"}}));
    EXPECT_TRUE(state.kitchen.counter.customers.empty());
}

TEST_F(KitchenCounterLeaving, PatienceFrac_ShareLeftClamped)
{
    const struct {
        std::int64_t arrivedAt;
        std::int64_t leavesAt;
        std::int64_t at;
        double frac;
    } cases[] = {
        {1000, 3000, 0, 1.0},    {1000, 3000, 1000, 1.0}, {1000, 3000, 2000, 0.5}, {1000, 3000, 2500, 0.25},
        {1000, 3000, 3000, 0.0}, {1000, 3000, 4000, 0.0}, {1000, 1000, 999, 1.0},  {1000, 1000, 1000, 0.0},
    };
    for (const auto& c : cases) {
        const Customer customer = waitingCustomer("fodder", 1, 10, c.arrivedAt, c.leavesAt);
        EXPECT_DOUBLE_EQ(customerPatienceFrac(customer, c.at), c.frac) << c.arrivedAt << ".." << c.leavesAt;
    }
}

// --- serving -------------------------------------------------------------------

TEST_F(KitchenCounterServe, ServeAtOnce_40MinutePatience_TipRushRepAndXp)
{
    GameState state = kitchenFarm(1);
    state.credits = 100;
    state.inventory.pantry = Bag{{"fodder", 3}};
    state.kitchen.counter.customers = {waitingCustomer("fodder", 2, 20, now, now + 2400000)};

    const ActionResult result = serveCustomer(state, 0, now);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "🧔 Rye got 🥣×2 · +20$ · tip +4$ · rush +3$ · rep +10 · +24xp");
    EXPECT_EQ(state.credits, 127);
    EXPECT_EQ(state.kitchenRep, 10);
    EXPECT_EQ(state.stats.served, 1);
    EXPECT_EQ(state.farmXp, 24);
    EXPECT_EQ(state.inventory.pantry, (Bag{{"fodder", 1}}));
    EXPECT_TRUE(state.kitchen.counter.customers.empty());
    EXPECT_EQ(result.data.intOr("earned", 0), 27);
    EXPECT_EQ(result.data.intOr("tip", 0), 4);
    EXPECT_EQ(result.data.intOr("rush", 0), 3);
    EXPECT_EQ(result.data.intOr("rep", 0), 10);
    EXPECT_EQ(result.data.textOr("recipeId", ""), "fodder");
    EXPECT_EQ(result.data.intOr("xp", 0), 24);
    EXPECT_TRUE(result.data.boolOr("leveled", false));
    EXPECT_EQ(result.data.intOr("level", 0), 2);
}

TEST_F(KitchenCounterServe, ServeLate_3HourPatience20PercentLeft_NoTipNoRush)
{
    GameState state = kitchenFarm(10);
    state.inventory.pantry = Bag{{"ratatouille", 1}};
    state.kitchen.counter.customers = {waitingCustomer("ratatouille", 1, 59, now - 8640000, now + 2160000)};

    const ActionResult result = serveCustomer(state, 0, now);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "🧔 Rye got 🍆×1 · +59$ · rep +10 · +38xp");
    EXPECT_EQ(state.credits, 59);
    EXPECT_EQ(result.data.intOr("earned", 0), 59);
    EXPECT_FALSE(result.data.boolOr("leveled", true));
    EXPECT_TRUE(state.inventory.pantry.empty());
}

TEST_F(KitchenCounterServe, Serve_RushBonusByTotalPatience)
{
    const struct {
        std::int64_t span;
        std::int64_t rush;
    } cases[] = {{1800000, 9}, {2700000, 9}, {2700001, 6}, {5400000, 6},
                 {5400001, 3}, {7200000, 3}, {7200001, 0}, {14400000, 0}};
    for (const auto& c : cases) {
        GameState state = kitchenFarm(10);
        state.inventory.pantry = Bag{{"ratatouille", 1}};
        state.kitchen.counter.customers = {waitingCustomer("ratatouille", 1, 59, now - c.span + 1, now + 1)};

        const ActionResult result = serveCustomer(state, 0, now);

        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.data.intOr("rush", -1), c.rush) << "span " << c.span;
        EXPECT_EQ(result.data.intOr("tip", -1), 0);
        EXPECT_EQ(state.credits, 59 + c.rush);
    }
}

TEST_F(KitchenCounterServe, Serve_TipFromFiftyFivePercentPatienceLeft)
{
    const struct {
        std::int64_t waited;
        std::int64_t tip;
    } cases[] = {{0, 4}, {900000, 4}, {900001, 0}, {1999999, 0}};
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        state.inventory.pantry = Bag{{"fodder", 2}};
        state.kitchen.counter.customers = {waitingCustomer("fodder", 2, 20, now - c.waited, now - c.waited + 2000000)};

        const ActionResult result = serveCustomer(state, 0, now);

        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.data.intOr("tip", -1), c.tip) << "waited " << c.waited;
        EXPECT_EQ(result.data.intOr("earned", -1), 20 + c.tip + 3);
    }
}

TEST_F(KitchenCounterServe, Serve_Refusals_ChangeNothing)
{
    const struct {
        std::int64_t index;
        Bag pantry;
        const char* error;
    } cases[] = {
        {-1, Bag{{"fodder", 5}}, "no such customer"},
        {2, Bag{{"fodder", 5}}, "no such customer"},
        {0, Bag{{"fodder", 1}}, "need 🥣 ×2 (have 1) — cook first"},
        {1, Bag{}, "need 🍵 ×1 (have 0) — cook first"},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        state.inventory.pantry = c.pantry;
        state.kitchen.counter.customers = {waitingCustomer("fodder", 2, 20, now, now + hourMs),
                                           waitingCustomer("clover_tea", 1, 12, now, now + hourMs, "Moss")};
        const GameState before = state;

        const ActionResult result = serveCustomer(state, c.index, now);

        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, std::optional<std::string>{c.error});
        EXPECT_EQ(state, before) << c.error;
    }
}

TEST_F(KitchenCounterServe, Serve_CustomerWantingUnknownDish_LeavesWithoutPay)
{
    GameState state = kitchenFarm(1);
    state.inventory.pantry = Bag{{"mud_pie", 4}};
    state.kitchen.counter.customers = {waitingCustomer("mud_pie", 1, 30, now, now + hourMs),
                                       waitingCustomer("fodder", 1, 10, now, now + hourMs, "Moss")};

    const ActionResult result = serveCustomer(state, 0, now);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "customer wanted unknown dish — left");
    ASSERT_EQ(state.kitchen.counter.customers.size(), 1U);
    EXPECT_EQ(state.kitchen.counter.customers[0].name, "Moss");
    EXPECT_EQ(state.credits, 0);
    EXPECT_EQ(state.stats.served, 0);
    EXPECT_EQ(state.inventory.pantry, (Bag{{"mud_pie", 4}}));
}

TEST_F(KitchenCounterServe, ServeNext_PicksCustomerByWantedDishThenAnyServable)
{
    const struct {
        const char* situation;
        std::optional<std::string_view> wanted;
        Bag pantry;
        const char* served;
    } cases[] = {
        {"no dish given", std::nullopt, Bag{{"fodder", 2}, {"clover_tea", 1}}, "Pip"},
        {"wanted dish servable", "clover_tea", Bag{{"fodder", 2}, {"clover_tea", 1}}, "Moss"},
        {"wanted dish's order not full", "fodder", Bag{{"fodder", 1}, {"clover_tea", 1}}, "Moss"},
        {"first order not full", std::nullopt, Bag{{"fodder", 1}, {"clover_tea", 1}}, "Moss"},
        {"nobody wants it", "popcorn", Bag{{"fodder", 2}, {"popcorn", 3}}, "Pip"},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        state.inventory.pantry = c.pantry;
        state.kitchen.counter.customers = {waitingCustomer("fodder", 2, 20, now, now + hourMs, "Pip"),
                                           waitingCustomer("clover_tea", 1, 12, now, now + hourMs, "Moss")};

        const ActionResult result = serveNext(state, now, c.wanted);

        ASSERT_TRUE(result.ok) << c.situation;
        ASSERT_EQ(state.kitchen.counter.customers.size(), 1U);
        EXPECT_NE(state.kitchen.counter.customers[0].name, c.served) << c.situation;
        EXPECT_NE(result.message->find(c.served), std::string::npos) << c.situation;
    }
}

TEST_F(KitchenCounterServe, ServeNext_NobodyServable_SaysWhy)
{
    GameState empty = kitchenFarm(1);
    empty.inventory.pantry = Bag{{"fodder", 3}};
    EXPECT_EQ(serveNext(empty, now).error, "counter empty — wait for customers");

    GameState hungry = kitchenFarm(1);
    hungry.inventory.pantry = Bag{{"fodder", 1}};
    hungry.kitchen.counter.customers = {waitingCustomer("fodder", 2, 20, now, now + hourMs)};
    EXPECT_EQ(serveNext(hungry, now, "fodder").error, "no matching dish in stock — cook their order");
    EXPECT_EQ(hungry.kitchen.counter.customers.size(), 1U);
}

TEST_F(KitchenCounterServe, ExtremeTimesFromDamagedSave_ServeAndTickStayWithinBounds)
{
    constexpr std::int64_t earliest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t latest = std::numeric_limits<std::int64_t>::max();
    GameState state = kitchenFarm(1);
    state.lastActiveAt = earliest;
    state.inventory.pantry = Bag{{"fodder", 1}};
    state.kitchen.burners = {BurnerJob{"fodder", earliest, latest, false, std::nullopt}, std::nullopt};
    state.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, earliest, latest),
                                       waitingCustomer("clover_tea", 1, 12, latest, earliest, "Moss", "👩")};
    ScriptedRandom random;

    EXPECT_DOUBLE_EQ(customerPatienceFrac(state.kitchen.counter.customers[1], now), 0.0);
    const ActionResult served = serveCustomer(state, 0, now);
    ASSERT_TRUE(served.ok);
    EXPECT_EQ(served.data.intOr("rush", -1), 0);
    EXPECT_EQ(tickKitchen(state, now, random),
              (std::vector<GameLogLine>{{"👩 Moss left hungry — wanted 🍵", "error"},
                                        {"1 left while away — no reputation loss (offline > 4h)", "dim"}}));
    EXPECT_FALSE(isBurnerReady(*state.kitchen.burners[0], now));
}

TEST_F(KitchenCounterServe, GrantKitchenRep_AddsTenWithinBounds)
{
    const struct {
        std::int64_t before;
        std::int64_t after;
    } cases[] = {{0, 10}, {44, 54}, {-25, 0}, {1073741820, 1073741824}, {1073741824, 1073741824},
                 {9000000000, 1073741824}};
    for (const auto& c : cases) {
        GameState state = kitchenFarm(1);
        state.kitchenRep = c.before;
        EXPECT_EQ(grantKitchenRep(state), 10);
        EXPECT_EQ(state.kitchenRep, c.after) << "from " << c.before;
    }
}

} // namespace
} // namespace qm
