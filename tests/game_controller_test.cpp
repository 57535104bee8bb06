/*
 * Plays whole games through GameController: it boots, takes commands, clicks and timer ticks, and
 * the tests look at what comes out in the log, the history, the status line, the calls to the
 * window shell and the save file. The fixture supplies the ports and a listener that counts
 * redraws in m_notified. Despite its name, bootNewGame starts from whatever the save folder holds,
 * so a second call loads what the first one saved. Destroying the controller finishes pending
 * writes and gives up the lock on the save, so it has to happen before the file is read, removed
 * or opened again.
 */
#include "state/game_controller.h"
#include "state/update_check.h"
#include "panels/panel_action.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/plants.h"
#include "config/weather_items.h"
#include "game/inventory.h"
#include "game/slot_args.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "panels/garden_panel.h"
#include "panels/inv_panel.h"
#include "panels/kitchen_panel.h"
#include "panels/shop_panel.h"
#include "panels/tools_panel.h"
#include "state/game_state_json.h"
#include "state/save_lock.h"
#include "support/fixed_clock.h"
#include "support/loopback_http_server.h"
#include "support/controller_fixture.h"
#include "support/garden_fixture.h"
#include "support/golden_file.h"
#include "support/store_fixture.h"

#include <nlohmann/json.hpp>

#include "test_paths.h"

