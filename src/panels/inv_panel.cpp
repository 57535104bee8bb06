/*
 * Turns the game state into one flat list of rows, read from top to bottom. buildInvPanel writes
 * the balance and the quest first, then passes the same list through the add functions, which
 * append a section title and its rows when the player holds something of that kind and leave the
 * list alone otherwise. Clicks are stored as steps to be carried out later, but their texts are
 * translated here, while the list is built. The random generator is used by the quest row alone.
 */
#include "panels/inv_panel.h"

#include "config/plants.h"
#include "config/recipes.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "game/slot_args.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "panels/panel_rows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qm {

namespace {

// Steps that switch to another panel, optionally on one of its sub-tabs first.
PanelAction openShopSell()
{
    return PanelAction{{panel_step::SetShopMode{"sell"}, panel_step::SetView{"shop"}}};
}

// `mode` names the sub-tab, here "sell" or "upgrades". It is set before the view changes, so the
// tools panel opens on the right tab.
PanelAction openTools(const char* mode)
{
    return PanelAction{{panel_step::SetToolsMode{mode}, panel_step::SetView{"tools"}}};
}

// Picks a seed (or the hive) for the garden and says so in the log.
PanelAction pickForGarden(const std::string& id, const std::string& emoji, const std::string& name,
                          std::string_view messageKey)
{
    // The selection comes before the switch, so the seed is already chosen when the garden
    // appears.
    return PanelAction{{panel_step::SelectSeed{id}, panel_step::SetView{"garden"},
                        panel_step::Log{L10n::m()(messageKey, {{"emoji", emoji}, {"name", name}}), "dim"}}};
}

PanelRow balanceRow(GameState& state)
{
    PanelRow row{"💰", L10n::m()("ui_inv_balance", {{"level", farmerLevel(state)}})};
    row.value = creditsText(state.credits);
    row.valueColour = panel_colour::kPrice;
    return row;
}

PanelRow questRow(GameState& state, std::int64_t now, Random& random)
{
    // Asked first because it may roll a due quest and so change `state`; without a quest,
    // questReadyAt gives the end of the wait.
    const std::optional<QuestState> quest = ensureQuest(state, now, random);
    PanelRow row{"📜", {}};
    row.valueColour = panel_colour::kReward;
    if (!quest) {
        row.label = L10n::m()("ui_inv_quest_wait");
        // Clamped at 0 so that a time already past never shows as negative: with questReadyAt 5000
        // and now 7000, the difference of -2000 becomes 0.
        row.meta = formatDur(static_cast<double>(std::max<std::int64_t>(state.questReadyAt - now, 0)));
        return row;
    }
    row.label = quest->label;
    row.meta = std::to_string(quest->progress) + "/" + std::to_string(quest->need);
    row.value = "+" + creditsText(quest->reward);
    return row;
}

void addPlants(PanelList& list, const GameState& state)
{
    const std::vector<std::string> owned = ownedStockIds(state);
    if (owned.empty()) return;
    const GameMessages& m = L10n::m();
    list.emplace_back(PanelSection{m("ui_inv_plants")});
    for (const std::string& id : owned) {
        // Dereferenced without a check, so ownedStockIds must return only ids that plants() knows.
        const PlantDef& plant = *plants().find(id);
        PanelRow row{plant.emoji, plantName(id), m("ui_meta_stock")};
        // A crop's count is its value, in the row's default count colour; tools and dishes carry
        // the count as meta and a price as value.
        row.value = countText(stockCount(state, id));
        row.tip = m("plant_blurb", {{"buy", plant.buyPrice}, {"sell", plant.sellPrice}}) + "\n" +
                  m("ui_inv_plant_tip");
        row.click = pickForGarden(id, plant.emoji, row.label, "ui_ready_to_plant");
        row.shiftClick = openShopSell();
        list.emplace_back(std::move(row));
    }
}

// Tools go alphabetically, not in shop order.
std::vector<std::string> ownedItemIdsByName(const GameState& state)
{
    std::vector<std::string> ids;
    for (const auto& [id, count] : state.inventory.items) {
        // Skips entries whose count has dropped to 0 and ids the item table lacks; addTools relies
        // on the second test when it dereferences items().find(id).
        if (count > 0 && items().contains(id)) ids.push_back(id);
    }
    // Compares ids, not translated names, so the order stays the same when the language changes.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void addTools(PanelList& list, const GameState& state)
{
    const std::vector<std::string> owned = ownedItemIdsByName(state);
    if (owned.empty()) return;
    const GameMessages& m = L10n::m();
    list.emplace_back(PanelSection{m("ui_inv_tools")});
    for (const std::string& id : owned) {
        const ItemDef& item = *items().find(id);
        const bool hive = id == kBeehiveId;
        PanelRow row{item.emoji, itemName(id), countText(itemCount(state, id))};
        row.value = m("ui_inv_scrap_price", {{"price", item.scrapPrice}});
        row.valueColour = panel_colour::kPrice;
        row.tip = itemBlurb(id) + "\n" + m(hive ? "ui_inv_hive_tip" : "ui_inv_tool_tip");
        // Only the hive is picked for the garden like a seed, which moves selling to the Shift
        // click. The other tools set no shiftClick, so PanelRow::clickFor gives their plain click
        // with or without Shift.
        if (hive) {
            row.click = pickForGarden(id, item.emoji, row.label, "ui_ready_to_place_hive");
            row.shiftClick = openTools("sell");
        } else {
            row.click = openTools("sell");
        }
        list.emplace_back(std::move(row));
    }
}

void addUpgrades(PanelList& list, const GameState& state)
{
    const GameMessages& m = L10n::m();
    bool any = false;
    for (const std::string& id : upgradeIds()) {
        const std::int64_t tier = upgradeTier(state, id);
        if (tier <= 0) continue;
        // The title waits for the first upgrade with a tier above 0, so a player who owns none
        // gets no bare heading.
        if (!any) list.emplace_back(PanelSection{m("ui_inv_upgrades")});
        any = true;
        PanelRow row = ownedUpgradeRow(id, tier, m("ui_upgrade_tier_meta", {{"tier", tier}}));
        row.click = openTools("upgrades");
        list.emplace_back(std::move(row));
    }
}

void addDishes(PanelList& list, const GameState& state)
{
    const std::vector<std::string> owned = ownedPantryIds(state);
    if (owned.empty()) return;
    const GameMessages& m = L10n::m();
    list.emplace_back(PanelSection{m("ui_inv_dishes")});
    for (const std::string& id : owned) {
        const RecipeDef& recipe = *recipes().find(id);
        PanelRow row{recipe.emoji, recipeName(id), countText(pantryCount(state, id))};
        row.value = dishValueText(recipe);
        row.valueColour = panel_colour::kGain;
        row.tip = m("ui_inv_dish_tip");
        // The mode must match kCounterMode in kitchen_panel.cpp; any other word opens the cook
        // tab.
        row.click = PanelAction{{panel_step::SetKitchenMode{"counter"}, panel_step::SetView{"kitchen"}}};
        list.emplace_back(std::move(row));
    }
}

} // namespace

PanelList buildInvPanel(GameState& state, std::int64_t now, Random& random)
{
    PanelList list;
    list.emplace_back(balanceRow(state));
    list.emplace_back(questRow(state, now, random));
    const std::size_t fixedRows = list.size();
    addPlants(list, state);
    addTools(list, state);
    addUpgrades(list, state);
    addDishes(list, state);
    // An unchanged size means that no add function found anything, so the hint follows the two
    // fixed rows.
    if (list.size() == fixedRows) list.emplace_back(PanelEmpty{L10n::m()("ui_inv_empty")});
    return list;
}

} // namespace qm
