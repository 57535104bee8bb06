/*
 * Checks the rules for a plot's soil and mood: factor lookup, mood steps, weighted rolls, plot
 * creation and repair, clover neighbours and changes over time. Random draws come from a
 * ScriptedRandom, so an outcome follows from a chosen number. The time tests build a field, call
 * tickSoilRegen or maybeBlessSoils with an explicit time, then compare the log lines and the
 * slots. The current language is state shared between tests, so the fixtures that depend on it set
 * it back to English.
 */
#include "game/soil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "l10n/l10n.h"
#include "support/scripted_random.h"
#include "support/soil_fixture.h"

namespace qm {
namespace {

using test::fieldOf;
using test::putObstacle;
using test::putPlant;
using test::ScriptedRandom;

// Stores both ids unchecked, so a test can hand the lookups an unknown one. The slot keeps its
// default type.
PlotSlot plotWith(std::string soilId, std::string moodId)
{
    PlotSlot slot;
    slot.soilId = std::move(soilId);
    slot.moodId = std::move(moodId);
    return slot;
}

TEST(SoilLookup, UnknownIds_ReadAsLoamAndFresh)
{
    const PlotSlot slot = plotWith("peat", "soggy");
    EXPECT_EQ(getSoil(slot).id, "loam");
    EXPECT_EQ(getMood(slot).id, "fresh");
    EXPECT_EQ(getSoil(plotWith("clay", "tired")).id, "clay");
    EXPECT_EQ(getMood(plotWith("clay", "tired")).id, "tired");
}

// Growth and yield multiply the soil's factor by the mood's: clay and tired give 1.18 * 1.12 =
// 1.3216 for growth. Pest and drought are expected as single numbers. An unknown pair has to give
// the same four values as loam and fresh.
TEST(SoilLookup, Factors_CombineSoilAndMood)
{
    struct Case {
        std::string soil;
        std::string mood;
        double grow;
        double yield;
        double pest;
        double drought;
    };
    const Case cases[] = {
        {"loam", "fresh", 1.0, 1.0, 1.0, 0.0},
        {"clay", "tired", 1.18 * 1.12, 1.18 * 0.92, 0.85, 0.4},
        {"sand", "exhausted", 0.85 * 1.35, 0.88 * 0.78, 1.35, 0.0},
        {"rich", "blessed", 0.9 * 0.88, 1.28 * 1.2, 0.9, 0.12},
        {"peat", "soggy", 1.0, 1.0, 1.0, 0.0},
    };
    for (const auto& c : cases) {
        const PlotSlot slot = plotWith(c.soil, c.mood);
        SCOPED_TRACE(c.soil + " " + c.mood);
        EXPECT_DOUBLE_EQ(soilGrowFactor(slot), c.grow);
        EXPECT_DOUBLE_EQ(soilYieldMult(slot), c.yield);
        EXPECT_DOUBLE_EQ(soilPestMult(slot), c.pest);
        EXPECT_DOUBLE_EQ(soilDroughtResist(slot), c.drought);
    }
}

// Fresh is the top that improving reaches, while blessed stays as it is; degrading takes blessed
// to fresh and stops at exhausted. An unknown or empty id moves as fresh does, so degrading it
// gives tired.
TEST(SoilMood, Ladder_OneStepEachWay_BlessingOnlyKept)
{
    struct Case {
        std::string mood;
        std::string improved;
        std::string degraded;
    };
    const Case cases[] = {
        {"blessed", "blessed", "fresh"},
        {"fresh", "fresh", "tired"},
        {"tired", "fresh", "exhausted"},
        {"exhausted", "tired", "exhausted"},
        {"soggy", "fresh", "tired"},
        {"", "fresh", "tired"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(improveMoodId(c.mood), c.improved) << "improve " << c.mood;
        EXPECT_EQ(degradeMoodId(c.mood), c.degraded) << "degrade " << c.mood;
    }
}

TEST(SoilLookup, HiveObstacle_OnlyAnObstaclePlotHoldingABeehive)
{
    GameState state = fieldOf(4);
    putObstacle(state, 0, "beehive");
    putObstacle(state, 1, "stone");
    putPlant(state, 2, "carrot");
    state.slots[3].obstacleId = "beehive"; // an empty plot is no hive, whatever it carries

    EXPECT_TRUE(isHiveObstacle(state.slots[0]));
    EXPECT_FALSE(isHiveObstacle(state.slots[1]));
    EXPECT_FALSE(isHiveObstacle(state.slots[2]));
    EXPECT_FALSE(isHiveObstacle(state.slots[3]));
}

// L10n keeps the language beyond a single test, so TearDown puts English back even when an
// expectation fails after the switch to Polish.
class SoilDescribe : public ::testing::Test {
protected:
    void TearDown() override { L10n::setLang(AppLang::en); }
};

TEST_F(SoilDescribe, NamesSoilAndMood_InCurrentLanguage)
{
    L10n::setLang(AppLang::en);
    EXPECT_EQ(describeSoil(plotWith("clay", "tired")), "🧱 Clay · 🟡 Tired");
    EXPECT_EQ(describeSoil(plotWith("peat", "soggy")), "🟫 Loam · 🟢 Fresh");

    L10n::setLang(AppLang::pl);
    // The mood names agree with "gleba", so the soil's own name never stands beside them alone.
    EXPECT_EQ(describeSoil(plotWith("loam", "exhausted")), "🟫 Ziemia ogrodowa · gleba 🔴 Wyjałowiona");
    EXPECT_EQ(describeSoil(plotWith("sand", "tired")), "🟨 Piasek · gleba 🟡 Zmęczona");
}

struct RollCase {
    double draw;
    bool favorRich;
    std::string expected;
};

// Each draw is a share of the total weight, matched against running sums. With favour the sums are
// 50, 76, 96 and 108, so the bounds lie near 0.46296, 0.70370 and 0.88889: 0.4629 is still loam
// and 0.4630 already sand. A draw right on a bound stays with the earlier soil, as 0.5 does with
// loam.
TEST(SoilRoll, SoilByWeight_BoundariesInTableOrder)
{
    // Without favour the weights are 50, 26, 20, 4 of 100; with it rich weighs 12 of 108.
    const RollCase cases[] = {
        {0.0, false, "loam"},    {0.5, false, "loam"},    {0.5001, false, "sand"},  {0.7599, false, "sand"},
        {0.7601, false, "clay"}, {0.9, false, "clay"},    {0.9599, false, "clay"},  {0.9601, false, "rich"},
        {0.9999, false, "rich"}, {0.0, true, "loam"},     {0.4629, true, "loam"},   {0.4630, true, "sand"},
        {0.7036, true, "sand"},  {0.7038, true, "clay"},  {0.8888, true, "clay"},   {0.8889, true, "rich"},
        {0.9, true, "rich"},     {0.9999, true, "rich"},
    };
    for (const auto& c : cases) {
        ScriptedRandom random{{c.draw}, {}};
        EXPECT_EQ(rollSoilId(random, c.favorRich), c.expected) << "draw " << c.draw << " favour " << c.favorRich;
        EXPECT_TRUE(random.drained());
    }
}

TEST(SoilRoll, SoilByDefault_DoesNotFavourRich)
{
    // 0.9 tells the two weightings apart: 90 of 100 is below 96 and gives clay, while 97.2 of 108
    // is above 96 and would give rich.
    ScriptedRandom random{{0.9}, {}};
    EXPECT_EQ(rollSoilId(random), "clay");
}

// The running sums 8, 18, 21 and 23 put the bounds near 0.34783, 0.78261 and 0.91304, with a case
// just below and just above each. The last draw, 0.999999, is 22.99998 of 23 and still has to give
// rubble, so the weightless beehive is not reached at the top end.
TEST(SoilRoll, ObstacleBySpawnWeight_BoundariesAndNeverAHive)
{
    // weed 8, stone 10, stump 3, rubble 2 of 23; the beehive weighs nothing.
    const RollCase cases[] = {
        {0.0, false, "weed"},   {0.3478, false, "weed"},  {0.3479, false, "stone"}, {0.7826, false, "stone"},
        {0.7827, false, "stump"}, {0.9130, false, "stump"}, {0.9131, false, "rubble"}, {0.999999, false, "rubble"},
    };
    for (const auto& c : cases) {
        ScriptedRandom random{{c.draw}, {}};
        EXPECT_EQ(pickObstacleId(random), c.expected) << "draw " << c.draw;
        EXPECT_TRUE(random.drained());
    }
}

TEST(SoilPlot, EmptyPlot_CarriesSoilMoodAndNothingElse)
{
    const PlotSlot plot = makeEmptyPlot("sand", "tired", 1234);
    EXPECT_EQ(plot.type, SlotType::empty);
    EXPECT_EQ(plot.soilId, "sand");
    EXPECT_EQ(plot.moodId, "tired");
    EXPECT_EQ(plot.moodAt, 1234);
    EXPECT_FALSE(plot.obstacleId.has_value());
    EXPECT_FALSE(plot.plantId.has_value());
    EXPECT_FALSE(plot.plantedAt.has_value());
    EXPECT_FALSE(plot.shooUntil.has_value());
    EXPECT_EQ(plot.waters, 0);
    EXPECT_FALSE(plot.fert);
    EXPECT_FALSE(plot.pest);
    EXPECT_FALSE(plot.shooYieldPenalty);
}

TEST(SoilPlot, EmptyPlot_UnknownSoilAndMoodBecomeLoamAndFresh)
{
    const PlotSlot plot = makeEmptyPlot("peat", "soggy", 5);
    EXPECT_EQ(plot.soilId, "loam");
    EXPECT_EQ(plot.moodId, "fresh");
    EXPECT_EQ(plot.moodAt, 5);
}

// Repair works in place and returns the same vector. Each id is judged by itself: the plant loses
// only its unknown soil, the obstacle only its unknown mood. The plant's remaining fields and the
// obstacle's id have to survive.
TEST(SoilPlot, Normalize_RepairsUnknownIdsOnEveryKindOfPlot)
{
    std::vector<PlotSlot> slots;
    slots.push_back(PlotSlot::plant("peat", "tired", 7, "carrot", 9, 2, true));
    PlotSlot obstacle = plotWith("clay", "soggy");
    obstacle.type = SlotType::obstacle;
    obstacle.obstacleId = "stone";
    slots.push_back(obstacle);
    slots.push_back(plotWith("", ""));
    slots.push_back(plotWith("rich", "blessed"));

    std::vector<PlotSlot>& result = normalizeSlotsSoil(slots);

    EXPECT_EQ(&result, &slots);
    EXPECT_EQ(slots[0], PlotSlot::plant("loam", "tired", 7, "carrot", 9, 2, true));
    EXPECT_EQ(slots[1].soilId, "clay");
    EXPECT_EQ(slots[1].moodId, "fresh");
    EXPECT_EQ(slots[1].obstacleId, "stone");
    EXPECT_EQ(slots[2].soilId, "loam");
    EXPECT_EQ(slots[2].moodId, "fresh");
    EXPECT_EQ(slots[3].soilId, "rich");
    EXPECT_EQ(slots[3].moodId, "blessed");
}

// The expected neighbours imply rows of eight plots: index 10 is the third plot of the second row,
// with 2 above it and 18 below. Indexes 7 and 8 are adjacent numbers on different rows, so a check
// by plus or minus one alone would wrongly join them.
TEST(SoilClover, CloverNeighbour_OrthogonalOnly_AnyStage)
{
    GameState state = fieldOf(24);
    putPlant(state, 10, "clover", 1'000'000); // a seedling still counts
    putPlant(state, 7, "clover");

    EXPECT_TRUE(hasCloverNeighbor(state, 11));  // clover to the left
    EXPECT_TRUE(hasCloverNeighbor(state, 2));   // clover below
    EXPECT_TRUE(hasCloverNeighbor(state, 18));  // clover above
    EXPECT_FALSE(hasCloverNeighbor(state, 1));  // diagonal
    EXPECT_FALSE(hasCloverNeighbor(state, 8));  // 7 ends the row above, it is not to the left
    EXPECT_FALSE(hasCloverNeighbor(state, 10)); // the clover itself has no clover beside it
    EXPECT_FALSE(hasCloverNeighbor(state, 99)); // outside the field

    putPlant(state, 20, "carrot");
    EXPECT_FALSE(hasCloverNeighbor(state, 21));
}

class SoilOverTime : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    void TearDown() override { L10n::setLang(AppLang::en); }

    static constexpr std::int64_t t0 = 1'700'000'000'000;
};

// Plot index 1 touches the clover at index 0, which halves the 150 s wait for one step to 75 s.
// Each step sets moodAt to the time of the tick, so the next wait counts from there: exhausted to
// tired at 75 s, tired to fresh at 150 s. One millisecond short of either mark, nothing may
// change.
TEST_F(SoilOverTime, ExhaustedBesideClover_TiredAfter75sFreshAfter150s)
{
    GameState state = fieldOf(8, "loam", "fresh", t0);
    putPlant(state, 0, "clover", t0);
    state.slots[1].moodId = "exhausted";

    EXPECT_TRUE(tickSoilRegen(state, t0 + 74'999).empty());
    EXPECT_EQ(state.slots[1].moodId, "exhausted");
    EXPECT_EQ(state.slots[1].moodAt, t0);

    EXPECT_EQ(tickSoilRegen(state, t0 + 75'000),
              (std::vector<GameLogLine>{{"soil @2 recovered → 🟡 Tired", "dim"}}));
    EXPECT_EQ(state.slots[1].moodId, "tired");
    EXPECT_EQ(state.slots[1].moodAt, t0 + 75'000);

    EXPECT_TRUE(tickSoilRegen(state, t0 + 149'999).empty());
    EXPECT_EQ(tickSoilRegen(state, t0 + 150'000),
              (std::vector<GameLogLine>{{"soil @2 recovered → 🟢 Fresh", "dim"}}));
    EXPECT_EQ(state.slots[1].moodId, "fresh");

    // Recovery stops at fresh: rest never blesses.
    EXPECT_TRUE(tickSoilRegen(state, t0 + 10'000'000).empty());
    EXPECT_EQ(state.slots[1].moodId, "fresh");
    EXPECT_EQ(state.slots[1].moodAt, t0 + 150'000);
}

TEST_F(SoilOverTime, TiredWithoutClover_RecoversAfter150s)
{
    GameState state = fieldOf(8, "sand", "tired", t0);

    EXPECT_TRUE(tickSoilRegen(state, t0 + 149'999).empty());
    const auto lines = tickSoilRegen(state, t0 + 150'000);

    ASSERT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines[0], (GameLogLine{"soil @1 recovered → 🟢 Fresh", "dim"}));
    EXPECT_EQ(lines[7], (GameLogLine{"soil @8 recovered → 🟢 Fresh", "dim"}));
    for (const auto& slot : state.slots) {
        EXPECT_EQ(slot.moodId, "fresh");
        EXPECT_EQ(slot.moodAt, t0 + 150'000);
    }
}

// An hour holds 24 waits of 150 s, yet one tick grants one step, and moodAt becomes the present
// time, so the surplus is not carried over to the next tick.
TEST_F(SoilOverTime, LongAbsence_ClimbsOnlyOneStep)
{
    GameState state = fieldOf(1, "loam", "exhausted", t0);
    EXPECT_EQ(tickSoilRegen(state, t0 + 3'600'000).size(), 1U);
    EXPECT_EQ(state.slots[0].moodId, "tired");
    EXPECT_EQ(state.slots[0].moodAt, t0 + 3'600'000);
}

// With the lowest int64 as moodAt, now minus moodAt would be larger than an int64 can hold, and
// signed overflow is undefined behaviour. The plot has to count as long rested and get a usable
// time again.
TEST_F(SoilOverTime, DamagedMoodTime_RecoversWithoutOverflow)
{
    GameState state = fieldOf(1, "loam", "tired", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(tickSoilRegen(state, t0).size(), 1U);
    EXPECT_EQ(state.slots[0].moodId, "fresh");
    EXPECT_EQ(state.slots[0].moodAt, t0);
}

TEST_F(SoilOverTime, PlantsObstaclesAndGoodMoods_AreLeftAlone)
{
    GameState state = fieldOf(8, "loam", "exhausted", t0);
    putPlant(state, 2, "carrot", t0);
    putObstacle(state, 4, "weed");
    putObstacle(state, 6, "beehive");
    state.slots[0].moodId = "blessed";
    state.slots[7].moodId = "fresh";
    const GameState before = state;

    const auto lines = tickSoilRegen(state, t0 + 10'000'000);

    ASSERT_EQ(lines.size(), 3U); // plots 2, 4 and 6 only
    EXPECT_EQ(lines[0].text, "soil @2 recovered → 🟡 Tired");
    EXPECT_EQ(lines[1].text, "soil @4 recovered → 🟡 Tired");
    EXPECT_EQ(lines[2].text, "soil @6 recovered → 🟡 Tired");
    for (const std::size_t untouched : {0U, 2U, 4U, 6U, 7U}) {
        EXPECT_EQ(state.slots[untouched], before.slots[untouched]) << "plot " << untouched + 1;
    }
}

// A plot is blessed when its draw is below 0.05, or below 0.14 beside clover. Plot 2 with 0.139 is
// blessed only thanks to the clover, while plots 4 and 8 draw exactly their limits and stay fresh.
// The clover plant, the tired plot, the obstacle and the already blessed plot take no draw; one
// that did would shift the later numbers to the wrong plots.
TEST_F(SoilOverTime, RainBlessing_OneDrawPerFreshEmptyPlot_CloverRaisesChance)
{
    const std::int64_t now = t0 + 5000;
    GameState state = fieldOf(8, "loam", "fresh", t0);
    putPlant(state, 2, "clover", t0); // the clover on plot 3 borders plots 2 and 4
    state.slots[4].moodId = "tired";
    putObstacle(state, 5, "stone");
    state.slots[6].moodId = "blessed";

    // Draws go to plots 1, 2, 4 and 8, in that order.
    ScriptedRandom random{{0.049, 0.139, 0.14, 0.05}, {}};
    const auto lines = maybeBlessSoils(state, now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"✨ soil blessed @1 — plant for a jackpot cycle", "warning"},
                                               {"✨ soil blessed @2 — plant for a jackpot cycle", "warning"}}));
    EXPECT_TRUE(random.drained());
    EXPECT_EQ(random.doublesDrawn(), 4);
    EXPECT_EQ(state.slots[0].moodId, "blessed");
    EXPECT_EQ(state.slots[0].moodAt, now);
    EXPECT_EQ(state.slots[1].moodId, "blessed");
    EXPECT_EQ(state.slots[3].moodId, "fresh"); // 0.14 is not below the clover chance
    EXPECT_EQ(state.slots[3].moodAt, t0);
    EXPECT_EQ(state.slots[4].moodId, "tired");
    EXPECT_EQ(state.slots[6].moodAt, t0);
    EXPECT_EQ(state.slots[7].moodId, "fresh"); // 0.05 is not below the plain chance
}

} // namespace
} // namespace qm
