/*
 * Keeps the farmer's experience and turns it into levels, progress and unlocks. The level is not
 * stored: farmerLevel works it out from farmXp on each call, after ensureFarmXp has filled a
 * missing value. Serving experience is computed here and then goes through grantFarmXp, which
 * compares the level before and after the addition.
 */
#include "game/farmer.h"

#include <algorithm>
#include <cmath>

#include "config/plants.h"
#include "config/progression.h"
#include "config/recipes.h"
#include "config/weather_items.h"
#include "model/save_range.h"

namespace qm {

void ensureFarmXp(GameState& state)
{
    if (state.farmXp.has_value()) return;
    // Old saves counted only harvests; each was worth 2.
    const std::int64_t harvested = std::clamp<std::int64_t>(state.harvested, 0, farmXpCap);
    state.farmXp = std::min<std::int64_t>(harvested * 2, farmXpCap);
}

std::int64_t farmerLevel(GameState& state)
{
    ensureFarmXp(state);
    return farmerLevelForXp(*state.farmXp);
}

XpProgress xpProgress(GameState& state)
{
    const std::int64_t level = farmerLevel(state);
    // The top level leaves early because the lookup of level + 1 below needs a next entry in the
    // table.
    if (level >= farmerMaxLevel) return XpProgress{farmerMaxLevel, 0, 0, true};
    const auto& table = farmerXpTable();
    const std::int64_t floor = table[static_cast<std::size_t>(level)];
    const std::int64_t next = table[static_cast<std::size_t>(level + 1)];
    return XpProgress{level, *state.farmXp - floor, next - floor, false};
}

HarvestXpResult grantFarmXp(GameState& state, std::int64_t amount)
{
    // A negative amount becomes 0, so the level cannot drop through a grant.
    const std::int64_t granted = std::clamp<std::int64_t>(amount, 0, farmXpCap);
    const std::int64_t before = farmerLevel(state);
    state.farmXp = addWithinSave(*state.farmXp, granted);
    const std::int64_t after = farmerLevel(state);
    return HarvestXpResult{granted, before < after, after};
}

HarvestXpResult grantServeXp(GameState& state, std::string_view recipeId, std::int64_t qty)
{
    ensureFarmXp(state);
    const RecipeDef* recipe = recipes().find(recipeId);
    const std::int64_t base = recipe != nullptr ? recipe->xp : 0;
    // An order of 0 or less is paid as one unit, and an unknown recipe has base 0 and so earns
    // nothing.
    const std::int64_t q = std::clamp<std::int64_t>(qty, 1, farmXpCap);
    std::int64_t xp = base * q;
    // A bigger order pays half as much again.
    if (q > 1) xp = std::llround(static_cast<double>(xp) * 1.5);
    return grantFarmXp(state, xp);
}

bool plantUnlocked(GameState& state, std::string_view plantId)
{
    ensureFarmXp(state);
    const PlantDef* plant = plants().find(plantId);
    return plant != nullptr && farmerLevel(state) >= plant->unlockLevel;
}

bool itemUnlocked(GameState& state, std::string_view itemId)
{
    ensureFarmXp(state);
    const ItemDef* item = items().find(itemId);
    if (item == nullptr) return false;
    // The upgrade is checked before the level, so a high level alone does not open such an item.
    if (item->requiresUpgrade.has_value() && state.upgrades.get(*item->requiresUpgrade) < 1) return false;
    return farmerLevel(state) >= item->unlockLevel;
}

} // namespace qm
