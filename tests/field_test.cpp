/*
 * Checks how the field gets and keeps its fourth row of eight plots. The row counts as owned
 * through the "fieldrow" upgrade or through a field of at least 32 plots, and ensureFieldSize
 * brings the two into agreement: it grows missing plots, cuts surplus ones and records the
 * upgrade. expandExtraRow fills the field up to 32 directly. New plots come from random draws,
 * which ScriptedRandom hands out in a fixed order, so a changed number or order of draws is
 * noticed.
 */
#include "game/field.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/scripted_random.h"
#include "support/soil_fixture.h"

namespace qm {
namespace {

using test::fieldOf;
using test::putPlant;
using test::ScriptedRandom;

constexpr std::int64_t t0 = 1'700'000'000'000;

// A varied base field, so that kept plots can be told apart.
GameState baseField(std::int64_t plots)
{
    GameState state = fieldOf(plots, "sand", "tired", t0 - 5000);
    // Each planted plot gets its own time, t0 - i, so a plant that moved to another index would no
    // longer compare equal.
    for (std::int64_t i = 0; i < plots; i += 3) {
        putPlant(state, i, "grass", t0 - i);
    }
    return state;
}

// Two draws fed to the game and the plot they must turn into.
struct NewPlot {
    double obstacleDraw;
    double soilDraw;
    std::string obstacle;
    std::string soil;
};

// One obstacle draw then one soil draw per new plot. Swapping the order would
// turn the first plot into rubble on loam instead of weed on rich; 0.9 gives
// clay without the rich favour and rich with it.
const std::vector<NewPlot> newRow{
    {0.0, 0.99, "weed", "rich"},   {0.5, 0.0, "stone", "loam"},  {0.85, 0.6, "stump", "sand"},
    {0.95, 0.9, "rubble", "clay"}, {0.3, 0.3, "weed", "loam"},   {0.99, 0.99, "rubble", "rich"},
    {0.6, 0.7, "stone", "sand"},   {0.8, 0.8, "stump", "clay"},
};

ScriptedRandom scriptedRow()
{
    ScriptedRandom random;
    for (const auto& plot : newRow) {
        random.queueDouble(plot.obstacleDraw);
        random.queueDouble(plot.soilDraw);
    }
    return random;
}

void expectNewRow(const GameState& state, std::int64_t now)
{
    // ASSERT keeps the loop from indexing past a short field. It leaves this helper only; the
    // calling test carries on.
    ASSERT_EQ(state.slots.size(), 32U);
    for (std::size_t k = 0; k < newRow.size(); ++k) {
        // Three rows of eight come first, so the new row has indices 24 to 31, which the trace
        // names as plots 25 to 32.
        const PlotSlot& plot = state.slots[24 + k];
        SCOPED_TRACE("plot " + std::to_string(25 + k));
        EXPECT_EQ(plot.type, SlotType::obstacle);
        EXPECT_EQ(plot.obstacleId, newRow[k].obstacle);
        EXPECT_EQ(plot.soilId, newRow[k].soil);
        EXPECT_EQ(plot.moodId, "fresh");
        EXPECT_EQ(plot.moodAt, now);
        EXPECT_FALSE(plot.plantId.has_value());
        EXPECT_EQ(plot.waters, 0);
    }
}

TEST(FieldLayout, ExtraRowOwned_ByUpgradeOrByFieldSize)
{
    struct Case {
        std::int64_t plots;
        std::int64_t fieldrow; // 0 = no entry
        bool owned;
        std::int64_t rows;
    };
    // Either sign of ownership is enough: 32 plots without an entry, or an entry with no plots at
    // all. 31 plots fall one short, and 40 still give four rows.
    const Case cases[] = {
        {24, 0, false, 3}, {24, 1, true, 4}, {32, 0, true, 4}, {40, 0, true, 4}, {31, 0, false, 3}, {0, 1, true, 4},
    };
    for (const auto& c : cases) {
        GameState state = fieldOf(c.plots);
        // A zero is skipped rather than stored, so that these cases have no entry; the stored zero
        // has its own test.
        if (c.fieldrow != 0) {
            state.upgrades.set("fieldrow", c.fieldrow);
        }
        EXPECT_EQ(extraRowOwned(state), c.owned) << c.plots << " plots, fieldrow " << c.fieldrow;
        EXPECT_EQ(gridRowsFor(state), c.rows) << c.plots << " plots, fieldrow " << c.fieldrow;
    }
}

TEST(FieldLayout, StoredZeroTier_IsNotOwned)
{
    GameState state = fieldOf(24);
    state.upgrades.set("fieldrow", 0);
    EXPECT_FALSE(extraRowOwned(state));
}

TEST(FieldSize, UpgradeOwnedOn24Plots_GrowsTheBuriedRow)
{
    GameState state = baseField(24);
    state.upgrades.set("fieldrow", 1);
    const GameState before = state;
    ScriptedRandom random = scriptedRow();

    ensureFieldSize(state, t0, random);

    expectNewRow(state, t0);
    EXPECT_TRUE(random.drained());
    // Eight new plots take two draws each.
    EXPECT_EQ(random.doublesDrawn(), 16);
    EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
    EXPECT_TRUE(std::equal(before.slots.begin(), before.slots.end(), state.slots.begin()));
}

TEST(FieldSize, ThirtyTwoPlotsWithoutUpgrade_RecordsTheUpgrade)
{
    // With 0 no entry is stored beforehand; a tier of 2 has to come down to 1.
    for (const std::int64_t stored : {0, 2}) {
        GameState state = baseField(32);
        if (stored != 0) {
            state.upgrades.set("fieldrow", stored);
        }
        const auto slotsBefore = state.slots;
        ScriptedRandom random; // any draw fails the test

        ensureFieldSize(state, t0, random);

        EXPECT_EQ(state.upgrades.get("fieldrow"), 1) << "stored " << stored;
        EXPECT_EQ(state.slots, slotsBefore);
    }
}

TEST(FieldSize, FortyPlots_KeepsTheFirst32)
{
    GameState state = baseField(40);
    // Copied before the call, because the call cuts the field itself.
    const std::vector<PlotSlot> first32(state.slots.begin(), state.slots.begin() + 32);
    ScriptedRandom random;

    ensureFieldSize(state, t0, random);

    EXPECT_EQ(state.slots, first32);
    EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
}

TEST(FieldSize, TwentyFourPlotsWithoutUpgrade_Unchanged)
{
    GameState state = baseField(24);
    const GameState before = state;
    ScriptedRandom random;

    ensureFieldSize(state, t0, random);

    // The whole state is compared, so a stray change outside the field fails too.
    EXPECT_EQ(state, before);
    EXPECT_FALSE(state.upgrades.contains("fieldrow"));
}

TEST(FieldSize, ExpandExtraRow_AppendsEightObstaclesObstacleDrawFirst)
{
    GameState state = baseField(24);
    ScriptedRandom random = scriptedRow();

    // The random source comes before the time here, the reverse of ensureFieldSize. The extra 42
    // ms show that moodAt follows the time passed in.
    expandExtraRow(state, random, t0 + 42);

    expectNewRow(state, t0 + 42);
    EXPECT_TRUE(random.drained());
    EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
}

TEST(FieldSize, ExpandExtraRow_ShortDamagedField_FilledTo32)
{
    GameState state = baseField(20);
    ScriptedRandom random;
    // Growing 20 plots to 32 takes 12 new ones, thus 24 draws, not just the usual eight plots.
    for (int i = 0; i < 12; ++i) {
        random.queueDouble(0.5); // stone
        random.queueDouble(0.5); // loam
    }

    expandExtraRow(state, random, t0);

    ASSERT_EQ(state.slots.size(), 32U);
    // Index 19 is not a multiple of three, so baseField left it without a plant; the last old plot
    // must still have none.
    EXPECT_EQ(state.slots[19].plantId, std::nullopt);
    for (std::size_t i = 20; i < 32; ++i) {
        EXPECT_EQ(state.slots[i].obstacleId, "stone") << "plot " << i + 1;
        EXPECT_EQ(state.slots[i].soilId, "loam") << "plot " << i + 1;
    }
    EXPECT_TRUE(random.drained());
}

TEST(FieldSize, ExpandExtraRow_FullField_DrawsNothingButRecordsUpgrade)
{
    GameState state = baseField(32);
    const auto slotsBefore = state.slots;
    // Nothing is queued, so the upgrade has to be recorded without a single draw.
    ScriptedRandom random;

    expandExtraRow(state, random, t0);

    EXPECT_EQ(state.slots, slotsBefore);
    EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
}

} // namespace
} // namespace qm
