// Kitchen commands as the player types them, through the router's verb table.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory.h"
#include "game/kitchen.h"
#include "support/kitchen_commands_fixture.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

constexpr std::int64_t kNow = kKitchenNow;

// Every kitchen case of the direct tests, typed through the router.
INSTANTIATE_TEST_SUITE_P(Run, KitchenCommandsTest, ::testing::Values(CommandRoute::run), routeName);

// A fixture of its own without a route parameter: these tests call the router themselves, so they
// run once and not per route.
class KitchenCommandsRunTest : public KitchenCommandsFixture {};

TEST_F(KitchenCommandsRunTest, TypedCook_IsEchoedThenCooks)
{
    GameState farm = kitchenCommandsFarm(22);
    addStock(farm, "melon", 1);
    addStock(farm, "blueberry", 1);
    addStock(farm, "grape", 1);
    restart(farm);

    // The second argument asks for the echo. The echoed line loses its outer spaces but keeps the
    // inner ones and the capitals, while the command still finds its dish.
    router.run("  Cook   Fruit-Salad ", true);

    EXPECT_EQ(logged(), (Lines{{"$ Cook   Fruit-Salad", "cmd"}, {"🍳 burner 1: cooking 🍨 Fruit salad…", "success"}}));
    EXPECT_EQ(saves, 1);
}

TEST_F(KitchenCommandsRunTest, Aliases_ReachTheKitchenCommands)
{
    // One farm serves every row: grass for the cook rows, a customer and a ready dish for the
    // order rows, and idle burners so that claim finds nothing.
    GameState farm = kitchenCommandsFarm();
    addStock(farm, "grass", 3);
    farm.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, kNow, kNow + 2'400'000)};
    addPantry(farm, "fodder");
    // The first word matches in any case, and a bare Order serves the next customer just as order
    // 1 does.
    const std::vector<std::pair<std::string, Lines>> cases{
        {"recipe fodder", {{"🍳 burner 1: cooking 🥣 Field fodder…", "success"}}},
        {"RECIPE Fodder", {{"🍳 burner 1: cooking 🥣 Field fodder…", "success"}}},
        {"order 1", {{"🧔 Rye got 🥣×1 · +10$ · tip +2$ · rush +2$ · rep +10 · +8xp", "warning"}}},
        {"Order", {{"🧔 Rye got 🥣×1 · +10$ · tip +2$ · rush +2$ · rep +10 · +8xp", "warning"}}},
        {"KITCHEN s", {{"── counter ── serve waiting customers", "system"}}},
        {"Claim", {{"nothing ready to claim", "dim"}}},
    };
    for (const auto& [line, lines] : cases) {
        SCOPED_TRACE(line);
        // A cook row uses up grass and a burner, so without a fresh farm the second one could not
        // report burner 1 again.
        restart(farm);

        router.run(line, false);

        EXPECT_EQ(logged(), lines);
    }
}

TEST_F(KitchenCommandsRunTest, KitchenCookWord_CooksLikeCook)
{
    GameState farm = kitchenCommandsFarm(26);
    addStock(farm, "pumpkin", 1);
    addStock(farm, "onion", 2);
    addStock(farm, "potato", 1);
    restart(farm);

    router.run("kitchen c pumpkin_soup", false);

    EXPECT_EQ(logged(), (Lines{{"🍳 burner 1: cooking 🎃 Pumpkin soup…", "success"}}));
    // The soup takes 200 seconds from the moment of the command, and burner 1 in the log is index
    // 0 here.
    EXPECT_EQ(state().kitchen.burners[0], burnerJob("pumpkin_soup", kNow, kNow + 200'000));
    EXPECT_EQ(ctx.view, "kitchen");
}

} // namespace
} // namespace qm::test
