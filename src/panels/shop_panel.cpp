/*
 * Builds the seed shop's sub-tabs and the rows of the one list its mode picks. The buy list walks
 * every plant id, locked or not, while the sell list walks only the ids in stock. A buy click
 * carries a command line, so building the panel buys nothing.
 */
#include "panels/shop_panel.h"

#include "config/plants.h"
#include "config/shops.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "panels/panel_rows.h"

#include <string>
#include <vector>

namespace qm {

namespace {

PanelList shopBuy(GameState& state)
{
    const GameMessages& m = L10n::m();
    const std::int64_t level = farmerLevel(state);
    PanelList list;
    for (const std::string& id : plantIds()) {
        // Both lookups are dereferenced at once, so each id from plantIds() needs an entry in
        // plantShop() and in plants().
        const ShopEntry& entry = *plantShop().find(id);
        const PlantDef& plant = *plants().find(id);
        if (!plantUnlocked(state, id)) {
            list.emplace_back(levelLockedRow(entry.emoji, plantName(id), entry.unlockLevel, level));
            continue;
        }
        PanelRow row{entry.emoji, plantName(id), "(" + countText(stockCount(state, id)) + ")"};
        row.value = creditsText(entry.price);
        row.valueColour = panel_colour::kPrice;
        // The tip quotes the plant's own buy price while the row's value comes from the shop
        // entry, so the two tables have to agree.
        row.tip = m("plant_blurb", {{"buy", plant.buyPrice}, {"sell", plant.sellPrice}});
        row.click = runAction("shop buy " + id);
        list.emplace_back(std::move(row));
    }
    return list;
}

PanelList shopSell(const GameState& state)
{
    const GameMessages& m = L10n::m();
    const std::vector<std::string> owned = ownedStockIds(state);
    // With nothing owned the list holds a single placeholder line instead of rows.
    if (owned.empty()) return {PanelEmpty{m("ui_shop_sell_empty")}};
    PanelList list;
    for (const std::string& id : owned) {
        const PlantDef& plant = *plants().find(id);
        PanelRow row{plant.emoji, plantName(id), countText(stockCount(state, id))};
        row.value = creditsText(plant.sellPrice);
        row.valueColour = panel_colour::kGain;
        row.tip = m("ui_shop_sell_tip");
        setSellClicks(row, id);
        list.emplace_back(std::move(row));
    }
    return list;
}

} // namespace

TabbedPanel buildShopPanel(GameState& state, std::string_view shopMode)
{
    TabbedPanel panel;
    panel.subtabs = modeSubtabs<panel_step::SetShopMode>({{"buy", "ui_tab_buy"}, {"sell", "ui_tab_sell"}}, shopMode);
    panel.list = shopMode == "sell" ? shopSell(state) : shopBuy(state);
    return panel;
}

} // namespace qm
