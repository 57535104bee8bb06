/*
 * Builds the tools desk: its sub-tabs and one of three lists, picked by the mode. Buying and
 * upgrading read the farmer's level once and turn what is still shut into locked rows, while
 * selling skips whatever is not held. Purchases are left to the command lines the clicks carry, so
 * nothing is bought while the rows are built.
 */
#include "panels/tools_panel.h"

#include "config/shops.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/purchases.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "panels/panel_rows.h"

#include <cstddef>
#include <optional>
#include <string>

namespace qm {

namespace {

// A tool that stays shut until an upgrade is owned, whatever the level.
PanelRow upgradeLockedRow(const ShopEntry& entry, const std::string& name, const std::string& upgradeId)
{
    const GameMessages& m = L10n::m();
    const std::string upgrade = upgradeName(upgradeId);
    PanelRow row{entry.emoji, name, m("ui_locked_upgrade", {{"name", upgrade}})};
    // spokenName compares the value with exactly this dash to leave it out of the spoken row, so
    // the two must stay the same.
    row.value = "—";
    row.valueColour = panel_colour::kLocked;
    // This flag is what makes spokenName say the row is locked.
    row.locked = true;
    row.tip = m("ui_unlock_upgrade_tip", {{"emoji", entry.emoji}, {"name", name}, {"upgrade", upgrade}});
    row.click = logAction("ui_locked_upgrade_log", {{"emoji", entry.emoji}, {"upgrade", upgrade}}, "warning");
    return row;
}

PanelList toolsBuy(GameState& state)
{
    const GameMessages& m = L10n::m();
    const std::int64_t level = farmerLevel(state);
    PanelList list;
    for (const std::string& id : itemIds()) {
        // As both lookups are dereferenced at once, each id from itemIds() must be in toolShop()
        // and in items().
        const ShopEntry& entry = *toolShop().find(id);
        const ItemDef& item = *items().find(id);
        const std::string name = itemName(id);
        if (!itemUnlocked(state, id)) {
            // A tool can be shut by its level, by a missing upgrade or by both. The missing
            // upgrade is named first; the level row appears once that upgrade is at tier 1 or the
            // tool needs none.
            const bool needsUpgrade = item.requiresUpgrade && state.upgrades.get(*item.requiresUpgrade) < 1;
            list.emplace_back(needsUpgrade ? upgradeLockedRow(entry, name, *item.requiresUpgrade)
                                           : levelLockedRow(entry.emoji, name, entry.unlockLevel, level));
            continue;
        }
        PanelRow row{entry.emoji, name, "(" + countText(itemCount(state, id)) + ")"};
        // The price passes through toolBuyPrice with the state, so a row can show something other
        // than the entry's listed price.
        row.value = creditsText(toolBuyPrice(state, entry.price));
        row.valueColour = panel_colour::kPrice;
        // The scrap value is what the desk pays back, untouched by any discount.
        row.tip = itemBlurb(id) + "\n" + m("ui_tools_buy_tip", {{"price", entry.sellPrice.value_or(0)}});
        row.click = runAction("tools buy " + id);
        list.emplace_back(std::move(row));
    }
    return list;
}

PanelList toolsSell(const GameState& state)
{
    const GameMessages& m = L10n::m();
    PanelList list;
    for (const std::string& id : itemIds()) {
        const std::int64_t count = itemCount(state, id);
        // Goes through the full item list rather than the inventory, so the rows keep the order of
        // itemIds().
        if (count <= 0) continue;
        const ItemDef& item = *items().find(id);
        PanelRow row{item.emoji, itemName(id), countText(count)};
        row.value = creditsText(item.scrapPrice);
        row.valueColour = panel_colour::kGain;
        row.tip = m("ui_tools_sell_tip", {{"price", item.scrapPrice}, {"buy", item.buyPrice}});
        setSellClicks(row, id);
        list.emplace_back(std::move(row));
    }
    // Has to be checked before the warning goes in, since after that the list is never empty.
    if (list.empty()) return {PanelEmpty{m("ui_tools_sell_empty")}};
    // The warning sits above the rows, only when there is something to scrap.
    list.insert(list.begin(), PanelEmpty{m("ui_tools_scrap_warn")});
    return list;
}

// With no tier left there is no price to show. The usual click selects the upgrades sub-tab, the
// one this row is already listed in.
PanelRow maxedUpgradeRow(const std::string& id, std::int64_t tier)
{
    PanelRow row = ownedUpgradeRow(id, tier, L10n::m()("ui_upgrade_max", {{"tier", tier}}));
    // The finished calendar has nothing left to sell; its row shows the forecast instead.
    row.click = id == "weathercal" ? runAction("forecast")
                                   : PanelAction{{panel_step::SetToolsMode{"upgrades"}}};
    return row;
}

PanelRow nextTierRow(const std::string& id, const UpgradeDef& upgrade, std::int64_t owned,
                     const UpgradeTierDef& next, std::int64_t level)
{
    const std::string name = upgradeName(id);
    // The level is checked against the next tier, not the owned one. An upgrade owned at tier 1
    // still shows as locked if its next tier opens at level 8 and the farmer is at 5.
    if (level < next.unlockLevel) return levelLockedRow(upgrade.emoji, name, next.unlockLevel, level);
    const GameMessages& m = L10n::m();
    // The wording depends on whether a tier is already owned: a first purchase unlocks, a later
    // one raises to the next tier.
    PanelRow row{upgrade.emoji, name,
                 m(owned > 0 ? "ui_upgrade_to" : "ui_upgrade_unlock", {{"tier", next.tier}})};
    row.value = creditsText(next.price);
    row.valueColour = panel_colour::kPrice;
    // The status describes the tier on offer, so the player reads what the purchase would bring,
    // next to the tier owned now.
    row.tip = m("ui_upgrade_buy_tip", {{"blurb", upgradeBlurb(id)},
                                       {"tier", next.tier},
                                       {"status", upgradeStatusLabel(id, next.tier)},
                                       {"owned", owned}});
    // The command names only the upgrade, not the tier shown in the row.
    row.click = runAction("tools upgrade " + id);
    return row;
}

PanelList toolsUpgrades(GameState& state)
{
    const std::int64_t level = farmerLevel(state);
    // The hint always heads the list, so the list is not empty even without upgrades.
    PanelList list{PanelEmpty{L10n::m()("ui_upgrades_hint")}};
    for (const std::string& id : upgradeIds()) {
        const UpgradeDef& upgrade = *upgrades().find(id);
        const std::int64_t owned = upgradeTier(state, id);
        // Tiers are stored from 0, so the number owned is also the position of the next one. With
        // 3 tiers, owning 0 offers position 0, owning 2 offers position 2, and owning 3 is past
        // the end and counts as finished.
        const auto position = static_cast<std::size_t>(owned);
        if (position >= upgrade.tiers.size()) {
            list.emplace_back(maxedUpgradeRow(id, owned));
        } else {
            list.emplace_back(nextTierRow(id, upgrade, owned, upgrade.tiers[position], level));
        }
    }
    return list;
}

} // namespace

TabbedPanel buildToolsPanel(GameState& state, std::string_view toolsMode)
{
    TabbedPanel panel;
    panel.subtabs = modeSubtabs<panel_step::SetToolsMode>(
        {{"buy", "ui_tab_buy"}, {"sell", "ui_tab_sell"}, {"upgrades", "ui_tab_upgrades"}}, toolsMode);
    if (toolsMode == "sell") {
        panel.list = toolsSell(state);
    } else if (toolsMode == "upgrades") {
        panel.list = toolsUpgrades(state);
    } else {
        panel.list = toolsBuy(state);
    }
    return panel;
}

} // namespace qm
