#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/bag.h"
#include "model/game_state.h"

namespace qm {

// Counting, adding and taking units in the bags of the inventory (stock,
// items, pantry). A take that empties an entry removes it, so a bag never
// keeps a zero that a take left behind.

// The count held, 0 when the id has no entry.
[[nodiscard]] std::int64_t bagCount(const Bag& bag, std::string_view id);
// Adds n to the count; a new id goes at the end of the bag.
void bagAdd(Bag& bag, std::string_view id, std::int64_t n);
// Takes n when that many are held (removing the entry when it empties);
// otherwise changes nothing and answers false.
bool bagTake(Bag& bag, std::string_view id, std::int64_t n);

// Shortcuts on the crop stock and the item bag.
[[nodiscard]] std::int64_t stockCount(const GameState& state, std::string_view id);
[[nodiscard]] std::int64_t itemCount(const GameState& state, std::string_view id);
bool takeStock(GameState& state, std::string_view id, std::int64_t n);
bool takeItem(GameState& state, std::string_view id, std::int64_t n);
void addStock(GameState& state, std::string_view id, std::int64_t n);
// One more of an item.
void addItem(GameState& state, std::string_view id);

// The crops held (count above 0), in crop-table order. Ids the crop table
// does not know are left out.
[[nodiscard]] std::vector<std::string> ownedStockIds(const GameState& state);

} // namespace qm
