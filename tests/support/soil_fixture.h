#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/soil.h"
#include "model/game_state.h"

namespace qm::test {

// A field of empty plots under clear skies, all with the same soil and mood.
inline GameState fieldOf(std::int64_t plots, std::string_view soilId = "loam", std::string_view moodId = "fresh",
                         std::int64_t moodAt = 0)
{
    GameState state;
    state.weather.id = "clear";
    for (std::int64_t i = 0; i < plots; ++i) {
        state.slots.push_back(makeEmptyPlot(soilId, moodId, moodAt));
    }
    return state;
}

// Plants a crop on the plot, keeping the plot's soil, mood and moodAt.
inline PlotSlot& putPlant(GameState& state, std::int64_t index, std::string plantId, std::int64_t plantedAt = 0)
{
    auto& slot = state.slots[static_cast<std::size_t>(index)];
    slot = PlotSlot::plant(slot.soilId, slot.moodId, slot.moodAt, std::move(plantId), plantedAt);
    return slot;
}

// Puts an obstacle ("beehive" for a placed hive) on the plot, keeping its soil and mood.
inline PlotSlot& putObstacle(GameState& state, std::int64_t index, std::string obstacleId)
{
    auto& slot = state.slots[static_cast<std::size_t>(index)];
    PlotSlot obstacle = makeEmptyPlot(slot.soilId, slot.moodId, slot.moodAt);
    obstacle.type = SlotType::obstacle;
    obstacle.obstacleId = std::move(obstacleId);
    slot = std::move(obstacle);
    return slot;
}

} // namespace qm::test
