#pragma once

#include "commands/command_router.h"

namespace qm {

// "inv": what the farm holds, and shows the inventory panel. Saves nothing.
void cmdInv(CommandRouter& router, CommandArgs args);
// "stats": weather, level, quest, field and kitchen in one report, then a row
// per occupied plot. Saves nothing.
void cmdStats(CommandRouter& router, CommandArgs args);

} // namespace qm
