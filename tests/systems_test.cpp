/*
 * Checks the pest roll and the world tick on hand-built farms, at fixed times and with scripted
 * random numbers. A test lays out a state, calls maybeSpawnPests or tickWorldSystems with a chosen
 * time, then compares the returned log lines and the changed state. The script holds real draws
 * and whole numbers in two lists, used in order, so a draw taken by the wrong step or plot shifts
 * the results after it; drained() confirms that no scripted number is left over. Log lines count
 * plots from one and the code from zero, so slots[9] is reported as @10.
 */
#include "game/systems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "l10n/catalog.h"
#include "support/scripted_random.h"
#include "support/world_fixture.h"

namespace qm {
namespace {

using test::kWorldNow;
using test::ScriptedRandom;
using Lines = std::vector<GameLogLine>;

class WorldSystems : public test::EnglishTest {
};

// The fixture's quiet farm with a new game's money: it can still earn, so
// no neighbour comes by with a seed.
GameState earningFarm(std::int64_t now = kWorldNow, std::size_t plots = 24)
{
    GameState state = test::quietFarm(now, plots);
    state.credits = 28;
    return state;
}

// With a quest already active the tick has none to offer, so tests that use this one need no whole
// number in their script.
QuestState waterQuest()
{
    return QuestState{"water", std::nullopt, 6, 12, 20, "Water plants 6×", 0, "water-1"};
}

// Every plot an obstacle, so only the plots a test lays out take part.
GameState junkFarm(std::int64_t now)
{
    GameState state = earningFarm(now);
    // This overwrites the whole field, so a test has to place its own plots after the call.
    for (auto& plot : state.slots) {
        plot = test::obstaclePlot("stone", now);
    }
    return state;
}

TEST_F(WorldSystems, SpawnPests_CheckedUnder50sAgo_NoDrawsNoChange)
{
    GameState state = earningFarm();
    state.slots[0] = test::growingPlot("carrot", kWorldNow - 1000);
    // One millisecond short of the 50 seconds between checks; the next test sits exactly on 50000,
    // where the check runs.
    state.lastPestCheck = kWorldNow - 49999;
    ScriptedRandom random;
    EXPECT_TRUE(maybeSpawnPests(state, kWorldNow, random).empty());
    // A check that comes too early must leave the old time in place. Moving it forward would push
    // the next roll back on each call.
    EXPECT_EQ(state.lastPestCheck, kWorldNow - 49999);
    EXPECT_FALSE(state.slots[0].pest);
}

TEST_F(WorldSystems, SpawnPests_OneDrawPerGrowingPestFreePlantInPlotOrder)
{
    GameState state = earningFarm();
    state.slots[0] = test::growingPlot("carrot", kWorldNow - 1000);
    state.slots[1] = test::growingPlot("carrot", kWorldNow - 1000);
    state.slots[1].pest = true;                                           // already infested
    state.slots[2] = test::growingPlot("carrot", kWorldNow - 10'000'000); // ready
    state.slots[4] = test::obstaclePlot("weed", kWorldNow);
    state.slots[5] = test::growingPlot("moonfruit", kWorldNow - 1000);    // a crop we do not know
    state.slots[6] = test::growingPlot("grass", kWorldNow - 1000);
    // A growing plant without a planting time still takes a draw, so it uses up the second number
    // of the script.
    state.slots[6].plantedAt.reset();                                     // counts as just planted
    state.slots[9] = test::growingPlot("onion", kWorldNow - 1000);
    state.lastPestCheck = kWorldNow - 50000;
    // Loam in clear weather: chance 0.04. Plots 1, 7 and 10 (numbers) catch pests.
    ScriptedRandom random{{0.0399, 0.04, 0.01}, {}};

    // The three draws go to indexes 0, 6 and 9. The draw has to be below the chance to infest:
    // 0.0399 and 0.01 do, while 0.04 equals the chance and misses, so index 6 stays free of pests.
    const Lines lines = maybeSpawnPests(state, kWorldNow, random);
    EXPECT_EQ(lines, (Lines{{"🐛 pests on 🥕 @1 — spray, shoo, or lose time", "warning"},
                            {"🐛 pests on 🧅 @10 — spray, shoo, or lose time", "warning"}}));
    EXPECT_TRUE(state.slots[0].pest);
    EXPECT_FALSE(state.slots[2].pest);
    EXPECT_FALSE(state.slots[5].pest);
    EXPECT_FALSE(state.slots[6].pest);
    EXPECT_TRUE(state.slots[9].pest);
    EXPECT_EQ(state.lastPestCheck, kWorldNow);
    EXPECT_TRUE(random.drained());
}

TEST_F(WorldSystems, SpawnPests_ChanceFollowsSoilWeatherAndHive)
{
    // A case is one carrot at index 10 and one draw. The first ten cases come in pairs whose draws
    // lie just below and at or just above the expected chance, which pins the chance down without
    // reading it from the code.
    struct PestCase {
        std::string label;
        std::string soil;
        std::string weather;
        // A tier 1 hive cuts the loam chance to 0.55 of itself, 0.04 to 0.022, and tier 4 to 0.4,
        // 0.016.
        std::int64_t hiveTier; // stored under "hive"; 0 = not bought
        // With eight plots to a row, index 10 is the third plot of the second row. Index 9 is
        // beside it, 1 touches it diagonally and 12 is two plots along, out of the hive's reach.
        int hivePlot;          // plot holding a hive, -1 = none
        double draw;
        bool infested;
    };
    // In the last three cases the hive must not count, so 0.0399 still infests; it would miss
    // against the 0.022 of a working tier 1 hive.
    const std::vector<PestCase> cases = {
        {"loam, clear: 0.04", "loam", "clear", 0, -1, 0.0399, true},
        {"loam, clear: 0.04", "loam", "clear", 0, -1, 0.04, false},
        {"sand, storm: 0.1485", "sand", "storm", 0, -1, 0.1484, true},
        {"sand, storm: 0.1485", "sand", "storm", 0, -1, 0.1486, false},
        {"clay, sunny: 0.02125", "clay", "sunny", 0, -1, 0.0212, true},
        {"clay, sunny: 0.02125", "clay", "sunny", 0, -1, 0.0213, false},
        {"hive tier 1 beside: 0.022", "loam", "clear", 1, 9, 0.0219, true},
        {"hive tier 1 beside: 0.022", "loam", "clear", 1, 9, 0.0221, false},
        {"hive tier 4 diagonal: 0.016", "loam", "clear", 4, 1, 0.0159, true},
        {"hive tier 4 diagonal: 0.016", "loam", "clear", 4, 1, 0.0161, false},
        {"hive without the upgrade", "loam", "clear", 0, 9, 0.0399, true},
        {"hive tier stored beyond the table", "loam", "clear", 7, 9, 0.0399, true},
        {"hive two plots away", "loam", "clear", 1, 12, 0.0399, true},
    };
    for (const auto& c : cases) {
        GameState state = earningFarm();
        state.weather.id = c.weather;
        state.slots[10] = test::growingPlot("carrot", kWorldNow - 1000, c.soil);
        // The -1 has to be caught before the cast, which would turn it into a huge index.
        if (c.hivePlot >= 0) {
            state.slots[static_cast<std::size_t>(c.hivePlot)] = test::obstaclePlot("beehive", kWorldNow);
        }
        if (c.hiveTier > 0) {
            state.upgrades.set("hive", c.hiveTier);
        }
        // A last check at time 0 is long overdue, so the roll takes place in each case.
        state.lastPestCheck = 0;
        ScriptedRandom random{{c.draw}, {}};
        const Lines lines = maybeSpawnPests(state, kWorldNow, random);
        EXPECT_EQ(state.slots[10].pest, c.infested) << c.label << " draw " << c.draw;
        EXPECT_EQ(lines.size(), c.infested ? 1u : 0u) << c.label;
        EXPECT_TRUE(random.drained()) << c.label;
    }
}

TEST_F(WorldSystems, Tick_EveryStepInOrder_LinesAndDrawsFollowTheWorldOrder)
{
    const std::int64_t t = kWorldNow + 400000; // weather and pests both due
    GameState state = junkFarm(kWorldNow);
    // The one empty plot with fresh soil when the rain comes, so the blessing draw of 0.01 falls
    // to it.
    state.slots[0] = PlotSlot{SlotType::empty, "loam", "fresh", kWorldNow};
    // A hand shoo that has just run out: pests gone before the pest roll, so it
    // is rolled for again.
    state.slots[1] = test::growingPlot("carrot", t - 10000);
    state.slots[1].pest = true;
    state.slots[1].shooUntil = t - 1;
    state.slots[2] = test::growingPlot("carrot", t - 10000);
    // Tired when the rain comes (so not blessed), rested by the soil step.
    state.slots[3] = PlotSlot{SlotType::empty, "loam", "tired", t - 150000};
    // The dish was done one millisecond before the tick, so this tick has to report it.
    state.kitchen.burners[0] = BurnerJob{"fodder", t - 45001, t - 1, false, std::nullopt};

    // Real draws: weather 0.7 → rain; blessing of plot 1; pests of plots 2 and 3
    // (rain on loam: 0.03). Whole numbers: the dish's fate, the quest template.
    ScriptedRandom random{{0.7, 0.01, 0.5, 0.02}, {10, 0}};
    const Lines lines = tickWorldSystems(state, t, random);

    // The assertion ends the test before the next line would dereference an empty optional. The
    // size check below guards the indexing of lines in the same way.
    ASSERT_TRUE(state.quest);
    const QuestState& quest = *state.quest;
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], (GameLogLine{"🌧️ weather → Rain: rain wakes the garden", "system"}));
    EXPECT_EQ(lines[1], (GameLogLine{"✨ soil blessed @1 — plant for a jackpot cycle", "warning"}));
    EXPECT_EQ(lines[2], (GameLogLine{"✋ 🐛 gone @2 · harvest −1 (min 1)", "success"}));
    EXPECT_EQ(lines[3], (GameLogLine{"🐛 pests on 🥕 @3 — spray, shoo, or lose time", "warning"}));
    EXPECT_EQ(lines[4], (GameLogLine{"soil @4 recovered → 🟢 " + moodName("fresh"), "dim"}));
    EXPECT_EQ(lines[5].style, "warning");
    // rfind with position 0 matches at the start of the text alone, so this is a prefix test; the
    // rest of the line is left open.
    EXPECT_EQ(lines[5].text.rfind("🍳 burner 1 ready: 🥣 ", 0), 0u) << lines[5].text;
    EXPECT_EQ(lines[6], (GameLogLine{"new quest: " + quest.label + " (reward " + std::to_string(quest.reward) +
                                         "$ · " + std::to_string(quest.xpReward) + "xp)",
                                     "system"}));
    EXPECT_TRUE(random.drained());
    ASSERT_EQ(random.intBounds().size(), 2u);
    EXPECT_EQ(random.intBounds()[0], 100);

