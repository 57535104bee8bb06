#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/game_state.h"
#include "model/results.h"

namespace qm {

// How many units to sell: nothing said (one unit), a count, or the player's word
// ("all" or digits).
using SellQty = std::variant<std::monostate, std::int64_t, std::string>;

// Sells crops from the stock at the crop's sell price.
// data: "sold", "earned", "plantId", "kind" = "plant".
[[nodiscard]] ActionResult sellCrops(GameState& state, std::string_view plantId, const SellQty& qty = {});

// Scraps tools from the item bag at the junk rate.
// data: "sold", "earned", "itemId", "kind" = "item".
[[nodiscard]] ActionResult sellTools(GameState& state, std::string_view itemId, const SellQty& qty = {});

} // namespace qm
