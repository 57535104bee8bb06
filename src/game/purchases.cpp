/*
 * Sells upgrade tiers, works out the tool discount one of them brings and carries an old calendar
 * item over into its upgrade. A purchase runs its checks first, then takes the credits, stores the
 * new tier, applies any immediate effect on the farm and builds a message with a note for that
 * tier. The tiers kept in the game state link the parts: a purchase raises them, the discount
 * looks for one and the migration sets one.
 */
#include "game/purchases.h"

#include <algorithm>
#include <cstddef>

#include "config/upgrades.h"
#include "game/farmer.h"
#include "game/field.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"

namespace qm {

namespace {

UpgradeBuyResult refused(std::string error)
{
    return UpgradeBuyResult{false, std::move(error), std::nullopt};
}

} // namespace

UpgradeBuyResult purchaseUpgrade(GameState& state, std::string_view id, std::int64_t now, Random& random)
{
    const GameMessages& m = L10n::m();
    const UpgradeDef* upgrade = upgrades().find(id);
    if (upgrade == nullptr) {
        return refused(m("item_unknown", {{"id", id}}));
    }
    const std::string name = upgradeName(id);
    const std::int64_t current = upgradeTier(state, id);
    // The owned tier doubles as the index of the next one: with 3 tiers, owning 2 leads to
    // tiers[2], and owning 3 means nothing is left to buy.
    if (current >= static_cast<std::int64_t>(upgrade->tiers.size())) {
        return refused(m("upgrade_maxed", {{"emoji", upgrade->emoji}, {"name", name}, {"tier", current}}));
    }
    const UpgradeTierDef& next = upgrade->tiers[static_cast<std::size_t>(current)];
    const std::int64_t level = farmerLevel(state);
    if (level < next.unlockLevel) {
        return refused(m("item_locked",
                         {{"emoji", upgrade->emoji}, {"name", name}, {"need", next.unlockLevel}, {"level", level}}));
    }
    if (state.credits < next.price) {
        return refused(m("need_credits", {{"cost", next.price}, {"credits", state.credits}}));
    }

    // From here on the purchase can no longer be refused, so credits and tier change together.
    state.credits -= next.price;
    state.upgrades.set(id, next.tier);
    // Gear that reshapes the farm does so the moment it is paid for.
    if (id == "weathercal") {
        ensureWeatherForecast(state, random);
    } else if (id == "fieldrow") {
        expandExtraRow(state, random, now);
    }

    // current still holds the tier from before the purchase, so a first tier reads as bought and
    // later ones as upgraded.
    const std::string_view key = current > 0 ? "upgrade_upgraded" : "upgrade_bought";
    return UpgradeBuyResult{true, std::nullopt,
                            m(key, {{"emoji", upgrade->emoji},
                                    {"name", name},
                                    {"tier", next.tier},
                                    {"price", next.price},
                                    {"note", upgradePurchaseNote(id, next.tier)}})};
}

std::string upgradePurchaseNote(std::string_view id, std::int64_t tier)
{
    const GameMessages& m = L10n::m();
    if (id == "weathercal") {
        const UpgradeTierDef* calendar = weathercalTier(tier);
        if (calendar == nullptr) {
            return {};
        }
        return m("upgrade_note_weathercal", {{"reli", weathercalReliability(tier)}, {"cycles", calendar->forecastLen}});
    }
    if (id == "loyalcard") {
        return m("upgrade_note_loyalcard");
    }
    if (id == "cookskill") {
        return m("upgrade_note_cookskill", {{"pct", cookSuccessPercentForTier(tier)}});
    }
    if (id == "harvestskill") {
        return m("upgrade_note_harvestskill", {{"pct", harvestCritPercentForTier(tier)}});
    }
    if (id == "yieldskill") {
        return m("upgrade_note_yieldskill", {{"n", yieldBonusForTier(tier)}});
    }
    if (id == "fieldrow") {
        return m("upgrade_note_fieldrow");
    }
    if (id == kHiveUpgradeId) {
        return m("upgrade_note_hive",
                 {{"grow", hiveGrowReducePercentForTier(tier)}, {"pest", hivePestReducePercentForTier(tier)}});
    }
    // Upgrades without a note of their own get an empty one; the purchase message is built all the
    // same.
    return {};
}

std::int64_t toolBuyPrice(const GameState& state, std::int64_t price)
{
    if (!upgradeOwned(state, "loyalcard")) {
        return price;
    }
    if (price < 1) {
        return 0;
    }
    // Nine tenths with the remainder dropped, worked so no list price can overflow.
    std::int64_t discounted = price / 10 * 9 + price % 10 * 9 / 10;
    if (discounted >= price) {
        discounted = price - 1;
    }
    // A price of 25 gives 18 + 4 = 22. Only a price of 1 needs this floor: nine tenths of it drops
    // to 0 and is raised back to 1.
    return std::max<std::int64_t>(discounted, 1);
}

void migrateLegacyWeathercalItem(GameState& state)
{
    const std::int64_t held = state.inventory.items.get("weathercal");
    // Erased even when the count is below 1, so no empty entry of the old item stays behind.
    state.inventory.items.erase("weathercal");
    if (held < 1) {
        return;
    }
    const UpgradeDef* calendar = upgrades().find("weathercal");
    const auto topTier = calendar != nullptr ? static_cast<std::int64_t>(calendar->tiers.size()) : 1;
    // How many items were held does not matter: five of them still give tier 1. A higher tier
    // already owned is kept, up to the top one.
    state.upgrades.set("weathercal", std::clamp<std::int64_t>(upgradeTier(state, "weathercal"), 1, topTier));
}

} // namespace qm
