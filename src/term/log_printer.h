#pragma once

#include "commands/terminal_log.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Log text may come from a save file or the network: it must never drive the terminal.
// Drops C0 controls (tab and newline too), DEL, whole ESC sequences and C1
// controls; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string withoutControls(std::string_view text);

// One log line as the terminal prints it (no newline): the url when the line carries
// one, a single space for an empty line, wrapped in the style's 24-bit colour when `colour`.
[[nodiscard]] std::string printedLogLine(const LogLine& line, bool colour);
// The same on a terminal `columns` wide (when that is known): a line too long
// breaks between words, never inside one.
[[nodiscard]] std::vector<std::string> printedLogLines(const LogLine& line, bool colour,
                                                       std::optional<std::size_t> columns);

// Text in a 24-bit foreground colour given as "#RRGGBB".
[[nodiscard]] std::string coloured(std::string_view text, std::string_view hex);
// `coloured` when `colour`, else the text as is.
[[nodiscard]] std::string paint(std::string_view text, std::string_view hex, bool colour);

} // namespace qm
