/*
 * Sells crops and tools from a prepared garden state and checks the returned ActionResult against
 * what changed in that state. Accepted sales are judged by message, data fields, credits and
 * remaining stock, refused ones by their error text and by the state still being equal to a copy
 * taken beforehand. The quantity table needs a new state for each row, because a sale alters
 * stock, credits and counters. The refusal tables share one state across their rows, which works
 * only as long as a refusal changes nothing.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory.h"
#include "game/market.h"
#include "support/garden_fixture.h"

namespace qm {
namespace {

class Market : public test::GardenFixture {};

TEST_F(Market, SellCrops_QuantityForms_SellTheRightCount)
{
    struct Case {
        std::string label;
        SellQty qty;
        std::int64_t sold;
    };
    // A quantity may be absent, a number, the word "all" or digits as text; an absent one means 1,
    // and a leading plus sign is accepted.
    const std::vector<Case> cases{
        {"absent", SellQty{}, 1},
        {"number", SellQty{std::int64_t{3}}, 3},
        {"all", SellQty{"all"}, 5},
        {"digits", SellQty{"2"}, 2},
        {"signed digits", SellQty{"+4"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this reset the second row would start with 4 carrots and 2$, and the sums below
        // count from 5 carrots and no credits.
        state = test::gardenState();
        state.inventory.stock.set("carrot", 5);

        const ActionResult result = sellCrops(state, "carrot", c.qty);

        ASSERT_TRUE(result.ok);
        // The fallback -1 matches no expected count, so a result without a "sold" field fails
        // here.
        EXPECT_EQ(result.data.intOr("sold", -1), c.sold);
        EXPECT_EQ(stockCount(state, "carrot"), 5 - c.sold);
        EXPECT_EQ(state.credits, c.sold * 2);
        EXPECT_EQ(state.stats.sold, c.sold);
    }
}

TEST_F(Market, SellCrops_ThreeTomatoes_PaysAndReportsTheSale)
{
    // Starting above zero shows that earnings are added, not assigned: 10 + 3 × 4 = 22.
    state.credits = 10;
    state.inventory.stock.set("tomato", 5);

    const ActionResult result = sellCrops(state, "tomato", std::int64_t{3});

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "sold 🍅 ×3 @4$ → +12$ (stock ×2)");
    EXPECT_EQ(state.credits, 22);
    EXPECT_EQ(result.data.intOr("sold", 0), 3);
    EXPECT_EQ(result.data.intOr("earned", 0), 12);
    EXPECT_EQ(result.data.textOr("plantId", ""), "tomato");
    EXPECT_EQ(result.data.textOr("kind", ""), "plant");
}

TEST_F(Market, SellCrops_AllOfIt_RemovesTheStockEntry)
{
    state.inventory.stock.set("grass", 4);
    const ActionResult result = sellCrops(state, "grass", "all");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "sold 🌱 ×4 @1$ → +4$ (stock ×0)");
    // Selling the last piece removes the key itself; an entry left at 0 would fail.
    EXPECT_FALSE(state.inventory.stock.contains("grass"));
}

TEST_F(Market, SellCrops_Refusals_AnswerTheirMessageAndChangeNothing)
{
    struct Case {
        std::string plantId;
        SellQty qty;
        std::string error;
    };
    // Tools are unknown to the crop sale, and "all" must be lower case. With no onion in stock the
    // two forms differ: the default of 1 is refused as "only have 0", while "all" is an invalid
    // quantity.
    const std::vector<Case> cases{
        {"kale", SellQty{}, "unknown crop \"kale\""},
        {"watercan", SellQty{}, "unknown crop \"watercan\""},
        {"carrot", SellQty{"lots"}, "invalid quantity"},
        {"carrot", SellQty{"3x"}, "invalid quantity"},
        {"carrot", SellQty{""}, "invalid quantity"},
        {"carrot", SellQty{"0"}, "invalid quantity"},
        {"carrot", SellQty{std::int64_t{-2}}, "invalid quantity"},
        {"carrot", SellQty{"ALL"}, "invalid quantity"},
        {"carrot", SellQty{std::int64_t{4}}, "only have 3 carrot"},
        {"carrot", SellQty{"99"}, "only have 3 carrot"},
        {"onion", SellQty{}, "only have 0 onion"},
        {"onion", SellQty{"all"}, "invalid quantity"},
    };
    state.credits = 7;
    state.inventory.stock.set("carrot", 3);
    // One copy serves every row, so a row that did change the state would also fail the rows after
    // it.
    const GameState before = state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plantId + " → " + c.error);
        const ActionResult result = sellCrops(state, c.plantId, c.qty);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(state, before);
    }
}

TEST_F(Market, SellTools_TwoWatercans_ScrapsAtJunkRateWithoutCountingCropSales)
{
    state.inventory.items.set("watercan", 3);

    const ActionResult result = sellTools(state, "watercan", "2");

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "scrapped 💧 ×2 @1$ → +2$ (junk rate · had ×1)");
    EXPECT_EQ(state.credits, 2);
    // The sold counter belongs to crops; scrapping tools must leave it alone.
    EXPECT_EQ(state.stats.sold, 0);
    EXPECT_EQ(itemCount(state, "watercan"), 1);
    EXPECT_EQ(result.data.intOr("sold", 0), 2);
    EXPECT_EQ(result.data.intOr("earned", 0), 2);
    EXPECT_EQ(result.data.textOr("itemId", ""), "watercan");
    EXPECT_EQ(result.data.textOr("kind", ""), "item");
}

TEST_F(Market, SellTools_AllDynamite_PaysTheScrapPrice)
{
    state.inventory.items.set("dynamite", 3);
    const ActionResult result = sellTools(state, "dynamite", "all");
    ASSERT_TRUE(result.ok);
    // Three sticks at 10$ each, paid into a purse that started empty.
    EXPECT_EQ(state.credits, 30);
    EXPECT_FALSE(state.inventory.items.contains("dynamite"));
}

TEST_F(Market, SellTools_Refusals_AnswerTheirMessageAndChangeNothing)
{
    struct Case {
        std::string itemId;
        SellQty qty;
        std::string error;
    };
    // The mirror of the crop table: here a crop id such as "carrot" is the unknown one, and asking
    // for 2 with 1 held is the smallest excess.
    const std::vector<Case> cases{
        {"rake", SellQty{}, "unknown tool \"rake\""},
        {"carrot", SellQty{}, "unknown tool \"carrot\""},
        {"pesticide", SellQty{"some"}, "invalid quantity"},
        {"pesticide", SellQty{std::int64_t{0}}, "invalid quantity"},
        {"pesticide", SellQty{std::int64_t{2}}, "only have 1 pesticide"},
        {"beehive", SellQty{}, "only have 0 beehive"},
    };
    state.inventory.items.set("pesticide", 1);
    const GameState before = state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId + " → " + c.error);
        const ActionResult result = sellTools(state, c.itemId, c.qty);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(state, before);
    }
}

} // namespace
} // namespace qm