    EXPECT_EQ(state.weather.since, t);
    // The next change is counted from the tick itself, not from the time when the last one fell
    // due.
    EXPECT_EQ(state.weather.nextAt, t + 300000);
    EXPECT_EQ(state.lastPestCheck, t);
    EXPECT_EQ(state.lastActiveAt, t);
    EXPECT_EQ(state.slots[0].moodId, "blessed");
    // The shoo step cleared the old pests, and the new roll of 0.5 missed the 0.03 chance. The
    // yield penalty of the shoo outlasts both.
    EXPECT_FALSE(state.slots[1].pest);
    EXPECT_TRUE(state.slots[1].shooYieldPenalty);
    EXPECT_TRUE(state.slots[2].pest);
    EXPECT_EQ(state.slots[3].moodId, "fresh");

    // The same second again: nothing is due, nothing is drawn, nothing to say.
    ScriptedRandom quiet;
    EXPECT_TRUE(tickWorldSystems(state, t + 500, quiet).empty());
    EXPECT_EQ(state.lastPestCheck, t);
    // The time of last activity moves on with a tick even when nothing else is due.
    EXPECT_EQ(state.lastActiveAt, t + 500);
}

TEST_F(WorldSystems, Tick_AfterAnHourAway_OneWeatherChangeOnePestCheckOneSoilStep)
{
    GameState state = earningFarm();
    state.quest = waterQuest();
    state.slots[5] = PlotSlot{SlotType::empty, "loam", "exhausted", kWorldNow};
    // An hour holds twelve weather spans of 300000 ms and 72 pest checks of 50000 ms, yet one tick
    // makes up for them with a single change and a single check.
    const std::int64_t later = kWorldNow + 3'600'000;
    ScriptedRandom random{{0.95}, {}}; // storm: no blessing to roll

    const Lines lines = tickWorldSystems(state, later, random);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text.rfind("⛈️ weather → ", 0), 0u) << lines[0].text;
    EXPECT_EQ(lines[1], (GameLogLine{"soil @6 recovered → 🟡 " + moodName("tired"), "dim"}));
    EXPECT_EQ(state.weather.id, "storm");
    EXPECT_EQ(state.weather.nextAt, later + 300000);
    EXPECT_EQ(state.lastPestCheck, later);
    // Soil recovers by one step per tick, however long the absence: exhausted becomes tired and
    // does not go straight on to fresh.
    EXPECT_EQ(state.slots[5].moodId, "tired");
    EXPECT_TRUE(random.drained());
}

