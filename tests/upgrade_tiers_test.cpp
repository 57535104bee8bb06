/*
 * Checks how stored upgrade counts become tiers and how tiers become effects. upgradeTier brings
 * the saved number into the range the upgrade has, and upgradeOwned and cookSuccessPercent agree
 * with that tier. The cooking and hive ForTier functions take a tier as it is, so a number outside
 * their table gives the effect of no upgrade.
 */
#include "game/upgrades.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qm {
namespace {

// stored without a value means the state has no entry, which is set up differently from an entry
// of 0 but reads as the same tier.
struct OwnedTierCase {
    std::string id;
    std::optional<std::int64_t> stored;
    std::int64_t expectedTier;
};

TEST(UpgradeTiers, UpgradeTier_ClampsStoredValue)
{
    // Negative numbers become 0 for known and unknown ids alike. The upper limit, 9 for cookskill,
    // 4 for hive and 1 for fieldrow, needs a known id.
    const OwnedTierCase cases[] = {
        {"cookskill", std::nullopt, 0}, // never bought
        {"cookskill", 0, 0},
        {"cookskill", -3, 0},
        {"cookskill", 1, 1},
        {"cookskill", 4, 4},
        {"cookskill", 9, 9},
        {"cookskill", 12, 9},           // more than the nine tiers it has
        {"fieldrow", 5, 1},
        {"hive", 7, 4},
        {"moonboots", 7, 7},            // unknown upgrade keeps what the save says
        {"moonboots", 1, 1},
        {"moonboots", -1, 0},
    };
    for (const auto& c : cases) {
        GameState state;
        if (c.stored) {
            state.upgrades.set(c.id, *c.stored);
        }
        const std::string label = c.id + " stored " + (c.stored ? std::to_string(*c.stored) : "absent");
        EXPECT_EQ(upgradeTier(state, c.id), c.expectedTier) << label;
        EXPECT_EQ(upgradeOwned(state, c.id), c.expectedTier > 0) << label;
    }
}

TEST(UpgradeTiers, UpgradeTier_ReadsOnlyItsOwnEntry)
{
    GameState state;
    state.upgrades.set("hive", 2);
    EXPECT_EQ(upgradeTier(state, "hive"), 2);
    EXPECT_EQ(upgradeTier(state, "cookskill"), 0);
    EXPECT_FALSE(upgradeOwned(state, "cookskill"));
}

TEST(UpgradeTiers, CookSuccessPercentForTier_FiftyWithoutSkill)
{
    // Tier 10 gives 50, the same as no skill, so a saved number has to be clamped first: 12
    // becomes 9 and gives 100.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {-1, 50}, {0, 50}, {1, 60}, {2, 70}, {5, 92}, {9, 100}, {10, 50},
    };
    for (const auto& [tier, percent] : cases) {
        EXPECT_EQ(cookSuccessPercentForTier(tier), percent) << "tier " << tier;
    }
}

TEST(UpgradeTiers, CookSuccessPercent_UsesClampedOwnedTier)
{
    GameState state;
    EXPECT_EQ(cookSuccessPercent(state), 50);
    state.upgrades.set("cookskill", 3);
    EXPECT_EQ(cookSuccessPercent(state), 80);
    // A save with more tiers than exist reads as the top tier, not as no skill.
    state.upgrades.set("cookskill", 20);
    EXPECT_EQ(cookSuccessPercent(state), 100);
}

// Each multiplier is 1 minus its percentage: a pest reduction of 45 gives 0.55.
struct HiveCase {
    std::int64_t tier;
    std::int64_t growReducePct;
    std::int64_t pestReducePct;
    double growMult;
    double pestMult;
};

TEST(UpgradeTiers, HiveEffects_PerTierAndNoneOutsideTheTable)
{
    // Tier 5 lies past the table and has no effect, unlike a stored 7, which upgradeTier brings
    // down to 4.
    const HiveCase cases[] = {
        {-1, 0, 0, 1.0, 1.0},
        {0, 0, 0, 1.0, 1.0},
        {1, 10, 45, 0.9, 0.55},
        {2, 15, 50, 0.85, 0.5},
        {3, 20, 55, 0.8, 0.45},
        {4, 20, 60, 0.8, 0.4},
        {5, 0, 0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hiveGrowReducePercentForTier(c.tier), c.growReducePct) << "tier " << c.tier;
        EXPECT_EQ(hivePestReducePercentForTier(c.tier), c.pestReducePct) << "tier " << c.tier;
        EXPECT_DOUBLE_EQ(hiveGrowMultForTier(c.tier), c.growMult) << "tier " << c.tier;
        EXPECT_DOUBLE_EQ(hivePestMultForTier(c.tier), c.pestMult) << "tier " << c.tier;
    }
}

TEST(UpgradeTiers, HarvestCrit_OnePercentPlusTier)
{
    // The percentage is 1 plus the tier, with -1 counted as 0: tier 6 gives 7, and a chance of
    // 0.07.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {-1, 1}, {0, 1}, {1, 2}, {6, 7},
    };
    for (const auto& [tier, percent] : cases) {
        EXPECT_EQ(harvestCritPercentForTier(tier), percent) << "tier " << tier;
        EXPECT_DOUBLE_EQ(harvestCritChanceForTier(tier), static_cast<double>(percent) / 100.0) << "tier " << tier;
    }
    EXPECT_DOUBLE_EQ(harvestCritChanceForTier(6), 0.07);
}

} // namespace
} // namespace qm
