/*
 * Builds the state of a fresh game and repairs the shape of any state, new or loaded.
 * createDefaultState sets the fields one by one, lets startingField roll the plots, then passes
 * the result through hydrate, so new and saved games end up under the same rules. Both draw from
 * the caller's Random, so the order of the steps decides which roll gets which draw.
 */
#include "game/default_state.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <utility>

#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/field.h"
#include "game/kitchen.h"
#include "game/purchases.h"
#include "game/quests.h"
#include "game/soil.h"
#include "game/weather_forecast.h"

namespace qm {

namespace {

constexpr std::size_t startingPlots = 24;
constexpr std::size_t startingObstacles = 9;
constexpr std::int64_t startingCredits = 28;
constexpr std::int64_t firstCustomerDelayMs = 40000;

// 24 empty plots of rolled soil, then 9 of them, picked by a shuffle, buried in junk.
std::vector<PlotSlot> startingField(std::int64_t now, Random& random)
{
    std::vector<PlotSlot> slots;
    slots.reserve(startingPlots);
    for (std::size_t i = 0; i < startingPlots; ++i) {
        slots.push_back(makeEmptyPlot(rollSoilId(random), "fresh", now));
    }

    // Shuffles the plot indices from the top down, swapping place i with a place j in 0..i. The
    // first 9 entries are then 9 different plots, so no plot is buried twice.
    std::array<std::size_t, startingPlots> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = startingPlots - 1; i >= 1; --i) {
        const auto j = static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(i) + 1));
        std::swap(order[i], order[j]);
    }

    for (std::size_t k = 0; k < startingObstacles; ++k) {
        const std::size_t index = order[k];
        // The soil rolled above stays under the junk, so paid digging later uncovers that same
        // soil.
        slots[index] = PlotSlot::obstacle(slots[index].soilId, "fresh", now, pickObstacleId(random));
    }
    return slots;
}

} // namespace

GameState createDefaultState(std::int64_t now, Random& random)
{
    GameState state;
    state.credits = startingCredits;
    state.slots = startingField(now, random);
    state.inventory.stock = Bag{{"grass", 6}, {"clover", 2}, {"carrot", 1}};
    // The starter kit has no fertilizer at all, not even an empty entry.
    state.inventory.items = Bag{{"watercan", 3}, {"pesticide", 1}};
    state.harvested = 0;
    state.farmXp = 0;
    state.dug = 0;
    state.kitchen = KitchenState{};
    state.kitchen.counter.nextAt = now + firstCustomerDelayMs;
    state.weather = WeatherState{"clear", now, now + weatherDurationMs, {}};
    state.quest.reset();
    state.stats = GameStats{};
    state.lastPestCheck = now;
    state.upgrades = Bag{};
    state.kitchenRep = 0;
    state.lastActiveAt = now;
    state.questReadyAt = 0;
    // Runs last because it needs the filled fields: farmXp already holds 0 and is kept, and 24
    // plots without the upgrade stay 24.
    hydrate(state, now, random);
    return state;
}

GameState& hydrate(GameState& state, std::int64_t now, Random& random)
{
    normalizeSlotsSoil(state.slots);
    // Only the id is repaired here; a loaded schedule and forecast stay as they were.
    if (!weatherDefs().contains(state.weather.id)) {
        state.weather.id = "clear";
    }
    ensureFarmXp(state);
    ensureKitchen(state, now);
    migrateLegacyWeathercalItem(state);
    ensureFieldSize(state, now, random);
    ensureQuest(state, now, random);
    return state;
}

} // namespace qm
