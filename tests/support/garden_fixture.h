#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "l10n/l10n.h"
#include "model/game_state.h"

namespace qm::test {

// The moment every garden test calls "now".
inline constexpr std::int64_t gardenNow = 1'700'000'000'000;
// Long enough for any crop to be ripe under any conditions.
inline constexpr std::int64_t longAgo = gardenNow - 100'000'000;

inline PlotSlot emptyPlot(std::string soilId = "loam", std::string moodId = "fresh", std::int64_t moodAt = 0)
{
    PlotSlot slot;
    slot.soilId = std::move(soilId);
    slot.moodId = std::move(moodId);
    slot.moodAt = moodAt;
    return slot;
}

inline PlotSlot obstaclePlot(std::string obstacleId, std::string soilId = "loam", std::string moodId = "fresh")
{
    PlotSlot slot = emptyPlot(std::move(soilId), std::move(moodId));
    slot.type = SlotType::obstacle;
    slot.obstacleId = std::move(obstacleId);
    return slot;
}

// A plant plot; planted long ago it is ripe, planted now it has just started.
inline PlotSlot plantPlot(std::string plantId, std::int64_t plantedAt = longAgo, std::string soilId = "loam",
                          std::string moodId = "fresh")
{
    return PlotSlot::plant(std::move(soilId), std::move(moodId), 0, std::move(plantId), plantedAt);
}

// A plant plot with pests feeding; while `shooUntil` lies ahead they are being shooed by hand.
inline PlotSlot pestPlot(std::string plantId, std::int64_t plantedAt = longAgo,
                         std::optional<std::int64_t> shooUntil = std::nullopt)
{
    PlotSlot slot = plantPlot(std::move(plantId), plantedAt);
    slot.pest = true;
    slot.shooUntil = shooUntil;
    return slot;
}

// A field of empty fresh loam plots under a clear sky, level 1, nothing owned.
inline GameState gardenState(std::size_t plots = 24)
{
    GameState state;
    state.credits = 0;
    state.slots.assign(plots, emptyPlot());
    state.farmXp = 0;
    state.weather = WeatherState{"clear", gardenNow, gardenNow + 300000, {}};
    state.lastPestCheck = gardenNow;
    state.lastActiveAt = gardenNow;
    return state;
}

// Garden tests read English texts.
class GardenFixture : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }

    GameState state = gardenState();
};

} // namespace qm::test
