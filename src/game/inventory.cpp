/*
 * Counts, adds and takes units by id in the bags of the inventory. The stock and item shortcuts
 * only choose a bag and hand over to bagCount, bagAdd or bagTake, so the rule against taking more
 * than is held sits in bagTake alone.
 */
#include "game/inventory.h"

#include "config/plants.h"
#include "model/save_range.h"

namespace qm {

std::int64_t bagCount(const Bag& bag, std::string_view id)
{
    return bag.get(id);
}

void bagAdd(Bag& bag, std::string_view id, std::int64_t n)
{
    bag.set(id, addWithinSave(bagCount(bag, id), n));
}

bool bagTake(Bag& bag, std::string_view id, std::int64_t n)
{
    // A negative take would hand units out; nothing asks for that.
    if (n < 0) return false;
    const std::int64_t held = bagCount(bag, id);
    // Taking 0 of an id with no entry passes: 0 < 0 is false, nothing is left, and the answer is
    // true.
    if (held < n) return false;
    const std::int64_t left = held - n;
    if (left == 0) {
        bag.erase(id);
    } else {
        bag.set(id, left);
    }
    return true;
}

std::int64_t stockCount(const GameState& state, std::string_view id)
{
    return bagCount(state.inventory.stock, id);
}

std::int64_t itemCount(const GameState& state, std::string_view id)
{
    return bagCount(state.inventory.items, id);
}

bool takeStock(GameState& state, std::string_view id, std::int64_t n)
{
    return bagTake(state.inventory.stock, id, n);
}

bool takeItem(GameState& state, std::string_view id, std::int64_t n)
{
    return bagTake(state.inventory.items, id, n);
}

void addStock(GameState& state, std::string_view id, std::int64_t n)
{
    bagAdd(state.inventory.stock, id, n);
}

void addItem(GameState& state, std::string_view id)
{
    bagAdd(state.inventory.items, id, 1);
}

std::vector<std::string> ownedStockIds(const GameState& state)
{
    std::vector<std::string> owned;
    // Walking the crop table instead of the bag is what gives table order and skips unknown ids.
    for (const auto& id : plantIds()) {
        if (stockCount(state, id) > 0) owned.push_back(id);
    }
    return owned;
}

} // namespace qm
