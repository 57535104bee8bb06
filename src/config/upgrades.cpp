/*
 * Describes the permanent upgrades tier by tier. Prices, level gates and effect numbers sit in
 * separate tables keyed by upgrade id, and buildUpgrade merges them into one definition per
 * upgrade. The price and level lookups read those source tables directly, so they also work while
 * the merged table is still being built.
 */
#include "config/upgrades.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace qm {

namespace {

using TierValues = std::vector<std::int64_t>;

// Both lists are indexed by tier − 1; their length is the upgrade's tier count.
const OrderedTable<TierValues>& tierPrices()
{
    // The length of a price list decides how many tiers an upgrade has, so adding a price adds a
    // tier.
    static const OrderedTable<TierValues> table({
        {"weathercal", {1370, 2060, 3190}},
        {"loyalcard", {3640}},
        {"cookskill", {85, 155, 380, 590, 980, 1570, 2340, 3520, 5180}},
        {"harvestskill", {310, 670, 1680, 2890, 5240, 8790}},
        {"yieldskill", {11270, 18940}},
        {"fieldrow", {6380}},
        {"hive", {5270, 7840, 11470, 16280}},
    });
    return table;
}

const OrderedTable<TierValues>& tierLevels()
{
    // Keep each list as long as the price list of the same id. A tier with a price but no level
    // here would get level 0.
    static const OrderedTable<TierValues> table({
        {"weathercal", {7, 16, 25}},
        {"loyalcard", {10}},
        {"cookskill", {3, 4, 6, 8, 13, 18, 23, 28, 33}},
        {"harvestskill", {1, 5, 11, 15, 21, 30}},
        {"yieldskill", {19, 32}},
        {"fieldrow", {14}},
        {"hive", {17, 27, 30, 34}},
    });
    return table;
}

// Effect numbers per tier for the upgrades whose tiers carry them. Loyalty
// card, harvest skill, yield skill and the extra row act through their tier
// number alone.
struct TierEffects {
    TierValues reliabilityPct{};
    TierValues forecastLen{};
    TierValues cookSuccessPct{};
    TierValues hiveGrowReducePct{};
    TierValues hivePestReducePct{};
};

const OrderedTable<TierEffects>& tierEffects()
{
    // Only the lists an upgrade uses are named; the rest stay empty and read as 0 for each tier.
    static const OrderedTable<TierEffects> table({
        {"weathercal", {.reliabilityPct = {60, 80, 92}, .forecastLen = {3, 4, 5}}},
        {"cookskill", {.cookSuccessPct = {60, 70, 80, 90, 92, 94, 96, 98, 100}}},
        {"hive", {.hiveGrowReducePct = {10, 15, 20, 20}, .hivePestReducePct = {45, 50, 55, 60}}},
    });
    return table;
}

// The entry for `tier` (1-based), 0 when the list has none.
std::int64_t atTier(const TierValues& values, std::int64_t tier)
{
    // Tier 0 and below must be turned away before the cast, which would make them a huge index.
    // For hive prices, tier 3 reads index 2 and gives 11470, while tier 5 gives 0.
    if (tier < 1 || tier > static_cast<std::int64_t>(values.size())) {
        return 0;
    }
    return values[static_cast<std::size_t>(tier - 1)];
}

std::int64_t lookupTier(const OrderedTable<TierValues>& table, std::string_view id, std::int64_t tier)
{
    const auto* values = table.find(id);
    return values != nullptr ? atTier(*values, tier) : 0;
}

// Merges the tables for one id. An id without a price list yields an upgrade with no tiers.
UpgradeDef buildUpgrade(const std::string& id, std::string emoji)
{
    // Upgrades without effect numbers read from this empty set, so the loop needs no special case
    // for them.
    static const TierEffects noEffects{};
    const auto* found = tierEffects().find(id);
    const TierEffects& effects = found != nullptr ? *found : noEffects;

    UpgradeDef upgrade{std::move(emoji), {}};
    const auto* prices = tierPrices().find(id);
    const auto count = prices != nullptr ? static_cast<std::int64_t>(prices->size()) : 0;
    for (std::int64_t tier = 1; tier <= count; ++tier) {
        upgrade.tiers.push_back({
            .tier = tier,
            .unlockLevel = upgradeUnlockLevel(id, tier),
            .price = upgradeTierPrice(id, tier),
            .reliabilityPct = atTier(effects.reliabilityPct, tier),
            .forecastLen = atTier(effects.forecastLen, tier),
            .cookSuccessPct = atTier(effects.cookSuccessPct, tier),
            .hiveGrowReducePct = atTier(effects.hiveGrowReducePct, tier),
            .hivePestReducePct = atTier(effects.hivePestReducePct, tier),
        });
    }
    return upgrade;
}

} // namespace

// The order of the list below is the order of the table. A new upgrade needs a line there as well
// as prices and levels under the same id.
const OrderedTable<UpgradeDef>& upgrades()
{
    static const OrderedTable<UpgradeDef> table = [] {
        const std::vector<std::pair<std::string, std::string>> emojiById{
            {"weathercal", "📅"},
            {"loyalcard", "💳"},
            // Woman cook: three code points joined by a zero-width joiner.
            {"cookskill", "\U0001F469\u200D\U0001F373"},
            {"harvestskill", "🌾"},
            {"yieldskill", "🧺"},
            {"fieldrow", "📐"},
            {"hive", "🐝"},
        };
        std::vector<OrderedTable<UpgradeDef>::Entry> entries;
        for (const auto& [id, emoji] : emojiById) {
            entries.emplace_back(id, buildUpgrade(id, emoji));
        }
        return OrderedTable<UpgradeDef>(std::move(entries));
    }();
    return table;
}

const std::vector<std::string>& upgradeIds()
{
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> sorted = upgrades().ids();
        // The gates put harvestskill (1) first, then cookskill (3), weathercal (7), loyalcard
        // (10), fieldrow (14), hive (17) and yieldskill (19). The id decides ties because
        // std::sort does not keep equal elements in their earlier order.
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            const auto levelA = upgradeUnlockLevel(a, 1);
            const auto levelB = upgradeUnlockLevel(b, 1);
            return levelA != levelB ? levelA < levelB : a < b;
        });
        return sorted;
    }();
    return ids;
}

std::int64_t upgradeTierPrice(std::string_view id, std::int64_t tier)
{
    // Must not read upgrades(): that table calls this function while it is being built, and
    // entering its initialisation again is undefined behaviour. The same goes for
    // upgradeUnlockLevel.
    return lookupTier(tierPrices(), id, tier);
}

std::int64_t upgradeUnlockLevel(std::string_view id, std::int64_t tier)
{
    return lookupTier(tierLevels(), id, tier);
}

} // namespace qm
