#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/progression.h"
#include "game/farmer.h"

namespace qm {
namespace {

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
    const Case cases[] = {{0, 0},      {1, 0},      {2, 14},     {3, 58},     {4, 144},    {5, 282},
                          {10, 2056},  {15, 6312},  {20, 13844}, {25, 25354}, {30, 41478}, {34, 58101},
                          {35, 62812}};
    const auto& table = farmerXpTable();
    for (const auto& c : cases) {
        EXPECT_EQ(table.at(static_cast<std::size_t>(c.level)), c.xp) << "level " << c.level;
    }
}

TEST(FarmerLevel, Thresholds_BelongToTheHigherLevel)
{
    struct Case {
        std::int64_t xp;
        std::int64_t level;
    };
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
    state.harvested = 100;
    ASSERT_FALSE(state.farmXp.has_value());

    EXPECT_EQ(farmerLevel(state), 4);
    EXPECT_EQ(state.farmXp, 200);
}

TEST(FarmerLevel, EnsureFarmXp_ClampsDerivedXpAndKeepsStoredXp)
{
    GameState huge;
    huge.harvested = std::int64_t{1} << 40;
    ensureFarmXp(huge);
    EXPECT_EQ(huge.farmXp, farmXpCap);

    GameState negative;
    negative.harvested = -7;
    ensureFarmXp(negative);
    EXPECT_EQ(negative.farmXp, 0);

    GameState stored = stateWithXp(30);
    stored.harvested = 500;
    ensureFarmXp(stored);
    EXPECT_EQ(stored.farmXp, 30);
}

TEST(FarmerProgress, InsideALevel_CountsFromItsThreshold)
{
    GameState state = stateWithXp(100);
    const XpProgress progress = xpProgress(state);
    EXPECT_EQ(progress.level, 3);
    EXPECT_EQ(progress.into, 42);
    EXPECT_EQ(progress.need, 86);
    EXPECT_FALSE(progress.maxed);
}

TEST(FarmerProgress, ExactlyOnLevel34_StartsFromZero)
{
    GameState state = stateWithXp(58101);
    const XpProgress progress = xpProgress(state);
    EXPECT_EQ(progress.level, 34);
    EXPECT_EQ(progress.into, 0);
    EXPECT_EQ(progress.need, 4711);
    EXPECT_FALSE(progress.maxed);
}

TEST(FarmerProgress, TopLevel_IsMaxedWithZeroOfZero)
{
    for (const std::int64_t xp : {std::int64_t{62812}, std::int64_t{900000}}) {
        GameState state = stateWithXp(xp);
        const XpProgress progress = xpProgress(state);
        EXPECT_EQ(progress.level, 35);
        EXPECT_EQ(progress.into, 0);
        EXPECT_EQ(progress.need, 0);
        EXPECT_TRUE(progress.maxed);
    }
}

TEST(FarmerGrant, NegativeAmount_GrantsNothingAndKeepsLevel)
{
    GameState state = stateWithXp(60);
    const HarvestXpResult result = grantFarmXp(state, -40);
    EXPECT_EQ(result.xp, 0);
    EXPECT_FALSE(result.leveled);
    EXPECT_EQ(result.level, 3);
    EXPECT_EQ(state.farmXp, 60);
}

TEST(FarmerGrant, CrossingSeveralThresholds_ReportsFinalLevel)
{
    GameState state = stateWithXp(10);
    const HarvestXpResult result = grantFarmXp(state, 300);
    EXPECT_EQ(result.xp, 300);
    EXPECT_TRUE(result.leveled);
    EXPECT_EQ(result.level, 5);
    EXPECT_EQ(state.farmXp, 310);
}

TEST(FarmerGrant, WithinALevel_NotLeveled)
{
    GameState state = stateWithXp(14);
    const HarvestXpResult result = grantFarmXp(state, 43);
    EXPECT_FALSE(result.leveled);
    EXPECT_EQ(result.level, 2);
    EXPECT_EQ(state.farmXp, 57);
}

TEST(FarmerGrant, HugeAmount_ClampedToCap)
{
    GameState state = stateWithXp(0);
    const HarvestXpResult result = grantFarmXp(state, std::int64_t{1} << 50);
    EXPECT_EQ(result.xp, farmXpCap);
    EXPECT_EQ(state.farmXp, farmXpCap);
    EXPECT_EQ(result.level, 35);
}

TEST(FarmerGrant, OldSaveWithoutXp_GrantAddsToDerivedXp)
{
    GameState state;
    state.harvested = 5;
    const HarvestXpResult result = grantFarmXp(state, 4);
    EXPECT_EQ(state.farmXp, 14);
    EXPECT_TRUE(result.leveled);
    EXPECT_EQ(result.level, 2);
}

TEST(FarmerServeXp, DishWorth12_ScalesWithQuantity)
{
    // Carrot juice is worth 12 per dish.
    struct Case {
        std::int64_t qty;
        std::int64_t xp;
    };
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
