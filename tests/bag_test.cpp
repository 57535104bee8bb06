/*
 * Checks the small records the game state is built from. Bag is an id-to-count map that remembers
 * insertion order, and its tests mix set, erase and clear to see that lookups and order stay in
 * step. The rest pin the defaults of fresh records, the names of slot types, and the typed reading
 * of ResultData, where a value of another type gives the caller's fallback.
 */
#include "model/bag.h"
#include "model/game_state.h"
#include "model/results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

std::vector<std::string> idsOf(const Bag& bag)
{
    std::vector<std::string> ids;
    for (const auto& [id, count] : bag) ids.push_back(id);
    return ids;
}

TEST(Bag, KeepsInsertionOrder_UpdateInPlace_EraseKeepsOthersOrder)
{
    Bag bag{{"tomato", 2}, {"carrot", 5}};
    bag.set("grass", 1);
    // Setting a known id changes its count where it stands, so tomato stays first.
    bag.set("tomato", 7);
    EXPECT_EQ(idsOf(bag), (std::vector<std::string>{"tomato", "carrot", "grass"}));
    EXPECT_EQ(bag.get("tomato"), 7);
    // A missing id reads as zero; contains is what tells it from an entry.
    EXPECT_EQ(bag.get("melon"), 0);
    EXPECT_FALSE(bag.contains("melon"));

    EXPECT_TRUE(bag.erase("carrot"));
    EXPECT_FALSE(bag.erase("carrot"));
    EXPECT_EQ(idsOf(bag), (std::vector<std::string>{"tomato", "grass"}));
    // An erased id has lost its old place and returns at the end.
    bag.set("carrot", 1);
    EXPECT_EQ(idsOf(bag), (std::vector<std::string>{"tomato", "grass", "carrot"}));
}

TEST(Bag, EraseFromTheMiddle_EveryLaterEntryStillFoundAndSetInItsPlace)
{
    Bag bag;
    for (int i = 0; i < 6; ++i) bag.set("crop" + std::to_string(i), i + 1);
    EXPECT_TRUE(bag.erase("crop1"));
    EXPECT_TRUE(bag.erase("crop3"));

    // After the two erasures crop5 has moved from index 5 to 3 and crop2 from 2 to 1. Setting them
    // must hit the moved entries, neither a neighbour nor a new entry; crop4 keeps its 5.
    bag.set("crop5", 50);
    bag.set("crop2", 20);
    bag.set("crop1", 10);
    EXPECT_EQ(bag.entries(), (std::vector<Bag::Entry>{{"crop0", 1}, {"crop2", 20}, {"crop4", 5}, {"crop5", 50},
                                                       {"crop1", 10}}));
    EXPECT_TRUE(bag.erase("crop0"));
    for (const auto& [id, count] : std::vector<Bag::Entry>{{"crop2", 20}, {"crop4", 5}, {"crop5", 50}, {"crop1", 10}}) {
        EXPECT_TRUE(bag.contains(id)) << id;
        EXPECT_EQ(bag.get(id), count) << id;
    }
    EXPECT_FALSE(bag.contains("crop0"));
    EXPECT_FALSE(bag.contains("crop3"));

    // The same entries make the same bag, however it came to hold them.
    EXPECT_EQ(bag, (Bag{{"crop2", 20}, {"crop4", 5}, {"crop5", 50}, {"crop1", 10}}));
    // Order is part of equality: the same pairs with the first two swapped make a different bag.
    EXPECT_NE(bag, (Bag{{"crop4", 5}, {"crop2", 20}, {"crop5", 50}, {"crop1", 10}}));
    bag.clear();
    EXPECT_FALSE(bag.contains("crop2"));
    // After clear, an id held before must be added afresh, not looked up at its old position.
    bag.set("crop2", 1);
    EXPECT_EQ(bag.entries(), (std::vector<Bag::Entry>{{"crop2", 1}}));
}

TEST(GameStateRecords, DefaultsOfConstructorsWithoutOptionalFields)
{
    GameState state;
    EXPECT_EQ(state.questReadyAt, 0);
    EXPECT_TRUE(state.upgrades.empty());
    state.upgrades.set("hive", 1);
    EXPECT_EQ(state.upgrades.get("hive"), 1);

    KitchenState kitchen;
    // Fatal on failure, since the next lines index both burners.
    ASSERT_EQ(kitchen.burners.size(), 2U);
    EXPECT_FALSE(kitchen.burners[0].has_value());
    EXPECT_FALSE(kitchen.burners[1].has_value());
    kitchen.counter.customers.push_back(Customer{});
    EXPECT_EQ(kitchen.counter.customers.size(), 1U);

    WeatherState weather;
    weather.forecast.emplace_back("rain");
    EXPECT_EQ(weather.forecast.size(), 1U);
}

TEST(GameStateRecords, PlantPlot_NamedConstructorDefaults)
{
    const PlotSlot plot = PlotSlot::plant("clay", "tired", 5, "carrot", 9);
    EXPECT_EQ(plot.type, SlotType::plant);
    EXPECT_EQ(plot.soilId, "clay");
    EXPECT_EQ(plot.moodId, "tired");
    EXPECT_EQ(plot.plantId, std::optional<std::string>{"carrot"});
    EXPECT_EQ(plot.plantedAt, std::optional<std::int64_t>{9});
    EXPECT_EQ(plot.waters, 0);
    EXPECT_FALSE(plot.fert || plot.pest || plot.shooYieldPenalty);
    EXPECT_FALSE(plot.shooUntil.has_value());
    EXPECT_FALSE(plot.obstacleId.has_value());
}

TEST(GameStateRecords, SlotTypeNamesRoundTrip)
{
    for (const SlotType t : {SlotType::empty, SlotType::plant, SlotType::obstacle}) {
        EXPECT_EQ(slotTypeFromName(slotTypeName(t)), t);
    }
    EXPECT_EQ(slotTypeName(SlotType::obstacle), "obstacle");
    // Names are matched by exact case.
    EXPECT_FALSE(slotTypeFromName("Plant").has_value());
}

TEST(ResultData, TextLiteralIsATextNotAFlag)
{
    ResultData data;
    // A string literal converts to bool by a standard conversion, which C++ overload resolution
    // prefers to building a std::string; the literal must still be stored as text.
    data.set("plantId", "carrot");
    data.set("sold", std::int64_t{4});
    data.set("dug", true);
    EXPECT_EQ(data.textOr("plantId", ""), "carrot");
    EXPECT_FALSE(data.boolOr("plantId", false));
    EXPECT_EQ(data.intOr("sold", 0), 4);
    EXPECT_TRUE(data.boolOr("dug", false));
    // A flag is not read as the number 1: asking for an integer gives the fallback.
    EXPECT_EQ(data.intOr("dug", -1), -1);
    EXPECT_EQ(data.intOr("missing", 0), 0);
}

} // namespace
} // namespace qm
