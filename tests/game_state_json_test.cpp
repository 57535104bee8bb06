/*
 * Checks how a GameState is written to JSON and read back, including documents with wrong types,
 * old layouts and broken text. Most tests start from one of two builders, plainState or richState,
 * write it with serializeGameState, change one part of the document and read it again through the
 * fixture, which calls parseState with a fixed clock and a scripted random source. The changed
 * document must then give either the repaired value or a rejection. A draw that a read should make
 * has to be queued before that read, and the fixture fails a test that leaves one unused. The
 * older inventory layouts are tested directly on normalizeInventory.
 */
#include "state/game_state_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/progression.h"
#include "game/default_state.h"
#include "l10n/l10n.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
using test::ScriptedRandom;

// The clock handed to each parseState call here. Defaults taken from the time are therefore exact
// values, such as the quest id "quest-1700000000000" or the next customer at now + 40000. It lies
// well below 2^53, so reading it back does not clamp it.
constexpr std::int64_t now = 1'700'000'000'000;
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
// Numbers in a save are read within ±2^53, so the game's sums and products never overflow.
constexpr std::int64_t largest = std::int64_t{1} << 53;

// Indent -1 puts the document on one line, which the golden strings rely on. The replace handler
// writes invalid UTF-8 as U+FFFD; with the library's default handler dump would throw on such
// text, and some tests put it in on purpose.
std::string dumpOf(const ordered_json& doc)
{
    return doc.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Compares states by their saved form, so a mismatch shows up in the test output as readable JSON
// and the order of the keys counts.
std::string dumpOf(const GameState& state)
{
    return dumpOf(serializeGameState(state));
}

// Sets just the keys an empty plot is saved with; the plant and obstacle fields keep the defaults
// of PlotSlot. An empty plot the reader makes up for a bad entry must equal this one.
PlotSlot emptyPlot(std::string soilId, std::string moodId, std::int64_t moodAt)
{
    PlotSlot slot;
    slot.soilId = std::move(soilId);
    slot.moodId = std::move(moodId);
    slot.moodAt = moodAt;
    return slot;
}

// 24 resting loam plots, an idle kitchen and a water quest, so that reading it
// back rolls nothing.
GameState plainState()
{
    GameState state;
    state.credits = 28;
    // The reader accepts 24 plots as they stand. With 32 it would also add the fieldrow upgrade,
    // and any other count tried in these tests is rejected.
    state.slots.assign(24, emptyPlot("loam", "fresh", now));
    // Set explicitly because a farmXp left unset is written as null, and the reader would then
    // derive it from the harvests.
    state.farmXp = 0;
    // The same time the reader fills in when the counter has none, so removing the kitchen key
    // gives back this state. The weather on the next line matches its default in the same way.
    state.kitchen.counter.nextAt = now + 40000;
    state.weather = WeatherState{"clear", now, now + 300000, {}};
    // A readable quest keeps the reader from rolling a new one, so tests built on this state need
    // no queued draws unless they remove the quest.
    state.quest = QuestState{"water", std::nullopt, 4, 20, 6, "Water plants 4×", 0, "water-1699999999000"};
    state.lastPestCheck = now;
    state.lastActiveAt = now;
    return state;
}

// A mid-game farm that the repair on loading leaves exactly as it is: every
// plot kind, a shoo in progress, a hive, a level-13 kitchen with a busy, a
// finished and an idle burner, customers, a quest, a forecast and upgrades,
// with every bag in an order that is not alphabetical.
GameState richState()
{
    GameState state;
    state.credits = 1234;
    // After the soil, mood and mood time come the crop, its planting time, waters, fert, pest, the
    // end of the shoo and the penalty flag. Here all the optional parts are set, so this plot is
    // written with its full set of keys.
    state.slots.push_back(PlotSlot::plant("rich", "blessed", now - 9000, "carrot", now - 8000, 3, true, true,
                                          now + 5000, true));
    state.slots.push_back(PlotSlot::plant("sand", "tired", now - 7000, "tomato", now - 6000));
    state.slots.push_back(PlotSlot::obstacle("clay", "exhausted", now - 5000, "stone"));
    state.slots.push_back(PlotSlot::obstacle("loam", "fresh", now - 4000, "beehive"));
    state.slots.push_back(PlotSlot::plant("loam", "fresh", now - 3000, "clover", now - 2000, 4, false, true));
    const std::vector<std::string> soils{"loam", "sand", "clay", "rich"};
    const std::vector<std::string> moods{"fresh", "tired", "exhausted", "blessed"};
    // Fills plots 5 to 31. The soil changes with each plot and the mood after four, so plot 5 is
    // sand and tired and plot 31 is rich and blessed. Plots 16 to 31 alone cover all sixteen
    // pairs. Each moodAt differs by its index, so plots that swapped places would not compare
    // equal.
    for (std::size_t i = state.slots.size(); i < 32; ++i) {
        state.slots.push_back(emptyPlot(soils[i % 4], moods[(i / 4) % 4], now - static_cast<std::int64_t>(i)));
    }
    state.inventory.stock = Bag{{"tomato", 4}, {"carrot", 7}, {"apple", 1}};
    state.inventory.items = Bag{{"pesticide", 2}, {"watercan", 5}, {"dynamite", 1}};
    state.inventory.pantry = Bag{{"fodder", 2}, {"carrot_juice", 1}};
    state.harvested = 77;
    // Three burners have to survive loading, and the reader trims the list to what the level
    // allows, which is two at farmXp 0. Taking the threshold from the table keeps this state in
    // step with it.
    state.farmXp = farmerXpTable()[13] + 10;
    state.dug = 12;
    state.kitchen.burners = {
        BurnerJob{"fodder", now - 1000, now + 60000, false, std::nullopt},
        BurnerJob{"carrot_juice", now - 90000, now - 10000, true, false},
        std::nullopt,
    };
    state.kitchen.counter.customers = {
        Customer{"c-1699999990000", "👩‍🍳", "Wren", "fodder", 2, 31, now - 60000, now + 1800000},
        Customer{"c-1699999995000", "🕵️", "Oat", "carrot_juice", 1, 18, now - 30000, now + 3600000},
    };
    state.kitchen.counter.nextAt = now + 12345;
    state.weather = WeatherState{"rain", now - 1000, now + 299000, {"storm", "clear"}};
    state.quest = QuestState{"harvest", "carrot", 5, 40, 12, "Harvest Carrot 5×", 2, "harvest-1699999000000"};
    state.stats = GameStats{11, 3, 25, 9, 2, 7, 1};
    state.lastPestCheck = now - 500;
    // The fieldrow tier has to match the 32 plots above. Without it the reader would add the
    // upgrade, and the state would no longer read back equal.
    state.upgrades = Bag{{"weathercal", 2}, {"fieldrow", 1}, {"hive", 1}};
    state.kitchenRep = 37;
    state.lastActiveAt = now - 100;
    state.questReadyAt = 0;
    return state;
}

// Gives each test its own scripted random source and the English language, plus helpers that write
// a state, alter one part and read the result. GoogleTest builds a new fixture for each test, so
// queued draws do not carry over, but the language lives outside the fixture and has to be reset.
class GameStateJsonTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    // Resets the language for tests that follow in the same process, since one test switches to
    // Polish. The drained check turns a queued draw into a claim: the read must really have used
    // it.
    void TearDown() override
    {
        L10n::setLang(AppLang::en);
        EXPECT_TRUE(random.drained()) << "a queued draw was not used";
    }

    // Gives nullopt when the document is rejected as a whole. Several reads within one test share
    // the same random queue and take from it in the order they run.
    std::optional<GameState> read(const ordered_json& doc) { return parseState(doc, now, random); }

    // Reads a document made from the plain state with one top-level key set.
    GameState readWith(const char* key, ordered_json value)
    {
        ordered_json doc = serializeGameState(plainState());
        doc[key] = std::move(value);
        auto state = read(doc);
        // An EXPECT, since GoogleTest's ASSERT macros return without a value and so cannot be used
        // in a function that returns one. A rejected document is reported here, and the caller
        // goes on with a default state instead of reading an empty optional.
        EXPECT_TRUE(state.has_value());
        return state.value_or(GameState{});
    }

    // Reads a document made from the plain state whose first plot is `slot`.
    PlotSlot readSlot(ordered_json slot)
    {
        ordered_json doc = serializeGameState(plainState());
        doc["slots"][0] = std::move(slot);
        auto state = read(doc);
        EXPECT_TRUE(state.has_value());
        return state ? state->slots.at(0) : PlotSlot{};
    }

    ScriptedRandom random{};
};

