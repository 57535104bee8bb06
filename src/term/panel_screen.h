#pragma once

#include "state/game_controller.h"

#include <string>
#include <vector>

namespace qm {

// The side panel the game shows now (garden, inv, kitchen, shop or tools), built
// afresh from the game and printed as terminal lines. Building may settle finished
// burners or roll a due quest, as opening the panel in the window does.
[[nodiscard]] std::vector<std::string> printedCurrentPanel(GameController& controller, bool colour);

} // namespace qm