namespace qm {
namespace {

using test::kStoreNow;
using test::readText;
using test::SeededRandom;
using test::GameControllerTest;
using test::QueueDispatcher;
using test::emptyPlot;
using test::obstaclePlot;
using test::pestPlot;
using test::plantPlot;


TEST_F(GameControllerTest, Boot_NewGame_WritesBootLinesInOrderAndSizesTheWindow)
{
    GameController& controller = bootNewGame();
    const GameState& state = controller.state();

    ASSERT_TRUE(state.quest.has_value());
    const WeatherDef* weather = weatherDefs().find(state.weather.id);
    ASSERT_NE(weather, nullptr);
    // The weather and the quest are read back from the booted state rather than written out, so
    // the line's form is checked without fixing which weather or quest the start picked.
    const std::vector<LogLine> expected{
        {"proc-monitor online", "system"},
        {weather->emoji + " " + weatherName(weather->id) + " · quest: " + state.quest->label, "dim"},
        {"save: file · plant from stock · dig: confirm or click again", "dim"},
    };
    EXPECT_EQ(std::vector<LogLine>(logLines().begin(), logLines().end()), expected);
    // The shell records each call as text; here the window is sized as expanded at zoom 100 before
    // its stay-on-top setting is applied.
    EXPECT_EQ(m_shell.calls, (std::vector<std::string>{"size true 100", "top false"}));
    EXPECT_EQ(m_timer.starts, 1);
    EXPECT_TRUE(controller.expanded());
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
}

TEST_F(GameControllerTest, Boot_SaveHeldByAnotherGame_RefusedWithLockedMessage)
{
    // The fixture keeps this controller alive, so its lock on the save is still held during the
    // two starts below.
    bootNewGame();

    GameBoot second = GameController::boot(ports());

    EXPECT_EQ(second.controller, nullptr);
    EXPECT_EQ(second.opening, StoreOpening::locked);
    EXPECT_EQ(second.refusal, std::optional<std::string>{"another Quillmoss is running on this save — close it first"});

    // A refused start has no running game to take a language from; its message follows the
    // platform language in its own ports.
    BootPorts polish = ports();
    polish.platformLanguage = "pl_PL";
    EXPECT_EQ(GameController::boot(polish).refusal,
              std::optional<std::string>{"na tym zapisie działa już inna kopia Quillmoss — najpierw ją zamknij"});
}

TEST_F(GameControllerTest, Boot_TellsTheHostTheSaveIsHeld_OnceItsLockIsWon_BeforeTheGameIsWritten)
{
    int told = 0;
    // Both flags start at the opposite of what is expected, so a callback that never ran could not
    // pass.
    bool lockedWhenTold = false;
    bool savedWhenTold = true;
    BootPorts first = ports();
    first.onSaveHeld = [&] {
        ++told;
        // Trying for the lock a second time shows that it is already taken, even from within the
        // same process. Together with the missing save file this places the callback between
        // winning the lock and the first write.
        lockedWhenTold = SaveLock::tryAcquire(supportDir() / kLockFileName).outcome == SaveLockOutcome::heldElsewhere;
        savedWhenTold = std::filesystem::exists(saveFile());
    };
    GameBoot held = GameController::boot(std::move(first));
    ASSERT_NE(held.controller, nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(lockedWhenTold);
    EXPECT_FALSE(savedWhenTold);

    // Refused: the save is another game's.
    BootPorts second = ports();
    // This callback shares the counter with the first one, so a refused start that called it would
    // raise the count to 2.
    second.onSaveHeld = [&] { ++told; };
    EXPECT_EQ(GameController::boot(std::move(second)).controller, nullptr);
    EXPECT_EQ(told, 1);
}

TEST_F(GameControllerTest, Boot_NothingKept_NoSaveIsHeld_TheHostIsNotTold)
{
    // A plain file stands where a folder on the way to the save folder should be, so that folder
    // cannot be made and the store falls back to memory.
    test::writeText(home() / ".local", "not a directory");
    bool told = false;
    BootPorts unkept = ports();
    unkept.onSaveHeld = [&] { told = true; };
    GameBoot booted = GameController::boot(std::move(unkept));
    ASSERT_NE(booted.controller, nullptr);
    EXPECT_EQ(booted.opening, StoreOpening::memoryFallback);
    EXPECT_FALSE(told);
}

// A save from before crops took their case form keeps its label; one in the other language is put in Polish.
// A start writes the quest's label anew in the current language, so a label
// kept from before crops took the form the verb wants reads right again.
TEST_F(GameControllerTest, Boot_KeptQuestLabel_IsWrittenAnewInTheCurrentLanguage)
{
    // Each pair is the label left in the save and the label the next start must show: a Polish one
    // without the case ending, an English one, and one that is already right.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Zbierz Trawa 8×", "Zbierz Trawę 8×"},
        {"Harvest Grass 8×", "Zbierz Trawę 8×"},
        {"Zbierz Trawę 8×", "Zbierz Trawę 8×"},
    };
    for (const auto& [kept, shown] : cases) {
        {
            GameController& first = bootNewGame();
            // The language is kept with the save, so the second start below is in Polish too.
            first.runCommand("lang pl");
            // Type, plant and need are set to match the label, since the new label is made from
            // them; only the kept wording is out of date. The reference dies with the controller
            // at the end of this block.
            QuestState& quest = *first.state().quest;
            quest.type = "harvest";
            quest.plantId = "grass";
            quest.need = 8;
            quest.label = kept;
            first.context().save();
            m_controller.reset();
        }
        GameController& controller = bootNewGame();
        ASSERT_TRUE(controller.state().quest.has_value());
        EXPECT_EQ(controller.state().quest->label, shown) << kept;
        m_controller.reset();
        std::filesystem::remove_all(supportDir());
        // The language belongs to the process, not to a controller, so it would leak into the next
        // round and into later tests if it were not put back.
        L10n::setLang(AppLang::en);
    }
}

TEST_F(GameControllerTest, Boot_QuestCooldownRunning_StatusLineTellsTheWait)
{
    {
        GameController& first = bootNewGame();
        first.state().quest.reset();
        first.state().questReadyAt = kStoreNow + 90'000;
        first.context().save();
        m_controller.reset();
    }
    // The quest is due 90 s after the start and the clock moves on 30 s, which leaves the 60 s the
    // boot line must name.
    m_clock.set(kStoreNow + 30'000);

    GameController& controller = bootNewGame();

    const WeatherDef* weather = weatherDefs().find(controller.state().weather.id);
    ASSERT_NE(weather, nullptr);
    ASSERT_GE(logLines().size(), 2U);
    EXPECT_EQ(logLines()[1],
              (LogLine{weather->emoji + " " + weatherName(weather->id) + " · next quest in " + formatDur(60'000), "dim"}));
}

TEST_F(GameControllerTest, RunCommand_BlankText_NoHistoryNoLogNoRedraw)
{
    GameController& controller = bootNewGame();
    const std::size_t before = logLines().size();

    controller.runCommand("  ");

    EXPECT_TRUE(controller.history().empty());
    EXPECT_EQ(logLines().size(), before);
    EXPECT_EQ(m_notified, 0);
    // With no history at all the arrow keys answer with nothing, which differs from the empty
    // string given when walking down past the newest entry.
    EXPECT_EQ(controller.historyUp(), std::nullopt);
    EXPECT_EQ(controller.historyDown(), std::nullopt);
}

TEST_F(GameControllerTest, Autocomplete_NotifiesOnlyWhenItListedCandidatesInTheLog)
{
    GameController& controller = bootNewGame();
    const std::size_t before = logLines().size();

    // A single match comes back completed with a trailing space, ready for an argument, and leaves
    // the log alone, so there is nothing to redraw.
    EXPECT_EQ(controller.autocomplete("inv"), "inv ");
    EXPECT_EQ(m_notified, 0);

    // "s" starts several verbs: they are listed, and the screen must show them now.
    static_cast<void>(controller.autocomplete("s"));
    EXPECT_EQ(logLines().size(), before + 1);
    EXPECT_EQ(m_notified, 1);
}

TEST_F(GameControllerTest, RunCommand_EchoesTrimmedLineAndNotifies)
{
    GameController& controller = bootNewGame();

    controller.runCommand("  inv ");

    EXPECT_EQ(controller.history(), std::vector<std::string>{"inv"});
    EXPECT_TRUE(logHas("$ inv"));
    EXPECT_EQ(m_notified, 1);
}

TEST_F(GameControllerTest, LogHostLine_AddsASystemLineAndNotifies)
{
    GameController& controller = bootNewGame();
    const std::size_t before = logLines().size();

    controller.logHostLine("second starts and --toggle will not reach this window");

    ASSERT_EQ(logLines().size(), before + 1);
    EXPECT_EQ(logLines().back(), (LogLine{"second starts and --toggle will not reach this window", "system"}));
    EXPECT_EQ(m_notified, 1);
}

// The news a listener finds on the controller when it is told.
struct HeardNews {
    // number counts the finished events that logged something, and since is the log's revision
    // just before the first of that event's lines, so a listener can tell which lines are new to
    // it.
    std::int64_t number;
    std::int64_t since;
    NewsOrigin origin;

    bool operator==(const HeardNews&) const = default;
};

TEST_F(GameControllerTest, News_EveryFinishedEventTellsWhereItsLinesBeginAndWhyTheyCame)
{
    GameController& controller = bootNewGame();
    const LogNews boot = controller.news();
    // The start itself is the first piece of news, and since is 0 because its lines are the first
    // in the log.
    EXPECT_EQ((HeardNews{boot.number, boot.since, boot.origin}), (HeardNews{1, 0, NewsOrigin::start}));
    std::vector<HeardNews> heard;
    // The listener reads the news at the moment it is called, so the vector shows what a screen
    // would find at each redraw, including redraws in the middle of an event.
    controller.addListener([&] { heard.push_back({controller.news().number, controller.news().since, controller.news().origin}); });
    const auto revision = [&] { return controller.context().log.revision(); };

    // A purchase saves and redraws half way; only the end of the command is news.
    const std::int64_t before = revision();
    controller.runCommand("buy grass");
    // The purchase notifies twice. The redraw half way still finds the news of the start, number
    // 1; the one at the end finds number 2, reaching back to the revision before the command.
    EXPECT_EQ(heard, (std::vector<HeardNews>{{1, 0, NewsOrigin::start}, {2, before, NewsOrigin::command}}));

    heard.clear();
    const std::int64_t beforeTab = revision();
    static_cast<void>(controller.autocomplete("s"));
    static_cast<void>(controller.autocomplete("inv"));
    controller.runCommand("   ");
    // Three calls give one entry: "s" lists its candidates and becomes news 3, "inv" is completed
    // without a log line, and the blank command is ignored.
    EXPECT_EQ(heard, (std::vector<HeardNews>{{3, beforeTab, NewsOrigin::command}}));

    // A quiet second is no news; one that logs is the world's.
    heard.clear();
    controller.tick();
    m_clock.advance(60 * 60 * 1000);
    const std::int64_t beforeTick = revision();
    controller.tick();
    ASSERT_GT(revision(), beforeTick);
    const std::int64_t beforeHost = revision();
    controller.logHostLine("second starts will not reach this window");
    // The quiet tick does notify, but the listener finds the old news 3 again. The tick an hour
    // later logs and becomes news 4, and the host's line becomes news 5 with an origin of its own.
    EXPECT_EQ(heard, (std::vector<HeardNews>{{3, beforeTab, NewsOrigin::command},
                                             {4, beforeTick, NewsOrigin::world},
                                             {5, beforeHost, NewsOrigin::notice}}));
}

TEST_F(GameControllerTest, MuteCommand_KeptInTheStoreMeta_AndReadByTheNextBoot)
{
    GameController& controller = bootNewGame();
    EXPECT_FALSE(controller.context().worldMuted);

    controller.runCommand("wycisz on");
    EXPECT_TRUE(controller.context().worldMuted);
    m_controller.reset();
    // The last argument turns parse exceptions off, so a broken file gives a discarded value
    // instead of throwing here.
    const auto root = nlohmann::ordered_json::parse(readText(saveFile()), nullptr, false);
    // The setting sits in the store's "meta" part, beside the game and not inside its state.
    EXPECT_EQ(root["meta"]["muteWorld"], true);

    EXPECT_TRUE(bootNewGame().context().worldMuted);
}

TEST_F(GameControllerTest, History_RepeatedLineKeptOnceOnlyWhenConsecutive)
{
    GameController& controller = bootNewGame();

    controller.runCommand("inv");
    controller.runCommand("inv");
    EXPECT_EQ(controller.history(), std::vector<std::string>{"inv"});

    controller.runCommand("stats");
    controller.runCommand("inv");
    // Only a line equal to the one just before it is dropped; an older "inv" further back does not
    // keep a new one out.
    EXPECT_EQ(controller.history(), (std::vector<std::string>{"inv", "stats", "inv"}));
}

TEST_F(GameControllerTest, History_UpAndDownWalk)
{
    GameController& controller = bootNewGame();
    controller.runCommand("a");
    controller.runCommand("b");

    EXPECT_EQ(controller.historyUp(), std::optional<std::string>{"b"});
    EXPECT_EQ(controller.historyUp(), std::optional<std::string>{"a"});
    // Going up at the oldest entry stays there rather than wrapping round to the newest.
    EXPECT_EQ(controller.historyUp(), std::optional<std::string>{"a"});
    EXPECT_EQ(controller.historyDown(), std::optional<std::string>{"b"});
    // One step below the newest entry gives an empty string, which clears the input line.
    EXPECT_EQ(controller.historyDown(), std::optional<std::string>{""});
    // Past the newest entry the next press up starts again from the newest.
    EXPECT_EQ(controller.historyUp(), std::optional<std::string>{"b"});
}

// One plot of the field turned into what a click case needs.
struct ClickCase {
    std::string name;
    std::function<void(GameState&, std::int64_t now)> arrange;
    std::optional<std::string> seed;
    // Without a value the click must do nothing: no command, no history and no log line.
    std::optional<std::string> command;
    // Whether the command also shows up as a "$" line. In these cases only the digs do, while the
    // other clicks show just their result.
    bool echo{false};
};

// Long enough for any crop to be ripe.
constexpr std::int64_t kLongAgo = test::gardenNow - test::longAgo;

TEST_F(GameControllerTest, OnSlotClick_SubmitsTheCommandThePlotAsksFor)
{
    // Slots are indexed from 0 and commands count plots from 1, so slot 2 appears as "3". The
    // cases also fix what goes first: a shoo that ended 1 ms ago no longer holds back a ripe crop,
    // and a plot with pests is not watered.
    const std::vector<ClickCase> cases{
        {"stone", [](GameState& s, std::int64_t) { s.slots[2] = obstaclePlot("stone"); }, std::nullopt, "dig 3", true},
        {"hive", [](GameState& s, std::int64_t) { s.slots[2] = obstaclePlot("beehive"); }, std::nullopt, "dig 3 blast",
         true},
        {"empty, no seed", [](GameState& s, std::int64_t) { s.slots[2] = emptyPlot(); }, std::nullopt, std::nullopt},
        {"empty, blank seed", [](GameState& s, std::int64_t) { s.slots[2] = emptyPlot(); }, "", std::nullopt},
        {"empty, hive selected",
         [](GameState& s, std::int64_t) {
             s.slots[2] = emptyPlot();
             // The hive has to be in the inventory for the placing command to have something to
             // put down; selecting it does not add one.
             addItem(s, "beehive");
         },
         "beehive", "hive 3"},
        {"ripe", [](GameState& s, std::int64_t now) { s.slots[2] = plantPlot("carrot", now - kLongAgo); },
         std::nullopt, "harvest 3"},
        {"ripe, hand-shoo just ran out",
         [](GameState& s, std::int64_t now) { s.slots[2] = pestPlot("carrot", now - kLongAgo, now - 1); }, std::nullopt,
         "harvest 3"},
        {"growing", [](GameState& s, std::int64_t now) { s.slots[2] = plantPlot("carrot", now); },
         std::nullopt, "water 3"},
        {"pests, pesticide held",
         [](GameState& s, std::int64_t now) {
             // The shoo still has 5 s to run, yet held pesticide takes precedence: the click
             // sprays, where without pesticide it would do nothing.
             s.slots[2] = pestPlot("carrot", now, now + 5'000);
             addItem(s, "pesticide");
         },
         std::nullopt, "spray 3"},
        {"pests, no pesticide, no shoo", [](GameState& s, std::int64_t now) { s.slots[2] = pestPlot("carrot", now, {}); },
         std::nullopt, "shoo 3"},
        {"pests, no pesticide, shoo running",
         [](GameState& s, std::int64_t now) { s.slots[2] = pestPlot("carrot", now, now + 5'000); }, std::nullopt,
         std::nullopt},
    };

    for (const ClickCase& click : cases) {
        SCOPED_TRACE(click.name);
        // The old controller goes first, so that its writer has finished and its lock is released
        // before the folder is deleted. Deleting the folder then gives each case a fresh game.
        m_controller.reset();
        std::filesystem::remove_all(supportDir());
        GameController& controller = bootNewGame();
        // Emptied so that pesticide or a hive is held only when the case itself adds it.
        controller.state().inventory.items = Bag{};
        click.arrange(controller.state(), m_clock.nowMs());
        controller.selectSeed(click.seed);
        // Counted after the plot has been arranged and the seed selected, so that what follows
        // belongs to the click alone.
        const std::size_t logBefore = logLines().size();

        controller.onSlotClick(2);

        if (!click.command) {
            EXPECT_TRUE(controller.history().empty());
            EXPECT_EQ(logLines().size(), logBefore);
            continue;
        }
        EXPECT_EQ(controller.history(), std::vector<std::string>{*click.command});
        // Compared both ways: an echo that should not be there fails just as a missing one does.
        EXPECT_EQ(logHas("$ " + *click.command), click.echo);
        EXPECT_GT(logLines().size(), logBefore);
    }
}

TEST_F(GameControllerTest, OnSlotClick_EmptyPlotWithLastCarrot_PlantsWithoutEchoAndClearsSelection)
{
    GameController& controller = bootNewGame();
    GameState& state = controller.state();
    state.slots[4] = emptyPlot();
    // With a single carrot in stock, planting uses up the last one, and that is what makes the
    // controller drop the selection.
    state.inventory.stock = Bag{{"carrot", 1}};
    controller.selectSeed("carrot");

    controller.onSlotClick(4);

    EXPECT_EQ(controller.history(), std::vector<std::string>{"plant carrot 5"});
    EXPECT_FALSE(logHas("$ plant carrot 5"));
    EXPECT_EQ(state.slots[4].type, SlotType::plant);
    EXPECT_EQ(state.slots[4].plantId, std::optional<std::string>{"carrot"});
    EXPECT_EQ(controller.context().selectedSeed, std::nullopt);
}

TEST_F(GameControllerTest, OnSlotClick_StoneClickedTwice_SecondClickConfirmsTheDig)
{
    GameController& controller = bootNewGame();
    GameState& state = controller.state();
    state.slots[2] = obstaclePlot("stone");
    state.credits = 1'000;

    // The first click runs a dig that only asks for confirmation, so the stone must still be
    // there; the same click again counts as the answer and clears the plot.
    controller.onSlotClick(2);
    EXPECT_EQ(state.slots[2].type, SlotType::obstacle);
    controller.onSlotClick(2);

    EXPECT_EQ(state.slots[2].type, SlotType::empty);
}

TEST_F(GameControllerTest, Tick_NoLines_SavesNothingButNotifies)
{
    GameController& controller = bootNewGame();
    // The timer holds the callback that the controller set at boot. Calling it stands for one beat
    // of the clock.
    ASSERT_TRUE(m_timer.onTick);
    const std::size_t logBefore = logLines().size();
    // A mark made behind the controller's back: it reaches the disk only if something saves. The
    // file must still hold the 28 written at the start.
    controller.state().credits = 999;

    m_timer.onTick();

    ASSERT_EQ(logLines().size(), logBefore);
    EXPECT_EQ(m_notified, 1);
    m_controller.reset();  // lets the writer finish
    EXPECT_EQ(savedState()["credits"], 28);
}

TEST_F(GameControllerTest, Tick_WithLines_LogsThemAndSaves)
{
    GameController& controller = bootNewGame();
    const std::size_t logBefore = logLines().size();
    controller.state().credits = 999;
    // Long enough for the weather to turn over.
    m_clock.advance(60 * 60 * 1000);

    m_timer.onTick();

    ASSERT_GT(logLines().size(), logBefore);
    EXPECT_EQ(m_notified, 1);
    m_controller.reset();
    // The same mark as in the quiet tick, but here it must be on disk, because a tick that logs
    // also saves.
    EXPECT_EQ(savedState()["credits"], 999);
}

TEST_F(GameControllerTest, Tick_SelectedSeedNoLongerHeld_SelectionPruned)
{
    GameController& controller = bootNewGame();
    controller.selectSeed("carrot");
    // The stock is emptied directly, without a command, so the tick has to notice by itself that
    // the selected crop has run out.
    controller.state().inventory.stock = Bag{};

    controller.tick();

    EXPECT_EQ(controller.context().selectedSeed, std::nullopt);
}

TEST_F(GameControllerTest, PruneEmptySelectedSeed_HiveKeptOnlyWhileOneIsHeld)
{
    GameController& controller = bootNewGame();
    // Hives are kept among the items and not in the crop stock, so pruning has to look there
    // before it gives up the selection.
    controller.state().inventory.items = Bag{{"beehive", 1}};
    controller.selectSeed("beehive");
    controller.pruneEmptySelectedSeed();
    EXPECT_EQ(controller.context().selectedSeed, std::optional<std::string>{"beehive"});

    controller.state().inventory.items = Bag{};
    controller.pruneEmptySelectedSeed();
    EXPECT_EQ(controller.context().selectedSeed, std::nullopt);
}

// A new game with something in every part of it: ripe carrots with pests, a
// shoo, fertiliser, a dish on a burner, a customer, pantry and upgrades.
nlohmann::ordered_json busySave()
{
    GameState state = test::seededNewGame();
    for (std::size_t i = 0; i < 6; ++i) {
        state.slots[i] = PlotSlot::plant("loam", "fresh", kStoreNow, "carrot", kStoreNow, 1, i % 2 == 0, i % 3 == 0,
                                         i == 3 ? std::optional(kStoreNow) : std::nullopt);
    }
    state.inventory.pantry = Bag{{"fodder", 1}};
    state.inventory.items = Bag{{"pesticide", 1}, {"watercan", 1}};
    state.upgrades = Bag{{"watercan", 1}};
    state.kitchen.burners[0] = BurnerJob{"fodder", kStoreNow, kStoreNow, false, std::nullopt};
    state.kitchen.counter.customers.push_back(Customer{"c-1", "🧑", "Ada", "fodder", 1, 10, kStoreNow, kStoreNow});
    // Wrapped under the key the save file uses for the game, with no "meta" part beside it.
    return nlohmann::ordered_json{{"game-state", serializeGameState(state)}};
}

// Every number of the save set to `number`, every timestamp (the only numbers
// past 10^12 in a game started at kStoreNow) to `time`.
void pushToTheLimits(nlohmann::ordered_json& value, std::int64_t number, std::int64_t time)
{
    // Objects and arrays are walked down to their values. Only whole numbers are replaced;
    // strings, flags, nulls and fractions keep their value, so the save keeps its shape and still
    // loads.
    if (value.is_structured()) {
        for (auto& child : value) pushToTheLimits(child, number, time);
    } else if (value.is_number_integer()) {
        // The old value decides before it is overwritten: a number from 10^12 up is taken for a
        // moment in time, a smaller one for an amount, a count or a level.
        value = value.get<std::int64_t>() >= 1'000'000'000'000 ? time : number;
    }
}

// A hand-edited save at the ends of the 64-bit range: loading it, every command,
// every panel and a day of ticks must not wrap a number (the sanitizer build
// stops on any overflow) — in particular the player's money keeps its sign.
TEST_F(GameControllerTest, SaveAtTheNumberLimits_PlaysWithoutWrapping)
{
    constexpr std::int64_t high = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t low = std::numeric_limits<std::int64_t>::min();
    // "dig 8" comes twice at the end because the first only asks for confirmation. The list mixes
    // commands that change the game with others that merely show it, since both do sums on the
    // numbers.
    const std::vector<std::string> commands{
        "stats", "inv",       "garden",      "harvest", "water 3", "fert 5",     "spray 1",  "shoo 4",
        "sell all", "buy grass", "buy pesticide", "claim", "serve 1", "cook fodder", "quest",   "weather",
        "forecast", "soil",   "tools",       "shop",    "kitchen", "plant grass 7", "dig 8", "dig 8"};
    // All four pairings of the two ends are played, because a sum that holds with both at the same
    // end can still overflow with them at opposite ends. For instance, a present time minus the
    // lowest 64-bit value does not fit in 64 bits.
    for (const auto& [number, time] : {std::pair{high, high}, std::pair{low, low}, std::pair{high, low},
                                       std::pair{low, high}}) {
        const std::string where = std::to_string(number) + " / " + std::to_string(time);
        nlohmann::ordered_json save = busySave();
        pushToTheLimits(save, number, time);
        std::filesystem::create_directories(supportDir());
        // Written before the start, so bootNewGame loads this save instead of making a new game.
        test::writeText(saveFile(), save.dump());

        GameController& controller = bootNewGame();
        for (const std::string& command : commands) {
            controller.runCommand(command);
            SeededRandom random;
            GameState& state = controller.state();
            (void)buildInvPanel(state, m_clock.nowMs(), random);
            (void)buildShopPanel(state, "sell");
            (void)buildToolsPanel(state, "upgrades");
            (void)buildKitchenPanel(state, "counter", m_clock.nowMs(), random);
            (void)buildGardenPanel(state, std::string{"grass"}, m_clock.nowMs());
            (void)controller.statusChipSpans();
        }
        // A day passes in hourly ticks, so the sums that depend on elapsed time run 24 times on
        // the extreme values and not in one leap.
        for (int hour = 0; hour < 24; ++hour) {
            m_clock.advance(60 * 60 * 1000);
            controller.tick();
        }
        (void)controller.statusChipSpans();
        // A wrapped sum would show as a flipped sign: money near the upper end would turn
        // negative, and a debt near the lower end positive.
        if (number > 0) {
            EXPECT_GT(controller.state().credits, 0) << where;
        } else {
            EXPECT_LT(controller.state().credits, 0) << where;
        }
        // The controller goes before the file does; a write still under way could otherwise bring
        // the file back for the next round.
        m_controller.reset();
        std::filesystem::remove(saveFile());
    }
}

TEST_F(GameControllerTest, SelectionSetters_StoreValueUncheckedAndNotify)
{
    GameController& controller = bootNewGame();

    controller.setView("kitchen");
    controller.setShopMode("sell");
    controller.setToolsMode("upgrades");
    controller.setKitchenMode("counter");
    // An id that names no crop is taken as it is. Nothing ticks in this test, so nothing prunes it
    // again.
    controller.selectSeed("nonsense");

    const CommandContext& ctx = controller.context();
    EXPECT_EQ(ctx.view, "kitchen");
    EXPECT_EQ(ctx.shopMode, "sell");
    EXPECT_EQ(ctx.toolsMode, "upgrades");
    EXPECT_EQ(ctx.kitchenMode, "counter");
    EXPECT_EQ(ctx.selectedSeed, std::optional<std::string>{"nonsense"});
    // One redraw for each of the five setters.
    EXPECT_EQ(m_notified, 5);
}

TEST_F(GameControllerTest, ToggleExpanded_FlipsNotifiesAndResizesAtCurrentZoom)
{
    GameController& controller = bootNewGame();
    // Set directly in the context, which asks for no resize; the toggles below must still pick up
    // the zoom as it stands at that moment.
    controller.context().uiScale = 150;
    m_shell.calls.clear();

    controller.toggleExpanded();
    EXPECT_FALSE(controller.expanded());
    controller.toggleExpanded();

    EXPECT_TRUE(controller.expanded());
    EXPECT_EQ(m_notified, 2);
    EXPECT_EQ(m_shell.calls, (std::vector<std::string>{"size false 150", "size true 150"}));
}

TEST_F(GameControllerTest, ZoomCommand_NotifiesAndResizesWindow)
{
    GameController& controller = bootNewGame();
    m_shell.calls.clear();

    const UiScaleResult result = controller.context().setUiScale(125);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(m_notified, 1);
    EXPECT_EQ(m_shell.calls, std::vector<std::string>{"size true 125"});
}

// The window lands on (or its screen becomes) one too small for the zoom: the
// zoom is taken down once, said once, and the window asked for the new size.
TEST_F(GameControllerTest, ScreenRoom_TooSmallForTheZoom_TakesItDownOnce)
{
    GameController& controller = bootNewGame();
    ASSERT_TRUE(controller.context().setUiScale(175).ok);
    m_shell.calls.clear();
    // The zoom just set already notified and resized, so the counter and the recorded calls are
    // cleared to show only what the screen's room brings about.
    m_notified = 0;
    const std::size_t logged = logLines().size();

    controller.setScreenRoom(ScreenRoom{1366, 740});
    // The zoom goes from 175 straight to 125, with one log line, one resize and one redraw for the
    // whole drop.
    EXPECT_EQ(controller.context().getUiScale(), 125);
    ASSERT_EQ(logLines().size(), logged + 1);
    EXPECT_EQ(logLines().back().text, "zoom 175 does not fit this screen — 125");
    EXPECT_EQ(logLines().back().style, "warning");
    EXPECT_EQ(m_shell.calls, std::vector<std::string>{"size true 125"});
    EXPECT_EQ(m_notified, 1);

    // Told again, or given more room: nothing more to say or do.
    controller.setScreenRoom(ScreenRoom{1366, 740});
    // More room does not bring the old zoom back; 125 stays until another is asked for.
    controller.setScreenRoom(ScreenRoom{1920, 1080});
    EXPECT_EQ(logLines().size(), logged + 1);
    EXPECT_EQ(m_shell.calls, std::vector<std::string>{"size true 125"});
    EXPECT_EQ(controller.context().getUiScale(), 125);

    // The room is kept: a zoom asked for later is held to it too.
    controller.setScreenRoom(ScreenRoom{960, 540});
    EXPECT_EQ(controller.context().getUiScale(), 100);
    controller.runCommand("zoom 150");
    // The command does not fail outright: the request for 150 is brought down to what the last
    // known room allows, and the log names both numbers.
    EXPECT_EQ(controller.context().getUiScale(), 100);
    EXPECT_EQ(logLines().back().text, "zoom 150 does not fit this screen — 100");
}

TEST_F(GameControllerTest, LanguageChange_KeptInStoreMetaAndNotifies)
{
    bootNewGame();

    // The language is changed from outside, without a command. The controller has to hear of it by
    // itself, redraw and keep the choice.
    L10n::setLang(AppLang::pl);

    EXPECT_EQ(m_notified, 1);
    m_controller.reset();
    const auto root = nlohmann::ordered_json::parse(readText(saveFile()), nullptr, false);
    EXPECT_EQ(root["meta"]["locale"], "pl");
}

TEST_F(GameControllerTest, RemoveListener_NoLongerTold)
{
    GameController& controller = bootNewGame();
    int other = 0;
    const auto id = controller.addListener([&other] { ++other; });
    controller.setView("shop");
    controller.removeListener(id);
    controller.setView("garden");

    EXPECT_EQ(other, 1);
    // The fixture's own listener stays registered and hears both view changes, while the removed
    // one heard just the first.
    EXPECT_EQ(m_notified, 2);
}

TEST_F(GameControllerTest, StatusChipSpans_NewGame_SpanBySpan)
{
    GameController& controller = bootNewGame();
    const GameState& state = controller.state();
    // The texts below depend on clear weather, so a start with any other stops here with a plain
    // reason.
    ASSERT_EQ(state.weather.id, "clear");
    ASSERT_TRUE(state.quest.has_value());
    const std::string base = "#484F58";
    const std::string green = "#7EE787";

    const std::string need = std::to_string(state.quest->need);
    // A span holds the drawn text, its colour, whether it is bolder, whether it opens the tip's
    // second line, and the words that say it aloud. The separators are part of the drawn text and
    // not of the words.
    const std::vector<StatusSpan> expected{
        {weatherDefs().find("clear")->emoji + " ", base, false, false, "Clear"},
        {"28$", green, true, false, "balance 28$"},
        {" · lv1 · " + plants().find("grass")->emoji + "×6", base, false, false, "level 1, selected: Grass ×6"},
        // What is under way opens the tip's second line.
        {" · 🧺9", base, false, true, "9 crops in stock"},
        {" · Q0/" + need, base, false, false, "quest 0 of " + need},
    };
    EXPECT_EQ(controller.statusChipSpans(), expected);
}

// Every chip the status line can show: a ripe and an infested crop (and one whose
// shoo ran out), a dish and a cooking burner, customers, a hive selected, a quest cooldown.
void arrangeBusyField(GameController& controller, std::int64_t now)
{
    GameState& state = controller.state();
    // The whole field is emptied first, so the crop counts come from the three plots set below and
    // not from what the new game had planted.
    for (PlotSlot& slot : state.slots) slot = emptyPlot();
    state.slots[0] = plantPlot("carrot", now - kLongAgo);
    state.slots[1] = pestPlot("carrot", now, std::nullopt);
    // A shoo that already ran out no longer counts as pests.
    state.slots[2] = pestPlot("carrot", now, now - 1);
    state.inventory.pantry = Bag{{"fodder", 2}};
    state.inventory.items = Bag{{"beehive", 3}};
    // Done only 10 s from now, so the burner still counts as cooking and not as a finished dish.
    state.kitchen.burners[0] = BurnerJob{"fodder", now, now + 10'000};
    // Two customers with default values are enough, since the chip shows only how many are
    // waiting.
    state.kitchen.counter.customers.resize(2);
    state.kitchen.counter.nextAt = now + 1'000'000;
    // The wait for the next quest is shown in place of a quest, so the running one has to go.
    state.quest.reset();
    state.questReadyAt = now + 120'000;
    controller.selectSeed("beehive");
}

TEST_F(GameControllerTest, StatusChipSpans_BusyField_ShowsEveryOptionalChip)
{
    GameController& controller = bootNewGame();
    arrangeBusyField(controller, m_clock.nowMs());

    const std::vector<StatusSpan> spans = controller.statusChipSpans();

    std::vector<std::string> texts;
    for (const StatusSpan& span : spans) texts.push_back(span.text);
    // "3run" counts all three planted plots, the ripe one included, and "1ok" then names the ripe
    // one again.
    const std::vector<std::string> expected{
        weatherDefs().find("clear")->emoji + " ",
        "28$",
        " · lv1 · " + items().find("beehive")->emoji + "×3",
        " · 🧺9",
        " · 🍽️2",
        " · 3run",
        " · ",
        "1ok",
        " · 🐛",
        " · 🍳",
        " · 🔔2",
        " · Q" + formatDur(120'000),
    };
    EXPECT_EQ(texts, expected);
    // Span 7 is the bare "1ok". Its separator is a span of its own before it, so the green and the
    // bolder type cover only the count.
    EXPECT_EQ(spans[7].colour, "#7EE787");
    EXPECT_TRUE(spans[7].medium);
}

TEST_F(GameControllerTest, StatusTip_TheWholeLineAsPlainText_WhatIsUnderWayOnASecondLine)
{
    GameController& controller = bootNewGame();
    const std::string clear = weatherDefs().find("clear")->emoji;
    ASSERT_TRUE(controller.state().quest.has_value());
    // The tip joins the drawn texts. At the span marked for the second line, a line break takes
    // the place of its leading separator.
    EXPECT_EQ(statusTip(controller.statusChipSpans()),
              clear + " 28$ · lv1 · " + plants().find("grass")->emoji + "×6\n🧺9 · Q0/" +
                  std::to_string(controller.state().quest->need));

    arrangeBusyField(controller, m_clock.nowMs());
    EXPECT_EQ(statusTip(controller.statusChipSpans()),
              clear + " 28$ · lv1 · " + items().find("beehive")->emoji + "×3\n🧺9 · 🍽️2 · 3run · 1ok · 🐛 · 🍳 · 🔔2 · Q" +
                  formatDur(120'000));
}

// Spoken, each chip is said in words with a number that agrees; what is drawn stays as it is.
TEST_F(GameControllerTest, StatusSaid_EveryChipInWords_InBothLanguages)
{
    GameController& controller = bootNewGame();
    arrangeBusyField(controller, m_clock.nowMs());
    const std::string wait = formatDur(120'000);

    EXPECT_EQ(statusSaid(controller.statusChipSpans()),
              "Clear, balance 28$, level 1, selected: Hive ×3\n9 crops in stock, 2 dishes ready, 3 growing, 1 ready, "
              "pests, cooking, 2 customers waiting, next quest in " + wait);

    L10n::setLang(AppLang::pl);
    // The spans are built again after the switch, because they carry finished wording; the ones
    // from before would still be English.
    const std::vector<StatusSpan> polish = controller.statusChipSpans();
    EXPECT_EQ(statusSaid(polish),
              "Pogodnie, saldo 28$, poziom 1, wybrano: Ul ×3\n9 roślin w zapasie, 2 gotowe dania, 3 rosną, 1 gotowa, "
              "szkodniki, coś się gotuje, 2 klientów czeka, następne zadanie za " + wait);
    EXPECT_EQ(statusTip(polish), weatherDefs().find("clear")->emoji + " 28$ · lv1 · " + items().find("beehive")->emoji +
                                     "×3\n🧺9 · 🍽️2 · 3ros · 1got · 🐛 · 🍳 · 🔔2 · Q" + wait);

    // One of each, and nothing selected.
    GameState& state = controller.state();
    // With both infested plots gone, the ripe carrot is the only plant left, so it is said as one
    // growing and one ready, and the pests drop out of the sentence.
    state.slots[1] = emptyPlot();
    state.slots[2] = emptyPlot();
    state.inventory.stock = Bag{{"carrot", 1}};
    state.inventory.pantry = Bag{{"fodder", 1}};
    state.kitchen.counter.customers.resize(1);
    // Without a selection the sentence says so in words instead of leaving the part out.
    controller.selectSeed(std::nullopt);
    EXPECT_EQ(statusSaid(controller.statusChipSpans()),
              "Pogodnie, saldo 28$, poziom 1, nie wybrano rośliny\n1 roślina w zapasie, 1 gotowe danie, 1 rośnie, "
              "1 gotowa, coś się gotuje, 1 klient czeka, następne zadanie za " + wait);
    L10n::setLang(AppLang::en);
    EXPECT_EQ(statusSaid(controller.statusChipSpans()),
              "Clear, balance 28$, level 1, no plant selected\n1 crop in stock, 1 dish ready, 1 growing, 1 ready, "
              "cooking, 1 customer waiting, next quest in " + wait);
}

TEST_F(GameControllerTest, StatusChipSpans_PestChip_HiddenOnlyWhenTheShooHasRunOut)
{
    GameController& controller = bootNewGame();
    GameState& state = controller.state();
    const std::int64_t now = m_clock.nowMs();
    for (PlotSlot& slot : state.slots) slot = emptyPlot();
    // The spans are built anew at each call, so every change to the plot below is seen.
    const auto hasPestChip = [&controller] {
        for (const StatusSpan& span : controller.statusChipSpans()) {
            if (span.text == " · 🐛") return true;
        }
        return false;
    };

    // One millisecond decides: a shoo that ended at now - 1 hides the chip, while one that runs
    // until now + 1 still shows it. A pest that was never shooed shows it too.
    state.slots[0] = pestPlot("carrot", now, now - 1);
    EXPECT_FALSE(hasPestChip());
    state.slots[0] = pestPlot("carrot", now, now + 1);
    EXPECT_TRUE(hasPestChip());
    state.slots[0] = pestPlot("carrot", now, std::nullopt);
    EXPECT_TRUE(hasPestChip());
}

TEST_F(GameControllerTest, StatusChipSpans_UnknownCropSelected_QuestionMark)
{
    GameController& controller = bootNewGame();
    controller.selectSeed("moonflower");

    const std::vector<StatusSpan> spans = controller.statusChipSpans();

    ASSERT_GE(spans.size(), 3U);
    // The third span is the selection. An id missing from the catalogue gets a question mark for
    // its picture and a count of zero.
    EXPECT_EQ(spans[2].text, " · lv1 · ?×0");
}

// One situation of the status line, made on a freshly booted game.
struct StatusCase {
    std::string name;
    std::function<void(GameController&, std::int64_t now)> arrange;
};

// Each situation's spans, one per line: the text as a JSON string, its colour, and
// "medium" for the bolder spans.
TEST_F(GameControllerTest, StatusChipSpans_EverySituation_MatchTheGolden)
{
    const std::vector<StatusCase> cases{
        {"new game", [](GameController&, std::int64_t) {}},
        {"busy field", arrangeBusyField},
        {"busy field in Polish",
         [](GameController& controller, std::int64_t now) {
             arrangeBusyField(controller, now);
             L10n::setLang(AppLang::pl);
         }},
        {"quest half done, carrot selected, rain, level 5",
         [](GameController& controller, std::int64_t) {
             GameState& state = controller.state();
             state.weather.id = "rain";
             // 300 xp is past the 282 at which level 5 starts.
             state.farmXp = 300;
             state.credits = 12'345;
             state.inventory.stock = Bag{{"carrot", 4}};
             if (state.quest) state.quest->progress = state.quest->need / 2;
             controller.selectSeed("carrot");
         }},
        {"unknown crop selected, in debt",
         [](GameController& controller, std::int64_t) {
             controller.state().credits = -40;
             controller.selectSeed("moonflower");
         }},
    };

    // All the situations are gathered into one text and compared once, each under its own "#"
    // heading.
    std::string text;
    for (const StatusCase& c : cases) {
        m_controller.reset();
        std::filesystem::remove_all(supportDir());
        // The Polish case leaves its language set for the process, so each situation begins by
        // putting English back.
        L10n::setLang(AppLang::en);
        GameController& controller = bootNewGame();
        c.arrange(controller, m_clock.nowMs());
        text += "# " + c.name + "\n";
        for (const auto& span : controller.statusChipSpans()) {
            // Dumping the text as a JSON string quotes it and escapes any line break, so a span
            // stays on one line and leading or trailing spaces remain visible in the golden file.
            text += nlohmann::json(span.text).dump() + " " + span.colour + (span.medium ? " medium" : "") + "\n";
        }
    }

    test::expectMatchesGolden("status/status_spans.txt", text);
}

TEST_F(GameControllerTest, UpdateCheck_NewerVersion_LinePostedThroughDispatcher)
{
    testing::LoopbackHttpServer server{testing::LoopbackHttpServer::reply(200, R"({"version":"1.2.0"})")};
    // Booted by hand, because this test needs ports with the update check switched on and pointed
    // at the local server. The controller is then handed to the fixture, and the counting listener
    // added, for logLines and m_notified to work.
    GameBoot booted = GameController::boot(ports(true, server.url(), QM_FETCHER_BINARY));
    ASSERT_NE(booted.controller, nullptr);
    m_controller = std::move(booted.controller);
    m_controller->addListener([this] { ++m_notified; });
    const std::size_t before = logLines().size();

    // Waits until the check has queued its answer. The log may change only once the queue is
    // drained, which here happens on the test's own thread.
    ASSERT_TRUE(m_dispatcher.waitForWork());
    EXPECT_EQ(logLines().size(), before);  // nothing touched off the UI thread
    m_dispatcher.drain();

    ASSERT_EQ(logLines().size(), before + 1);
    EXPECT_EQ(logLines().back(), (LogLine{"update 1.2.0 · " + server.url(), "system", server.url()}));
    EXPECT_EQ(m_notified, 1);
    EXPECT_NE(server.lastRequest().find("GET /version.json"), std::string::npos);
}

TEST_F(GameControllerTest, UpdateCheck_NotFound_NothingPosted)
{
    testing::LoopbackHttpServer server{testing::LoopbackHttpServer::reply(404, "")};
    GameBoot booted = GameController::boot(ports(true, server.url(), QM_FETCHER_BINARY));
    ASSERT_NE(booted.controller, nullptr);
    // Read from the booted controller itself, which this test does not hand over to the fixture.
    const std::size_t before = booted.controller->context().log.lines().size();

    // Waiting for the request first makes sure that the check really ran; the second of silence
    // after it then means that the answer was dropped, not that nobody had asked yet.
    ASSERT_TRUE(server.waitForRequest());
    EXPECT_FALSE(m_dispatcher.waitForWork(std::chrono::seconds{1}));
    EXPECT_EQ(before, 3U);
}

TEST_F(GameControllerTest, UpdateCheck_AnswerArrivesAfterControllerGone_Ignored)
{
    testing::LoopbackHttpServer server{testing::LoopbackHttpServer::reply(200, R"({"version":"2"})")};
    GameBoot booted = GameController::boot(ports(true, server.url(), QM_FETCHER_BINARY));
    ASSERT_NE(booted.controller, nullptr);
    ASSERT_TRUE(m_dispatcher.waitForWork());

    booted.controller.reset();
    // The answer was queued while the controller lived and is still there after its end, so
    // draining it must find out that there is no one left to tell.
    ASSERT_EQ(m_dispatcher.pending(), 1U);

    m_dispatcher.drain();  // must not reach the destroyed controller
}

TEST_F(GameControllerTest, UpdateCheck_ServerNeverAnswers_QuittingDoesNotWaitForTheLimit)
{
    // An empty reply makes the server take the request and then stay silent, so the check hangs
    // until someone ends it.
    testing::LoopbackHttpServer server{""};
    BootPorts patient = ports(true, server.url(), QM_FETCHER_BINARY);
    // A day: only the stop can end the check before the test's own time runs out.
    patient.updateCheckLimitMs = 24 * 60 * 60'000;
    GameBoot booted = GameController::boot(std::move(patient));
    ASSERT_NE(booted.controller, nullptr);
    // The check has to be under way when the controller goes; otherwise there would be nothing to
    // stop.
    ASSERT_TRUE(server.waitForRequest());

    booted.controller.reset();

    // Quitting waited for the check, and the check's fetcher is gone with it.
    EXPECT_TRUE(server.waitForHangUp());
    // A check that was stopped has no answer to give, so nothing may be left in the queue.
    EXPECT_EQ(m_dispatcher.pending(), 0U);
}

TEST_F(GameControllerTest, PanelAction_StepsCarriedOutInOrderOnTheController)
{
    GameController& controller = bootNewGame();
    const std::size_t before = logLines().size();

    // The steps depend on their order: the sale runs after the view and the mode are set, and the
    // line logged after it must come out last.
    performPanelAction(controller, PanelAction{{panel_step::SetView{"shop"}, panel_step::SetShopMode{"sell"},
                                                panel_step::Run{"sell grass 1", true},
                                                panel_step::SelectSeed{std::nullopt},
                                                panel_step::Log{"ready to plant", "dim"},
                                                panel_step::SetToolsMode{"upgrades"},
                                                panel_step::SetKitchenMode{"counter"}}});

    const CommandContext& ctx = controller.context();
    EXPECT_EQ(ctx.view, "shop");
    EXPECT_EQ(ctx.shopMode, "sell");
    EXPECT_EQ(ctx.toolsMode, "upgrades");
    EXPECT_EQ(ctx.kitchenMode, "counter");
    EXPECT_EQ(ctx.selectedSeed, std::nullopt);
    ASSERT_GE(logLines().size(), before + 3);
    // The sale's echo is the very first new line, so the two steps before it changed the screen
    // without logging anything.
    EXPECT_EQ(logLines()[before].text, "$ sell grass 1");
    EXPECT_EQ(logLines().back(), (LogLine{"ready to plant", "dim"}));
    EXPECT_EQ(controller.history().back(), "sell grass 1");
    EXPECT_GE(m_notified, 7);  // every step redraws (the sale twice: its refresh and the command)
}

TEST_F(GameControllerTest, PanelAction_ClickSlotIsThePlotsOwnClick)
{
    GameController& controller = bootNewGame();
    controller.state().slots[0] = PlotSlot::obstacle("loam", "fresh", 0, "stone");

    performPanelAction(controller, PanelAction{{panel_step::ClickSlot{0}}});

    // Slot 0 becomes plot 1, and the step leads to the same command as a click on the stone in the
    // field.
    EXPECT_EQ(controller.history().back(), "dig 1");
    // As with a direct click, a single one only leaves the dig waiting for its confirmation.
    EXPECT_TRUE(controller.router().pendingConfirm().has_value());
}

} // namespace
} // namespace qm
