/*
 * Checks how weather is drawn, queued, shown and rotated, with the random numbers scripted in
 * advance. A draw below 1 is scaled to 100 and picks a weather by weight; the calendar tier sets
 * how many picks wait in `state.weather.forecast`. With a calendar, a rotation fills the queue,
 * takes its head, refills the tail and then draws for reliability, so the scripts must list their
 * numbers in that order. `maybeRotateWeather` wraps this with a repair of unknown weather, a due
 * check, a new schedule and the soil blessings of rain.
 */
#include "game/weather_forecast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/scripted_random.h"
#include "support/world_fixture.h"

namespace qm {
namespace {

using test::kWorldNow;
using test::ScriptedRandom;
using Ids = std::vector<std::string>;

class WeatherForecast : public test::EnglishTest {
};

// A draw is compared with the running sums 20, 60, 80, 92 and 100, and one that lands on a sum
// goes to the next weather. So 0.2 gives 20, which is no longer below sunny's 20, and picks clear.
TEST_F(WeatherForecast, PickWeighted_DrawsFallByCumulativeWeight)
{
    // Weights sunny 20, clear 40, rain 20, drought 12, storm 8.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "sunny"},   {0.199, "sunny"},   {0.2, "clear"},  {0.599, "clear"},
        {0.6, "rain"},    {0.799, "rain"},    {0.8, "drought"}, {0.919, "drought"},
        {0.92, "storm"},  {0.9999, "storm"},
    };
    for (const auto& [draw, expected] : cases) {
        ScriptedRandom random{{draw}, {}};
        EXPECT_EQ(pickWeightedWeatherId(random), expected) << draw;
        // One pick costs exactly one draw. The longer scripts below count on that, since a second
        // draw would shift every number after it.
        EXPECT_TRUE(random.drained());
    }
}

TEST_F(WeatherForecast, EnsureForecast_FollowsCalendarTierLength)
{
    GameState state = test::quietFarm();
    state.weather.forecast = {"rain", "storm"};
    ScriptedRandom none;
    // With no calendar the wanted length is zero, so the two old entries are dropped and the
    // script needs no numbers.
    ensureWeatherForecast(state, none);
    EXPECT_TRUE(state.weather.forecast.empty()) << "no calendar, no forecast";

    state.upgrades.set("weathercal", 2);
    state.weather.forecast = {"rain"};
    // Tier 2 wants four entries. The one already queued stays in front and three draws are added
    // behind it: 10 is sunny, 70 is rain, 95 is storm.
    ScriptedRandom fill{{0.1, 0.7, 0.95}, {}};
    ensureWeatherForecast(state, fill);
    EXPECT_EQ(state.weather.forecast, (Ids{"rain", "sunny", "rain", "storm"}));
    EXPECT_TRUE(fill.drained());

    state.upgrades.set("weathercal", 3);
    // Seven entries are two more than tier 3 holds. The cut is made at the far end, so the nearest
    // predictions survive.
    state.weather.forecast = {"rain", "storm", "sunny", "clear", "drought", "rain", "storm"};
    ensureWeatherForecast(state, none);
    EXPECT_EQ(state.weather.forecast, (Ids{"rain", "storm", "sunny", "clear", "drought"}));
}

TEST_F(WeatherForecast, ResolveRotation_Tier3PredictionHolds_HeadBecomesWeatherAndQueueRolls)
{
    GameState state = test::quietFarm();
    state.upgrades.set("weathercal", 3);
    state.weather.forecast = {"sunny", "rain", "storm", "sunny", "clear"};
    // Refill the tail (0.85 → drought), then the reliability draw 0.91 × 100 < 92.
    ScriptedRandom random{{0.85, 0.91}, {}};
    // The queue is already full with five, so nothing is drawn before the head is taken. At tier 3
    // the reliability is 92, and 91 is below it, so the predicted sunny comes true.
    EXPECT_EQ(resolveWeatherRotation(state, random), "sunny");
    EXPECT_EQ(state.weather.forecast, (Ids{"rain", "storm", "sunny", "clear", "drought"}));
    EXPECT_TRUE(random.drained());
}

// A failed prediction costs a third draw, which picks the weather directly by weight. That pick
// does not come from the queue, and the lost storm is not put back.
TEST_F(WeatherForecast, ResolveRotation_PredictionFails_FreshDrawAndHeadLost)
{
    GameState state = test::quietFarm();
    state.upgrades.set("weathercal", 1);
    state.weather.forecast = {"storm", "rain", "rain"};
    // Refill 0.3 → clear; reliability 0.6 × 100 is not below 60; fresh draw 0.1 → sunny.
    ScriptedRandom random{{0.3, 0.6, 0.1}, {}};
    EXPECT_EQ(resolveWeatherRotation(state, random), "sunny");
    EXPECT_EQ(state.weather.forecast, (Ids{"rain", "rain", "clear"}));
    EXPECT_TRUE(random.drained());
}

TEST_F(WeatherForecast, ResolveRotation_ShortForecastIsFilledBeforeTheHeadIsTaken)
{
    GameState state = test::quietFarm();
    state.upgrades.set("weathercal", 2);
    // Fill 4 entries (storm, rain, clear, sunny), consume storm, refill one (drought),
    // then the reliability draw 0.79 × 100 < 80.
    ScriptedRandom random{{0.95, 0.7, 0.3, 0.1, 0.85, 0.79}, {}};
    // Six draws are used: four to fill, one to refill and one for reliability. Filling must come
    // before the head is taken, or an empty queue would have no prediction to give.
    EXPECT_EQ(resolveWeatherRotation(state, random), "storm");
    EXPECT_EQ(state.weather.forecast, (Ids{"rain", "clear", "sunny", "drought"}));
    EXPECT_TRUE(random.drained());
}

TEST_F(WeatherForecast, ResolveRotation_NoCalendar_OneWeightedDraw)
{
    GameState state = test::quietFarm();
    // A queue left over without a calendar must not decide the weather: the single draw of 65
    // gives rain, not the queued storm, and no reliability draw follows.
    state.weather.forecast = {"storm"};
    ScriptedRandom random{{0.65}, {}};
    EXPECT_EQ(resolveWeatherRotation(state, random), "rain");
    EXPECT_TRUE(random.drained());
}

TEST_F(WeatherForecast, StatusLines_WithoutCalendar_SingleLockedLine)
{
    GameState state = test::quietFarm();
    ScriptedRandom random;
    EXPECT_EQ(forecastStatusLines(state, kWorldNow, random),
              (Ids{"no weather calendar yet — unlock at farmer lv 7 for 1370$ (tools → upgrades)"}));
}

TEST_F(WeatherForecast, StatusLines_Tier1_FillsForecastAndShowsChainAndWait)
{
    GameState state = test::quietFarm();
    state.upgrades.set("weathercal", 1);
    state.weather.id = "rain";
    state.weather.nextAt = kWorldNow + 125000;
    // The status call itself fills the empty queue, so merely looking at the forecast can use
    // random numbers and change the state. Tier 1 needs three: 10 is sunny, 95 is storm, 30 is
    // clear.
    ScriptedRandom random{{0.1, 0.95, 0.3}, {}};
    EXPECT_EQ(forecastStatusLines(state, kWorldNow, random),
              (Ids{"📅 Weather calendar T1 · often wrong · 3 cycles ahead",
                   "now 🌧️   ·   next  ☀️ → ⛈️ → 🌤️", "changes in 2m5s"}));
    EXPECT_EQ(state.weather.forecast, (Ids{"sunny", "storm", "clear"}));
}

TEST_F(WeatherForecast, StatusLines_OverdueChange_ShowsZeroWait)
{
    GameState state = test::quietFarm();
    state.upgrades.set("weathercal", 3);
    state.weather.forecast = {"sunny", "sunny", "sunny", "sunny", "sunny"};
    // The change is 90 seconds late. The wait is held at zero instead of going negative.
    state.weather.nextAt = kWorldNow - 90000;
    ScriptedRandom random;
    const Ids lines = forecastStatusLines(state, kWorldNow, random);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "📅 Weather calendar T3 · almost always right · 5 cycles ahead");
    EXPECT_EQ(lines[2], "changes in 0s");
}

