/*
 * Pins down how long a crop takes to grow and when it counts as ready. Table cases build a fresh
 * field, change its conditions through a setup function and compare effectiveGrowMs with a product
 * of factors. The progress tests then read slotProgress and isReady at times around the expected
 * boundary, and show that both follow the field's present conditions, not those at planting. The
 * last tests check the neighbour lookups behind the companion and hive factors, on a field whose
 * rows are 8 plots wide.
 */
#include "game/grow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "support/soil_fixture.h"

namespace qm {
namespace {

using test::fieldOf;
using test::putObstacle;
using test::putPlant;

constexpr std::int64_t t0 = 1'700'000'000'000;
// The crop under test grows on plot 10 (index 9), away from every edge.
constexpr std::int64_t at = 9;

// One row of a table test. Rows share nothing: growingField builds a new state for each, so a
// setup can change weather or upgrades without touching the next row.
struct GrowCase {
    std::string name;
    std::function<void(GameState&, PlotSlot&)> setup;
    double expectedMs;
};

// A carrot (100000 ms) or another crop on plot 10 of a 24-plot loam field under clear skies,
// changed by the case's setup.
GameState growingField(const std::string& crop, const std::function<void(GameState&, PlotSlot&)>& setup)
{
    GameState state = fieldOf(24);
    // The slot is a reference into state, so a setup may plant on other plots but must not change
    // the number of plots while it uses it.
    PlotSlot& slot = putPlant(state, at, crop, t0);
    setup(state, slot);
    return state;
}

TEST(GrowTime, EffectiveGrowMs_EachConditionMultipliesTheCropTime)
{
    const auto none = [](GameState&, PlotSlot&) {};
    // Water steps add up before they multiply: each takes 12 percentage points off, so two give 1
    // - 0.24 = 0.76, not 0.88 * 0.88 = 0.7744. The count is held to 0 through 4.
    const GrowCase cases[] = {
        {"carrot, fresh loam, clear", none, 100000.0},
        {"one water step", [](GameState&, PlotSlot& s) { s.waters = 1; }, 88000.0},
        {"two water steps", [](GameState&, PlotSlot& s) { s.waters = 2; }, 76000.0},
        {"four water steps", [](GameState&, PlotSlot& s) { s.waters = 4; }, 52000.0},
        {"five stored water steps count as four", [](GameState&, PlotSlot& s) { s.waters = 5; }, 52000.0},
        {"negative water steps count as none", [](GameState&, PlotSlot& s) { s.waters = -3; }, 100000.0},
        {"pests", [](GameState&, PlotSlot& s) { s.pest = true; }, 180000.0},
        {"fertiliser", [](GameState&, PlotSlot& s) { s.fert = true; }, 75000.0},
        {"pests and fertiliser",
         [](GameState&, PlotSlot& s) {
             s.pest = true;
             s.fert = true;
         },
         135000.0},
        {"blessed loam", [](GameState&, PlotSlot& s) { s.moodId = "blessed"; }, 88000.0},
        {"exhausted sand",
         [](GameState&, PlotSlot& s) {
             s.soilId = "sand";
             s.moodId = "exhausted";
         },
         100000.0 * 0.85 * 1.35},
        {"unknown soil and mood read as fresh loam",
         [](GameState&, PlotSlot& s) {
             s.soilId = "peat";
             s.moodId = "soggy";
         },
         100000.0},
        {"sunny", [](GameState& g, PlotSlot&) { g.weather.id = "sunny"; }, 82000.0},
        {"sunny on clay is not softened",
         [](GameState& g, PlotSlot& s) {
             // Clay only softens factors above 1. Scaling sunny's bonus the same way would give 1
             // - 0.18 * 0.6 = 0.892 and lose part of it; the factor stays 0.82.
             g.weather.id = "sunny";
             s.soilId = "clay";
         },
         100000.0 * 0.82 * 1.18},
        {"rain on sand",
         [](GameState& g, PlotSlot& s) {
             g.weather.id = "rain";
             s.soilId = "sand";
         },
         100000.0 * 0.88 * 0.85},
        {"drought on loam", [](GameState& g, PlotSlot&) { g.weather.id = "drought"; }, 132000.0},
        {"drought on clay",
         [](GameState& g, PlotSlot& s) {
             // Clay removes 40% of the excess over 1: 1 + 0.32 * 0.6 = 1.192. The second factor,
             // 1.18, is clay's own slower growth.
             g.weather.id = "drought";
             s.soilId = "clay";
         },
         100000.0 * 1.192 * 1.18},
        {"storm on rich",
         [](GameState& g, PlotSlot& s) {
             // Rich soil removes 12% of the excess: 1 + 0.45 * 0.88 = 1.396. Its own growth factor
             // is 0.9.
             g.weather.id = "storm";
             s.soilId = "rich";
         },
         100000.0 * 1.396 * 0.9},
        {"unknown weather reads as clear", [](GameState& g, PlotSlot&) { g.weather.id = "hail"; }, 100000.0},
        {"onion companion to the right", [](GameState& g, PlotSlot&) { putPlant(g, at + 1, "onion"); }, 88000.0},
        {"onion on a diagonal is no companion", [](GameState& g, PlotSlot&) { putPlant(g, at + 9, "onion"); },
         100000.0},
        {"hive tier 1 on a diagonal",
         [](GameState& g, PlotSlot&) {
             // at - 9 is index 0, up and to the left; a hive reaches diagonals, a companion does
             // not.
             putObstacle(g, at - 9, "beehive");
             g.upgrades.set("hive", 1);
         },
         90000.0},
        {"hive tier 2",
         [](GameState& g, PlotSlot&) {
             putObstacle(g, at + 8, "beehive");
             g.upgrades.set("hive", 2);
         },
         85000.0},
        {"hive tier 3",
         [](GameState& g, PlotSlot&) {
             putObstacle(g, at + 8, "beehive");
             g.upgrades.set("hive", 3);
         },
         80000.0},
        {"hive tier 4",
         [](GameState& g, PlotSlot&) {
             putObstacle(g, at + 8, "beehive");
             g.upgrades.set("hive", 4);
         },
         80000.0},
        {"hive without the upgrade", [](GameState& g, PlotSlot&) { putObstacle(g, at + 8, "beehive"); }, 100000.0},
        {"hive at a stored tier the hive does not have",
         [](GameState& g, PlotSlot&) {
             // Tier 5 gives no bonus at all. Unlike the water count, an out-of-range tier is not
             // pulled back to the highest valid one.
             putObstacle(g, at + 8, "beehive");
             g.upgrades.set("hive", 5);
         },
         100000.0},
        {"hive two plots away",
         [](GameState& g, PlotSlot&) {
             putObstacle(g, at + 2, "beehive");
             g.upgrades.set("hive", 1);
         },
         100000.0},
        {"everything at once",
         [](GameState& g, PlotSlot& s) {
             // The expected product lists water 0.52, storm 1.45 (sand softens nothing), sand
             // 0.85, tired 1.12, pests 1.8, fertiliser 0.75, companion 0.88 and hive 0.85. The
             // tomato sits directly above the carrot, at index 1, and the hive on the lower left
             // diagonal, at index 16.
             s.waters = 4;
             s.fert = true;
             s.pest = true;
             s.soilId = "sand";
             s.moodId = "tired";
             g.weather.id = "storm";
             putPlant(g, at - 8, "tomato");
             putObstacle(g, at + 7, "beehive");
             g.upgrades.set("hive", 2);
         },
         100000.0 * 0.52 * 1.45 * 0.85 * 1.12 * 1.8 * 0.75 * 0.88 * 0.85},
    };
    for (const auto& c : cases) {
        const GameState state = growingField("carrot", c.setup);
        // Products of decimal fractions may differ in the last bits depending on the order of
        // multiplication, so this allows a few units of rounding.
        EXPECT_DOUBLE_EQ(effectiveGrowMs(state, at), c.expectedMs) << c.name;
    }
}

TEST(GrowTime, TiredTomatoOnClayInStorm_DroughtResistSoftensTheStorm)
{
    // Storm on clay is 1 + 0.45 * 0.6 = 1.27. Clay thus counts twice, once in growth and once in
    // weather, for 377647.2 ms in total.
    const GameState state = growingField("tomato", [](GameState& g, PlotSlot& s) {
        g.weather.id = "storm";
        s.soilId = "clay";
        s.moodId = "tired";
    });
    EXPECT_DOUBLE_EQ(effectiveGrowMs(state, at), 225000.0 * 1.18 * 1.12 * 1.27);
}

TEST(GrowTime, WholePercentConditions_ComeOutToTheExactMillisecond)
{
    const GrowCase cases[] = {
        {"four water steps", [](GameState&, PlotSlot& s) { s.waters = 4; }, 52000.0},
        {"pests and fertiliser",
         [](GameState&, PlotSlot& s) {
             s.pest = true;
             s.fert = true;
         },
         135000.0},
        {"water, fertiliser, companion and hive",
         [](GameState& g, PlotSlot& s) {
             // 100000 * 0.64 * 0.75 * 0.88 * 0.9 = 38016.
             s.waters = 3;
             s.fert = true;
             putPlant(g, at - 1, "tomato");
             putObstacle(g, at + 1, "beehive");
             g.upgrades.set("hive", 1);
         },
         38016.0},
    };
    for (const auto& c : cases) {
        const GameState state = growingField("carrot", c.setup);
        // Plain equality, without the tolerance used above: a result a hair over 52000 could leave
        // the crop unready at the millisecond it is due.
        EXPECT_EQ(effectiveGrowMs(state, at), c.expectedMs) << c.name;
    }
}

TEST(GrowTime, NoCropToGrow_HasNoGrowTime)
{
    GameState state = fieldOf(24);
    putPlant(state, 0, "mandrake", t0);
    putObstacle(state, 1, "stone");

    EXPECT_EQ(effectiveGrowMs(state, 0), 0.0); // a crop we do not know
    EXPECT_EQ(effectiveGrowMs(state, 1), 0.0);
    EXPECT_EQ(effectiveGrowMs(state, 2), 0.0);
    EXPECT_EQ(effectiveGrowMs(state, -1), 0.0);
    EXPECT_EQ(effectiveGrowMs(state, 24), 0.0);
}

TEST(GrowWeather, WeatherFactor_HarshWeatherSoftenedBySoil)
{
    struct Case {
        std::string weather;
        std::string soil;
        double expected;
    };
    const Case cases[] = {
        {"clear", "loam", 1.0},     {"sunny", "clay", 0.82},      {"rain", "rich", 0.88},
        {"drought", "loam", 1.32},  {"drought", "clay", 1.192},   {"storm", "clay", 1.27},
        {"drought", "rich", 1.2816}, {"storm", "sand", 1.45},     {"storm", "peat", 1.45},
        {"hail", "clay", 1.0},      {"", "loam", 1.0},
    };
    for (const auto& c : cases) {
        GameState state = fieldOf(1, "loam");
        state.weather.id = c.weather;
        state.slots[0].soilId = c.soil;
        EXPECT_DOUBLE_EQ(weatherMultForSlot(state, state.slots[0]), c.expected) << c.weather << " on " << c.soil;
    }
}

class GrowProgress : public ::testing::Test {
protected:
    GameState state = fieldOf(24);
};

TEST_F(GrowProgress, Carrot_ReadyExactlyAtItsGrowTime)
{
    putPlant(state, at, "carrot", t0);

    EXPECT_DOUBLE_EQ(slotProgress(state, at, t0 + 50'000), 0.5);
    EXPECT_FALSE(isReady(state, at, t0 + 99'999));
    EXPECT_LT(slotProgress(state, at, t0 + 99'999), 1.0);
    EXPECT_TRUE(isReady(state, at, t0 + 100'000));
    EXPECT_EQ(slotProgress(state, at, t0 + 100'000), 1.0);
}

TEST_F(GrowProgress, WateredCarrot_ReadyAtTheShortenedBoundary)
{
    putPlant(state, at, "carrot", t0).waters = 4;

    EXPECT_FALSE(isReady(state, at, t0 + 51'999));
    EXPECT_TRUE(isReady(state, at, t0 + 52'000));
}

TEST_F(GrowProgress, Progress_ClampedToZeroAndOne)
{
    putPlant(state, at, "carrot", t0);

    EXPECT_EQ(slotProgress(state, at, t0 - 10'000), 0.0); // clock behind the planting
    EXPECT_EQ(slotProgress(state, at, t0 + 10'000'000), 1.0);
}

TEST_F(GrowProgress, NoPlantingTime_CountsAsPlantedNow)
{
    // With no planting time the elapsed time is zero whatever the clock says, so the crop stays
    // unripe until a time is stored.
    putPlant(state, at, "carrot", t0).plantedAt.reset();

    EXPECT_EQ(slotProgress(state, at, t0 + 10'000'000), 0.0);
    EXPECT_FALSE(isReady(state, at, t0 + 10'000'000));
}

TEST_F(GrowProgress, DamagedPlantingTime_ReadsAsLongAgo)
{
    // Subtracting this value from t0 exceeds what a signed 64-bit integer holds. The test demands
    // that the elapsed time reads as very long, rather than as a negative number that would leave
    // the crop unready.
    putPlant(state, at, "carrot", std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(isReady(state, at, t0));
}

TEST_F(GrowProgress, WorseConditions_MoveReadinessBackwards)
{
    putPlant(state, at, "carrot", t0);
    ASSERT_TRUE(isReady(state, at, t0 + 100'000));

    // Readiness is worked out from current conditions on each call, so a crop already ready can
    // stop being so: 90000 of 180000 ms is half way.
    state.slots[at].pest = true; // now 180000 ms
    EXPECT_FALSE(isReady(state, at, t0 + 100'000));
    EXPECT_DOUBLE_EQ(slotProgress(state, at, t0 + 90'000), 0.5);
    EXPECT_TRUE(isReady(state, at, t0 + 180'000));
}

TEST_F(GrowProgress, NeighbourPlanted_ShortensTheWholeGrowth)
{
    putPlant(state, at, "carrot", t0);
    ASSERT_FALSE(isReady(state, at, t0 + 88'000));

    // The onion arrives at 87000 ms, yet its 0.88 applies to the full 100000 ms rather than to
    // what is left, so the carrot is due one second later.
    putPlant(state, at + 1, "onion", t0 + 87'000);
    EXPECT_TRUE(isReady(state, at, t0 + 88'000));
}

TEST_F(GrowProgress, NothingGrowing_NeverReady)
{
    putObstacle(state, 0, "stone");
    putPlant(state, 2, "mandrake", t0); // a crop we do not know

    for (const std::int64_t index : {0, 1, 2, -1, 24}) {
        EXPECT_EQ(slotProgress(state, index, t0 + 100'000'000), 0.0) << "index " << index;
        EXPECT_FALSE(isReady(state, index, t0 + 100'000'000)) << "index " << index;
    }
}

TEST(GrowNeighbours, Companion_OrthogonalNeighbourFromOwnList)
{
    GameState state = fieldOf(24);
    // With rows of 8, plot 11 has 19 below, 3 above, and 10 and 12 beside it.
    putPlant(state, 11, "carrot");
    putPlant(state, 19, "onion", t0); // below; a seedling counts
    putPlant(state, 0, "coconut");
    putPlant(state, 1, "sunflower");
    putPlant(state, 7, "carrot");
    putPlant(state, 8, "onion");
    putPlant(state, 14, "mandrake");
    putPlant(state, 22, "carrot");
    putPlant(state, 23, "tomato");

    EXPECT_TRUE(hasCompanion(state, 11));  // onion below
    EXPECT_TRUE(hasCompanion(state, 19));  // carrot above
    EXPECT_TRUE(hasCompanion(state, 0));   // coconut lists sunflower
    EXPECT_FALSE(hasCompanion(state, 1));  // sunflower does not list coconut
    EXPECT_FALSE(hasCompanion(state, 7));  // plot 9's onion starts the next row
    EXPECT_FALSE(hasCompanion(state, 14)); // unknown crop has no list
    EXPECT_TRUE(hasCompanion(state, 22));  // tomato to the right
    EXPECT_FALSE(hasCompanion(state, 10)); // an empty plot has no companion
    EXPECT_FALSE(hasCompanion(state, 24)); // outside the field

    // Replaces the onion, the carrot's one companion, so the answer must change at once.
    putObstacle(state, 19, "weed");
    EXPECT_FALSE(hasCompanion(state, 11));
}

TEST(GrowNeighbours, Hive_AnyOfTheEightSurroundingPlots)
{
    GameState state = fieldOf(24);
    putObstacle(state, 9, "beehive");
    putObstacle(state, 20, "stone");

    // No hive upgrade is set here, so the lookup reports the hive alone; the tier matters in
    // effectiveGrowMs, where a hive without the upgrade changes nothing.
    for (const std::int64_t index : {0, 1, 2, 8, 10, 16, 17, 18}) {
        EXPECT_TRUE(hasHiveNeighbor(state, index)) << "index " << index;
    }
    EXPECT_FALSE(hasHiveNeighbor(state, 9)); // the hive is not its own neighbour
    EXPECT_FALSE(hasHiveNeighbor(state, 11));
    EXPECT_FALSE(hasHiveNeighbor(state, 21)); // stone is no hive
    EXPECT_FALSE(hasHiveNeighbor(state, -1));
}

} // namespace
} // namespace qm
