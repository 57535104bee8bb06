/*
 * Checks that numbers kept in a save stop at plus or minus kLargestSaveNumber instead of
 * overflowing or passing it. The first test feeds addWithinSave pairs of numbers around that edge
 * and around the edges of a 64-bit integer. The second goes through the game itself: it puts a
 * counter at or just below its top, loads that state as a save, plays one action and expects the
 * counter at the top. It then saves and loads again, and the two states must be equal.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/default_state.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/kitchen_counter.h"
#include "game/market.h"
#include "model/save_range.h"
#include "state/game_state_json.h"
#include "state/game_state_reader.h"
#include "support/kitchen_fixture.h"
#include "support/scripted_random.h"
#include "support/seeded_random.h"

namespace qm {
namespace {

constexpr std::int64_t kMax = kLargestSaveNumber;
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(SaveRange, AddWithinSave_StopsAtTheEdgesOfWhatASaveHolds)
{
    // The last row shows the order of the steps. Its plain sum is -1, and pulling both numbers
    // into range first would give 0; the expected -kMax comes from pulling `value` to kMax, adding
    // the whole amount, and then stopping at the lower edge.
    const struct {
        std::int64_t value;
        std::int64_t amount;
        std::int64_t sum;
    } cases[] = {
        {0, 1, 1},
        {5, -3, 2},
        {kMax - 1, 1, kMax},
        {kMax - 1, 5, kMax},
        {kMax, 1, kMax},
        {-kMax, -1, -kMax},
        {kMax, -kMax, 0},
        // A hand-edited save may hold anything; nothing overflows.
        {kInt64Max, 1, kMax},
        {kInt64Min, kInt64Min, -kMax},
        {0, kInt64Max, kMax},
        {kInt64Max, kInt64Min, -kMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addWithinSave(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    }
}

// A farm whose counter sits at the top of the save range grows it once more:
// the counter stays at the top, and the farm reads back from its save exactly
// as it was played.
TEST(SaveRange, CountersAtTheTop_StayThere_AndTheFarmReadsBackAsPlayed)
{
    const std::int64_t now = test::kKitchenNow;
    // A case puts the counter near its top in `atTheTop`, pushes it in `play` and reads it through
    // `counter`. Some start just below, so that a partial step is covered too: a bag with kMax - 1
    // carrots is given 3 and must hold kMax. The reputation case has room for 5 points, yet the
    // grant still has to report kitchenRepPerServe.
    const struct {
        const char* what;
        std::function<void(GameState&)> atTheTop;
        std::function<void(GameState&)> play;
        // The sale case returns credits and sold crops added together. As 2 * kMax is expected,
        // one of them stopping short shows up unless the other went over.
        std::function<std::int64_t(const GameState&)> counter;
        std::int64_t top;
    } cases[] = {
        {"a dish burns",
         [](GameState& state) { state.stats.burned = kMax; },
         [now](GameState& state) {
             // With the scripted 99 the outcome must be `false`, a burnt dish, which adds to a
             // counter already at kMax.
             test::ScriptedRandom burns({}, {99});
             BurnerJob job = test::burnerJob("fodder", now - 60'000, now - 1);
             EXPECT_EQ(resolveBurnerOutcome(state, job, now, burns), std::optional<bool>{false});
         },
         [](const GameState& state) { return state.stats.burned; }, kMax},
        {"a sale pays",
         [](GameState& state) {
             // Two short of the top, so the sale of five carrots has to fill the gap and drop the
             // rest.
             state.credits = kMax - 2;
             state.stats.sold = kMax;
             state.inventory.stock = Bag{{"carrot", 5}};
         },
         [](GameState& state) { EXPECT_TRUE(sellCrops(state, "carrot", "all").ok); },
         [](const GameState& state) { return state.credits + state.stats.sold; }, 2 * kMax},
        {"experience is granted",
         [](GameState& state) { state.farmXp = kMax; },
         [](GameState& state) { static_cast<void>(grantFarmXp(state, 50)); },
         [](const GameState& state) { return *state.farmXp; }, kMax},
        {"a harvest goes into a full bag",
         [](GameState& state) { state.inventory.stock = Bag{{"carrot", kMax - 1}}; },
         [](GameState& state) { addStock(state, "carrot", 3); },
         [](const GameState& state) { return bagCount(state.inventory.stock, "carrot"); }, kMax},
        {"a customer is served at the best reputation",
         [](GameState& state) { state.kitchenRep = kitchenRepMax - 5; },
         [](GameState& state) { EXPECT_EQ(grantKitchenRep(state), kitchenRepPerServe); },
         [](const GameState& state) { return state.kitchenRep; }, kitchenRepMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::SeededRandom random;
        GameState edited = createDefaultState(now, random);
        // Set before the case's own edits, so that those have the last word.
        test::setKitchenLevel(edited, 10);
        c.atTheTop(edited);
        // As the game would load it from the edited save.
        std::optional<GameState> state = parseState(serializeGameState(edited), now, random);
        ASSERT_TRUE(state.has_value());

        c.play(*state);

        EXPECT_EQ(c.counter(*state), c.top);
        // The played state itself came out of parseState, with the same `now`. Whatever loading
        // changes has therefore been changed already, and a difference here comes from what `play`
        // left behind.
        const std::optional<GameState> reread = parseState(serializeGameState(*state), now, random);
        ASSERT_TRUE(reread.has_value());
        EXPECT_TRUE(*reread == *state);
    }
}

} // namespace
} // namespace qm
