/*
 * Checks when a farm has no way left to earn money, and the grass seed it is then given. One table
 * of farms drives two tests: cannotEarnAgain has to give the listed verdict, and tickNeighbourGift
 * has to act on exactly the farms that are stuck. The remaining tests follow the gift over several
 * ticks, through the tick of the whole world, and in Polish. Every farm starts from brokeFarm, so
 * a case states just what sets it apart.
 */
#include "game/neighbour_gift.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/inventory.h"
#include "game/systems.h"
#include "support/scripted_random.h"
#include "support/world_fixture.h"

namespace qm {
namespace {

using test::kWorldNow;

class NeighbourGift : public test::EnglishTest {
};

// A farm with 2$ and nothing else: no stock, no tools, nothing planted, no
// dish, and the next quest far off.
GameState brokeFarm()
{
    GameState state = test::quietFarm();
    state.credits = 2;
    // A day in milliseconds, far beyond the single second the world tick test moves on, so no
    // quest news joins the lines it counts.
    state.questReadyAt = kWorldNow + 86'400'000;
    return state;
}

struct FarmCase {
    const char* what;
    // Applied to a fresh broke farm, so cases do not build on one another.
    std::function<void(GameState&)> change;
    // Read twice: as the expected answer of cannotEarnAgain, and as whether a gift has to arrive.
    bool stuck;
};

const std::vector<FarmCase>& farmCases()
{
    // The money limit is the price of a grass seed, 3$: with 2$ the farm is stuck, with 3$ it is
    // not. Below that, a known crop, tool or dish is enough to go on, while ids the game does not
    // know count for nothing.
    static const std::vector<FarmCase> cases{
        {"2$ and nothing else", [](GameState&) {}, true},
        {"0$ and nothing else", [](GameState& s) { s.credits = 0; }, true},
        {"exactly the price of a grass seed", [](GameState& s) { s.credits = 3; }, false},
        {"a crop in stock", [](GameState& s) { addStock(s, "carrot", 1); }, false},
        {"only an unknown crop in stock", [](GameState& s) { addStock(s, "moonfruit", 4); }, true},
        {"a crop growing", [](GameState& s) { s.slots[3] = test::growingPlot("clover", kWorldNow - 1000); }, false},
        {"a crop ripe and full of pests",
         [](GameState& s) {
             s.slots[3] = test::growingPlot("grass", kWorldNow - 10'000'000);
             // Pests do not make a ripe crop worthless: the farm still has something to harvest.
             s.slots[3].pest = true;
         },
         false},
        {"only an unknown crop planted",
         [](GameState& s) { s.slots[3] = test::growingPlot("moonfruit", kWorldNow - 1000); }, true},
        {"a tool to scrap", [](GameState& s) { addItem(s, "pesticide"); }, false},
        {"a beehive to scrap", [](GameState& s) { addItem(s, "beehive"); }, false},
        {"only an unknown tool", [](GameState& s) { addItem(s, "anvil"); }, true},
        {"a hive placed in the field", [](GameState& s) { s.slots[2] = test::obstaclePlot("beehive", kWorldNow); },
         true},
        {"a dish in the pantry", [](GameState& s) { bagAdd(s.inventory.pantry, "fodder", 1); }, false},
        {"only an unknown dish in the pantry", [](GameState& s) { bagAdd(s.inventory.pantry, "gruel", 1); }, true},
        {"a dish cooking",
         [](GameState& s) { s.kitchen.burners[0] = BurnerJob{"fodder", kWorldNow - 1000, kWorldNow + 60000}; }, false},
        {"a dish done well",
         [](GameState& s) {
             // This job and the burned one below differ in the last flag alone, so that flag
             // decides whether the dish can still bring money.
             s.kitchen.burners[1] = BurnerJob{"fodder", kWorldNow - 90000, kWorldNow - 1000, true, true};
         },
         false},
        {"only a burned dish on a burner",
         [](GameState& s) {
             s.kitchen.burners[1] = BurnerJob{"fodder", kWorldNow - 90000, kWorldNow - 1000, true, false};
         },
         true},
        {"customers waiting but no dish",
         [](GameState& s) {
             // Demand alone is no income: a waiting customer does not help a farm with nothing to
             // serve.
             s.kitchen.counter.customers.push_back(
                 Customer{"c1", "🙂", "Ada", "fodder", 1, 12, kWorldNow - 1000, kWorldNow + 600000});
         },
         true},
        {"a field of obstacles and 9$, short of a dig but not of a seed",
         [](GameState& s) {
             s.credits = 9;
             // Every plot is blocked, and still the farm is not stuck: 9$ covers a seed, and a
             // free plot is not asked for.
             for (PlotSlot& plot : s.slots) plot = test::obstaclePlot("weed", kWorldNow);
         },
         false},
    };
    return cases;
}

TEST_F(NeighbourGift, CannotEarnAgain_OnlyWhenNoMoveBringsMoney)
{
    for (const FarmCase& c : farmCases()) {
        GameState state = brokeFarm();
        c.change(state);
        EXPECT_EQ(cannotEarnAgain(state), c.stuck) << c.what;
    }
}

TEST_F(NeighbourGift, Tick_StuckFarmGetsOneGrassSeed_OthersNothing)
{
    for (const FarmCase& c : farmCases()) {
        GameState state = brokeFarm();
        c.change(state);
        // Taken after the change, so that a farm which gets nothing can be compared whole, and the
        // credits of a stuck one can be checked.
        const GameState before = state;
        const std::vector<GameLogLine> lines = tickNeighbourGift(state);
        if (!c.stuck) {
            EXPECT_TRUE(lines.empty()) << c.what;
            EXPECT_EQ(state, before) << c.what;
            continue;
        }
        // Fatal, because the lines below read the first element.
        ASSERT_EQ(lines.size(), 1U) << c.what;
        EXPECT_EQ(lines[0].text, "🤝 a neighbour leaves you a 🌱 Grass seed — plant it, harvest, sell") << c.what;
        EXPECT_EQ(lines[0].style, "success");
        EXPECT_EQ(stockCount(state, "grass"), 1) << c.what;
        // The help is a seed and not money; the purse must stay as it was.
        EXPECT_EQ(state.credits, before.credits) << c.what;
    }
}

TEST_F(NeighbourGift, Tick_OnePerSpell_TheSeedEndsIt_SellingItStartsAnother)
{
    GameState state = brokeFarm();
    ASSERT_EQ(tickNeighbourGift(state).size(), 1U);
    // The seed now in stock counts as a way to earn, so the next tick finds the farm no longer
    // stuck. No separate mark of a gift already given is needed for this result.
    EXPECT_TRUE(tickNeighbourGift(state).empty());
    EXPECT_EQ(stockCount(state, "grass"), 1);

    // Sold for 1$, the seed leaves 3$: enough for a new one, so no second gift.
    ASSERT_TRUE(takeStock(state, "grass", 1));
    // The sale is played by hand, stock out and 1$ in, which brings the purse from 2$ to the 3$
    // limit.
    state.credits += 1;
    EXPECT_FALSE(cannotEarnAgain(state));
    EXPECT_TRUE(tickNeighbourGift(state).empty());
}

TEST_F(NeighbourGift, WorldTick_GivesTheSeedToAStuckFarmOnly)
{
    GameState stuck = brokeFarm();
    test::ScriptedRandom random;
    const std::vector<GameLogLine> lines = tickWorldSystems(stuck, kWorldNow + 1000, random);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, "🤝 a neighbour leaves you a 🌱 Grass seed — plant it, harvest, sell");
    EXPECT_EQ(stockCount(stuck, "grass"), 1);

    GameState earning = brokeFarm();
    addItem(earning, "watercan");
    // A watering can is worth scrap money, so this farm is not stuck. The empty list also shows
    // that no other part of the world tick has anything to say here.
    EXPECT_TRUE(tickWorldSystems(earning, kWorldNow + 1000, random).empty());
    EXPECT_EQ(stockCount(earning, "grass"), 0);
}

TEST_F(NeighbourGift, Polish_TheLineNamesTheSeedInPolish)
{
    // The tick takes no language argument, so the language has to be set before the line is built.
    L10n::setLang(AppLang::pl);
    GameState state = brokeFarm();
    const std::vector<GameLogLine> lines = tickNeighbourGift(state);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, "🤝 sąsiad zostawia ci coś do posadzenia: 🌱 Trawa ×1 — posadź, zbierz, sprzedaj");
}

} // namespace
} // namespace qm
