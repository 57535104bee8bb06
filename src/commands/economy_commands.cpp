/*
 * Carries out the buying and selling commands. A typed word becomes an id through the alias table,
 * and the tables of upgrades, shop entries, recipes and items then decide its path. buyItem checks
 * that the thing exists, is unlocked and can be paid for before it changes the state, so its
 * refusals cost nothing. Completed trades end in a refresh, which starts a save and redraws.
 * cmdShop and cmdTools still honour an id that belongs to the other tab, and crop sales also
 * advance the quests.
 */
#include "commands/economy_commands.h"

#include "config/plants.h"
#include "config/recipes.h"
#include "config/shops.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/market.h"
#include "game/purchases.h"
#include "game/quests.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

namespace qm {

namespace {

struct BuyAlias {
    std::string_view word;
    std::string_view id;
};

// Short words players type for the things they buy and sell. Any other word
// is taken as the id itself, so "hive" stays the upgrade and "beehive" the tool.
constexpr auto kBuyAliases = std::to_array<BuyAlias>({
    {"water", "watercan"},      {"waters", "watercan"},      {"can", "watercan"},
    {"fert", "fertilizer"},     {"spray", "pesticide"},      {"pest", "pesticide"},
    {"blast", "dynamite"},      {"bomb", "dynamite"},        {"tnt", "dynamite"},
    {"calendar", "weathercal"}, {"almanac", "weathercal"},   {"forecast", "weathercal"},
    {"loyalty", "loyalcard"},   {"loyal", "loyalcard"},      {"card", "loyalcard"},
    {"regulars", "loyalcard"},  {"cooking", "cookskill"},    {"chef", "cookskill"},
    {"cookery", "cookskill"},   {"skill", "cookskill"},      {"picking", "harvestskill"},
    {"picker", "harvestskill"}, {"reaping", "harvestskill"}, {"bumper", "harvestskill"},
    {"yield", "yieldskill"},    {"heavier", "yieldskill"},   {"bushel", "yieldskill"},
    {"basket", "yieldskill"},   {"bees", "hive"},            {"bee", "hive"},
    {"ul", "hive"},
});

// Sub-command words are compared exactly as typed: "shop BUY" only opens the shop.
bool isSubCommand(std::string_view word, std::initializer_list<std::string_view> forms)
{
    return std::find(forms.begin(), forms.end(), word) != forms.end();
}

// A missing word reads as empty text, so handlers can compare or resolve it without checking the
// count first.
std::string argAt(CommandArgs args, std::size_t index)
{
    return index < args.size() ? args[index] : std::string{};
}

std::string shopName(const ShopEntry& entry)
{
    return entry.kind == ShopKind::plant ? plantName(entry.id) : itemName(entry.id);
}

// The one tool that an upgrade opens up, when there is exactly one.
std::optional<std::string> soleToolNeeding(std::string_view upgradeId)
{
    // The whole table is read even after a match, because a second match changes the answer: with
    // two tools behind one upgrade, neither can be picked for the player.
    std::optional<std::string> found;
    int count = 0;
    for (const auto& [id, item] : items()) {
        if (item.requiresUpgrade == upgradeId) {
            found = id;
            ++count;
        }
    }
    return count == 1 ? found : std::nullopt;
}

void logLockedEntry(CommandRouter& router, GameState& state, const ShopEntry& entry)
{
    const GameMessages& m = L10n::m();
    const ItemDef* item = entry.kind == ShopKind::item ? items().find(entry.id) : nullptr;
    // A missing upgrade is reported ahead of the level. Plants leave `item` null and go straight
    // to the level message, as do tools whose upgrade is already owned.
    if (item != nullptr && item->requiresUpgrade && upgradeTier(state, *item->requiresUpgrade) == 0) {
        router.log(m("item_locked_upgrade", {{"emoji", entry.emoji},
                                             {"name", shopName(entry)},
                                             {"upgrade", upgradeName(*item->requiresUpgrade)}}),
                   "error");
        return;
    }
    router.log(m("item_locked", {{"emoji", entry.emoji},
                                 {"name", shopName(entry)},
                                 {"need", entry.unlockLevel},
                                 {"level", farmerLevel(state)}}),
               "error");
}

QuestEvent saleEvent(std::string_view plantId, std::int64_t sold)
{
    QuestEvent event;
    event.kind = "sell";
    event.plantId = std::string{plantId};
    event.count = sold;
    return event;
}

// Sells the whole stock of every crop; a kind that fails is passed over quietly.
void sellAllCrops(CommandRouter& router)
{
    CommandContext& ctx = router.ctx();
    const GameMessages& m = L10n::m();
    Random& random = ctx.random();
    std::int64_t kinds = 0;
    std::int64_t units = 0;
    std::int64_t credits = 0;
    for (const std::string& id : ownedStockIds(ctx.state)) {
        const ActionResult result = sellCrops(ctx.state, id, SellQty{std::string{"all"}});
        if (!result.ok) continue;
        router.log(result.message.value_or(""), "success");
        const std::int64_t sold = result.data.intOr("sold", 0);
        router.logLines(advanceQuest(ctx.state, saleEvent(id, sold), ctx.clock(), random));
        ++kinds;
        units += sold;
        credits += result.data.intOr("earned", 0);
    }
    // Units decide, not attempts: if every sale failed or nothing was in stock, the player gets
    // one warning and no save is started.
    if (units <= 0) {
        router.log(m("sold_all_empty"), "warning");
        return;
    }
    // A single kind has already logged its own result, so totals appear only from two kinds on.
    // Selling 3 units for 30 and 2 for 50 reports 5 units and 80 credits.
    if (kinds > 1) router.log(m("sold_all_summary", {{"n", units}, {"earned", credits}}), "system");
    // One refresh after the loop covers all the sales and quest progress, instead of a save for
    // each crop.
    router.refresh();
}

} // namespace

// Lowers the word first, as the aliases are in lower case, so "TNT" gives "dynamite". No alias
// target is itself an alias, so resolving twice, as cmdShop and then buyItem do, changes nothing;
// new rows must keep it so.
std::string resolveBuyId(std::string_view typed)
{
    std::string id = lowered(typed);
    for (const BuyAlias& alias : kBuyAliases) {
        if (alias.word == id) return std::string{alias.id};
    }
    return id;
}

void buyItem(CommandRouter& router, const std::optional<std::string>& typed, PreferView preferView)
{
    CommandContext& ctx = router.ctx();
    GameState& state = ctx.state;
    const GameMessages& m = L10n::m();
    const std::string id = resolveBuyId(typed.value_or(""));

    if (upgrades().contains(id)) {
        // Once the upgrade is owned, its name buys the tool it opened up (hive → a beehive).
        const std::optional<std::string> tool = upgradeOwned(state, id) ? soleToolNeeding(id) : std::nullopt;
        if (tool) {
            // Going through buyItem again puts the tool under the same unlock and price checks as
            // a direct purchase. The tool's id must not also be an upgrade's id, or this branch
            // would be entered again.
            buyItem(router, tool, preferView);
        } else {
            buyUpgrade(router, id);
        }
        return;
    }

    const ShopEntry* entry = buyShop().find(id);
    if (entry == nullptr) {
        router.log(m("item_unknown", {{"id", id}}), "error");
        return;
    }
    const bool seed = entry->kind == ShopKind::plant;
    if (!(seed ? plantUnlocked(state, id) : itemUnlocked(state, id))) {
        logLockedEntry(router, state, *entry);
        return;
    }
    // Seeds cost their listed price, while tool prices depend on the state. The result is worked
    // out once, so the check, the charge and the log line agree.
    const std::int64_t price = seed ? entry->price : toolBuyPrice(state, entry->price);
    if (state.credits < price) {
        router.log(m("need_credits", {{"cost", price}, {"credits", state.credits}}), "error");
        return;
    }

    // Every refusal has returned by now. Exactly enough is accepted: 50 credits at a price of 50
    // leave 0, so the balance does not go negative here.
    state.credits -= price;
    if (seed) {
        addStock(state, id, 1);
        // The new seed is selected at once, so the next click on an empty plot plants it.
        ctx.selectedSeed = id;
        if (preferView == PreferView::shop) ctx.view = "shop";
    } else {
        addItem(state, id);
        if (preferView == PreferView::tools) {
            ctx.toolsMode = "buy";
            ctx.view = "tools";
        }
    }
    // Comes after the stock and view changes, so the save includes the purchase and the redraw
    // shows the chosen tab.
    router.refresh();
    router.log(m("bought", {{"emoji", entry->emoji}, {"name", shopName(*entry)}, {"price", price}}), "success");
}

void buyUpgrade(CommandRouter& router, std::string_view typed)
{
    CommandContext& ctx = router.ctx();
    const std::string id = resolveBuyId(typed);
    // An empty id is caught here and shown as "?", so the error line still names something.
    if (id.empty() || !upgrades().contains(id)) {
        router.log(L10n::m()("item_unknown", {{"id", id.empty() ? std::string{"?"} : id}}), "error");
        return;
    }
    // Price, level and ownership are left to purchaseUpgrade; this function only reports its
    // result.
    const UpgradeBuyResult result = purchaseUpgrade(ctx.state, id, ctx.clock(), ctx.random());
    if (!result.ok) {
        router.log(result.error.value_or(""), "error");
        return;
    }
    // The view moves to the upgrades only after success, so a refused purchase leaves the player
    // on the current tab.
    ctx.toolsMode = "upgrades";
    ctx.view = "tools";
    router.refresh();
    router.log(result.message.value_or(""), "success");
}

void cmdShop(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const GameMessages& m = L10n::m();
    const std::string sub = argAt(args, 0);
    if (isSubCommand(sub, {"buy", "b"})) {
        const std::string id = resolveBuyId(argAt(args, 1));
        // The warning does not stop the purchase: "shop buy bee" resolves to the upgrade "hive",
        // logs the hint and still goes to buyItem, with the tools tab preferred.
        if (items().contains(id) || upgrades().contains(id)) {
            router.log(m("tools_in_tools_tab", {{"id", id}}), "warning");
            buyItem(router, id, PreferView::tools);
        } else {
            buyItem(router, id, PreferView::shop);
        }
        return;
    }
    // Any word that is not a buy form gets here, so an unknown one simply opens the shop in buy
    // mode.
    ctx.view = "shop";
    if (isSubCommand(sub, {"sell", "s"})) {
        ctx.shopMode = "sell";
        router.log(m("header_plant_sell"), "system");
        return;
    }
    ctx.shopMode = "buy";
    router.log(m("header_plant_shop"), "system");
    router.log(m("balance", {{"credits", ctx.state.credits}}), "success");
}

void cmdTools(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const GameMessages& m = L10n::m();
    const std::string sub = argAt(args, 0);
    if (isSubCommand(sub, {"buy", "b"})) {
        const std::string id = resolveBuyId(argAt(args, 1));
        // Mirrors cmdShop: a plant asked for under tools is still bought, but the shop becomes the
        // preferred view.
        if (plants().contains(id)) {
            router.log(m("plants_in_shop", {{"id", id}}), "warning");
            buyItem(router, id, PreferView::shop);
        } else {
            buyItem(router, id, PreferView::tools);
        }
        return;
    }
    if (isSubCommand(sub, {"upgrade", "upgrades", "up", "u"})) {
        // With a word after it, this buys that upgrade; alone, it opens the list. Later words are
        // ignored.
        if (args.size() > 1) {
            buyUpgrade(router, args[1]);
            return;
        }
        ctx.toolsMode = "upgrades";
        ctx.view = "tools";
        router.log(m("header_upgrades"), "system");
        router.log(m("balance", {{"credits", ctx.state.credits}}), "success");
        return;
    }
    ctx.view = "tools";
    if (isSubCommand(sub, {"sell", "s"})) {
        ctx.toolsMode = "sell";
        router.log(m("header_tool_scrap"), "warning");
        return;
    }
    ctx.toolsMode = "buy";
    router.log(m("header_tools"), "system");
    router.log(m("balance", {{"credits", ctx.state.credits}}), "success");
}

void cmdBuy(CommandRouter& router, CommandArgs args)
{
    buyItem(router, args.empty() ? std::nullopt : std::optional<std::string>{lowered(args[0])});
}

void cmdSell(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const GameMessages& m = L10n::m();
    const std::string first = lowered(argAt(args, 0));
    // Covers crops only; tools are kept and have to be sold by name.
    if (first == "all" || first == "*") {
        sellAllCrops(router);
        return;
    }
    const std::string id = resolveBuyId(first);
    if (id.empty()) {
        router.log(m("sell_usage"), "error");
        return;
    }
    // The rules read "all", digits, or refuse any other word as a quantity.
    const SellQty qty = args.size() > 1 ? SellQty{args[1]} : SellQty{std::int64_t{1}};

    // Dishes are not sold by this command. The player is taken to the kitchen counter, any
    // quantity is ignored and the game is left unchanged.
    if (recipes().contains(id)) {
        router.log(m("dish_sell_counter"), "warning");
        ctx.kitchenMode = "counter";
        ctx.view = "kitchen";
        return;
    }
    // Tool sales raise no quest event; only the crop path below does.
    if (items().contains(id)) {
        const ActionResult result = sellTools(ctx.state, id, qty);
        if (!result.ok) {
            router.log(result.error.value_or(""), "error");
            return;
        }
        router.log(result.message.value_or(""), "warning");
        router.refresh();
        return;
    }
    // Any id that is neither a dish nor an item ends up here, so an unknown word is left for
    // sellCrops to judge.
    const ActionResult result = sellCrops(ctx.state, id, qty);
    if (!result.ok) {
        router.log(result.error.value_or(""), "error");
        return;
    }
    router.log(result.message.value_or(""), "success");
    // Quests count the units reported as sold, not the typed quantity, which may be the word
    // "all". This precedes the refresh so that the save holds both the sale and the quest
    // progress.
    router.logLines(
        advanceQuest(ctx.state, saleEvent(id, result.data.intOr("sold", 0)), ctx.clock(), ctx.random()));
    router.refresh();
}

} // namespace qm
