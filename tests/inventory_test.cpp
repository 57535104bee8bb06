/*
 * Pins down the rules of the counted bags: what taking and adding do to counts and entry order,
 * and how the GameState shortcuts map onto separate bags. The first tests work on a bare Bag
 * through bagTake, bagAdd and bagCount. The last two go through a GameState, where stock, items
 * and pantry must not mix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventory.h"

namespace qm {
namespace {

std::vector<std::string> idsOf(const Bag& bag)
{
    // The ids come out in the bag's own order, so comparing them with a vector checks positions as
    // well as contents.
    std::vector<std::string> ids;
    for (const auto& [id, count] : bag) ids.push_back(id);
    return ids;
}

TEST(InventoryBag, Take_ExactCount_RemovesEntryAndKeepsOthersInOrder)
{
    Bag bag{{"carrot", 3}, {"onion", 2}, {"grass", 5}};

    // Taking all 2 must drop the entry; a leftover onion with count 0 would still be found by
    // contains.
    EXPECT_TRUE(bagTake(bag, "onion", 2));

    EXPECT_FALSE(bag.contains("onion"));
    EXPECT_EQ(idsOf(bag), (std::vector<std::string>{"carrot", "grass"}));
    EXPECT_EQ(bagCount(bag, "grass"), 5);
}

TEST(InventoryBag, Take_FewerThanHeld_LeavesRestInPlace)
{
    Bag bag{{"carrot", 3}, {"onion", 2}};

    EXPECT_TRUE(bagTake(bag, "carrot", 2));

    EXPECT_EQ(idsOf(bag), (std::vector<std::string>{"carrot", "onion"}));
    EXPECT_EQ(bagCount(bag, "carrot"), 1);
}

TEST(InventoryBag, Take_MoreThanHeld_RefusedAndBagUnchanged)
{
    Bag bag{{"carrot", 3}, {"onion", 2}};
    const Bag before = bag;

    // Two ways to fall short: 4 wanted of 3 held, and an id that is not there. A refusal may not
    // take the 3 it could have taken.
    EXPECT_FALSE(bagTake(bag, "carrot", 4));
    EXPECT_FALSE(bagTake(bag, "tomato", 1));

    EXPECT_EQ(bag, before);
}

TEST(InventoryBag, Take_ZeroOfMissingId_SucceedsWithoutAddingEntry)
{
    Bag bag{{"carrot", 3}};

    EXPECT_TRUE(bagTake(bag, "tomato", 0));

    EXPECT_FALSE(bag.contains("tomato"));
    EXPECT_EQ(bag.size(), 1U);
}

TEST(InventoryBag, Take_NegativeAmount_RefusedAndNothingHandedOut)
{
    Bag bag{{"carrot", 3}};

    // Plain subtraction would turn 3 into 5 here, so a negative amount has to be refused before
    // any arithmetic.
    EXPECT_FALSE(bagTake(bag, "carrot", -2));

    EXPECT_EQ(bagCount(bag, "carrot"), 3);
}

TEST(InventoryBag, Add_NewIdGoesLastAndKnownIdKeepsItsPlace)
{
    Bag bag{{"carrot", 3}, {"onion", 2}};

    bagAdd(bag, "tomato", 4);
    bagAdd(bag, "carrot", 2);

    EXPECT_EQ(idsOf(bag), (std::vector<std::string>{"carrot", "onion", "tomato"}));
    EXPECT_EQ(bagCount(bag, "carrot"), 5);
    EXPECT_EQ(bagCount(bag, "tomato"), 4);
    EXPECT_EQ(bagCount(bag, "pepper"), 0);
}

TEST(InventoryShortcuts, StockAndItems_ActOnTheirOwnBags)
{
    GameState state;

    addStock(state, "carrot", 5);
    addItem(state, "watercan");
    addItem(state, "watercan");

    EXPECT_EQ(stockCount(state, "carrot"), 5);
    EXPECT_EQ(itemCount(state, "watercan"), 2);
    EXPECT_EQ(itemCount(state, "carrot"), 0);
    EXPECT_EQ(stockCount(state, "watercan"), 0);

    EXPECT_TRUE(takeStock(state, "carrot", 5));
    EXPECT_FALSE(state.inventory.stock.contains("carrot"));
    EXPECT_FALSE(takeItem(state, "watercan", 3));
    EXPECT_TRUE(takeItem(state, "watercan", 1));
    EXPECT_EQ(itemCount(state, "watercan"), 1);
    EXPECT_TRUE(state.inventory.pantry.empty());
}

TEST(InventoryShortcuts, OwnedStockIds_CropTableOrderWithoutEmptyOrUnknown)
{
    GameState state;
    // Carrot comes out before tomato although it was added later. Onion with 0 and grass with -1
    // are not owned, and moonbean is dropped despite its 9.
    state.inventory.stock = Bag{{"tomato", 2}, {"moonbean", 9}, {"onion", 0}, {"carrot", 1}, {"grass", -1}};

    EXPECT_EQ(ownedStockIds(state), (std::vector<std::string>{"carrot", "tomato"}));
}

} // namespace
} // namespace qm
