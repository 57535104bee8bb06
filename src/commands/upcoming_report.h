#pragma once

#include "commands/command_router.h"
#include "model/game_state.h"
#include "model/results.h"

#include <cstdint>
#include <vector>

namespace qm {

// What `next` tells: first what waits for the player now (ripe crops, dishes
// done, customers at the counter, or an empty field), each ending in the
// command to type for it ("› harvest"); then what comes, soonest first, one
// line each, with the time left (in days and hours for long waits). Ripening
// crops of one kind due within the same shown time share a line.
[[nodiscard]] std::vector<GameLogLine> upcomingReport(const GameState& state, std::int64_t now);

// "next": logs the report. Changes nothing.
void cmdNext(CommandRouter& router, CommandArgs args);

} // namespace qm
