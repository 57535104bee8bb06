#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "model/game_state.h"
#include "platform/random.h"

namespace qm {

// Reads a saved game document. Never throws and never gives up on a wrong or
// missing value: each falls back to its default, older layouts are migrated,
// and the result goes through hydrate with `now` and `random`. Answers nothing
// only when "slots" is not an array of 24 or 32 plots.
[[nodiscard]] std::optional<GameState> parseState(const nlohmann::ordered_json& doc, std::int64_t now,
                                                  Random& random);

// Reads the "inventory" value in any of its three layouts (nullptr when the
// document has no inventory object): the current {"stock","items","pantry"},
// the middle {"seeds","crops","items","pantry"} and the oldest flat bag.
[[nodiscard]] Inventory normalizeInventory(const nlohmann::ordered_json* inventory);

} // namespace qm
