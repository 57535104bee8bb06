/*
 * Pins down how a game state begins and how a loaded one is repaired. The new-game tests queue
 * draws in a ScriptedRandom, call createDefaultState at kWorldNow and compare the resulting
 * fields; one test uses SystemRandom instead and checks counts that must hold whatever is drawn.
 * The hydrate tests take a quiet farm or a damaged state, break chosen fields, and check both what
 * is repaired and what is kept. A scripted queue has to match the draws the call makes, and
 * drained() shows that none were left over.
 */
#include "game/default_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/farmer.h"
#include "game/soil.h"
#include "support/scripted_random.h"
#include "support/world_fixture.h"

namespace qm {
namespace {

using test::kWorldNow;
using test::ScriptedRandom;

class DefaultState : public test::EnglishTest {
};

// Fills the quest slot in tests about other repairs. quietFarm comes without a quest, so hydrate
// could otherwise roll one and take an integer draw that those tests do not queue.
QuestState waterQuest()
{
    return QuestState{"water", std::nullopt, 6, 12, 20, "Water plants 6×", 0, "water-1"};
}

// Queues the draws of a new game: 24 soils, the 23 shuffle picks, 9 obstacles
// and the first quest's template.
void queueNewGame(ScriptedRandom& random, const std::vector<double>& soils, const std::vector<std::int64_t>& shuffle,
                  const std::vector<double>& obstacleDraws)
{
    // One soil draw per plot in slot order, so soils[i] decides the soil of slots[i].
    for (const double draw : soils) {
        random.queueDouble(draw);
    }
    for (const std::int64_t pick : shuffle) {
        random.queueInt(pick);
    }
    // Obstacle draws are used in the order of the shuffled list: the first value picks the kind
    // for the first plot on that list, which need not be slot 0.
    for (const double draw : obstacleDraws) {
        random.queueDouble(draw);
    }
    random.queueInt(0);
}

TEST_F(DefaultState, NewGame_EveryDefault)
{
    // A draw of 0.0 gives loam, so the three plots changed below stand out. Slot 5 will lie under
    // an obstacle, while slots 0 and 10 sit just outside the obstacle range.
    std::vector<double> soils(24, 0.0);
    soils[0] = 0.99; // rich
    soils[5] = 0.8;  // clay
    soils[10] = 0.6; // sand
    // Every shuffle pick 0 rotates the list: obstacles land on plots 2..10 (numbers).
    const std::vector<std::int64_t> shuffle(23, 0);
    // weed, stone, stump, rubble, then weeds.
    const std::vector<double> obstacleDraws = {0.0, 0.5, 0.8, 0.95, 0.0, 0.0, 0.0, 0.0, 0.0};
    ScriptedRandom random;
    queueNewGame(random, soils, shuffle, obstacleDraws);

    GameState state = createDefaultState(kWorldNow, random);

    EXPECT_EQ(state.credits, 28);
    ASSERT_EQ(state.slots.size(), 24u);
    const std::vector<std::string> expectedObstacles = {"weed", "stone", "stump", "rubble", "weed",
                                                        "weed", "weed", "weed",  "weed"};
    for (std::size_t i = 0; i < 24; ++i) {
        const PlotSlot& plot = state.slots[i];
        EXPECT_EQ(plot.moodId, "fresh") << i;
        EXPECT_EQ(plot.moodAt, kWorldNow) << i;
        EXPECT_FALSE(plot.plantId) << i;
        EXPECT_EQ(plot.waters, 0);
        // With pick 0, swapping positions 23 and 0 puts 0 last and 23 first, swapping 22 and 0
        // then puts 22 first, and so on down to 1. The list ends as 1, 2, …, 23, 0, so its first
        // nine entries are slots 1 to 9.
        if (i >= 1 && i <= 9) {
            EXPECT_EQ(plot.type, SlotType::obstacle) << i;
            // i - 1 turns the slot index into the position on the shuffled list: slot 4 takes the
            // fourth draw, 0.95, and becomes rubble.
            EXPECT_EQ(plot.obstacleId, expectedObstacles[i - 1]) << i;
        } else {
            EXPECT_EQ(plot.type, SlotType::empty) << i;
            EXPECT_FALSE(plot.obstacleId) << i;
        }
    }
    EXPECT_EQ(state.slots[0].soilId, "rich");
    EXPECT_EQ(state.slots[5].soilId, "clay") << "a buried plot keeps its soil";
    EXPECT_EQ(state.slots[10].soilId, "sand");
    EXPECT_EQ(state.slots[11].soilId, "loam");

    // Bags are compared whole, so an unexpected extra item fails here as well as a wrong amount.
    EXPECT_EQ(state.inventory.stock, (Bag{{"grass", 6}, {"clover", 2}, {"carrot", 1}}));
    EXPECT_EQ(state.inventory.items, (Bag{{"watercan", 3}, {"pesticide", 1}}));
    EXPECT_FALSE(state.inventory.items.contains("fertilizer"));
    EXPECT_TRUE(state.inventory.pantry.empty());

    EXPECT_EQ(state.harvested, 0);
    EXPECT_EQ(state.farmXp, 0);
    EXPECT_EQ(state.dug, 0);
    EXPECT_EQ(state.kitchenRep, 0);
    EXPECT_EQ(state.stats, GameStats{});
    EXPECT_EQ(state.lastPestCheck, kWorldNow);
    EXPECT_EQ(state.lastActiveAt, kWorldNow);
    EXPECT_TRUE(state.upgrades.empty());

    // Two empty optionals are two idle burners, the number a level 1 farm has.
    EXPECT_EQ(state.kitchen.burners, (std::vector<std::optional<BurnerJob>>(2)));
    EXPECT_TRUE(state.kitchen.counter.customers.empty());
    EXPECT_EQ(state.kitchen.counter.nextAt, kWorldNow + 40000);
    EXPECT_EQ(state.weather, (WeatherState{"clear", kWorldNow, kWorldNow + 300000, {}}));

    ASSERT_TRUE(state.quest) << "the first quest is rolled at once";
    EXPECT_EQ(state.quest->progress, 0);
    // The id joins the quest type and the creation time, so this check does not depend on which
    // template draw 0 selects.
    EXPECT_EQ(state.quest->id, state.quest->type + "-" + std::to_string(kWorldNow));
    EXPECT_EQ(state.questReadyAt, 0);

    EXPECT_TRUE(random.drained());
    // Fisher–Yates from the top: nextInt(24), nextInt(23), …, nextInt(2), then the quest.
    const auto& bounds = random.intBounds();
    // 23 shuffle bounds and one for the quest. It has to be an ASSERT because the loop below
    // indexes the list; the quest's own bound is counted but not compared.
    ASSERT_EQ(bounds.size(), 24u);
    for (std::size_t k = 0; k < 23; ++k) {
        EXPECT_EQ(bounds[k], static_cast<std::int64_t>(24 - k));
    }
}

TEST_F(DefaultState, NewGame_ObstaclesFollowTheShuffledOrder)
{
    // Pick i at every step (nothing moves) except the first, which swaps plots 24 and 6:
    // the shuffled list starts 0, 1, 2, 3, 4, 23, 6, 7, 8.
    std::vector<std::int64_t> shuffle;
    // Picks are queued as the shuffle asks for them, from position 23 down to 1. Pick 5 at
    // position 23 exchanges entries 5 and 23; pick i at position i exchanges an entry with itself.
    for (std::int64_t i = 23; i >= 1; --i) {
        shuffle.push_back(i == 23 ? 5 : i);
    }
    // Only the sixth obstacle draw is a stone, and it goes to the sixth plot of the list.
    const std::vector<double> obstacleDraws = {0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0, 0.0};
    ScriptedRandom random;
    queueNewGame(random, std::vector<double>(24, 0.0), shuffle, obstacleDraws);

    const GameState state = createDefaultState(kWorldNow, random);
    // The nine plots at the head of the list, sorted. Slot 5 is missing because the first swap
    // moved it to the end.
    const std::set<std::size_t> buried = {0, 1, 2, 3, 4, 6, 7, 8, 23};
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(state.slots[i].type == SlotType::obstacle, buried.count(i) == 1) << i;
    }
    // Entry 5 of the list is slot 23, so the sixth draw, 0.5, lands there. Had the kinds been
    // dealt in slot order, slot 6 would hold the stone, which the next check rules out.
    EXPECT_EQ(state.slots[23].obstacleId, "stone");
    EXPECT_EQ(state.slots[6].obstacleId, "weed");
    EXPECT_TRUE(random.drained());
}

TEST_F(DefaultState, NewGame_AnyDraws_Exactly9ObstaclesAnd15EmptyPlots)
{
    const std::set<std::string> spawnable = {"weed", "stone", "stump", "rubble"};
    // These draws are not scripted and differ from run to run, so the rounds check only facts that
    // may not depend on them.
    for (int round = 0; round < 20; ++round) {
        SystemRandom random;
        const GameState state = createDefaultState(kWorldNow, random);
        int obstacles = 0;
        int empty = 0;
        for (const PlotSlot& plot : state.slots) {
            if (plot.type == SlotType::obstacle) {
                ++obstacles;
                EXPECT_EQ(spawnable.count(plot.obstacleId.value_or("")), 1u) << *plot.obstacleId;
            } else if (plot.type == SlotType::empty) {
                // Empty plots are counted on their own instead of as 24 minus the obstacles, so a
                // plot of some other type would make the totals fail.
                ++empty;
            }
            EXPECT_EQ(plot.moodId, "fresh");
        }
        EXPECT_EQ(obstacles, 9);
        EXPECT_EQ(empty, 15);
        EXPECT_TRUE(state.quest);
    }
}

TEST_F(DefaultState, Hydrate_UnknownSoilAndMoodIds_ReadAsLoamAndFresh)
{
    GameState state = test::quietFarm();
    state.quest = waterQuest();
    state.slots[0].soilId = "glass";
    state.slots[1].moodId = "grumpy";
    // Empty ids must be repaired like unknown ones, and a plot with an obstacle on it is not
    // exempt.
    state.slots[2] = test::obstaclePlot("stone", kWorldNow, "");
    state.slots[2].moodId = "";
    // The control plot: known ids have to come through unchanged, so a repair that reset
    // everything would fail.
    state.slots[3] = PlotSlot::plant("clay", "tired", kWorldNow, "carrot", kWorldNow);
    ScriptedRandom random;

    GameState& same = hydrate(state, kWorldNow, random);
    // hydrate works in place and returns its argument, so a caller may go on with either one.
    EXPECT_EQ(&same, &state);
    EXPECT_EQ(state.slots[0].soilId, "loam");
    EXPECT_EQ(state.slots[1].moodId, "fresh");
    EXPECT_EQ(state.slots[2].soilId, "loam");
    EXPECT_EQ(state.slots[2].moodId, "fresh");
    EXPECT_EQ(state.slots[3].soilId, "clay");
    EXPECT_EQ(state.slots[3].moodId, "tired");
}

// A crop this build does not know (a newer game's, or a damaged save's) stays
// on its plot: the garden shows it as unknown and the next save keeps it.
TEST_F(DefaultState, Hydrate_PlantOfUnknownCrop_KeptAsItWas)
{
    GameState state = test::quietFarm();
    state.quest = waterQuest();
    // The values are chosen to be unusual, such as a time of kWorldNow - 7, so that the comparison
    // of the whole slot notices a field that was reset or stamped with the current time.
    const PlotSlot unknown = PlotSlot::plant("clay", "tired", kWorldNow - 7, "moonfruit", kWorldNow, 2, true, true);
    state.slots[4] = unknown;
    ScriptedRandom random;

    hydrate(state, kWorldNow, random);
    EXPECT_EQ(state.slots[4], unknown);
}

TEST_F(DefaultState, Hydrate_UnknownWeather_BecomesClearKeepingScheduleAndForecast)
{
    GameState state = test::quietFarm();
    state.quest = waterQuest();
    // Only the id is unknown. The odd times 111 and 222 would not survive if the weather were
    // rolled afresh instead of having its id replaced.
    state.weather = WeatherState{"hail", 111, 222, {"rain", "storm"}};
    ScriptedRandom random;
    hydrate(state, kWorldNow, random);
    EXPECT_EQ(state.weather, (WeatherState{"clear", 111, 222, {"rain", "storm"}}));
}

TEST_F(DefaultState, Hydrate_MissingFarmXp_DerivedBeforeBurnersAreCounted)
{
    GameState state = test::quietFarm();
    state.quest = waterQuest();
    // farmXp is optional, and resetting it makes it absent, which is not the same as zero. It is
    // rebuilt from the harvest count at 2 xp each: 5000 × 2 = 10000.
    state.farmXp.reset();
    state.harvested = 5000; // 10000 xp: level 15, three burners
    ScriptedRandom random;
    hydrate(state, kWorldNow, random);
    EXPECT_EQ(state.farmXp, 10000);
    // The burner count follows from the level, so the xp has to be filled in first; a level 1 farm
    // would get two.
    EXPECT_EQ(state.kitchen.burners.size(), 3u);
}

TEST_F(DefaultState, Hydrate_KitchenRepaired_BurnersFitLevelAndCounterScheduled)
{
    GameState state = test::quietFarm();
    state.quest = waterQuest();
    state.kitchen.burners.clear();
    // A counter time of 0 is taken as not scheduled and gets the same delay of 40000 as in a new
    // game.
    state.kitchen.counter.nextAt = 0;
    ScriptedRandom random;
    hydrate(state, kWorldNow, random);
    EXPECT_EQ(state.kitchen.burners.size(), 2u);
    EXPECT_EQ(state.kitchen.counter.nextAt, kWorldNow + 40000);

    // Too many burners for level 1: only the idle ones at the end go.
    const BurnerJob job{"fodder", kWorldNow, kWorldNow + 45000, false, std::nullopt};
    // Trimming from the end stops at a burner with a job, so five become four and not two. The
    // idle burners before it stay, which keeps the job at index 3.
    state.kitchen.burners = {std::nullopt, std::nullopt, std::nullopt, job, std::nullopt};
    hydrate(state, kWorldNow, random);
    EXPECT_EQ(state.kitchen.burners,
              (std::vector<std::optional<BurnerJob>>{std::nullopt, std::nullopt, std::nullopt, job}));
}

TEST_F(DefaultState, Hydrate_LegacyCalendarItem_BecomesTheUpgrade)
{
    GameState state = test::quietFarm();
    state.quest = waterQuest();
    // Two calendar items still give tier 1: having the item counts, not how many. The water
    // charges beside it must not be touched.
    state.inventory.items = Bag{{"watercan", 2}, {"weathercal", 2}};
    ScriptedRandom random;
    hydrate(state, kWorldNow, random);
    EXPECT_EQ(state.inventory.items, (Bag{{"watercan", 2}}));
    EXPECT_EQ(state.upgrades.get("weathercal"), 1);
}

TEST_F(DefaultState, Hydrate_FieldSizes_AgreeWithTheExtraRow)
{
    {
        GameState state = test::quietFarm();
        state.quest = waterQuest();
        // The upgrade is owned but the field still has 24 plots, so hydrate has to add the missing
        // row of 8.
        state.upgrades.set("fieldrow", 1);
        ScriptedRandom random;
        // Eight new plots at two draws each make 16.
        for (int i = 0; i < 16; ++i) {
            random.queueDouble(0.0); // weed, then loam, for each new plot
        }
        hydrate(state, kWorldNow, random);
        ASSERT_EQ(state.slots.size(), 32u);
        for (std::size_t i = 24; i < 32; ++i) {
            EXPECT_EQ(state.slots[i].type, SlotType::obstacle) << i;
            EXPECT_EQ(state.slots[i].obstacleId, "weed") << i;
            EXPECT_EQ(state.slots[i].moodAt, kWorldNow) << i;
        }
        EXPECT_TRUE(random.drained());
    }
    {
        // Here the size speaks for the upgrade: 40 plots are cut to 32, and the row is recorded as
        // owned.
        GameState state = test::quietFarm(kWorldNow, 40);
        state.quest = waterQuest();
        ScriptedRandom random;
        hydrate(state, kWorldNow, random);
        EXPECT_EQ(state.slots.size(), 32u);
        EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
    }
    {
        // 32 plots is already the full size, so the plots stay and the upgrade alone is added.
        GameState state = test::quietFarm(kWorldNow, 32);
        state.quest = waterQuest();
        ScriptedRandom random;
        hydrate(state, kWorldNow, random);
        EXPECT_EQ(state.slots.size(), 32u);
        EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
    }
    {
        // A short field without the row is left as it is, and nothing breaks on it.
        GameState state = test::quietFarm(kWorldNow, 0);
        state.quest = waterQuest();
        ScriptedRandom random;
        hydrate(state, kWorldNow, random);
        EXPECT_TRUE(state.slots.empty());
        EXPECT_FALSE(state.upgrades.contains("fieldrow"));
    }
}

TEST_F(DefaultState, Hydrate_Quest_RolledOnlyOnceTheCooldownIsOver)
{
    GameState waiting = test::quietFarm();
    // One unit before the ready time nothing may be rolled, so the random source is left empty.
    waiting.questReadyAt = kWorldNow + 1;
    ScriptedRandom none;
    hydrate(waiting, kWorldNow, none);
    EXPECT_FALSE(waiting.quest);

    GameState ready = test::quietFarm();
    // The limit is inclusive: a ready time equal to now counts as over.
    ready.questReadyAt = kWorldNow;
    // The first list holds doubles and the second integers, so this queues the single draw for the
    // quest template.
    ScriptedRandom random{{}, {0}};
    hydrate(ready, kWorldNow, random);
    ASSERT_TRUE(ready.quest);
    EXPECT_EQ(ready.questReadyAt, 0);
    EXPECT_TRUE(random.drained());
}

TEST_F(DefaultState, Hydrate_DigQuestTheFieldCannotFinish_Replaced)
{
    GameState state = test::quietFarm(); // not one obstacle on the field
    // A goal of 3 with progress 1 leaves two obstacles to clear. Progress already made does not
    // save the quest when the field has none.
    state.quest = QuestState{"dig", std::nullopt, 3, 16, 10, "Clear obstacles: 3", 1, "dig-1"};
    ScriptedRandom random{{}, {0}};
    hydrate(state, kWorldNow, random);
    ASSERT_TRUE(state.quest);
    EXPECT_NE(state.quest->type, "dig");
    EXPECT_TRUE(random.drained());
}

TEST_F(DefaultState, Hydrate_BadlyDamagedState_RepairedWithoutCrashing)
{
    GameState state;
    // Mixes negative times and counts, unknown ids and empty ids. Values without an expectation
    // below are there because hydrate has to get past them.
    state.slots = {PlotSlot::plant("glass", "grumpy", -5, "moonfruit", -10, -3, true, true, -1, true),
                   PlotSlot{SlotType::obstacle, "", "", 0}, PlotSlot{SlotType::empty, "rich", "blessed", 0}};
    state.farmXp = -40;
    state.credits = -7;
    state.inventory.items = Bag{{"weathercal", 9}, {"dynamite", -2}};
    state.upgrades = Bag{{"fieldrow", -1}, {"hive", 99}, {"weathercal", 40}};
    // All nine burners are idle, so with no job in the way the list shrinks right down to two.
    state.kitchen.burners = std::vector<std::optional<BurnerJob>>(9);
    state.kitchen.counter.customers = {Customer{"c-1", "🧔", "Rye", "stardust", 0, -4, 0, 0}};
    state.weather = WeatherState{"", 0, 0, {"hail", "rain"}};
    ScriptedRandom random{{}, {0}};

    hydrate(state, kWorldNow, random);
    // A stored fieldrow of -1 does not count as owning the row, so the three plots are not filled
    // up to 32.
    EXPECT_EQ(state.slots.size(), 3u);
    EXPECT_EQ(state.slots[0].soilId, "loam");
    EXPECT_EQ(state.slots[1].moodId, "fresh");
    EXPECT_EQ(state.weather.id, "clear");
    EXPECT_EQ(state.kitchen.burners.size(), 2u);
    EXPECT_FALSE(state.inventory.items.contains("weathercal"));
    // A leftover calendar item meets a stored tier of 40. The item is removed and the tier is held
    // to 3.
    EXPECT_EQ(state.upgrades.get("weathercal"), 3);
    EXPECT_TRUE(state.quest);
}

} // namespace
} // namespace qm