TEST_F(WeatherForecast, FormatChain_EmptyDashAndUnknownQuestionMark)
{
    EXPECT_EQ(formatForecastChain({}), "—");
    // An id outside the weather table keeps its place in the chain as a question mark, so the
    // later entries do not move up.
    EXPECT_EQ(formatForecastChain({"sunny", "hail", "drought"}), "☀️ → ❓ → 🏜️");
    EXPECT_EQ(weatherEmoji("storm"), "⛈️");
    EXPECT_EQ(weatherEmoji(""), "❓");
}

TEST_F(WeatherForecast, EnsureMeta_UnknownWeather_ReplacedByFreshClearSpell)
{
    GameState state = test::quietFarm();
    // The fields are id, start, next change and queue. Repair replaces all four, so the
    // predictions made under the unknown weather go too.
    state.weather = WeatherState{"hail", 5, 10, {"rain", "storm"}};
    state.farmXp.reset();
    state.harvested = 100;

    ensureMeta(state, kWorldNow);
    EXPECT_EQ(state.weather, (WeatherState{"clear", kWorldNow, kWorldNow + 300000, {}}));
    // A missing `farmXp` is filled in from the harvest count: 100 harvested give 200.
    EXPECT_EQ(state.farmXp, 200);
}

TEST_F(WeatherForecast, EnsureMeta_KnownWeather_Untouched)
{
    GameState state = test::quietFarm();
    // Both times lie far in the past, yet `ensureMeta` leaves them alone. Moving on to the next
    // weather is the work of `maybeRotateWeather`.
    state.weather = WeatherState{"storm", 5, 10, {"rain"}};
    ensureMeta(state, kWorldNow);
    EXPECT_EQ(state.weather, (WeatherState{"storm", 5, 10, {"rain"}}));
}

