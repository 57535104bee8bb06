#include "config/weather_items.h"

#include <optional>

namespace qm {

const OrderedTable<ItemDef>& items()
{
    // id, emoji, buyPrice, scrapPrice, unlockLevel, requiresUpgrade.
    static const auto table = OrderedTable<ItemDef>::byId({
        {"watercan", "💧", 3, 1, 0, std::nullopt},
        {"fertilizer", "🧴", 14, 2, 0, std::nullopt},
        {"pesticide", "🧪", 9, 1, 0, std::nullopt},
        {"dynamite", "💣", 65, 10, 0, std::nullopt},
        {"beehive", "🐝", 970, 110, 0, "hive"},
    });
    return table;
}

const std::vector<std::string>& itemIds()
{
    return items().ids();
}

const OrderedTable<WeatherDef>& weatherDefs()
{
    // id, emoji, growMult, pestChance, weight. Every marker carries the
    // emoji variation selector so it draws in colour.
    static const auto table = OrderedTable<WeatherDef>::byId({
        {"sunny", "\u2600\uFE0F", 0.82, 0.025, 20},
        {"clear", "\U0001F324\uFE0F", 1.0, 0.04, 40},
        {"rain", "\U0001F327\uFE0F", 0.88, 0.03, 20},
        {"drought", "\U0001F3DC\uFE0F", 1.32, 0.055, 12},
        {"storm", "\u26C8\uFE0F", 1.45, 0.11, 8},
    });
    return table;
}

const std::vector<std::string>& weatherIds()
{
    return weatherDefs().ids();
}

} // namespace qm