// The text comparison shows what differs and also checks the order of the bags. The comparison of
// the objects can catch a difference that the written form does not carry.
void expectSameState(const GameState& actual, const GameState& expected)
{
    EXPECT_EQ(dumpOf(actual), dumpOf(expected));
    EXPECT_TRUE(actual == expected);
}

// --- writing ------------------------------------------------------------------

TEST_F(GameStateJsonTest, Serialize_SmallFixedState_MatchesGoldenDocument)
{
    // farmXp is left unset on purpose, and the golden text expects it as null.
    GameState state;
    state.credits = 28;
    state.slots.push_back(PlotSlot::plant("rich", "blessed", 1000, "carrot", 2000, 2, true, false, 3000, true));
    state.slots.push_back(PlotSlot::obstacle("clay", "fresh", 4000, "stone"));
    // Two plots above and 22 here make 24.
    for (int i = 0; i < 22; ++i) {
        state.slots.push_back(emptyPlot("loam", "tired", 5000));
    }
    // Grass before carrot, and below hive before cookskill: neither is alphabetical, so a writer
    // that sorted its keys would fail.
    state.inventory.stock = Bag{{"grass", 6}, {"carrot", 1}};
    state.inventory.items = Bag{{"watercan", 3}};
    state.harvested = 1;
    state.dug = 2;
    // Shows the two different nulls of a burner: a job whose outcome is not settled has
    // "succeeded":null, while an idle burner is null itself.
    state.kitchen.burners = {BurnerJob{"fodder", 10, 20, true, std::nullopt}, std::nullopt};
    state.kitchen.counter.customers = {Customer{"c-1", "🧔", "Rye", "fodder", 2, 30, 11, 99}};
    state.kitchen.counter.nextAt = 40;
    state.weather = WeatherState{"rain", 50, 60, {"storm"}};
    state.quest = QuestState{"cook", std::nullopt, 3, 25, 9, "Finish kitchen dishes: 3", 1, "cook-7"};
    // Seven different numbers, so that two counters written under each other's key would show.
    state.stats = GameStats{1, 2, 3, 4, 5, 6, 7};
    state.lastPestCheck = 70;
    state.upgrades = Bag{{"hive", 1}, {"cookskill", 2}};
    state.kitchenRep = 8;
    state.lastActiveAt = 80;
    state.questReadyAt = 90;

    std::string slots =
        R"({"type":"plant","soilId":"rich","moodId":"blessed","moodAt":1000,"plantId":"carrot","plantedAt":2000,)"
        R"("waters":2,"fert":true,"pest":false,"shooUntil":3000,"shooYieldPenalty":true},)"
        R"({"type":"obstacle","soilId":"clay","moodId":"fresh","moodAt":4000,"obstacleId":"stone"})";
    // Each piece begins with its comma because the two plots above are already in the string.
    for (int i = 0; i < 22; ++i) {
        slots += R"(,{"type":"empty","soilId":"loam","moodId":"tired","moodAt":5000})";
    }
    const std::string expected =
        R"({"credits":28,"slots":[)" + slots +
        R"(],"inventory":{"stock":{"grass":6,"carrot":1},"items":{"watercan":3},"pantry":{}},)"
        R"("harvested":1,"farmXp":null,"dug":2,)"
        R"("kitchen":{"burners":[{"recipeId":"fodder","startedAt":10,"readyAt":20,"notified":true,"succeeded":null},null],)"
        R"("counter":{"customers":[{"id":"c-1","face":"🧔","name":"Rye","recipeId":"fodder","qty":2,"pay":30,)"
        R"("arrivedAt":11,"leavesAt":99}],"nextAt":40}},)"
        R"("weather":{"id":"rain","since":50,"nextAt":60,"forecast":["storm"]},)"
        R"("quest":{"type":"cook","plantId":null,"need":3,"reward":25,"xpReward":9,)"
        R"("label":"Finish kitchen dishes: 3","progress":1,"id":"cook-7"},)"
        R"("stats":{"watered":1,"pestsCleared":2,"sold":3,"cooked":4,"burned":5,"served":6,"leftHungry":7},)"
        R"("lastPestCheck":70,"upgrades":{"hive":1,"cookskill":2},"kitchenRep":8,"lastActiveAt":80,"questReadyAt":90})";

    EXPECT_EQ(dumpOf(serializeGameState(state)), expected);
}

// The shoo keys are optional: without a running shoo and an owed penalty they are left out
// entirely. A plant without a crop is different, since its plantId and plantedAt are still
// written, as null.
TEST_F(GameStateJsonTest, Serialize_EachSlotKind_WritesOnlyItsKeysInOrder)
{
    struct Case {
        const char* name;
        PlotSlot slot;
        const char* json;
    };
    // The factory needs a crop and a planting time, so both are given as placeholders and cleared
    // afterwards.
    PlotSlot plantWithoutCrop = PlotSlot::plant("loam", "fresh", 1, "x", 2);
    plantWithoutCrop.plantId.reset();
    plantWithoutCrop.plantedAt.reset();
    const std::vector<Case> cases{
        {"empty", emptyPlot("sand", "exhausted", 7), R"({"type":"empty","soilId":"sand","moodId":"exhausted","moodAt":7})"},
        {"plant without shoo or penalty", PlotSlot::plant("loam", "fresh", 1, "onion", 2, 0, false, true),
         R"({"type":"plant","soilId":"loam","moodId":"fresh","moodAt":1,"plantId":"onion","plantedAt":2,)"
         R"("waters":0,"fert":false,"pest":true})"},
        {"plant with shoo, penalty owed", PlotSlot::plant("clay", "tired", 1, "corn", 2, 4, true, false, 9, true),
         R"({"type":"plant","soilId":"clay","moodId":"tired","moodAt":1,"plantId":"corn","plantedAt":2,)"
         R"("waters":4,"fert":true,"pest":false,"shooUntil":9,"shooYieldPenalty":true})"},
        {"plant without crop", plantWithoutCrop,
         R"({"type":"plant","soilId":"loam","moodId":"fresh","moodAt":1,"plantId":null,"plantedAt":null,)"
         R"("waters":0,"fert":false,"pest":false})"},
        {"hive", PlotSlot::obstacle("rich", "fresh", 3, "beehive"),
         R"({"type":"obstacle","soilId":"rich","moodId":"fresh","moodAt":3,"obstacleId":"beehive"})"},
    };
    for (const auto& c : cases) {
        // Starts from a new plain state for each case, so just plot 0 differs, and compares that
        // one plot's text.
        GameState state = plainState();
        state.slots[0] = c.slot;
        EXPECT_EQ(dumpOf(serializeGameState(state)["slots"][0]), c.json) << c.name;
    }
}

