// Weather, forecast and quest reports as the player types them, through the
// router's verb table.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/kitchen_commands_fixture.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

// Every weather and quest case of the direct tests, typed through the router.
INSTANTIATE_TEST_SUITE_P(Run, WeatherQuestCommandsTest, ::testing::Values(CommandRoute::run), routeName);

class WeatherQuestCommandsRunTest : public KitchenCommandsFixture {};

TEST_F(WeatherQuestCommandsRunTest, Aliases_ReachTheReports)
{
    const Lines questLines{{"quest: Water plants 6×", "system"}, {"progress 2/6 · reward 12$ · 15xp", "dim"}};
    const Lines lockedForecast{
        {"no weather calendar yet — unlock at farmer lv 7 for 1370$ (tools → upgrades)", "warning"}};
    const std::vector<std::pair<std::string, Lines>> cases{
        {"WEATHER", {{"🌤️ Clear: ordinary growing weather", "system"}, {"changes in 4m", "dim"}}},
        {"weathercal", lockedForecast},
        {"Forecast now", lockedForecast},
        {"quests", questLines},
        {"contract", questLines},
        {"QUEST", questLines},
    };
    for (const auto& [line, lines] : cases) {
        SCOPED_TRACE(line);
        restart(kitchenCommandsFarm());

        router.run(line, false);

        EXPECT_EQ(logged(), lines);
    }
}

} // namespace
} // namespace qm::test
