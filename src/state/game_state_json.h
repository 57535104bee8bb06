#pragma once

#include <nlohmann/json.hpp>

#include "model/game_state.h"
#include "state/game_state_reader.h"

namespace qm {

// The saved game document: every key, in the save file's order, built from
// copies so later changes to the live state never reach a document being
// written. Ids are written as they are held; dump it with the replace error
// handler, since an id from a damaged save may not be valid UTF-8.
// The reading half lives in game_state_reader.h.
[[nodiscard]] nlohmann::ordered_json serializeGameState(const GameState& state);

} // namespace qm
