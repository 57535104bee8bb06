/*
 * Checks the weather, forecast and quest reports a player gets, down to each line's text and
 * style. A test builds a farm, hands it to `restart`, calls `send`, and then compares the log, the
 * open view, the state and the number of saves. Weather and forecast leave the save count at zero,
 * even when they change the state, while a quest report saves once. The tests take a route as
 * their parameter, so the same bodies serve the direct calls here and the typed commands of the
 * router.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory.h"
#include "support/kitchen_commands_fixture.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

constexpr std::int64_t kNow = kKitchenNow;

// Puts the given weather, with its times and queue, on the usual kitchen farm. The farm is built
// anew on each call, so no row inherits changes from the one before.
GameState farmUnder(const WeatherState& weather)
{
    GameState farm = kitchenCommandsFarm();
    farm.weather = weather;
    return farm;
}

// --- weather -----------------------------------------------------------------

struct WeatherCase {
    std::string what;
    WeatherState weather;
    Lines lines;
};

TEST_P(WeatherQuestCommandsTest, Weather_ReportsTheSkyAndWhenItTurns)
{
    // The wait is the next change minus `kNow`: 125,000 ms reads 2m5s and 240,000 ms reads 4m,
    // with no zero seconds. A change already past reads 0s.
    const std::vector<WeatherCase> cases{
        {"clear for 4 more minutes", {"clear", kNow - 60'000, kNow + 240'000, {}},
         {{"🌤️ Clear: ordinary growing weather", "system"}, {"changes in 4m", "dim"}}},
        {"rain for 2m5s", {"rain", kNow - 174'999, kNow + 125'000, {"sunny"}},
         {{"🌧️ Rain: rain wakes the garden", "system"}, {"changes in 2m5s", "dim"}}},
        {"a change that is overdue", {"storm", kNow - 400'000, kNow - 5'000, {}},
         {{"⛈️ Storm: a storm is coming · keep an eye on the garden", "system"}, {"changes in 0s", "dim"}}},
        // A sky we do not know turns clear with a fresh five minutes.
        {"unknown weather", {"hail", kNow - 10'000, kNow + 20'000, {}},
         {{"🌤️ Clear: ordinary growing weather", "system"}, {"changes in 5m", "dim"}}},
    };
    for (const WeatherCase& row : cases) {
        SCOPED_TRACE(row.what);
        restart(farmUnder(row.weather));

        send("weather");

        EXPECT_EQ(logged(), row.lines);
        EXPECT_EQ(ctx.view, "garden");
        // This holds for the hail row too: its sky is replaced before the report, yet the command
        // asks for no save.
        EXPECT_EQ(saves, 0);
    }
}

// --- forecast ----------------------------------------------------------------

TEST_P(WeatherQuestCommandsTest, Forecast_WithoutCalendar_ShowsLockedNoticeAndOpensUpgrades)
{
    const GameState before = state();

    send("forecast");

    EXPECT_EQ(logged(),
              (Lines{{"no weather calendar yet — unlock at farmer lv 7 for 1370$ (tools → upgrades)", "warning"}}));
    // The notice also moves the player to the upgrades, where the calendar is sold. Apart from
    // this change of view, the farm stays as it was.
    EXPECT_EQ(ctx.view, "tools");
    EXPECT_EQ(ctx.toolsMode, "upgrades");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(saves, 0);
}

struct ForecastCase {
    std::int64_t tier;
    std::vector<std::string> forecast;
    Lines lines;
};

TEST_P(WeatherQuestCommandsTest, Forecast_WithCalendar_ShowsStatusChainAndNextChange)
{
    // Each queue already has its tier's full length, three or four, so nothing random is added and
    // the chain can be compared word for word.
    const std::vector<ForecastCase> cases{
        {1, {"sunny", "rain", "storm"},
         {{"📅 Weather calendar T1 · often wrong · 3 cycles ahead", "system"},
          {"now 🌤️   ·   next  ☀️ → 🌧️ → ⛈️", "success"},
          {"changes in 4m", "dim"}}},
        {2, {"rain", "rain", "clear", "sunny"},
         {{"📅 Weather calendar T2 · can be wrong · 4 cycles ahead", "system"},
          {"now 🌤️   ·   next  🌧️ → 🌧️ → 🌤️ → ☀️", "success"},
          {"changes in 4m", "dim"}}},
    };
    for (const ForecastCase& row : cases) {
        SCOPED_TRACE(row.tier);
        GameState farm = farmUnder({"clear", kNow - 60'000, kNow + 240'000, row.forecast});
        // The tier is stored as a count in the upgrades bag, so adding 2 to a farm without a
        // calendar gives tier 2.
        bagAdd(farm.upgrades, "weathercal", row.tier);
        restart(farm);

        send("forecast");

        EXPECT_EQ(logged(), row.lines);
        // Reading the forecast takes nothing from the queue; only a rotation does.
        EXPECT_EQ(state().weather.forecast, row.forecast);
        EXPECT_EQ(ctx.view, "garden");
        EXPECT_EQ(ctx.toolsMode, "buy");
        EXPECT_EQ(saves, 0);
    }
}

TEST_P(WeatherQuestCommandsTest, Forecast_ShortQueue_IsFilledToTheTierLength)
{
    GameState farm = farmUnder({"clear", kNow - 60'000, kNow + 240'000, {"rain"}});
    bagAdd(farm.upgrades, "weathercal", 3);
    restart(farm);

    send("forecast");

    // Tier 3 holds five, so four entries join the queued rain. Only the length and the front are
    // compared, as the added ones are drawn.
    ASSERT_EQ(state().weather.forecast.size(), 5U);
    EXPECT_EQ(state().weather.forecast.front(), "rain");
    ASSERT_EQ(logged().size(), 3U);
    EXPECT_EQ(logged()[0], (std::pair<std::string, std::string>{
                               "📅 Weather calendar T3 · almost always right · 5 cycles ahead", "system"}));
}

// --- quest -------------------------------------------------------------------

TEST_P(WeatherQuestCommandsTest, Quest_Active_ReportsLabelAndProgressAndSaves)
{
    send("quest");

    EXPECT_EQ(logged(), (Lines{{"quest: Water plants 6×", "system"}, {"progress 2/6 · reward 12$ · 15xp", "dim"}}));
    EXPECT_EQ(state().quest, kitchenSideQuest());
    // The quest is unchanged, but the command still saves.
    EXPECT_EQ(saves, 1);
}

TEST_P(WeatherQuestCommandsTest, Quest_DuringCooldown_ReportsTheWaitAndSaves)
{
    GameState farm = kitchenCommandsFarm();
    farm.quest.reset();
    // The cooldown ends 125 seconds from now, so the command reports 2m5s and must neither roll a
    // quest nor move the ready time.
    farm.questReadyAt = kNow + 125'000;
    restart(farm);

    send("quest");

    EXPECT_EQ(logged(), (Lines{{"next quest in 2m5s", "system"}}));
    EXPECT_FALSE(state().quest.has_value());
    EXPECT_EQ(state().questReadyAt, kNow + 125'000);
    EXPECT_EQ(saves, 1);
}

struct QuestRollCase {
    std::string what;
    std::optional<QuestState> quest;
    std::int64_t questReadyAt;
};

// The kind of quest is not fixed in advance, so the expected lines are built from the quest that
// was rolled. A ready time equal to `kNow` already counts as over.
TEST_P(WeatherQuestCommandsTest, Quest_RollsANewQuestWhenDue_ReportsAndSavesIt)
{
    const std::vector<QuestRollCase> cases{
        {"cooldown just over", std::nullopt, kNow},
        {"cooldown long over", std::nullopt, kNow - 1'000'000},
        // No obstacle is left on the field, so the dig quest is replaced.
        {"hopeless dig quest", QuestState{"dig", std::nullopt, 2, 16, 10, "Clear obstacles: 2", 0, "dig-1"}, 0},
    };
    for (const QuestRollCase& row : cases) {
        SCOPED_TRACE(row.what);
        GameState farm = kitchenCommandsFarm();
        farm.quest = row.quest;
        farm.questReadyAt = row.questReadyAt;
        restart(farm);

        send("quest");

        ASSERT_TRUE(state().quest.has_value());
        const QuestState& quest = *state().quest;
        EXPECT_NE(quest.type, "dig");
        EXPECT_EQ(quest.progress, 0);
        // The id joins the type and the time of the roll, so it also shows that the roll used the
        // game's clock.
        EXPECT_EQ(quest.id, quest.type + "-" + std::to_string(kNow));
        EXPECT_EQ(state().questReadyAt, 0);
        EXPECT_EQ(logged(), (Lines{{"quest: " + quest.label, "system"},
                                   {"progress 0/" + std::to_string(quest.need) + " · reward " +
                                        std::to_string(quest.reward) + "$ · " + std::to_string(quest.xpReward) +
                                        "xp",
                                    "dim"}}));
        // One save is expected on every pass, which holds only because `restart` sets the count
        // back.
        EXPECT_EQ(saves, 1);
        ASSERT_TRUE(lastSaved.has_value());
        EXPECT_EQ(lastSaved->quest, state().quest);
    }
}

// Parameterized tests run only once they are instantiated. The prefix keeps these runs apart from
// the router's, which use the same suite.
INSTANTIATE_TEST_SUITE_P(Direct, WeatherQuestCommandsTest, ::testing::Values(CommandRoute::direct), routeName);

} // namespace
} // namespace qm::test
