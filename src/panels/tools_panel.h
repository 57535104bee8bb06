#pragma once

#include "model/game_state.h"
#include "panels/panel_blocks.h"

#include <string_view>

namespace qm {

// The tools desk: "buy" lists every tool, "sell" scraps the ones held,
// "upgrades" buys the next tier of each upgrade. `toolsMode` is the sub-tab
// shown; anything but "sell" or "upgrades" shows "buy". The state is mutable
// only because the level lookup fills a missing farmXp.
[[nodiscard]] TabbedPanel buildToolsPanel(GameState& state, std::string_view toolsMode);

} // namespace qm
