#pragma once

#include "state/game_controller.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

// The title bar's status line as one text, coloured span by span when `colour`.
[[nodiscard]] std::string statusLineText(const std::vector<StatusSpan>& spans, bool colour);

// What Ctrl+T prints: the status line, and under it the soonest thing to
// become ready when there is one; each line ends in a newline.
[[nodiscard]] std::string statusReport(const std::vector<StatusSpan>& spans, const std::optional<std::string>& soonest,
                                       bool colour);

// The escape that puts the status line, and the soonest thing to become
// ready after it, in the terminal's title (OSC 0).
[[nodiscard]] std::string terminalTitle(const std::vector<StatusSpan>& spans, const std::optional<std::string>& soonest);

} // namespace qm