TEST_F(GameStateJsonTest, Serialize_NoQuestAndKnownFarmXp_WritesQuestNullAndTheNumber)
{
    GameState state = plainState();
    state.quest.reset();
    state.farmXp = 42;
    const ordered_json doc = serializeGameState(state);
    // Has to stop the test if the key is absent: on a const document, operator[] with an unknown
    // key is undefined behaviour.
    ASSERT_TRUE(doc.contains("quest"));
    EXPECT_TRUE(doc["quest"].is_null());
    EXPECT_EQ(doc["farmXp"], 42);
}

// The document must hold copies. If it shared data with the state, a game that went on changing
// between building the save and writing it out would alter the save.
TEST_F(GameStateJsonTest, Serialize_LaterChangesToTheState_DoNotReachTheDocument)
{
    GameState state = richState();
    const ordered_json doc = serializeGameState(state);
    const std::string before = dumpOf(doc);
    state.inventory.stock.set("carrot", 99);
    state.upgrades.set("cookskill", 3);
    state.weather.forecast.push_back("rain");
    state.kitchen.counter.customers.clear();
    EXPECT_EQ(dumpOf(doc), before);
}

// --- writer and reader agree ---------------------------------------------------

TEST_F(GameStateJsonTest, RoundTrip_RichStateThroughFileText_ReadsBackEqual)
{
    const GameState original = richState();
    const std::string text = serializeGameState(original).dump(2, ' ', false, ordered_json::error_handler_t::replace);
    // No callback and no exceptions: on bad text parse returns a discarded value, which the
    // is_object check below turns into a failure.
    const ordered_json doc = ordered_json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object());

    const auto loaded = read(doc);
    ASSERT_TRUE(loaded.has_value());
    expectSameState(*loaded, original);
    // Spells out the order of the bags once more as literals, so the check does not rest on the
    // text comparison alone.
    EXPECT_EQ(loaded->inventory.stock, (Bag{{"tomato", 4}, {"carrot", 7}, {"apple", 1}}));
    EXPECT_EQ(loaded->upgrades, (Bag{{"weathercal", 2}, {"fieldrow", 1}, {"hive", 1}}));
}

TEST_F(GameStateJsonTest, RoundTrip_NewGame_ReadsBackEqual)
{
    // Creating the game draws from a source of its own. The fixture's scripted queue stays empty,
    // as reading the new game back should need no repair that draws.
    SystemRandom fresh;
    const GameState original = createDefaultState(now, fresh);
    const auto loaded = read(serializeGameState(original));
    ASSERT_TRUE(loaded.has_value());
    expectSameState(*loaded, original);
}

// Covers three kinds of broken bytes: a byte that is never valid, a two-byte character cut short
// at the end, and a three-byte one cut short in the middle. Each becomes a single U+FFFD, which is
// EF BF BD in UTF-8. The inventory key is changed as well, and the count of 2 is found under the
// new key.
TEST_F(GameStateJsonTest, RoundTrip_InvalidUtf8InIds_SurvivesTheWriteAsReplacementCharacters)
{
    GameState state = richState();
    state.slots[0] = PlotSlot::obstacle("loam", "fresh", now, "st\xffone");
    state.inventory.stock.set("bad\xc3", 2);
    state.kitchen.counter.customers[0].name = "W\xe2\x82ren";

    std::string text;
    ASSERT_NO_THROW(text = serializeGameState(state).dump(2, ' ', false, ordered_json::error_handler_t::replace));
    const ordered_json doc = ordered_json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object());
    const auto loaded = read(doc);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->slots[0].obstacleId, "st\xEF\xBF\xBDone");
    EXPECT_EQ(loaded->inventory.stock.get("bad\xEF\xBF\xBD"), 2);
    EXPECT_EQ(loaded->kitchen.counter.customers[0].name, "W\xEF\xBF\xBDren");
}

// --- the field list ------------------------------------------------------------

TEST_F(GameStateJsonTest, Parse_SlotsOfUnusableShape_RejectsTheDocument)
{
    // The null value in the first case is a marker for the loop, which erases the key instead of
    // storing null. The counts lie on both sides of 24 and 32. Zeros are enough as plots, since a
    // number in the list is readable as an empty plot and cannot be the cause of the rejection.
    const std::vector<std::pair<const char*, ordered_json>> cases{
        {"missing", nullptr},
        {"an object", ordered_json::object()},
        {"a number", 24},
        {"no plots", ordered_json::array()},
        {"23 plots", ordered_json(std::vector<int>(23, 0))},
        {"25 plots", ordered_json(std::vector<int>(25, 0))},
        {"31 plots", ordered_json(std::vector<int>(31, 0))},
        {"33 plots", ordered_json(std::vector<int>(33, 0))},
    };
    for (const auto& [name, slots] : cases) {
        ordered_json doc = serializeGameState(plainState());
        if (slots.is_null()) {
            doc.erase("slots");
        } else {
            doc["slots"] = slots;
        }
        EXPECT_FALSE(read(doc).has_value()) << name;
    }
    // The top level has to be an object; neither a list nor a bare string is taken for a save.
    EXPECT_FALSE(read(ordered_json::array()).has_value());
    EXPECT_FALSE(read(ordered_json("slots")).has_value());
}

TEST_F(GameStateJsonTest, Parse_25Slots_RejectedButThe24ItCameFromRead)
{
    ordered_json doc = serializeGameState(plainState());
    EXPECT_TRUE(read(doc).has_value());
    // The added plot is a copy of a valid one, so the count alone makes the difference between the
    // two reads.
    doc["slots"].push_back(doc["slots"][0]);
    EXPECT_FALSE(read(doc).has_value());
}

// A bad entry costs just its own plot, which is replaced in place so that the plots after it keep
// their positions. Rejecting the document is kept for a wrong list or count.
TEST_F(GameStateJsonTest, Parse_ANumberAsASlot_ReadsAsEmptyFreshLoam)
{
    ordered_json doc = serializeGameState(plainState());
    doc["slots"][5] = 7;
    doc["slots"][6] = "plant";
    const auto state = read(doc);
    ASSERT_TRUE(state.has_value());
    ASSERT_EQ(state->slots.size(), 24u);
    EXPECT_EQ(state->slots[5], emptyPlot("loam", "fresh", now));
    EXPECT_EQ(state->slots[6], emptyPlot("loam", "fresh", now));
}

