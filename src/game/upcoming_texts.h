#pragma once

#include "game/upcoming.h"
#include "model/game_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm {

// The crops on these plots, one group per crop in the order the crops first
// come, each with its plots in the order given: "☘️ Clover @2 @7 · 🥕 Carrot @5".
[[nodiscard]] std::string cropPlotsText(const GameState& state, const std::vector<std::int64_t>& plots);

// The line for crops that have just ripened ("🧺 ready: ☘️ Clover @2 @7"), or
// none when no plot is given.
[[nodiscard]] std::optional<std::string> ripeningLine(const GameState& state, const std::vector<std::int64_t>& plots);

// A dish's emoji and name ("?" and the raw id for a dish not in the table).
[[nodiscard]] std::pair<std::string, std::string> dishLook(const std::string& recipeId);

// What the event is, in words: "🥣 Field fodder · burner 1", "🧔 Rye leaves
// hungry (wants 🥣)", "📜 next quest", "🌤️ weather changes → 🌧️" (the calendar's
// guess, "❓" without one), or a crop with its plot.
[[nodiscard]] std::string upcomingWhat(const GameState& state, const UpcomingEvent& event);

// One line of what is still to come: one event, or crops of one kind whose
// wait reads the same, their plots together. `first` is the earliest of them.
struct ComingWave {
    UpcomingEvent first;
    // The wait as shown ("1m23s", "2d3h").
    std::string wait;
    // For crops: the plots, in order.
    std::vector<std::int64_t> plots{};
};

// The events after `now`, in waves, soonest first.
[[nodiscard]] std::vector<ComingWave> comingWaves(const GameState& state, const std::vector<UpcomingEvent>& events,
                                                  std::int64_t now);
// A wave in words: its crops with their plots, or its one event.
[[nodiscard]] std::string waveWhat(const GameState& state, const ComingWave& wave);

} // namespace qm