TEST_F(WeatherForecast, WeatherInfo_ReadsCurrentWeatherOrClear)
{
    GameState state = test::quietFarm();
    state.weather.id = "drought";
    EXPECT_EQ(weatherInfo(state, kWorldNow).id, "drought");
    EXPECT_DOUBLE_EQ(weatherInfo(state, kWorldNow).pestChance, 0.055);
    state.weather.id = "";
    EXPECT_EQ(weatherInfo(state, kWorldNow).id, "clear");
}

TEST_F(WeatherForecast, Rotate_NotYetDue_NothingDrawnNothingChanged)
{
    GameState state = test::quietFarm();
    const WeatherState before = state.weather;
    ScriptedRandom random;
    // One millisecond before `nextAt` is still too early; the tests below rotate at exactly
    // `nextAt`.
    const WeatherRotateResult result = maybeRotateWeather(state, before.nextAt - 1, random);
    EXPECT_FALSE(result.changedTo);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(state.weather, before);
}

TEST_F(WeatherForecast, Rotate_LongAfterDue_ChangesOnceAndSchedulesFiveMinutesFromNow)
{
    GameState state = test::quietFarm();
    // An hour would hold twelve spells of five minutes, but the missed ones are not played back.
    // One draw is made, and the next change is counted from `later`, not from the old due time.
    const std::int64_t later = kWorldNow + 3'600'000;
    ScriptedRandom random{{0.95}, {}};
    const WeatherRotateResult result = maybeRotateWeather(state, later, random);
    ASSERT_TRUE(result.changedTo);
    EXPECT_EQ(result.changedTo->id, "storm");
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(state.weather, (WeatherState{"storm", later, later + 300000, {}}));
    EXPECT_TRUE(random.drained());
}

TEST_F(WeatherForecast, Rotate_SameWeatherAgain_NoChangeButNewSchedule)
{
    GameState state = test::quietFarm();
    const std::int64_t due = state.weather.nextAt;
    ScriptedRandom random{{0.3}, {}};
    const WeatherRotateResult result = maybeRotateWeather(state, due, random);
    // `changedTo` reports a different weather, not a finished rotation. A draw of 30 picks clear
    // again, so it stays empty while `since` and `nextAt` still move on.
    EXPECT_FALSE(result.changedTo);
    EXPECT_EQ(state.weather.id, "clear");
    EXPECT_EQ(state.weather.since, due);
    EXPECT_EQ(state.weather.nextAt, due + 300000);
}

