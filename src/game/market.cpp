/*
 * Turns held units into credits for two kinds of goods, crops from the stock and tools from the
 * item bag. Each sale looks up the definition, then hands its bag and unit price to one shared
 * step that reads the quantity, takes the units and pays. That step answers a refusal, or nothing
 * when the sale went through, and fills a Sale from which the caller builds its message and data.
 */
#include "game/market.h"

#include <optional>

#include "config/plants.h"
#include "config/weather_items.h"
#include "game/inventory.h"
#include "game/slot_args.h"
#include "l10n/l10n.h"
#include "model/save_range.h"

namespace qm {
namespace {

// Units asked for: one when nothing was said, everything held for "all".
std::optional<std::int64_t> parseQty(const SellQty& qty, std::int64_t have)
{
    if (std::holds_alternative<std::monostate>(qty)) {
        return 1;
    }
    if (const auto* count = std::get_if<std::int64_t>(&qty)) {
        // Passed on unchecked; zero and negative counts are turned away in takeForSale.
        return *count;
    }
    const auto& word = std::get<std::string>(qty);
    if (word == "all") {
        // With none held this is 0, which takeForSale refuses as an invalid quantity, not as a
        // shortage.
        return have;
    }
    return parseWholeNumber(word);
}

// What both counters share: how many to take from which bag, and at what price.
struct Sale {
    // Filled in only once the units are out of the bag, so a refused sale leaves all three at
    // zero.
    std::int64_t count{0};
    std::int64_t price{0};
    std::int64_t left{0};
};

// Takes the units from the bag and pays for them, or answers the refusal.
std::optional<ActionResult> takeForSale(GameState& state, Bag& bag, std::string_view id, const SellQty& qty,
                                        std::int64_t price, Sale& sale)
{
    const std::int64_t have = bagCount(bag, id);
    const auto k = parseQty(qty, have);
    if (!k || *k <= 0) {
        return ActionResult::failure(L10n::m()("invalid_quantity"));
    }
    // The count is compared first, so bagTake is not called for more than is held: with 3 held,
    // asking for 5 leaves the bag alone and reports 3.
    if (have < *k || !bagTake(bag, id, *k)) {
        return ActionResult::failure(L10n::m()("only_have", {{"have", have}, {"id", id}}));
    }
    sale.count = *k;
    sale.price = price;
    // Read after the take: 10 held and 4 sold leaves 6.
    sale.left = bagCount(bag, id);
    state.credits = addWithinSave(state.credits, sale.count * price);
    return std::nullopt;
}

} // namespace

ActionResult sellCrops(GameState& state, std::string_view plantId, const SellQty& qty)
{
    const PlantDef* plant = plants().find(plantId);
    if (plant == nullptr) {
        return ActionResult::failure(L10n::m()("crop_unknown", {{"plantId", plantId}}));
    }
    Sale sale;
    if (auto refusal = takeForSale(state, state.inventory.stock, plantId, qty, plant->sellPrice, sale)) {
        return *refusal;
    }
    // Crops alone feed this counter; sellTools leaves it as it is. A refused sale has returned
    // above and is not counted.
    state.stats.sold = addWithinSave(state.stats.sold, sale.count);
    // The same product that takeForSale credits: 4 units at 5 report 20.
    const std::int64_t earned = sale.count * sale.price;
    ResultData data;
    data.set("sold", sale.count);
    data.set("earned", earned);
    data.set("plantId", std::string{plantId});
    data.set("kind", std::string{"plant"});
    return ActionResult::success(L10n::m()("sold", {{"emoji", plant->emoji},
                                                    {"n", sale.count},
                                                    {"price", sale.price},
                                                    {"earned", earned},
                                                    {"left", sale.left}}),
                                 std::move(data));
}

ActionResult sellTools(GameState& state, std::string_view itemId, const SellQty& qty)
{
    const ItemDef* item = items().find(itemId);
    if (item == nullptr) {
        return ActionResult::failure(L10n::m()("tool_unknown", {{"itemId", itemId}}));
    }
    Sale sale;
    if (auto refusal = takeForSale(state, state.inventory.items, itemId, qty, item->scrapPrice, sale)) {
        return *refusal;
    }
    const std::int64_t earned = sale.count * sale.price;
    ResultData data;
    data.set("sold", sale.count);
    data.set("earned", earned);
    data.set("itemId", std::string{itemId});
    data.set("kind", std::string{"item"});
    return ActionResult::success(L10n::m()("scrapped", {{"emoji", item->emoji},
                                                        {"n", sale.count},
                                                        {"price", sale.price},
                                                        {"earned", earned},
                                                        {"left", sale.left}}),
                                 std::move(data));
}

} // namespace qm
