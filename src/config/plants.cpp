/*
 * Holds the crop table and the companion lists as shared constant data. Both tables are built on
 * the first call that asks for them and live until the program ends, so callers may keep the
 * references they get. The two are tied together only by the crop id string, and nothing here
 * checks that they agree. The same ids appear again in the recipe needs and the quest templates,
 * so a renamed crop has to be renamed there too.
 */
#include "config/plants.h"

namespace qm {

const OrderedTable<PlantDef>& plants()
{
    // id, emoji, growMs, buyPrice, sellPrice, yieldQty, unlockLevel, harvestXp.
    // Mushroom ripens faster than tomato yet comes after it: the order is the
    // order of the seed lists, not of any column.
    static const auto table = OrderedTable<PlantDef>::byId({
        {"grass", "🌱", 47000, 3, 1, 2, 0, 1},
        {"clover", "\u2618\uFE0F", 74000, 5, 2, 2, 0, 1},
        {"carrot", "🥕", 100000, 8, 2, 3, 1, 1},
        {"onion", "🧅", 110000, 9, 2, 3, 2, 1},
        {"lettuce", "🥬", 132000, 12, 3, 3, 3, 1},
        {"potato", "🥔", 168000, 15, 3, 4, 4, 1},
        {"cucumber", "🥒", 210000, 20, 4, 4, 5, 1},
        {"tomato", "🍅", 225000, 22, 4, 4, 6, 1},
        {"mushroom", "🍄", 205000, 18, 3, 4, 7, 1},
        {"pepper", "🫑", 310000, 28, 5, 4, 8, 2},
        {"corn", "🌽", 350000, 32, 5, 4, 9, 2},
        {"eggplant", "🍆", 430000, 42, 6, 5, 10, 2},
        {"strawberry", "🍓", 600000, 55, 7, 5, 12, 2},
        {"blueberry", "🫐", 690000, 62, 8, 5, 14, 2},
        {"sunflower", "🌻", 810000, 72, 9, 5, 16, 3},
        {"grape", "🍇", 1080000, 95, 11, 5, 18, 3},
        {"apple", "🍎", 1320000, 115, 12, 5, 20, 4},
        {"melon", "🍈", 1620000, 135, 14, 6, 22, 4},
        {"pumpkin", "🎃", 1980000, 160, 16, 6, 26, 5},
        {"peach", "🍑", 2340000, 190, 18, 6, 29, 5},
        {"banana", "🍌", 2760000, 240, 22, 6, 31, 6},
        {"avocado", "🥑", 3300000, 300, 26, 6, 33, 7},
        {"coconut", "🥥", 4320000, 480, 38, 7, 35, 10},
    });
    return table;
}

const std::vector<std::string>& plantIds()
{
    return plants().ids();
}

// The lists need not mirror each other: coconut names sunflower, but sunflower does not name
// coconut.
const OrderedTable<std::vector<std::string>>& companionsByPlant()
{
    // The id stands beside the value here, because a plain list of names has no id field of its
    // own to key by.
    static const OrderedTable<std::vector<std::string>> table({
        {"carrot", {"onion", "tomato", "clover", "lettuce"}},
        {"onion", {"carrot", "tomato", "lettuce"}},
        {"lettuce", {"carrot", "onion", "cucumber"}},
        {"tomato", {"carrot", "onion", "eggplant", "pepper", "cucumber"}},
        {"potato", {"corn", "clover"}},
        {"cucumber", {"lettuce", "tomato", "pepper"}},
        {"pepper", {"tomato", "cucumber", "eggplant"}},
        {"corn", {"potato", "sunflower", "pumpkin"}},
        {"strawberry", {"clover", "melon", "blueberry"}},
        {"blueberry", {"strawberry", "clover"}},
        {"grape", {"sunflower", "peach", "apple"}},
        {"apple", {"grape", "peach"}},
        {"clover", {"carrot", "potato", "strawberry", "grass", "mushroom", "blueberry"}},
        {"grass", {"clover"}},
        {"mushroom", {"clover"}},
        {"sunflower", {"corn", "grape"}},
        {"eggplant", {"tomato", "pepper"}},
        {"melon", {"strawberry", "pumpkin"}},
        {"pumpkin", {"melon", "corn"}},
        {"peach", {"grape", "apple", "banana"}},
        {"banana", {"peach", "avocado"}},
        {"avocado", {"coconut", "banana"}},
        {"coconut", {"avocado", "sunflower"}},
    });
    return table;
}

const std::vector<std::string>& companionsOf(std::string_view plantId)
{
    // Static because the function returns a reference, which would dangle if it pointed at a
    // local.
    static const std::vector<std::string> none{};
    // Each crop in the table has a list, so the empty fallback serves ids that are not crops.
    const auto* companions = companionsByPlant().find(plantId);
    return companions != nullptr ? *companions : none;
}

} // namespace qm
