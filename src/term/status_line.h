#pragma once

#include "state/game_controller.h"

#include <string>
#include <vector>

namespace qm {

// The title bar's status line as one text, coloured span by span when `colour`.
[[nodiscard]] std::string statusLineText(const std::vector<StatusSpan>& spans, bool colour);

// The escape that puts `text` in the terminal's title (OSC 0).
[[nodiscard]] std::string terminalTitle(const std::vector<StatusSpan>& spans);

} // namespace qm
