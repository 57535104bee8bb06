#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/defs.h"
#include "model/game_state.h"
#include "model/results.h"
#include "platform/random.h"

namespace qm {

// How long one weather lasts.
inline constexpr std::int64_t weatherDurationMs = 300000;

// What a weather rotation did: the new weather when it changed (none when no
// rotation was due or the same weather came again) and the blessing lines.
struct WeatherRotateResult {
    std::optional<WeatherDef> changedTo{};
    std::vector<GameLogLine> lines{};
};

// Tier `tier` of the weather calendar, or nullptr when it has no such tier.
[[nodiscard]] const UpgradeTierDef* weathercalTier(std::int64_t tier);

// One weather id drawn by weight (one real draw).
[[nodiscard]] std::string pickWeightedWeatherId(Random& random);

// Trims or fills the forecast to the length of the owned calendar tier
// (empty without the calendar).
void ensureWeatherForecast(GameState& state, Random& random);

// The id of the next weather: the forecast's head when the calendar's
// prediction comes true, otherwise a fresh weighted draw.
[[nodiscard]] std::string resolveWeatherRotation(GameState& state, Random& random);

// The forecast command's lines; refills the forecast with `random` first.
[[nodiscard]] std::vector<std::string> forecastStatusLines(GameState& state, std::int64_t now, Random& random);

// Weather emojis joined with " → ", or "—" for an empty forecast.
[[nodiscard]] std::string formatForecastChain(const std::vector<std::string>& ids);
// A weather's emoji, "❓" for an id we do not know.
[[nodiscard]] std::string weatherEmoji(std::string_view id);

// Repairs an unknown weather (back to clear, a fresh schedule, no forecast)
// and fills a missing farmXp. Answers the same state.
GameState& ensureMeta(GameState& state, std::int64_t now);

// The current weather's definition, clear's for an unknown id.
[[nodiscard]] const WeatherDef& weatherInfo(GameState& state, std::int64_t now);

// Rotates the weather when its time has come; a rotation into rain rolls
// soil blessings.
[[nodiscard]] WeatherRotateResult maybeRotateWeather(GameState& state, std::int64_t now, Random& random);

} // namespace qm
