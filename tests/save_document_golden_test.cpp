#include "state/game_state_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/game_controller.h"
#include "support/controller_fixture.h"
#include "support/golden_file.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
using test::GameControllerTest;
using test::kStoreNow;

// As the save file writes it.
std::string fileText(const ordered_json& document)
{
    return document.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

// A busy game with something in every key of the document: every kind of plot
// (a shoo running, one run out with its penalty), all three bags in an order that
// is not alphabetical, a kitchen of three burners (busy, burnt, idle), two
// customers, a quest under way, a forecast, upgrades, stats and a reputation.
GameState busyGame()
{
    GameState state = test::seededNewGame(11);
    const std::int64_t now = kStoreNow;
    state.credits = 4321;
    state.slots[0] = PlotSlot::plant("rich", "blessed", now - 9'000, "carrot", now - 8'000, 3, true, true,
                                     now + 5'000, false);
    state.slots[1] = PlotSlot::plant("sand", "tired", now - 7'000, "tomato", now - 6'000, 0, false, true, now - 1,
                                     true);
    state.slots[2] = PlotSlot::obstacle("clay", "exhausted", now - 5'000, "stone");
    state.slots[3] = PlotSlot::obstacle("loam", "fresh", now - 4'000, "beehive");
    state.slots[4] = PlotSlot::plant("loam", "fresh", now - 3'000, "onion", now - 2'000, 4);
    state.slots[5] = PlotSlot{SlotType::empty, "peat", "blessed", now - 1'000};
    state.inventory.stock = Bag{{"tomato", 2}, {"carrot", 7}, {"grass", 1}};
    state.inventory.items = Bag{{"watercan", 1}, {"pesticide", 3}, {"dynamite", 1}};
    state.inventory.pantry = Bag{{"fodder", 2}, {"carrot_juice", 1}};
    state.harvested = 321;
    state.farmXp = 900;
    state.dug = 9;
    state.kitchen.burners = {BurnerJob{"fodder", now - 1'000, now + 9'000, false, std::nullopt},
                             BurnerJob{"carrot_juice", now - 50'000, now - 10'000, true, false}, std::nullopt};
    state.kitchen.counter.customers = {
        Customer{"c-1", "🧑", "Ada", "fodder", 1, 10, now - 3'000, now + 60'000},
        Customer{"c-2", "👩‍🍳", "Bo", "carrot_juice", 2, 30, now - 1'000, now + 90'000}};
    state.kitchen.counter.nextAt = now + 40'000;
    state.weather = WeatherState{"rain", now - 60'000, now + 240'000, {"sunny", "storm", "clear"}};
    state.quest = QuestState{"harvest", "carrot", 6, 40, 12, "Harvest 6 carrots", 2, "harvest-1699999990000"};
    state.stats = GameStats{14, 3, 55, 8, 2, 6, 1};
    state.lastPestCheck = now - 30'000;
    state.upgrades = Bag{{"weathercal", 1}, {"cookskill", 2}, {"hive", 1}};
    state.kitchenRep = 17;
    state.lastActiveAt = now;
    state.questReadyAt = now - 500'000;
    return state;
}

TEST(SaveDocumentGolden, BusyGame_DocumentMatchesTheGolden)
{
    test::expectMatchesGolden("save/busy_game_state.json", fileText(serializeGameState(busyGame())));
}

// A session played through the controller with the fixed clock and seeded chance:
// its whole log and the save file it leaves are pinned byte for byte.
TEST_F(GameControllerTest, PlayedSession_LogAndSaveFileMatchTheGoldens)
{
    GameController& controller = bootNewGame();
    controller.state().credits = 5'000;
    const std::vector<std::string> opening{
        "inv",          "buy carrot 6", "buy pesticide", "buy fertilizer", "plant carrot 1", "plant carrot 2",
        "plant carrot 7", "water 1",    "water 1",       "fert 2",         "dig 8",          "dig 8",
        "stats",        "quest",        "weather",       "kitchen"};
    for (const std::string& command : opening) controller.runCommand(command);
    for (int minute = 0; minute < 30; ++minute) {
        m_clock.advance(60'000);
        m_timer.onTick();
    }
    const std::vector<std::string> later{"harvest",       "buy grass 9",   "cook fodder", "plant grass 3",
                                         "plant grass 4", "buy clover 2",  "plant clover 5", "water 3",
                                         "water 3",       "spray 1",       "shoo 2",      "dig 1",
                                         "dig 1",         "forecast",      "soil"};
    for (const std::string& command : later) controller.runCommand(command);
    for (int hour = 0; hour < 6; ++hour) {
        m_clock.advance(60 * 60'000);
        m_timer.onTick();
        m_dispatcher.drain();
    }
    // Crops, a dish and customers still under way when the game is closed.
    const std::vector<std::string> closing{"harvest",        "claim",          "serve 1", "serve 2", "buy carrot 4",
                                           "plant carrot 6", "plant carrot 8", "fert 6",  "buy grass 3", "cook fodder",
                                           "stats"};
    for (const std::string& command : closing) controller.runCommand(command);
    m_clock.advance(2 * 60'000);
    m_timer.onTick();
    controller.runCommand("kitchen");

    std::string log;
    for (const LogLine& line : logLines()) {
        log += line.style + " | " + line.text + (line.url ? " | " + *line.url : "") + "\n";
    }
    m_controller.reset();  // lets the writer finish

    test::expectMatchesGolden("save/played_session_log.txt", log);
    test::expectMatchesGolden("save/played_session_save.json", test::readText(saveFile()));
}

} // namespace
} // namespace qm
