#pragma once

#include "term/session_ports.h"

namespace qm {

// The game at a prompt: line editing, Tab completion, the game's own history on
// Up/Down, new log lines printed above the line being typed, the status line in
// the terminal title (and printed on Ctrl+T). Returns on Ctrl+D or a stop signal.
void runInteractiveSession(SessionPorts ports, bool colour);

} // namespace qm