TEST_F(WeatherForecast, Rotate_IntoRain_BlessesEmptyFreshPlotsWithOneDrawEach)
{
    GameState state = test::quietFarm();
    // Only plots 3 and 7 lie empty and fresh; the rest are occupied or tired.
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        if (i != 3 && i != 7) {
            state.slots[i] = test::obstaclePlot("stone", kWorldNow);
        }
    }
    const std::int64_t due = state.weather.nextAt;
    // Weather 0.7 → rain, plot 3: 0.04 < 0.05 blessed, plot 7: 0.06 not.
    ScriptedRandom random{{0.7, 0.04, 0.06}, {}};
    // The weather draw comes first, then one draw per empty fresh plot in index order. The log
    // counts plots from one, so index 3 appears as @4.
    const WeatherRotateResult result = maybeRotateWeather(state, due, random);
    ASSERT_TRUE(result.changedTo);
    EXPECT_EQ(result.changedTo->id, "rain");
    EXPECT_EQ(result.lines,
              (std::vector<GameLogLine>{{"✨ soil blessed @4 — plant for a jackpot cycle", "warning"}}));
    EXPECT_EQ(state.slots[3].moodId, "blessed");
    EXPECT_EQ(state.slots[3].moodAt, due);
    EXPECT_EQ(state.slots[7].moodId, "fresh");
    EXPECT_TRUE(random.drained());
}

TEST_F(WeatherForecast, Rotate_RainAfterRain_BlessingRolledAgainWithoutChange)
{
    // One plot is enough here, as the script holds a single blessing draw after the weather draw.
    GameState state = test::quietFarm(kWorldNow, 1);
    state.weather.id = "rain";
    const std::int64_t due = state.weather.nextAt;
    ScriptedRandom random{{0.7, 0.01}, {}};
    const WeatherRotateResult result = maybeRotateWeather(state, due, random);
    // The blessing depends on the weather drawn, not on a change of weather, so a second spell of
    // rain can bless soil and log it with `changedTo` empty.
    EXPECT_FALSE(result.changedTo);
    EXPECT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(state.slots[0].moodId, "blessed");
    EXPECT_TRUE(random.drained());
}

TEST_F(WeatherForecast, Rotate_WithCalendar_KeepsTheRolledQueue)
{
    GameState state = test::quietFarm();
    state.upgrades.set("weathercal", 1);
    state.weather.forecast = {"drought", "sunny", "clear"};
    const std::int64_t due = state.weather.nextAt;
    // Refill 0.1 → sunny; reliability 0.2 × 100 < 60 → drought.
    ScriptedRandom random{{0.1, 0.2}, {}};
    const WeatherRotateResult result = maybeRotateWeather(state, due, random);
    ASSERT_TRUE(result.changedTo);
    EXPECT_EQ(result.changedTo->id, "drought");
    // The new schedule must not wipe the queue: it keeps the two entries left after drought and
    // the refilled sunny.
    EXPECT_EQ(state.weather, (WeatherState{"drought", due, due + 300000, {"sunny", "clear", "sunny"}}));
}

TEST_F(WeatherForecast, Rotate_UnknownWeatherRepairedFirst_NotDueUntilNewSpellEnds)
{
    GameState state = test::quietFarm();
    // A next change at 0 would be overdue. Repair runs before the due check and moves it to five
    // minutes from now, so no draw is needed.
    state.weather = WeatherState{"hail", 0, 0, {}};
    ScriptedRandom random;
    const WeatherRotateResult result = maybeRotateWeather(state, kWorldNow, random);
    EXPECT_FALSE(result.changedTo);
    EXPECT_EQ(state.weather, (WeatherState{"clear", kWorldNow, kWorldNow + 300000, {}}));
}

} // namespace
} // namespace qm
