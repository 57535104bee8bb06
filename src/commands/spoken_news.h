#pragma once

#include "commands/terminal_log.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace qm {

// Why new lines reached the log, which decides how the window speaks them.
enum class NewsOrigin {
    // The boot report, with what the world did while the game was closed.
    start,
    // The answer to a typed line, a click or a Tab.
    command,
    // The world clock's own news: a crop ripe, a customer, the weather turning.
    world,
    // What the program itself tells: saves failing or working again, an update.
    notice,
};

// A burst of up to this many lines is spoken whole; a longer one is told by
// its first lines and how many more wait in the log.
inline constexpr std::size_t kSpokenBurstLines = 3;

// What the window says for the lines logged after `since`: one line after the
// other, without the echo of the typed command and without blank lines. The
// answer to a command is said whole; a longer burst at start, from the world
// or from the program is cut short; the world says nothing while muted.
// Nothing when there is nothing to say.
[[nodiscard]] std::optional<std::string> spokenNews(const TerminalLog& log, std::int64_t since, NewsOrigin origin,
                                                    bool worldMuted);

} // namespace qm