// The count of plots wins over the missing upgrade: the last eight are kept and fieldrow is added
// at tier 1. No draws are queued, because no new plots have to be made.
TEST_F(GameStateJsonTest, Parse_32SlotsWithoutFieldRowUpgrade_KeepsThemAndOwnsTheRow)
{
    GameState plain = plainState();
    plain.slots.resize(32, emptyPlot("clay", "fresh", now));
    const auto state = read(serializeGameState(plain));
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->slots.size(), 32u);
    EXPECT_EQ(state->upgrades, (Bag{{"fieldrow", 1}}));
}

// --- plots -----------------------------------------------------------------------

TEST_F(GameStateJsonTest, ParseSlot_TypeDisagreesWithKeys_TheKeysDecide)
{
    const PlotSlot carrot = readSlot(ordered_json::parse(R"({"type":"empty","plantId":"carrot"})"));
    EXPECT_EQ(carrot, PlotSlot::plant("loam", "fresh", now, "carrot", now));

    const PlotSlot stone = readSlot(ordered_json::parse(R"({"obstacleId":"stone"})"));
    EXPECT_EQ(stone, PlotSlot::obstacle("loam", "fresh", now, "stone"));

    // A plant id wins over an obstacle id, and null ids count as none.
    const PlotSlot both = readSlot(ordered_json::parse(R"({"obstacleId":"stone","plantId":"onion"})"));
    EXPECT_EQ(both.type, SlotType::plant);
    EXPECT_EQ(both.plantId, "onion");
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"plantId":null,"obstacleId":null,"moodAt":5})")),
              emptyPlot("loam", "fresh", 5));
}

// With no id key to go by, "type" decides. The plot stays a plant or an obstacle, and the absent
// id becomes the text "null" instead of turning the plot empty.
TEST_F(GameStateJsonTest, ParseSlot_TypedWithoutItsId_ReadsTheIdAsNullText)
{
    // A crop called "null" is no crop the game knows: the garden shows it as unknown.
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"type":"plant"})")), PlotSlot::plant("loam", "fresh", now, "null", now));
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"type":"obstacle","soilId":"sand"})")),
              PlotSlot::obstacle("sand", "fresh", now, "null"));
}

TEST_F(GameStateJsonTest, ParseSlot_PlantFieldsOfLooseTypes_ReadStrictly)
{
    // Numbers are read leniently and flags strictly. "12" gives 12, 99.7 gives 99, "3" gives 3 and
    // " 0x10 " gives 16, but 1, "true" and "yes" all read as false, because a flag must be a JSON
    // true.
    const PlotSlot slot = readSlot(ordered_json::parse(
        R"({"type":"plant","soilId":"clay","moodId":"tired","moodAt":"12","plantId":"tomato","plantedAt":99.7,)"
        R"("waters":"3","fert":1,"pest":"true","shooUntil":" 0x10 ","shooYieldPenalty":"yes"})"));
    EXPECT_EQ(slot, PlotSlot::plant("clay", "tired", 12, "tomato", 99, 3, false, false, 16, false));

    const PlotSlot flagged = readSlot(ordered_json::parse(
        R"({"type":"plant","plantId":"tomato","fert":true,"pest":true,"shooUntil":null,"shooYieldPenalty":true})"));
    EXPECT_TRUE(flagged.fert);
    EXPECT_TRUE(flagged.pest);
    EXPECT_TRUE(flagged.shooYieldPenalty);
    EXPECT_FALSE(flagged.shooUntil.has_value());

    // A null shooUntil above means no shoo at all, while a value that is present but unreadable
    // gives 0. The plot then holds a shoo time, just one long past.
    const PlotSlot oddShoo = readSlot(ordered_json::parse(R"({"type":"plant","plantId":"tomato","shooUntil":"soon"})"));
    EXPECT_EQ(oddShoo.shooUntil, 0);
    EXPECT_FALSE(oddShoo.shooYieldPenalty);
}

// Soil and mood fall back one by one, without touching the rest of the plot. The first case keeps
// its moodAt of 3 although both ids are replaced, and the second keeps its crop and planting time.
TEST_F(GameStateJsonTest, ParseSlot_UnknownSoilAndMood_RepairedOnEveryKind)
{
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"type":"empty","soilId":"mud","moodId":"sad","moodAt":3})")),
              emptyPlot("loam", "fresh", 3));
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"type":"plant","soilId":7,"moodId":[],"plantId":"corn","plantedAt":4})")),
              PlotSlot::plant("loam", "fresh", now, "corn", 4));
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"type":"obstacle","soilId":"mud","obstacleId":"weed"})")),
              PlotSlot::obstacle("loam", "fresh", now, "weed"));
}

// An id that is not a string is kept as its compact JSON text, so 12.5 becomes "12.5" and a nested
// list becomes its own source.
TEST_F(GameStateJsonTest, ParseSlot_IdsOfOtherTypes_ReadInTheirWrittenForm)
{
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"obstacleId":12.5})")).obstacleId, "12.5");
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"obstacleId":false})")).obstacleId, "false");
    EXPECT_EQ(readSlot(ordered_json::parse(R"({"obstacleId":[["x"],{"k":1}]})")).obstacleId, R"([["x"],{"k":1}])");

    // Built in code because the JSON parser refuses invalid UTF-8. Turning the list into text must
    // replace the bad byte and not throw.
    ordered_json invalidInside = ordered_json::array({std::string("b\xffz")});
    EXPECT_EQ(readSlot(ordered_json{{"obstacleId", invalidInside}}).obstacleId, "[\"b\xEF\xBF\xBDz\"]");
}

TEST_F(GameStateJsonTest, ParseSlot_IdNestedThousandsDeep_ReadsAsNullWithoutRecursing)
{
    ordered_json deep = "core";
    // Wraps the value 100000 times, moving it at each step. A copy would walk through all the
    // levels by recursion and could exhaust the stack in the test itself; writing the value out as
    // text would do the same, which is why the reader must not try that here.
    for (int i = 0; i < 100000; ++i) {
        ordered_json wrapper = ordered_json::array();
        wrapper.push_back(std::move(deep));
        deep = std::move(wrapper);
    }
    ordered_json slot = ordered_json::object();
    slot["obstacleId"] = std::move(deep);
    const PlotSlot plot = readSlot(std::move(slot));
    // The key is present and not null, so the plot is an obstacle even though its id is given up
    // as "null".
    EXPECT_EQ(plot.type, SlotType::obstacle);
    EXPECT_EQ(plot.obstacleId, "null");
}

