#pragma once

#include "commands/terminal_log.h"

#include <cstdint>
#include <vector>

namespace qm {

// Remembers how far the terminal has printed the game's log and hands out what is new.
class LogFollower {
public:
    explicit LogFollower(const TerminalLog& log);

    // The lines logged since the last call (at most what the log still holds).
    [[nodiscard]] std::vector<LogLine> fresh();

private:
    const TerminalLog& m_log;
    std::int64_t m_revision{0};
};

} // namespace qm
