#pragma once

#include "state/game_controller.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// The side panel the game shows now (garden, kitchen, shop or tools), built
// afresh from the game and printed as terminal lines; nothing for the
// inventory, whose command prints it in the log already. Building may settle finished
// burners or roll a due quest, as opening the panel in the window does.
// `columns` is the terminal's width, when the panel is printed on one.
[[nodiscard]] std::vector<std::string> printedCurrentPanel(GameController& controller, bool colour,
                                                           std::optional<std::size_t> columns);

} // namespace qm