TEST_F(GameStateJsonTest, ParseSlot_ShooYieldPenaltyKey_AbsentReadsFalse)
{
    // The penalty is set while no shoo is running. It is written and read back on its own,
    // independently of shooUntil.
    const PlotSlot written = PlotSlot::plant("loam", "fresh", 1, "carrot", 2, 0, false, true, std::nullopt, true);
    GameState state = plainState();
    state.slots[0] = written;
    state.slots[1] = PlotSlot::plant("loam", "fresh", 1, "carrot", 2);
    const ordered_json doc = serializeGameState(state);
    EXPECT_EQ(doc["slots"][0]["shooYieldPenalty"], true);
    EXPECT_FALSE(doc["slots"][1].contains("shooYieldPenalty"));

    const auto loaded = read(doc);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->slots[0].shooYieldPenalty);
    EXPECT_FALSE(loaded->slots[1].shooYieldPenalty);
}

// --- numbers -------------------------------------------------------------------

TEST_F(GameStateJsonTest, Parse_NumbersInEveryForm_ReadLikeIntegers)
{
    struct Case {
        const char* name;
        ordered_json value;
        std::optional<std::int64_t> expected; // nullopt: the key's default
    };
    // JSON text cannot express NaN or infinity, but a document built in memory can hold them. NaN
    // has no sensible whole number and takes the default; the infinities are clamped.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {"integer", 12, 12},
        {"negative integer", -12, -12},
        {"decimal text", "12", 12},
        {"fraction", 12.9, 12},
        {"negative fraction", -12.9, -12},
        {"negative zero", -0.0, 0},
        {"true", true, std::nullopt},
        {"false", false, std::nullopt},
        {"null", nullptr, std::nullopt},
        {"hex text", "0x1f", 31},
        {"upper-case hex text", "0X1F", 31},
        {"negative hex text", "-0x10", -16},
        {"signed text with blanks", " -7 ", -7},
        {"plus sign and tabs", "\t+5\n", 5},
        {"word", "twelve", std::nullopt},
        {"empty text", "", std::nullopt},
        {"blank text", "   ", std::nullopt},
        {"fraction as text", "1.5", std::nullopt},
        {"digits then junk", "12abc", std::nullopt},
        {"inner blank", "1 2", std::nullopt},
        {"bare sign", "-", std::nullopt},
        {"double sign", "--5", std::nullopt},
        {"bare hex prefix", "0x", std::nullopt},
        {"sign after hex prefix", "0x-5", std::nullopt},
        {"hex digits without prefix", "1f", std::nullopt},
        {"array", ordered_json::array({1}), std::nullopt},
        {"object", ordered_json::object({{"n", 1}}), std::nullopt},
        {"largest int64", int64Max, largest},
        {"smallest int64", int64Min, -largest},
        {"largest int64 as text", "9223372036854775807", largest},
        {"one past int64 as text", "9223372036854775808", std::nullopt},
        {"smallest int64 as text", "-9223372036854775808", -largest},
        {"one below int64 as text", "-9223372036854775809", std::nullopt},
        {"largest int64 as hex", "0x7fffffffffffffff", largest},
        {"hex past int64", "0x8000000000000000", std::nullopt},
        {"smallest int64 as hex", "-0x8000000000000000", -largest},
        {"hex past 64 bits", "0x10000000000000000", std::nullopt},
        {"largest unsigned", std::uint64_t{18446744073709551615u}, largest},
        {"just past int64 unsigned", std::uint64_t{9223372036854775808u}, largest},
        {"1e400 (infinity)", inf, largest},
        {"-1e400 (minus infinity)", -inf, -largest},
        {"1e300", 1e300, largest},
        {"-1e300", -1e300, -largest},
        {"2^63 as a double", 9223372036854775808.0, largest},
        {"-2^63 as a double", -9223372036854775808.0, -largest},
        {"2^53", largest, largest},
        {"2^53 + 1", largest + 1, largest},
        {"-2^53", -largest, -largest},
        {"-2^53 - 1 as text", "-9007199254740993", -largest},
        {"NaN", nan, std::nullopt},
    };
    // Each value is tried on two keys with different defaults, 0 and now. On credits alone, an
    // unreadable value and a real 0 would look the same; negative zero must give 0 on both keys,
    // while a word must give now on the second.
    for (const auto& c : cases) {
        EXPECT_EQ(readWith("credits", c.value).credits, c.expected.value_or(0)) << c.name;
        EXPECT_EQ(readWith("lastPestCheck", c.value).lastPestCheck, c.expected.value_or(now)) << c.name;
    }
}

TEST_F(GameStateJsonTest, Parse_NumbersPastADoubleInFileText_NeverReachTheReader)
{
    // The JSON parser refuses such a file outright; no document, nothing to read.
    EXPECT_TRUE(ordered_json::parse(R"({"credits":1e400})", nullptr, false).is_discarded());
    // This number is the largest unsigned 64-bit value, which the parser keeps as an unsigned
    // integer. It does reach the reader from a file and has to be clamped there.
    const ordered_json huge = ordered_json::parse(R"({"credits":18446744073709551615})", nullptr, false);
    ASSERT_TRUE(huge.is_object());
    EXPECT_EQ(readWith("credits", huge["credits"]).credits, largest);
}

// This key has a range narrower than ±2^53: 0 to 1073741824, both ends included. So -5 gives 0,
// 2000000000 gives the upper end, and minus infinity ends at 0.
TEST_F(GameStateJsonTest, Parse_KitchenRep_ClampedToItsRange)
{
    EXPECT_EQ(readWith("kitchenRep", -5).kitchenRep, 0);
    EXPECT_EQ(readWith("kitchenRep", "7").kitchenRep, 7);
    EXPECT_EQ(readWith("kitchenRep", 1073741824).kitchenRep, 1073741824);
    EXPECT_EQ(readWith("kitchenRep", 2000000000).kitchenRep, 1073741824);
    EXPECT_EQ(readWith("kitchenRep", -std::numeric_limits<double>::infinity()).kitchenRep, 0);
}

// Null or a missing key means the value was not recorded, and 21 harvests then give 42, two for
// each. A value that is present but unreadable is no such case: "lots" gives 0, although harvested
// is still 21.
TEST_F(GameStateJsonTest, Parse_FarmXp_NullOrMissingIsDerivedFromHarvests)
{
    ordered_json doc = serializeGameState(plainState());
    doc["harvested"] = 21;
    doc["farmXp"] = nullptr;
    auto fromNull = read(doc);
    ASSERT_TRUE(fromNull.has_value());
    EXPECT_EQ(fromNull->farmXp, 42);

    doc.erase("farmXp");
    auto fromMissing = read(doc);
    ASSERT_TRUE(fromMissing.has_value());
    EXPECT_EQ(fromMissing->farmXp, 42);

    doc["farmXp"] = "12";
    EXPECT_EQ(read(doc).value().farmXp, 12);
    doc["farmXp"] = "lots";
    EXPECT_EQ(read(doc).value().farmXp, 0);
}

// Null takes the clock of the load, but a number is kept even when it is far in the past.
TEST_F(GameStateJsonTest, Parse_LastActiveAtNull_ReadsAsNow)
{
    EXPECT_EQ(readWith("lastActiveAt", nullptr).lastActiveAt, now);
    EXPECT_EQ(readWith("lastActiveAt", 5).lastActiveAt, 5);
}

// --- every top-level key with a value of the wrong type ---------------------------

