#pragma once

#include "model/game_state.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

// What on the farm has a moment of its own.
enum class UpcomingKind {
    // A crop ripens.
    crop,
    // A dish on a burner is done.
    dish,
    // A customer at the counter runs out of patience.
    customer,
    // The next quest is offered.
    quest,
    // The weather changes.
    weather,
};

struct UpcomingEvent {
    UpcomingKind kind{UpcomingKind::crop};
    // When it happens, in ms since the epoch; at or before now it has happened
    // and waits for the player.
    std::int64_t at{0};
    // The plot, burner or customer (0-based); 0 for the quest and the weather.
    std::int64_t index{0};

    bool operator==(const UpcomingEvent&) const = default;
};

// Everything on the farm that happens at a known moment, soonest first (ties
// by kind, then by index), from one walk over the field and the kitchen:
// every growing crop (a crop not in the table has no moment), every dish on a
// burner, every customer waiting, the next quest while none is active, and
// the weather's next change. Reads the state only.
[[nodiscard]] std::vector<UpcomingEvent> upcomingEvents(const GameState& state, std::int64_t now);

// Whether the event makes something ready for the player: a crop, a dish, a quest.
[[nodiscard]] bool makesReady(UpcomingKind kind);

// The first of `events` still to come after now that makes something ready.
[[nodiscard]] std::optional<UpcomingEvent> soonestReady(const std::vector<UpcomingEvent>& events, std::int64_t now);

} // namespace qm
