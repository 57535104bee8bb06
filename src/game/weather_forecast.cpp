/*
 * Runs the weather cycle and the calendar's forecast of it. maybeRotateWeather is the tick: it
 * repairs the state through ensureMeta, and once nextAt is reached it takes the next id from
 * resolveWeatherRotation and starts a new spell. The forecast in state.weather is a queue, nearest
 * weather first, whose length follows the owned calendar tier. Every draw comes from the caller's
 * Random, so adding or reordering draws changes the results that follow from the same sequence.
 */
#include "game/weather_forecast.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/slot_args.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"

namespace qm {

namespace {

constexpr std::string_view calendarId = "weathercal";
// Upper limit of the wait shown by forecastStatusLines, a little under 25 days.
constexpr std::int64_t longestShownWaitMs = 2147483648;

// How many upcoming weathers the owned calendar keeps; 0 without one.
std::size_t forecastLengthFor(std::int64_t tier)
{
    // A negative forecastLen counts as 0; cast directly to size_t it would ask for an enormous
    // forecast.
    const UpgradeTierDef* calendar = weathercalTier(tier);
    return calendar != nullptr ? static_cast<std::size_t>(std::max<std::int64_t>(calendar->forecastLen, 0)) : 0;
}

// Needs a "clear" entry in the weather table, since the lookup is dereferenced directly.
const WeatherDef& clearWeather()
{
    return *weatherDefs().find("clear");
}

} // namespace

const UpgradeTierDef* weathercalTier(std::int64_t tier)
{
    const UpgradeDef* calendar = upgrades().find(calendarId);
    if (calendar == nullptr || tier < 1 || tier > static_cast<std::int64_t>(calendar->tiers.size())) {
        return nullptr;
    }
    return &calendar->tiers[static_cast<std::size_t>(tier - 1)];
}

std::string pickWeightedWeatherId(Random& random)
{
    const auto& table = weatherDefs();
    std::int64_t total = 0;
    for (const auto& [id, def] : table) {
        total += def.weight;
    }
    // This way out makes no draw from random.
    if (total < 1 || table.empty()) {
        return "clear";
    }
    // With weights 3 and 1, a draw of 0.8 gives 3.2; taking off 3 leaves 0.2, taking off 1 goes
    // below zero, so the second id wins. A draw of 0.5 gives 2.0 and the first id wins.
    double left = random.nextDouble() * static_cast<double>(total);
    for (const auto& [id, def] : table) {
        left -= static_cast<double>(def.weight);
        // The comparison is strict so that an entry of weight 0 cannot win on a remainder of
        // exactly 0.
        if (left < 0) {
            return id;
        }
    }
    // Catches a remainder that rounding has kept from falling below zero.
    return table.ids().back();
}

void ensureWeatherForecast(GameState& state, Random& random)
{
    auto& forecast = state.weather.forecast;
    const std::size_t length = forecastLengthFor(upgradeTier(state, calendarId));
    if (length == 0) {
        forecast.clear();
        return;
    }
    if (forecast.size() > length) {
        // Cuts from the back, so the nearest weathers stay.
        forecast.resize(length);
    }
    while (forecast.size() < length) {
        // New weathers join at the back; those already forecast keep their places.
        forecast.push_back(pickWeightedWeatherId(random));
    }
}

std::string resolveWeatherRotation(GameState& state, Random& random)
{
    const std::int64_t tier = upgradeTier(state, calendarId);
    const UpgradeTierDef* calendar = weathercalTier(tier);
    if (calendar != nullptr) {
        ensureWeatherForecast(state, random);
        auto& forecast = state.weather.forecast;
        std::string predicted;
        // Still empty after the refill when the calendar tier has a forecast length of 0.
        if (forecast.empty()) {
            predicted = pickWeightedWeatherId(random);
        } else {
            predicted = std::move(forecast.front());
            forecast.erase(forecast.begin());
        }
        // Refilled before the reliability roll, so the queue is full again whether or not the
        // prediction holds.
        const std::size_t length = forecastLengthFor(tier);
        while (forecast.size() < length) {
            forecast.push_back(pickWeightedWeatherId(random));
        }
        // At 80 percent reliability a draw of 0.75 keeps the prediction and 0.85 drops it. The
        // fresh draw that follows may still land on the predicted weather.
        if (random.nextDouble() * 100.0 < static_cast<double>(calendar->reliabilityPct)) {
            return predicted;
        }
        // The prediction failed: its head is lost and the sky picks anew.
    }
    return pickWeightedWeatherId(random);
}

std::vector<std::string> forecastStatusLines(GameState& state, std::int64_t now, Random& random)
{
    const GameMessages& m = L10n::m();
    const std::int64_t tier = upgradeTier(state, calendarId);
    const UpgradeTierDef* calendar = weathercalTier(tier);
    if (calendar == nullptr) {
        return {m("forecast_locked",
                  {{"level", upgradeUnlockLevel(calendarId, 1)}, {"price", upgradeTierPrice(calendarId, 1)}})};
    }
    ensureWeatherForecast(state, random);
    // An overdue change shows a wait of 0 instead of a negative one.
    const std::int64_t wait = std::clamp<std::int64_t>(state.weather.nextAt - now, 0, longestShownWaitMs);
    return {
        m("forecast_status", {{"emoji", upgrades().find(calendarId)->emoji},
                              {"name", upgradeName(calendarId)},
                              {"tier", tier},
                              {"reli", weathercalReliability(tier)},
                              {"cycles", calendar->forecastLen}}),
        m("forecast_icons",
          {{"now", weatherEmoji(state.weather.id)}, {"chain", formatForecastChain(state.weather.forecast)}}),
        m("forecast_changes_in", {{"dur", formatDur(static_cast<double>(wait))}}),
    };
}

std::string formatForecastChain(const std::vector<std::string>& ids)
{
    if (ids.empty()) {
        return "—";
    }
    std::string chain;
    for (const auto& id : ids) {
        if (!chain.empty()) {
            chain += " → ";
        }
        chain += weatherEmoji(id);
    }
    return chain;
}

std::string weatherEmoji(std::string_view id)
{
    const WeatherDef* def = weatherDefs().find(id);
    return def != nullptr ? def->emoji : "❓";
}

GameState& ensureMeta(GameState& state, std::int64_t now)
{
    if (!weatherDefs().contains(state.weather.id)) {
        state.weather = WeatherState{"clear", now, now + weatherDurationMs, {}};
    }
    ensureFarmXp(state);
    return state;
}

const WeatherDef& weatherInfo(GameState& state, std::int64_t now)
{
    // Asking for the weather can repair the state, hence the non-const parameter.
    ensureMeta(state, now);
    const WeatherDef* def = weatherDefs().find(state.weather.id);
    return def != nullptr ? *def : clearWeather();
}

WeatherRotateResult maybeRotateWeather(GameState& state, std::int64_t now, Random& random)
{
    ensureMeta(state, now);
    // A tick exactly at nextAt rotates. However many spells were missed, one call rotates once.
    if (now < state.weather.nextAt) {
        return {};
    }
    const std::string previous = state.weather.id;
    // Must run before the forecast is moved into the new WeatherState, because it takes the used
    // head off that queue.
    std::string next = resolveWeatherRotation(state, random);
    // The next change is always a full spell after this tick, however late it came.
    state.weather = WeatherState{next, now, now + weatherDurationMs, std::move(state.weather.forecast)};

    WeatherRotateResult result;
    // Rain following rain rolls blessings too, although changedTo then stays empty.
    if (next == "rain") {
        result.lines = maybeBlessSoils(state, now, random);
    }
    if (next != previous) {
        const WeatherDef* def = weatherDefs().find(next);
        result.changedTo = def != nullptr ? *def : clearWeather();
    }
    return result;
}

} // namespace qm