TEST_F(WorldSystems, Tick_QuestOnCooldown_NoQuestLineNoDraw)
{
    GameState state = earningFarm();
    // The tick comes 10 ms after the start and the cooldown ends at 1000 ms, so no template may be
    // drawn.
    state.questReadyAt = kWorldNow + 1000;
    ScriptedRandom random;
    EXPECT_TRUE(tickWorldSystems(state, kWorldNow + 10, random).empty());
    EXPECT_FALSE(state.quest);
}

TEST_F(WorldSystems, Tick_QuestAlreadyActive_NoNewQuestLine)
{
    GameState state = earningFarm();
    state.quest = waterQuest();
    ScriptedRandom random;
    EXPECT_TRUE(tickWorldSystems(state, kWorldNow + 10, random).empty());
    // The whole quest is compared, so a change to its progress or reward would show up as well.
    EXPECT_EQ(state.quest, waterQuest());
}

TEST_F(WorldSystems, Tick_DamagedField_NoCrash)
{
    GameState state = earningFarm(kWorldNow, 3);
    state.slots[0] = test::growingPlot("moonfruit", kWorldNow - 5000, "glass");
    state.slots[1].moodId = "grumpy";
    state.slots[2] = test::obstaclePlot("anvil", kWorldNow);
    state.weather.id = "hail";
    state.quest = waterQuest();
    // An overdue check makes the pest roll really walk over the unknown crop, soil, mood and
    // obstacle instead of returning early.
    state.lastPestCheck = 0;
    ScriptedRandom random;
    const Lines lines = tickWorldSystems(state, kWorldNow, random);
    EXPECT_TRUE(lines.empty());
    // Unknown weather falls back to clear without a log line and without a draw.
    EXPECT_EQ(state.weather.id, "clear");
    EXPECT_FALSE(state.slots[0].pest);
}

} // namespace
} // namespace qm
