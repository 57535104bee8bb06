/*
 * Pins down the farmer's experience rules: the table of level thresholds, the level and progress
 * read from a game's xp, the grants that add to it, and the crops and items a level opens. The
 * tests build a GameState by hand, often through stateWithXp, call into the rules and compare with
 * literal numbers. Where xp is missing, a mere question such as farmerLevel or plantUnlocked
 * writes the derived value into the state, so several tests check state.farmXp after the call as
 * well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "config/progression.h"
#include "game/farmer.h"

namespace qm {
namespace {

// Setting farmXp, even to 0, marks the xp as stored, so nothing is derived from harvests.
GameState stateWithXp(std::int64_t xp)
{
    GameState state;
    state.farmXp = xp;
    return state;
}

TEST(FarmerXpTable, TellingEntries_ComeOutExact)
{
    struct Case {
        std::int64_t level;
        std::int64_t xp;
    };
    // The table is indexed by the level itself and holds the xp at which that level starts;
    // entries 0 and 1 are both zero, so level 1 needs nothing.
    const Case cases[] = {{0, 0},      {1, 0},      {2, 14},     {3, 58},     {4, 144},    {5, 282},
                          {10, 2056},  {15, 6312},  {20, 13844}, {25, 25354}, {30, 41478}, {34, 58101},
                          {35, 62812}};
    const auto& table = farmerXpTable();
    for (const auto& c : cases) {
        // at() throws on a table that is too short instead of reading past its end.
        EXPECT_EQ(table.at(static_cast<std::size_t>(c.level)), c.xp) << "level " << c.level;
    }
}

TEST(FarmerLevel, Thresholds_BelongToTheHigherLevel)
{
    struct Case {
        std::int64_t xp;
        std::int64_t level;
    };
    // Thresholds are tried from both sides: 13 xp is still level 1 and 14 is level 2, 58100 is
    // level 33 and 58101 is level 34. Negative xp stays at level 1, and the cap does not go past
    // level 35.
    const Case cases[] = {{-50, 1},     {0, 1},       {13, 1},      {14, 2},        {57, 2},
                          {58, 3},      {281, 4},     {282, 5},     {58100, 33},    {58101, 34},
                          {62811, 34},  {62812, 35},  {farmXpCap, 35}};
    for (const auto& c : cases) {
        GameState state = stateWithXp(c.xp);
        EXPECT_EQ(farmerLevel(state), c.level) << "xp " << c.xp;
    }
}

TEST(FarmerLevel, OldSaveWithoutXp_DerivesTwicePerHarvestAndStoresIt)
{
    GameState state;
    // Two xp per harvest make 200, which lies between the thresholds 144 (level 4) and 282 (level
    // 5).
    state.harvested = 100;
    ASSERT_FALSE(state.farmXp.has_value());

    EXPECT_EQ(farmerLevel(state), 4);
    EXPECT_EQ(state.farmXp, 200);
}

TEST(FarmerLevel, EnsureFarmXp_ClampsDerivedXpAndKeepsStoredXp)
{
    GameState huge;
    // Doubling 2^40 harvests gives 2^41 xp, which has to be cut down to the cap.
    huge.harvested = std::int64_t{1} << 40;
    ensureFarmXp(huge);
    EXPECT_EQ(huge.farmXp, farmXpCap);

    GameState negative;
    // Doubled, this would be -14 xp; the derived value stops at zero.
    negative.harvested = -7;
    ensureFarmXp(negative);
    EXPECT_EQ(negative.farmXp, 0);

    GameState stored = stateWithXp(30);
    // Deriving would give 1000 here, but xp that is already stored wins over the harvest count.
    stored.harvested = 500;
    ensureFarmXp(stored);
    EXPECT_EQ(stored.farmXp, 30);
}

TEST(FarmerProgress, ByXp_LevelIntoNeedAndMaxed)
{
    struct Case {
        std::string name;
        std::int64_t xp;
        XpProgress expected;
    };
    // into is the xp past the current threshold and need the distance between two thresholds. For
    // 100 xp at level 3 that is 100 - 58 = 42 of 144 - 58 = 86. Level 35 has no next threshold, so
    // both are zero there.
    const Case cases[] = {
        {"inside a level, counted from its threshold", 100, {.level = 3, .into = 42, .need = 86, .maxed = false}},
        {"exactly on level 34, starts from zero", 58101, {.level = 34, .into = 0, .need = 4711, .maxed = false}},
        {"top level reached", 62812, {.level = 35, .into = 0, .need = 0, .maxed = true}},
        {"far past the top level", 900000, {.level = 35, .into = 0, .need = 0, .maxed = true}},
    };
    for (const Case& c : cases) {
        GameState state = stateWithXp(c.xp);
        const XpProgress progress = xpProgress(state);
        EXPECT_EQ(progress.level, c.expected.level) << c.name;
        EXPECT_EQ(progress.into, c.expected.into) << c.name;
        EXPECT_EQ(progress.need, c.expected.need) << c.name;
        EXPECT_EQ(progress.maxed, c.expected.maxed) << c.name;
    }
}

TEST(FarmerGrant, ByAmount_GrantedXpLevelAndStoredXp)
{
    struct Case {
        std::string name;
        // The stored experience; none for an old save that only counted harvests.
        std::optional<std::int64_t> xp;
        std::int64_t harvested;
        std::int64_t amount;
        HarvestXpResult expected;
        std::int64_t xpAfter;
    };
    // The result reports what was granted, not the new total: the old save first gets 5 × 2 = 10
    // xp from its harvests, then 4 more, and reaches level 2 at exactly 14 while result.xp stays
    // 4.
    const Case cases[] = {
        {"a negative amount grants nothing", 60, 0, -40, {.xp = 0, .leveled = false, .level = 3}, 60},
        {"crossing several thresholds reports the final level", 10, 0, 300, {.xp = 300, .leveled = true, .level = 5},
         310},
        {"within a level", 14, 0, 43, {.xp = 43, .leveled = false, .level = 2}, 57},
        {"a huge amount is clamped to the cap", 0, 0, std::int64_t{1} << 50,
         {.xp = farmXpCap, .leveled = true, .level = 35}, farmXpCap},
        {"an old save adds to the xp its harvests give", std::nullopt, 5, 4, {.xp = 4, .leveled = true, .level = 2},
         14},
    };
    for (const Case& c : cases) {
        GameState state;
        state.farmXp = c.xp;
        state.harvested = c.harvested;
        const HarvestXpResult result = grantFarmXp(state, c.amount);
        EXPECT_EQ(result.xp, c.expected.xp) << c.name;
        EXPECT_EQ(result.leveled, c.expected.leveled) << c.name;
        EXPECT_EQ(result.level, c.expected.level) << c.name;
        EXPECT_EQ(state.farmXp, c.xpAfter) << c.name;
    }
}

TEST(FarmerServeXp, DishWorth12_ScalesWithQuantity)
{
    // Carrot juice is worth 12 per dish.
    struct Case {
        std::int64_t qty;
        std::int64_t xp;
    };
    // A quantity below one counts as a single dish. The larger orders earn half as much again: 2 ×
    // 12 = 24 becomes 36, and 3 × 12 = 36 becomes 54.
    const Case cases[] = {{1, 12}, {0, 12}, {-3, 12}, {2, 36}, {3, 54}};
    for (const auto& c : cases) {
        GameState state = stateWithXp(0);
        const HarvestXpResult result = grantServeXp(state, "carrot_juice", c.qty);
        EXPECT_EQ(result.xp, c.xp) << "qty " << c.qty;
        EXPECT_EQ(state.farmXp, c.xp) << "qty " << c.qty;
    }
}

TEST(FarmerServeXp, UnknownDish_GrantsNothing)
{
    // Starting from 20 rather than 0 tells untouched xp apart from xp that was reset.
    GameState state = stateWithXp(20);
    const HarvestXpResult result = grantServeXp(state, "mud_pie", 2);
    EXPECT_EQ(result.xp, 0);
    EXPECT_EQ(state.farmXp, 20);
}

TEST(FarmerUnlocks, Crops_FollowTheirLevelAndUnknownStaysLocked)
{
    GameState level1 = stateWithXp(0);
    EXPECT_TRUE(plantUnlocked(level1, "grass"));
    EXPECT_TRUE(plantUnlocked(level1, "carrot"));
    EXPECT_FALSE(plantUnlocked(level1, "onion"));
    EXPECT_FALSE(plantUnlocked(level1, "moonbean"));

    GameState level2 = stateWithXp(14);
    EXPECT_TRUE(plantUnlocked(level2, "onion"));
    EXPECT_FALSE(plantUnlocked(level2, "lettuce"));

    // The top level opens the known crop, yet an id that is no crop stays locked.
    GameState top = stateWithXp(62812);
    EXPECT_TRUE(plantUnlocked(top, "coconut"));
    EXPECT_FALSE(plantUnlocked(top, "moonbean"));
}

TEST(FarmerUnlocks, Beehive_NeedsHiveUpgradeWhateverTheLevel)
{
    GameState state = stateWithXp(62812);
    EXPECT_TRUE(itemUnlocked(state, "dynamite"));
    EXPECT_FALSE(itemUnlocked(state, "beehive"));

    state.upgrades.set("hive", 0);
    // An upgrade entry stored with tier 0 counts the same as no entry.
    EXPECT_FALSE(itemUnlocked(state, "beehive"));

    state.upgrades.set("hive", 1);
    EXPECT_TRUE(itemUnlocked(state, "beehive"));
    EXPECT_FALSE(itemUnlocked(state, "rake"));
}

TEST(FarmerUnlocks, UnlockCheck_FillsMissingXpFromOldSave)
{
    GameState state;
    state.harvested = 29;  // xp 58: level 3
    EXPECT_TRUE(plantUnlocked(state, "lettuce"));
    EXPECT_EQ(state.farmXp, 58);
}

} // namespace
} // namespace qm
