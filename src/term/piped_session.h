#pragma once

#include "term/session_ports.h"

namespace qm {

// Commands read from a pipe or file, one a line; the log is printed as plain lines.
// Returns at the end of input or on a stop signal; the world ticks meanwhile.
void runPipedSession(SessionPorts ports);

} // namespace qm