TEST_F(GameStateJsonTest, Parse_WrongTypeAtAnyTopLevelKey_ReadsAsIfTheKeyWereMissing)
{
    // "slots" is left out because a document without it is rejected instead of getting a default.
    // For farmXp the comparison holds only while the plain state has no harvests, since a missing
    // value is derived from them and a word gives 0.
    const std::vector<const char*> keys{"credits", "inventory", "harvested", "farmXp",     "dug",
                                        "kitchen", "weather",   "quest",     "stats",      "lastPestCheck",
                                        "upgrades", "kitchenRep", "lastActiveAt", "questReadyAt"};
    const std::vector<std::pair<const char*, ordered_json>> wrongValues{
        {"word", "word"},
        {"true", true},
        {"array", ordered_json::array({1, "a", nullptr})},
        {"null", nullptr},
        {"object of words", ordered_json::object({{"x", "y"}})},
    };
    for (const char* key : keys) {
        ordered_json missing = serializeGameState(plainState());
        missing.erase(key);
        for (const auto& [valueName, value] : wrongValues) {
            const bool questObject = std::string(key) == "quest" && value.is_object();
            if (questObject) {
                continue; // an object is the right type for a quest
            }
            ordered_json wrong = serializeGameState(plainState());
            wrong[key] = value;
            // Without a readable quest, loading rolls one: a single pick from the pool.
            const bool rollsQuest = std::string(key) == "quest";
            // One draw for each of the two reads below. Both are 0, so both reads roll the same
            // quest and their texts can be compared.
            if (rollsQuest) {
                random.queueInt(0);
                random.queueInt(0);
            }
            const auto fromWrong = read(wrong);
            const auto fromMissing = read(missing);
            ASSERT_TRUE(fromWrong.has_value()) << key << " = " << valueName;
            ASSERT_TRUE(fromMissing.has_value()) << key;
            // Compares with what the reader makes of the missing key, so this test holds no copy
            // of the defaults and does not need changing with them.
            EXPECT_EQ(dumpOf(*fromWrong), dumpOf(*fromMissing)) << key << " = " << valueName;
        }
    }
}

// Beside the plots and the cooldown everything is absent, so these are the defaults a very old or
// cut-down save gets. The times among them count from the clock passed to the reader.
TEST_F(GameStateJsonTest, Parse_MissingTopLevelKeys_TakeTheirDefaults)
{
    ordered_json doc = ordered_json::object();
    doc["slots"] = serializeGameState(plainState())["slots"];
    doc["questReadyAt"] = now + 1; // keeps the quest cooldown running, so nothing is rolled
    const auto state = read(doc);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->credits, 0);
    EXPECT_EQ(state->harvested, 0);
    EXPECT_EQ(state->farmXp, 0);
    EXPECT_EQ(state->dug, 0);
    EXPECT_EQ(state->kitchen, (KitchenState{{std::nullopt, std::nullopt}, KitchenCounter{{}, now + 40000}}));
    EXPECT_EQ(state->weather, (WeatherState{"clear", now, now + 300000, {}}));
    EXPECT_FALSE(state->quest.has_value());
    EXPECT_EQ(state->stats, GameStats{});
    EXPECT_EQ(state->inventory, Inventory{});
    EXPECT_EQ(state->lastPestCheck, now);
    EXPECT_TRUE(state->upgrades.empty());
    EXPECT_EQ(state->kitchenRep, 0);
    EXPECT_EQ(state->lastActiveAt, now);
    EXPECT_EQ(state->questReadyAt, now + 1);
}

TEST_F(GameStateJsonTest, Parse_WeirdValuesAtEveryNestedKey_StillReadsAndWritesBack)
{
    // Each path leads to one value in the rich state; a number names a place in a list. Plot 0 is
    // the full plant and plot 2 the stone. The paths go inside the quest but never replace it, as
    // losing it would make the reader roll a new one from an empty queue.
    const std::vector<std::vector<std::string>> paths{
        {"slots", "0", "type"},      {"slots", "0", "soilId"},    {"slots", "0", "moodId"},
        {"slots", "0", "moodAt"},    {"slots", "0", "plantId"},   {"slots", "0", "plantedAt"},
        {"slots", "0", "waters"},    {"slots", "0", "fert"},      {"slots", "0", "pest"},
        {"slots", "0", "shooUntil"}, {"slots", "0", "shooYieldPenalty"}, {"slots", "2", "obstacleId"},
        {"inventory", "stock"},      {"inventory", "stock", "tomato"}, {"inventory", "items"},
        {"inventory", "pantry", "fodder"}, {"kitchen", "burners"},  {"kitchen", "burners", "0"},
        {"kitchen", "burners", "0", "recipeId"}, {"kitchen", "burners", "0", "startedAt"},
        {"kitchen", "burners", "0", "readyAt"},  {"kitchen", "burners", "0", "notified"},
        {"kitchen", "burners", "1", "succeeded"}, {"kitchen", "counter"}, {"kitchen", "counter", "nextAt"},
        {"kitchen", "counter", "customers"}, {"kitchen", "counter", "customers", "0"},
        {"kitchen", "counter", "customers", "0", "id"}, {"kitchen", "counter", "customers", "0", "face"},
        {"kitchen", "counter", "customers", "0", "name"}, {"kitchen", "counter", "customers", "0", "recipeId"},
        {"kitchen", "counter", "customers", "0", "qty"}, {"kitchen", "counter", "customers", "0", "pay"},
        {"kitchen", "counter", "customers", "0", "arrivedAt"}, {"kitchen", "counter", "customers", "0", "leavesAt"},
        {"weather", "id"},           {"weather", "since"},        {"weather", "nextAt"},
        {"weather", "forecast"},     {"weather", "forecast", "0"}, {"quest", "plantId"},
        {"quest", "need"},           {"quest", "reward"},         {"quest", "xpReward"},
        {"quest", "label"},          {"quest", "progress"},       {"quest", "id"},
        {"stats", "sold"},           {"upgrades", "hive"},
    };
    // Includes values no parsed file could hold, such as NaN and invalid UTF-8, so the reader is
    // tried on more than the JSON parser would let through.
    const std::vector<ordered_json> values{
        "word",
        true,
        ordered_json::array({1, ordered_json::object({{"a", ordered_json::array()}})}),
        ordered_json::object({{"a", ordered_json::object()}}),
        nullptr,
        -1e300,
        std::numeric_limits<double>::quiet_NaN(),
        std::uint64_t{18446744073709551615u},
        int64Min,
        std::string("\xff\xfe"),
    };
    const ordered_json base = serializeGameState(richState());
    for (const auto& path : paths) {
        for (const auto& value : values) {
            ordered_json doc = base;
            ordered_json* node = &doc;
            // Stops one step before the end, so that `node` is the parent and the last step can
            // overwrite the value. Lists need a number and objects a name, hence the choice at
            // each level.
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                node = node->is_array() ? &(*node)[std::stoul(path[i])] : &(*node)[path[i]];
            }
            if (node->is_array()) {
                (*node)[std::stoul(path.back())] = value;
            } else {
                (*node)[path.back()] = value;
            }
            // Uses the replacing dump, as one of the values is invalid UTF-8 and building the
            // message must not throw.
            const std::string where = path.back() + " = " + dumpOf(value);
            std::optional<GameState> state;
            ASSERT_NO_THROW(state = read(doc)) << where;
            ASSERT_TRUE(state.has_value()) << where;
            // Being readable is not enough: odd text taken over into the state also has to be
            // writable, or the next save of the game would fail.
            ASSERT_NO_THROW(
                (void)serializeGameState(*state).dump(2, ' ', false, ordered_json::error_handler_t::replace))
                << where;
        }
    }
}

