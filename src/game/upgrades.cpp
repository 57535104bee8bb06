#include "game/upgrades.h"

#include <algorithm>
#include <cstddef>

#include "config/upgrades.h"

namespace qm {

namespace {

constexpr std::int64_t baseCookSuccessPercent = 50;

const UpgradeTierDef* findTier(std::string_view upgradeId, std::int64_t tier)
{
    const auto* upgrade = upgrades().find(upgradeId);
    if (upgrade == nullptr || tier < 1 || tier > static_cast<std::int64_t>(upgrade->tiers.size())) {
        return nullptr;
    }
    return &upgrade->tiers[static_cast<std::size_t>(tier - 1)];
}

const UpgradeTierDef* hiveTier(std::int64_t tier)
{
    return findTier("hive", tier);
}

} // namespace

std::int64_t upgradeTier(const GameState& state, std::string_view id)
{
    const std::int64_t stored = state.upgrades.get(id);
    if (stored <= 0) {
        return 0;
    }
    // A save may hold more tiers than the upgrade has; an id we do not know
    // keeps whatever it says.
    const auto* upgrade = upgrades().find(id);
    const std::int64_t tierCount = upgrade != nullptr ? static_cast<std::int64_t>(upgrade->tiers.size()) : stored;
    return std::clamp<std::int64_t>(stored, 1, std::max<std::int64_t>(tierCount, 1));
}

bool upgradeOwned(const GameState& state, std::string_view id)
{
    return upgradeTier(state, id) > 0;
}

std::int64_t cookSuccessPercentForTier(std::int64_t tier)
{
    const auto* cookTier = findTier("cookskill", tier);
    if (cookTier == nullptr || cookTier->cookSuccessPct <= 0) {
        return baseCookSuccessPercent;
    }
    return std::min<std::int64_t>(cookTier->cookSuccessPct, 100);
}

std::int64_t cookSuccessPercent(const GameState& state)
{
    return cookSuccessPercentForTier(upgradeTier(state, "cookskill"));
}

std::int64_t hiveGrowReducePercentForTier(std::int64_t tier)
{
    const auto* hive = hiveTier(tier);
    return hive != nullptr ? hive->hiveGrowReducePct : 0;
}

std::int64_t hivePestReducePercentForTier(std::int64_t tier)
{
    const auto* hive = hiveTier(tier);
    return hive != nullptr ? hive->hivePestReducePct : 0;
}

double hiveGrowMultForTier(std::int64_t tier)
{
    return 1.0 - static_cast<double>(hiveGrowReducePercentForTier(tier)) / 100.0;
}

double hivePestMultForTier(std::int64_t tier)
{
    return 1.0 - static_cast<double>(hivePestReducePercentForTier(tier)) / 100.0;
}

std::int64_t harvestCritPercentForTier(std::int64_t tier)
{
    return tier < 0 ? 1 : tier + 1;
}

double harvestCritChanceForTier(std::int64_t tier)
{
    return static_cast<double>(harvestCritPercentForTier(tier)) / 100.0;
}

} // namespace qm
