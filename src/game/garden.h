#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/defs.h"
#include "model/game_state.h"
#include "game/grow.h"
#include "model/results.h"
#include "platform/random.h"

namespace qm {

// How long shooing pests away by hand takes.
inline constexpr std::int64_t kShooMs = 1200000;

// What a batch action (water, harvest) hands back: its log lines and a tally.
struct BatchLogs {
    std::vector<GameLogLine> lines{};
    // Plots watered (0 for a harvest).
    std::int64_t acted{0};
    // Units harvested in total (0 for watering).
    std::int64_t harvestedQty{0};
    // One crop id per harvested plot, in order.
    std::vector<std::string> harvestedIds{};
};

// Plants one seed from the stock on an empty plot; the soil's mood slips one step.
[[nodiscard]] ActionResult plantSeed(GameState& state, std::string_view plantId, std::int64_t index,
                                     std::int64_t now);

// The first plot that holds neither a plant nor an obstacle; -1 when the field is full.
[[nodiscard]] std::int64_t findEmptySlot(const GameState& state);

// Waters the plots in order, one charge each, until the charges run out.
[[nodiscard]] BatchLogs waterSlots(GameState& state, const std::vector<std::int64_t>& indices, std::int64_t now);

// Fertilises a plant once; the soil's mood improves one step.
[[nodiscard]] ActionResult fertilizeSlot(GameState& state, std::int64_t index, std::int64_t now);

// Sprays an infested plant: pests gone at once, no harvest penalty.
[[nodiscard]] ActionResult spraySlot(GameState& state, std::int64_t index, std::int64_t now);

// Starts shooing pests by hand: free, but slow, and the next harvest gives one less.
[[nodiscard]] ActionResult shooSlot(GameState& state, std::int64_t index, std::int64_t now);

// A hand shoo is under way and has not yet run its time.
[[nodiscard]] bool shooRunning(const PlotSlot& slot, std::int64_t now);

// Pests on the plot still feed: none shooed yet, or a shoo still running.
[[nodiscard]] bool pestsFeeding(const PlotSlot& slot, std::int64_t now);

// Ends a hand shoo that has run its time: pests gone, harvest penalty set. True when it did.
bool finishShooIfDue(PlotSlot& slot, std::int64_t now);

// Ends every hand shoo that is due, with a line per plot (for the world tick).
[[nodiscard]] std::vector<GameLogLine> tickShoo(GameState& state, std::int64_t now);

// Harvests the ready plots in order. One bumper draw per harvested plot.
[[nodiscard]] BatchLogs harvestSlots(GameState& state, const std::vector<std::int64_t>& indices, std::int64_t now,
                                     Random& random);

// The obstacle on a plot (stone for an id the table lacks); nullptr for a plot without one.
[[nodiscard]] const ObstacleDef* getObstacle(const PlotSlot& slot);

// Clears an obstacle by paid digging or with one dynamite (blast). A hive can only be
// blasted. data: "dug" = whether it counts as a dig.
[[nodiscard]] ActionResult clearObstacle(GameState& state, std::int64_t index, std::int64_t now, bool blast,
                                         Random& random);

// Puts a beehive from the tools on an empty plot.
[[nodiscard]] ActionResult placeHive(GameState& state, std::int64_t index);

} // namespace qm
