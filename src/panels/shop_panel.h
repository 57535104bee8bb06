#pragma once

#include "model/game_state.h"
#include "panels/panel_blocks.h"

#include <string_view>

namespace qm {

// The seed shop: "buy" lists every crop (locked ones faded), "sell" the crops
// in stock. `shopMode` is the sub-tab shown; anything but "sell" shows "buy".
// The state is mutable only because the level lookup fills a missing farmXp.
[[nodiscard]] TabbedPanel buildShopPanel(GameState& state, std::string_view shopMode);

} // namespace qm
