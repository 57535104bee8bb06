#pragma once

namespace qm {

// SIGINT and SIGTERM ask the loop to stop: the handler only writes a byte to a pipe
// the loop polls. SIGPIPE is ignored so a closed output never kills a pending save.
void installStopSignals();

// The descriptor that becomes readable once a stop was asked for.
[[nodiscard]] int stopFd();

[[nodiscard]] bool stopRequested();

} // namespace qm