// --- weather and quest -----------------------------------------------------------

TEST_F(GameStateJsonTest, Parse_Weather_UnknownIdBecomesClearAndForecastKeepsOnlyWeathers)
{
    const GameState state = readWith("weather", ordered_json::parse(
        R"({"id":"hail","since":"100","nextAt":200.5,"forecast":["rain",5,"hail",null,"storm",["sunny"],"rain"]})"));
    EXPECT_EQ(state.weather, (WeatherState{"clear", 100, 200, {"rain", "storm", "rain"}}));

    EXPECT_EQ(readWith("weather", ordered_json::parse(R"({"id":null,"forecast":"rain"})")).weather,
              (WeatherState{"clear", now, now + 300000, {}}));
}

// An empty object still counts as a quest and is not rolled anew. It needs 1, pays nothing and
// gets an id made from the clock. A missing type reads as "null", while a missing label stays
// empty. In the second quest 30.9 gives 30, true is no number and gives 0, and the label 7 becomes
// text.
TEST_F(GameStateJsonTest, Parse_QuestObjectWithLooseFields_TakesEachDefault)
{
    const GameState state = readWith("quest", ordered_json::object());
    ASSERT_TRUE(state.quest.has_value());
    EXPECT_EQ(*state.quest, (QuestState{"null", std::nullopt, 1, 0, 0, "", 0, "quest-1700000000000"}));

    const GameState sell = readWith("quest", ordered_json::parse(
        R"({"type":"sell","plantId":"onion","need":"6","reward":30.9,"xpReward":true,"label":7,"progress":2,"id":"sell-5"})"));
    EXPECT_EQ(*sell.quest, (QuestState{"sell", "onion", 6, 30, 0, "7", 2, "sell-5"}));
}

// A missing quest is legitimate while questReadyAt lies ahead of the clock. Nothing is queued,
// because the reader must wait for the cooldown and not roll.
TEST_F(GameStateJsonTest, Parse_QuestNullDuringCooldown_StaysWithoutQuest)
{
    ordered_json doc = serializeGameState(plainState());
    doc["quest"] = nullptr;
    doc["questReadyAt"] = now + 60000;
    const auto state = read(doc);
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->quest.has_value());
    EXPECT_EQ(state->questReadyAt, now + 60000);
}

// The counters are in the order watered, pestsCleared, sold, cooked, burned, served, leftHungry. A
// bad one gives 0 without affecting the others, unknown keys are ignored, and a negative count is
// kept as it is.
TEST_F(GameStateJsonTest, Parse_Stats_EachCounterReadOnItsOwn)
{
    const GameState state =
        readWith("stats", ordered_json::parse(R"({"sold":"4","burned":2.7,"served":true,"leftHungry":-3,"extra":9})"));
    EXPECT_EQ(state.stats, (GameStats{0, 0, 4, 0, 2, 0, -3}));
}

// --- upgrades ------------------------------------------------------------------

TEST_F(GameStateJsonTest, Parse_UpgradesBelowTierOneDropped_FieldRowGrowsTheField)
{
    // The extra row arrives buried: an obstacle draw, then a soil draw, per new plot.
    for (int i = 0; i < 16; ++i) {
        // Sixteen draws for the eight plots from 24 to 32. The check in TearDown fails if the
        // reader takes fewer.
        random.queueDouble(0.0);
    }
    const GameState state = readWith("upgrades", ordered_json::parse(R"({"hive":0,"fieldrow":"1"})"));
    // The tier given as text counts as 1 and brings the new row; hive at tier 0 is the same as not
    // owned and is left out.
    EXPECT_EQ(state.upgrades, (Bag{{"fieldrow", 1}}));
    ASSERT_EQ(state.slots.size(), 32u);
    for (std::size_t i = 24; i < 32; ++i) {
        EXPECT_EQ(state.slots[i].type, SlotType::obstacle) << i;
        EXPECT_EQ(state.slots[i].moodId, "fresh") << i;
        EXPECT_EQ(state.slots[i].moodAt, now) << i;
    }
}

// Tiers are read as whole numbers before the check for tier one: "0x2" gives 2 and 1.9 gives 1,
// while -1 and an unreadable "no" are dropped.
TEST_F(GameStateJsonTest, Parse_Upgrades_KeepDocumentOrderAndTruncatedTiers)
{
    const GameState state =
        readWith("upgrades", ordered_json::parse(R"({"yieldskill":"0x2","cookskill":1.9,"hive":-1,"loyalcard":"no"})"));
    EXPECT_EQ(state.upgrades, (Bag{{"yieldskill", 2}, {"cookskill", 1}}));
}

// --- inventory -----------------------------------------------------------------

TEST_F(GameStateJsonTest, NormalizeInventory_CurrentLayout_CopiesEachBagInDocumentOrder)
{
    const ordered_json inventory = ordered_json::parse(
        R"({"stock":{"tomato":4,"carrot":"2","grass":0,"onion":-1},"items":{"watercan":2.5},"pantry":{"fodder":1}})");
    const Inventory out = normalizeInventory(&inventory);
    EXPECT_EQ(out.stock, (Bag{{"tomato", 4}, {"carrot", 2}}));
    EXPECT_EQ(out.items, (Bag{{"watercan", 2}}));
    EXPECT_EQ(out.pantry, (Bag{{"fodder", 1}}));

    // A bag that is not an object is read as empty and does not spoil the others.
    const ordered_json oddBags = ordered_json::parse(R"({"stock":{},"items":5,"pantry":["fodder"]})");
    EXPECT_EQ(normalizeInventory(&oddBags), Inventory{});
}

// Here the counts stand directly in the inventory. Carrot goes to the crops and watercan to the
// tools. Fodder is dropped although the newer layouts keep it in the pantry, so the pantry stays
// empty.
TEST_F(GameStateJsonTest, NormalizeInventory_OldestFlatLayout_SortsCropsAndToolsDropsTheRest)
{
    const ordered_json inventory = ordered_json::parse(R"({"carrot":3,"watercan":2,"rock":9,"onion":0,"fodder":4})");
    const Inventory out = normalizeInventory(&inventory);
    EXPECT_EQ(out.stock, (Bag{{"carrot", 3}}));
    EXPECT_EQ(out.items, (Bag{{"watercan", 2}}));
    EXPECT_TRUE(out.pantry.empty());
}

