#pragma once

#include "commands/command_router.h"

namespace qm {

// "help [topic]": prints one help page in the current language. Saves nothing.
void runHelp(CommandRouter& router, CommandArgs args);

} // namespace qm
