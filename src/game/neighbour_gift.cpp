#include "game/neighbour_gift.h"

#include <algorithm>
#include <optional>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"

namespace qm {

namespace {

// The cheapest crop the shop sells at the farmer's level, the first in table
// order among equals; none when none is open.
const PlantDef* cheapestSeedOnSale(GameState& state)
{
    const PlantDef* cheapest = nullptr;
    for (const std::string& id : plantIds()) {
        const PlantDef& plant = *plants().find(id);
        if (!plantUnlocked(state, id)) continue;
        if (cheapest == nullptr || plant.buyPrice < cheapest->buyPrice) cheapest = &plant;
    }
    return cheapest;
}

bool anythingGrowing(const GameState& state)
{
    // A crop we do not know never ripens, so it brings nothing.
    return std::any_of(state.slots.begin(), state.slots.end(), [](const PlotSlot& plot) {
        return plot.type == SlotType::plant && plants().contains(plot.plantId.value_or(""));
    });
}

bool anyToolToScrap(const GameState& state)
{
    return std::any_of(state.inventory.items.begin(), state.inventory.items.end(), [](const auto& entry) {
        const ItemDef* item = items().find(entry.first);
        return entry.second > 0 && item != nullptr && item->scrapPrice > 0;
    });
}

bool anyDishToServe(const GameState& state)
{
    if (!ownedPantryIds(state).empty()) return true;
    // A dish still cooking, or done and not burned, goes to the pantry when claimed.
    return std::any_of(state.kitchen.burners.begin(), state.kitchen.burners.end(),
                       [](const std::optional<BurnerJob>& burner) {
                           return burner && recipes().contains(burner->recipeId) && burner->succeeded != false;
                       });
}

} // namespace

bool cannotEarnAgain(GameState& state)
{
    const PlantDef* seed = cheapestSeedOnSale(state);
    const bool canBuySeed = seed != nullptr && state.credits >= seed->buyPrice;
    return !canBuySeed && ownedStockIds(state).empty() && !anythingGrowing(state) && !anyToolToScrap(state)
        && !anyDishToServe(state);
}

std::vector<GameLogLine> tickNeighbourGift(GameState& state)
{
    const PlantDef* seed = cheapestSeedOnSale(state);
    if (seed == nullptr || !cannotEarnAgain(state)) return {};
    addStock(state, seed->id, 1);
    return {GameLogLine{L10n::m()("neighbour_gift", {{"emoji", seed->emoji}, {"name", plantName(seed->id)}}),
                        "success"}};
}

} // namespace qm