// Seeds and crops are added per crop, so carrot is 2 + 3 = 5. The order comes from the crop table
// and not from the document, which names onion first. Unknown crops such as rock are dropped.
TEST_F(GameStateJsonTest, NormalizeInventory_SeedsAndCropsLayout_SumsInCropTableOrder)
{
    const ordered_json inventory =
        ordered_json::parse(R"({"seeds":{"carrot":2},"crops":{"onion":1,"carrot":3,"rock":5},"pantry":{"fodder":2}})");
    const Inventory out = normalizeInventory(&inventory);
    EXPECT_EQ(out.stock, (Bag{{"carrot", 5}, {"onion", 1}}));
    EXPECT_TRUE(out.items.empty());
    EXPECT_EQ(out.pantry, (Bag{{"fodder", 2}}));

    // Carrot adds up to -2 + 2 = 0 and is dropped, so the check for zero applies to the sum. The
    // unreadable grass seeds count as 0 and leave the 1 from the crops.
    const ordered_json cancelling =
        ordered_json::parse(R"({"seeds":{"carrot":-2,"grass":"x"},"crops":{"carrot":2,"grass":1},"items":{"pesticide":1}})");
    const Inventory net = normalizeInventory(&cancelling);
    EXPECT_EQ(net.stock, (Bag{{"grass", 1}}));
    EXPECT_EQ(net.items, (Bag{{"pesticide", 1}}));

    // Each count alone is already cut to 2^53, and their sum of 2^54 must be cut to 2^53 again.
    // Adding the raw numbers would overflow int64.
    const ordered_json overflowing = ordered_json::parse(
        R"({"seeds":{"carrot":9223372036854775807},"crops":{"carrot":9223372036854775807}})");
    EXPECT_EQ(normalizeInventory(&overflowing).stock, (Bag{{"carrot", largest}}));
}

// The argument is a pointer so that a caller can pass null for an absent inventory. A list is not
// searched for an object inside it.
TEST_F(GameStateJsonTest, NormalizeInventory_NoMap_GivesEmptyBags)
{
    EXPECT_EQ(normalizeInventory(nullptr), Inventory{});
    const ordered_json notAnObject = ordered_json::array({ordered_json::object({{"carrot", 3}})});
    EXPECT_EQ(normalizeInventory(&notAnObject), Inventory{});
}

// The item is moved, not copied: it leaves the bag of items and appears as an upgrade at tier 1,
// while the other items stay.
TEST_F(GameStateJsonTest, Parse_OldSaveWithWeathercalItem_BecomesTheUpgrade)
{
    const GameState state = readWith("inventory", ordered_json::parse(R"({"stock":{"carrot":1},"items":{"weathercal":1,"watercan":2}})"));
    EXPECT_EQ(state.inventory.stock, (Bag{{"carrot", 1}}));
    EXPECT_EQ(state.inventory.items, (Bag{{"watercan", 2}}));
    EXPECT_EQ(state.upgrades.get("weathercal"), 1);
}

// --- kitchen -------------------------------------------------------------------

TEST_F(GameStateJsonTest, ParseKitchen_BurnerWithoutSucceeded_ReadsUnsettledStartedNow)
{
    const GameState state = readWith("kitchen", ordered_json::parse(
        R"({"burners":[{"recipeId":"fodder","readyAt":5},{"recipeId":"fodder","succeeded":"true","notified":1}]})"));
    ASSERT_EQ(state.kitchen.burners.size(), 2u);
    EXPECT_EQ(state.kitchen.burners[0], (BurnerJob{"fodder", now, 5, false, std::nullopt}));
    EXPECT_EQ(state.kitchen.burners[1], (BurnerJob{"fodder", now, now, false, std::nullopt}));
    EXPECT_EQ(state.kitchen.counter, (KitchenCounter{{}, now + 40000}));
}

// An empty list, an object in place of a list and no list at all are treated alike, because a
// kitchen must not end up without burners.
TEST_F(GameStateJsonTest, ParseKitchen_EmptyOrMissingBurnerList_GivesTwoIdleBurners)
{
    const std::vector<const char*> kitchens{R"({"burners":[]})", R"({"burners":{"0":null}})", R"({})"};
    for (const char* kitchen : kitchens) {
        const GameState state = readWith("kitchen", ordered_json::parse(kitchen));
        EXPECT_EQ(state.kitchen.burners, (std::vector<std::optional<BurnerJob>>{std::nullopt, std::nullopt})) << kitchen;
    }
}

TEST_F(GameStateJsonTest, ParseKitchen_NonObjectBurners_AreIdleAndTheListFitsTheLevel)
{
    // The 7 is read as an idle burner, and the list of four is cut to the two that farmXp 0
    // allows. The job keeps its second place and does not move up into the idle first one.
    const GameState state = readWith("kitchen", ordered_json::parse(
        R"({"burners":[null,{"recipeId":"fodder","startedAt":1,"readyAt":2,"notified":true,"succeeded":false},7,null]})"));
    EXPECT_EQ(state.kitchen.burners,
              (std::vector<std::optional<BurnerJob>>{std::nullopt, BurnerJob{"fodder", 1, 2, true, false}}));
}

TEST_F(GameStateJsonTest, ParseKitchen_HundredThousandIdleBurners_TrimmedToTheLevel)
{
    ordered_json kitchen = ordered_json::object();
    // A vector of null pointers converts to a JSON list of nulls, which makes a huge list without
    // any text to parse. Its length must not carry over into the state.
    kitchen["burners"] = ordered_json(std::vector<std::nullptr_t>(100000, nullptr));
    const GameState state = readWith("kitchen", std::move(kitchen));
    EXPECT_EQ(state.kitchen.burners.size(), 2u);
}

// Entries that are not objects are dropped, but an empty object is kept as a guest with defaults:
// one portion, no pay and both times at now. In the last entry the number 3 becomes the id "3",
// and 17.5 is cut to 17.
TEST_F(GameStateJsonTest, ParseKitchen_CustomerWithNothingSet_TakesEachDefault)
{
    const ordered_json kitchen =
        ordered_json::parse(R"({"counter":{"customers":[5,{},"x",{"id":3,"qty":"2","pay":17.5}],"nextAt":"900"}})");
    const GameState state = readWith("kitchen", kitchen);
    EXPECT_EQ(state.kitchen.counter.nextAt, 900);
    ASSERT_EQ(state.kitchen.counter.customers.size(), 2u);
    EXPECT_EQ(state.kitchen.counter.customers[0],
              (Customer{"c-1700000000000", "🧑", "Guest", "null", 1, 0, now, now}));
    EXPECT_EQ(state.kitchen.counter.customers[1], (Customer{"3", "🧑", "Guest", "null", 2, 17, now, now}));

    // The default name is looked up when the document is read, so the same kitchen gives another
    // name in Polish. TearDown switches the language back.
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(readWith("kitchen", kitchen).kitchen.counter.customers[0].name, "Gość");
}

// Zero counts as not scheduled, so the next customer is set from the clock. Other past times, such
// as the 900 in the test above, are kept. Customers given as an object read as none.
TEST_F(GameStateJsonTest, ParseKitchen_CounterNextAtZero_ScheduledFromNow)
{
    const GameState state = readWith("kitchen", ordered_json::parse(R"({"counter":{"customers":{},"nextAt":0}})"));
    EXPECT_EQ(state.kitchen.counter, (KitchenCounter{{}, now + 40000}));
}

} // namespace
} // namespace qm
