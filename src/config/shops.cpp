/*
 * Derives the shop listings from the crop and item tables, so prices and unlock levels are kept in
 * one place. buyShop joins the two other shops, and each table is built once, building the ones it
 * depends on along the way.
 */
#include "config/shops.h"

#include <optional>
#include <utility>
#include <vector>

#include "config/plants.h"
#include "config/weather_items.h"

namespace qm {

const OrderedTable<ShopEntry>& plantShop()
{
    static const auto table = [] {
        std::vector<ShopEntry> entries;
        for (const auto& [id, plant] : plants()) {
            // Seeds carry no scrap price, unlike tools.
            entries.push_back({ShopKind::plant, id, plant.emoji, plant.buyPrice, std::nullopt, plant.unlockLevel});
        }
        return OrderedTable<ShopEntry>::byId(std::move(entries));
    }();
    return table;
}

const OrderedTable<ShopEntry>& toolShop()
{
    static const auto table = [] {
        std::vector<ShopEntry> entries;
        for (const auto& [id, item] : items()) {
            entries.push_back({ShopKind::item, id, item.emoji, item.buyPrice, item.scrapPrice, item.unlockLevel});
        }
        return OrderedTable<ShopEntry>::byId(std::move(entries));
    }();
    return table;
}

const OrderedTable<ShopEntry>& buyShop()
{
    static const auto table = [] {
        // This is a copy, so appending the seeds leaves the tool shop as it was. Tools and crops
        // have no id in common.
        std::vector<OrderedTable<ShopEntry>::Entry> entries = toolShop().entries();
        const auto& seeds = plantShop().entries();
        entries.insert(entries.end(), seeds.begin(), seeds.end());
        return OrderedTable<ShopEntry>(std::move(entries));
    }();
    return table;
}

} // namespace qm
