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

} // namespace qm
