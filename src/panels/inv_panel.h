#pragma once

#include "model/game_state.h"
#include "panels/panel_blocks.h"
#include "platform/random.h"

#include <cstdint>

namespace qm {

// The inventory overview: money, the quest, crops, tools, owned upgrades and
// finished dishes, each row leading to the panel where the thing is used.
// Looking up the quest may roll one that has come due, hence the mutable
// state and the generator.
[[nodiscard]] PanelList buildInvPanel(GameState& state, std::int64_t now, Random& random);

} // namespace qm
