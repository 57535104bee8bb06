#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "config/progression.h"
#include "l10n/l10n.h"
#include "model/game_state.h"

namespace qm::test {

// A moment well inside the game's lifetime; every world test starts here.
inline constexpr std::int64_t kWorldNow = 1'700'000'000'000;

// A quiet farm at `now`: `plots` empty fresh loam plots, clear weather due in
// five minutes, pests just checked, an idle kitchen whose next customer is far
// off, a level-1 farmer with no quest and no cooldown.
inline GameState quietFarm(std::int64_t now = kWorldNow, std::size_t plots = 24)
{
    GameState state;
    for (std::size_t i = 0; i < plots; ++i) {
        state.slots.push_back(PlotSlot{SlotType::empty, "loam", "fresh", now});
    }
    state.farmXp = 0;
    state.weather = WeatherState{"clear", now, now + 300000, {}};
    state.lastPestCheck = now;
    state.lastActiveAt = now;
    state.kitchen.counter.nextAt = now + 86'400'000;
    return state;
}

inline PlotSlot growingPlot(const std::string& crop, std::int64_t plantedAt, const std::string& soil = "loam")
{
    return PlotSlot::plant(soil, "fresh", plantedAt, crop, plantedAt);
}

inline PlotSlot obstaclePlot(const std::string& obstacle, std::int64_t now, const std::string& soil = "loam")
{
    PlotSlot plot{SlotType::obstacle, soil, "fresh", now};
    plot.obstacleId = obstacle;
    return plot;
}

// Gives the farmer exactly the experience that opens `level`.
inline void setFarmerLevel(GameState& state, std::int64_t level)
{
    state.farmXp = farmerXpTable()[static_cast<std::size_t>(level)];
}

// World tests read English texts.
class EnglishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_before = L10n::lang();
        L10n::setLang(AppLang::en);
    }
    void TearDown() override { L10n::setLang(m_before); }

private:
    AppLang m_before{AppLang::en};
};

} // namespace qm::test
