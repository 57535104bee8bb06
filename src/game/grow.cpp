#include "game/grow.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "config/plants.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/grid.h"
#include "game/soil.h"
#include "game/upgrades.h"

namespace qm {

namespace {

// Each water step takes 12 percent off the grow time, never below 40 percent.
constexpr std::int64_t waterStepPercent = 12;
constexpr std::int64_t waterFloorPercent = 40;

constexpr std::int64_t pestGrowPercent = 180;
constexpr std::int64_t fertGrowPercent = 75;
constexpr std::int64_t companionGrowPercent = 88;

const PlotSlot* plotAt(const GameState& state, std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(state.slots.size())) {
        return nullptr;
    }
    return &state.slots[static_cast<std::size_t>(index)];
}

const PlantDef* cropOf(const PlotSlot& slot)
{
    if (slot.type != SlotType::plant || !slot.plantId) {
        return nullptr;
    }
    return plants().find(*slot.plantId);
}

// The weather over the garden; an unknown id reads as clear.
const WeatherDef& currentWeather(const GameState& state)
{
    const auto* weather = weatherDefs().find(state.weather.id);
    return weather != nullptr ? *weather : *weatherDefs().find("clear");
}

// Percent less grow time beside a hive, by the tier stored as it is: a tier the
// hive does not have gives nothing.
std::int64_t hiveGrowReducePercent(const GameState& state)
{
    return hiveGrowReducePercentForTier(state.upgrades.get(kHiveUpgradeId));
}

} // namespace

double effectiveGrowMs(const GameState& state, std::int64_t index)
{
    const PlotSlot* slot = plotAt(state, index);
    const PlantDef* crop = slot != nullptr ? cropOf(*slot) : nullptr;
    if (crop == nullptr) {
        return 0.0;
    }
    // The whole-percent factors are multiplied as integers so that round cases
    // come out to the exact millisecond; the table factors follow as reals.
    const std::int64_t waters = std::clamp<std::int64_t>(slot->waters, 0, kMaxWaters);
    std::int64_t percent = std::max(100 - waterStepPercent * waters, waterFloorPercent);
    std::int64_t scale = 100;
    const auto applyPercent = [&percent, &scale](std::int64_t factorPercent) {
        percent *= factorPercent;
        scale *= 100;
    };
    if (slot->pest) {
        applyPercent(pestGrowPercent);
    }
    if (slot->fert) {
        applyPercent(fertGrowPercent);
    }
    if (hasCompanion(state, index)) {
        applyPercent(companionGrowPercent);
    }
    if (hasHiveNeighbor(state, index)) {
        applyPercent(100 - hiveGrowReducePercent(state));
    }
    const double scaledBase = static_cast<double>(crop->growMs * percent) / static_cast<double>(scale);
    return scaledBase * weatherMultForSlot(state, *slot) * soilGrowFactor(*slot);
}

double slotProgress(const GameState& state, std::int64_t index, std::int64_t now)
{
    const PlotSlot* slot = plotAt(state, index);
    if (slot == nullptr || slot->type != SlotType::plant) {
        return 0.0;
    }
    const double growMs = effectiveGrowMs(state, index);
    if (!(growMs > 0.0)) {
        // A crop we have no grow time for never ripens.
        return 0.0;
    }
    // Reals keep a damaged planting time from overflowing the subtraction.
    const double elapsed = static_cast<double>(now) - static_cast<double>(slot->plantedAt.value_or(now));
    return std::clamp(elapsed / growMs, 0.0, 1.0);
}

bool isReady(const GameState& state, std::int64_t index, std::int64_t now)
{
    const PlotSlot* slot = plotAt(state, index);
    return slot != nullptr && slot->type == SlotType::plant && slotProgress(state, index, now) >= 1.0;
}

double weatherMultForSlot(const GameState& state, const PlotSlot& slot)
{
    const double mult = currentWeather(state).growMult;
    if (mult > 1.0) {
        return (mult - 1.0) * (1.0 - soilDroughtResist(slot)) + 1.0;
    }
    return mult;
}

bool hasCompanion(const GameState& state, std::int64_t index)
{
    const PlotSlot* slot = plotAt(state, index);
    if (slot == nullptr || slot->type != SlotType::plant || !slot->plantId) {
        return false;
    }
    const auto& companions = companionsOf(*slot->plantId);
    if (companions.empty()) {
        return false;
    }
    const auto count = static_cast<std::int64_t>(state.slots.size());
    for (const std::int64_t at : neighborsOf(index, count)) {
        const auto& neighbor = state.slots[static_cast<std::size_t>(at)];
        if (neighbor.type == SlotType::plant && neighbor.plantId &&
            std::find(companions.begin(), companions.end(), *neighbor.plantId) != companions.end()) {
            return true;
        }
    }
    return false;
}

bool hasHiveNeighbor(const GameState& state, std::int64_t index)
{
    const auto count = static_cast<std::int64_t>(state.slots.size());
    const auto around = kingNeighborsOf(index, count);
    return std::any_of(around.begin(), around.end(), [&state](std::int64_t at) {
        return isHiveObstacle(state.slots[static_cast<std::size_t>(at)]);
    });
}

} // namespace qm
