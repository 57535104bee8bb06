/*
 * Turns upgrade tiers into the percentages, multipliers and labels the game works with. Stored
 * tiers come in through upgradeTier, which bounds them, while the ForTier functions take a bare
 * tier and so also answer for one the farm does not own. Cooking and hive figures are read from
 * the upgrade table through findTier; harvest and yield figures are plain arithmetic on the tier.
 */
#include "game/upgrades.h"

#include <algorithm>
#include <cstddef>

#include "config/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"

namespace qm {

namespace {

// Applies at tier 0 and whenever the cookskill row is absent or gives no positive percentage.
constexpr std::int64_t baseCookSuccessPercent = 50;

// Tiers count from 1 and the vector from 0, so tier 1 reads tiers[0]. The range check comes before
// the cast, which would turn a negative index into a huge one.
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
    return findTier(kHiveUpgradeId, tier);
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
    // With three tiers, a stored 5 becomes 3; under an unknown id it stays 5. The inner max covers
    // an upgrade with an empty tier list, because std::clamp needs an upper bound no lower than
    // its lower one.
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
    // A reduction of 25 percent gives 0.75; a tier without a row gives 1.0, which changes nothing.
    return 1.0 - static_cast<double>(hiveGrowReducePercentForTier(tier)) / 100.0;
}

double hivePestMultForTier(std::int64_t tier)
{
    return 1.0 - static_cast<double>(hivePestReducePercentForTier(tier)) / 100.0;
}

std::int64_t harvestCritPercentForTier(std::int64_t tier)
{
    // Tier 0 already has a 1 percent chance and tier 3 has 4; no upper limit is applied here.
    return tier < 0 ? 1 : tier + 1;
}

double harvestCritChanceForTier(std::int64_t tier)
{
    return static_cast<double>(harvestCritPercentForTier(tier)) / 100.0;
}

std::int64_t yieldBonusForTier(std::int64_t tier)
{
    return std::clamp<std::int64_t>(tier, 0, 2);
}

std::string upgradeStatusLabel(std::string_view upgradeId, std::int64_t tier)
{
    const GameMessages& m = L10n::m();
    if (upgradeId == "weathercal") {
        return weathercalReliability(tier);
    }
    if (upgradeId == "loyalcard") {
        return m("loyalcard_effect");
    }
    if (upgradeId == "cookskill") {
        return m("cookskill_effect", {{"pct", cookSuccessPercentForTier(tier)}});
    }
    if (upgradeId == "harvestskill") {
        return m("harvestskill_effect", {{"pct", harvestCritPercentForTier(tier)}});
    }
    if (upgradeId == "yieldskill") {
        return m("yieldskill_effect", {{"n", yieldBonusForTier(tier)}});
    }
    if (upgradeId == "fieldrow") {
        return m("fieldrow_effect");
    }
    if (upgradeId == kHiveUpgradeId) {
        return m("hive_effect", {{"grow", hiveGrowReducePercentForTier(tier)},
                                 {"pest", hivePestReducePercentForTier(tier)}});
    }
    // An id with no text of its own shows its bare tier, such as "T2".
    return "T" + std::to_string(tier);
}

} // namespace qm
