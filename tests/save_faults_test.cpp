// A player's disk is not always kind: deep or lost save files, folders that
// cannot be written, writes that start failing. The game must neither crash
// nor hide the player's farm nor pretend that it kept what it did not.
#include "state/file_persist_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/bind_persistence.h"
#include "state/game_state_json.h"
#include "state/json_reading.h"
#include "state/persist_store_io.h"
#include "support/controller_fixture.h"
#include "support/file_ops_double.h"
#include "support/unwritable_folder.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
using test::FileOpsDouble;
using test::kStoreNow;
using test::readText;
using test::seededNewGame;
using test::writeText;

namespace fs = std::filesystem;

std::string nested(int depth)
{
    // All brackets open before the first one closes: nested(3) is [[[]]], three arrays deep.
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// Objects inside objects, `depth` of them.
std::string nestedObjects(int depth)
{
    // nestedObjects(2) gives {"a":{"a":1}}; the number in the middle adds no level.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

// A save of a farm no new game looks like: 777$ and 5 tomatoes.
std::string farmSave(const std::string& locale = "en")
{
    // The seed is fixed, so each call with the same locale gives the same bytes. Tests rely on
    // that when they compare a file on disk with a fresh farmSave().
    GameState state = seededNewGame(3);
    state.credits = 777;
    state.inventory.stock.set("tomato", 5);
    ordered_json root = {{"game-state", serializeGameState(state)}, {"meta", {{"locale", locale}}}};
    return root.dump(2);
}

TEST(JsonDepthTest, NestingUpToTheLimitReads_DeeperOrBrokenIsRefused)
{
    // The limit itself is still allowed; the first refused depth, one more, heads the list below.
    EXPECT_TRUE(parseJsonWithinDepth(nested(kMaxJsonDepth)).has_value());
    EXPECT_TRUE(parseJsonWithinDepth(nestedObjects(kMaxJsonDepth)).has_value());
    EXPECT_TRUE(parseJsonWithinDepth(R"({"a": {"b": [1, {"c": null}]}})").has_value());
    // Depth is tried bare, under known keys and under a repeated key, so no place in the document
    // escapes the limit. The rest are cut short, have text after the end or are empty. 1e400 is
    // well formed but larger than a double can hold, about 1.8e308.
    for (const std::string& text : {nested(kMaxJsonDepth + 1), nestedObjects(kMaxJsonDepth + 1), nested(100'000),
                                    nestedObjects(100'000), "{\"meta\":{\"lang\":" + nested(100'000) + "}}",
                                    "{\"a\":1,\"a\":" + nestedObjects(100'000) + "}", std::string(100'000, '{'),
                                    std::string{"{\"a\": 1"}, std::string{"{\"a\": 1, \"a\""},
                                    std::string{"{\"a\": 1} x"}, std::string{"[1e400]"}, std::string{}}) {
        EXPECT_FALSE(parseJsonWithinDepth(text).has_value()) << text.substr(0, 40);
    }
}

// --- at boot, through the whole controller --------------------------------------------

class SaveFaultsTest : public test::GameControllerTest {
protected:
    GameController& boot()
    {
        // The old controller goes first, so its writer is done with the folder before the next one
        // opens it. References from an earlier boot() are dead after this.
        m_controller.reset();
        return bootNewGame();
    }

    [[nodiscard]] std::size_t linesWith(const std::string& text) const
    {
        std::size_t count = 0;
        // Compares the whole text, not a prefix, so a line with anything added does not count.
        for (const LogLine& line : logLines()) count += line.text == text ? 1 : 0;
        return count;
    }

    [[nodiscard]] fs::path backupFile() const { return supportDir() / "quillmoss-state-v11.json.bak"; }
    [[nodiscard]] fs::path keptFile() const
    {
        // The name ends in the time of the boot that set the file aside, which the fixed clock
        // makes kStoreNow.
        return supportDir() / ("quillmoss-state-v11.json.unreadable-" + std::to_string(kStoreNow));
    }

    // Waits for the writer, then lets the UI thread hear what it posted.
    void settle()
    {
        // The order matters: drained first, the queue could miss what the writer posts while it
        // finishes, and the log would lag behind. The answer is dropped here; tests that need it
        // ask settleSaves() themselves.
        static_cast<void>(m_controller->settleSaves());
        m_dispatcher.drain();
    }
};

TEST_F(SaveFaultsTest, DeepDocumentInTheSave_KeptAsideAndTheLastGoodSaveRestored)
{
    // The depth sits in the meta, in the game state and under a key the game does not know, since
    // each could be read by a different path.
    const std::vector<std::string> deepSaves = {
        "{\"meta\":{\"lang\":" + nested(100'000) + "}}",
        "{\"game-state\":{\"weather\":" + nested(100'000) + "}}",
        "{\"unknown\":" + nested(100'000) + ",\"game-state\":{}}",
    };
    for (const std::string& deep : deepSaves) {
        SCOPED_TRACE(deep.substr(0, 30));
        // The kept file has the same name in each round, so without a clean folder a leftover from
        // the round before could satisfy the checks.
        fs::remove_all(supportDir());
        fs::create_directories(supportDir());
        writeText(saveFile(), farmSave());
        // This start on a good save leaves the backup that the next start restores from.
        boot();
        writeText(saveFile(), deep);

        GameController& controller = boot();

        EXPECT_EQ(controller.state().credits, 777);
        EXPECT_EQ(linesWith("save file unreadable — kept as " + keptFile().filename().string() +
                            " · restored the last good save"),
                  1U);
        // The damaged bytes are kept exactly, the save is whole again, and the backup is not used
        // up by the restore.
        EXPECT_EQ(readText(keptFile()), deep);
        EXPECT_EQ(readText(saveFile()), farmSave());
        EXPECT_EQ(readText(backupFile()), farmSave());
    }
}

TEST_F(SaveFaultsTest, SaveMissingOrEmptyBesideAGoodBackup_RestoredAndStillThereOnTheNextStart)
{
    // No file, a file of zero bytes and one with only white space are treated alike: there is
    // nothing worth setting aside, so the message names no kept file.
    for (const std::optional<std::string>& left : std::vector<std::optional<std::string>>{std::nullopt, "", "\n  "}) {
        SCOPED_TRACE(left.value_or("(missing)"));
        fs::remove_all(supportDir());
        fs::create_directories(supportDir());
        writeText(saveFile(), farmSave());
        boot();
        fs::remove(saveFile());
        if (left) writeText(saveFile(), *left);

        EXPECT_EQ(boot().state().credits, 777);
        EXPECT_EQ(linesWith("save file missing or empty · restored the last good save"), 1U);
        EXPECT_EQ(readText(saveFile()), farmSave());

        // The start after that finds the farm as it was, and the backup still holds it.
        EXPECT_EQ(boot().state().credits, 777);
        // The log belongs to the current controller, so the line from the boot before is gone; a
        // count of 0 means that this start restored nothing.
        EXPECT_EQ(linesWith("save file missing or empty · restored the last good save"), 0U);
        EXPECT_EQ(readText(backupFile()), farmSave());
    }
}

TEST_F(SaveFaultsTest, LockFileCannotBeOpened_FarmShownAndTheBootSaysNothingIsKept)
{
    fs::create_directories(supportDir());
    // Polish, unlike the default, so the checks also show that the locale is read from a save that
    // cannot be locked.
    const std::string onDisk = farmSave("pl");
    writeText(saveFile(), onDisk);
    // A folder where the lock file goes: no user, root included, can open it for writing.
    fs::create_directories(supportDir() / "quillmoss.lock");

    GameController& controller = boot();

    EXPECT_EQ(controller.state().credits, 777);
    EXPECT_EQ(L10n::lang(), AppLang::pl);
    const auto& lines = logLines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[lines.size() - 2].text, L10n::m()("boot_save_file"));
    // The fault comes last, after the usual boot line, and already in the save's language. EISDIR
    // is what opening a folder for writing gives.
    EXPECT_EQ(lines.back().text, "zmiany nie zostaną zachowane: nie można użyć folderu zapisu (EISDIR)");
    EXPECT_EQ(lines.back().style, "warning");

    // Playing on works; the farm on disk is left as it was, and the loss is told.
    EXPECT_EQ(controller.settleSaves(), std::nullopt);
    // Until now there was no change to lose, hence no problem. The purchase is the first thing
    // that cannot be kept, and from then on settleSaves() answers with the cause.
    controller.runCommand("buy grass");
    EXPECT_EQ(controller.settleSaves(), (SaveProblem{SaveProblem::Kind::other, EISDIR}));
    EXPECT_EQ(readText(saveFile()), onDisk);
}

TEST_F(SaveFaultsTest, WritesStartFailingThenWorkAgain_OneLineForEachTurnNotOnePerSave)
{
    // Booted before the folder is closed to writing, so the store opens on its file as usual and
    // only later saves fail.
    GameController& controller = boot();
    const std::string failing = "progress is not being saved: no permission to write the save folder";
    const std::string working = "progress is saved again";
    // The writer's next version of the save cannot be made in the folder.
    test::UnwritableFolder unwritable{supportDir()};
    if (!unwritable.held()) GTEST_SKIP() << "this file system cannot refuse new files to us";

    // Settled after each command, so these are three separate failing saves and not one that took
    // in all three purchases.
    for (int n = 0; n < 3; ++n) {
        controller.runCommand("buy grass");
        settle();
    }
    EXPECT_EQ(linesWith(failing), 1U);
    // The problem still stands here although the log spoke of it only once.
    EXPECT_EQ(controller.settleSaves()->kind, SaveProblem::Kind::noPermission);

    unwritable.release();
    controller.runCommand("buy grass");
    settle();
    // A second good save, to show that the line about saving again is not repeated either.
    controller.runCommand("buy grass");
    settle();

    EXPECT_EQ(linesWith(failing), 1U);
    EXPECT_EQ(linesWith(working), 1U);
    EXPECT_EQ(controller.settleSaves(), std::nullopt);
    // A save holds the whole state, so purchases made while writing failed reach the disk with the
    // first one that works.
    EXPECT_EQ(savedState()["credits"], controller.state().credits);
}

TEST_F(SaveFaultsTest, LineLongerThanTheLimit_RefusedBeforeItIsEchoedKeptOrRun)
{
    GameController& controller = boot();
    const std::int64_t credits = controller.state().credits;
    // Ten bytes of command and 4096 more make 4106, over the limit. The start is a valid purchase,
    // so a line merely cut short could have cost credits.
    const std::string tooLong = "buy grass " + std::string(GameController::kMaxLineBytes, 'x');
    const std::size_t linesBefore = logLines().size();

    controller.runCommand(tooLong);

    // Just one line more: the error, without an echo of the command.
    ASSERT_EQ(logLines().size(), linesBefore + 1);
    EXPECT_EQ(logLines().back().text, "line too long — at most 4096 bytes, nothing was run");
    EXPECT_EQ(logLines().back().style, "error");
    EXPECT_TRUE(controller.history().empty());
    EXPECT_EQ(controller.state().credits, credits);

    // A line of exactly the limit is still a command.
    const std::string longest = "inv" + std::string(GameController::kMaxLineBytes - 3, 'x');
    // Three bytes of "inv" and 4093 more make exactly 4096. The history shows that it got through,
    // where the refused line left none.
    controller.runCommand(longest);
    EXPECT_EQ(controller.history(), std::vector<std::string>{longest});
}

TEST_F(SaveFaultsTest, ManyDistinctLines_HistoryKeepsOnlyTheNewest)
{
    GameController& controller = boot();
    // With 100 lines over the limit, "inv 0" to "inv 99" drop out and "inv 100" becomes the
    // oldest. The lines all differ, so none can be folded into another.
    const std::size_t typed = GameController::kHistoryLimit + 100;
    for (std::size_t n = 0; n < typed; ++n) controller.runCommand("inv " + std::to_string(n));

    ASSERT_EQ(controller.history().size(), GameController::kHistoryLimit);
    EXPECT_EQ(controller.history().front(), "inv 100");
    EXPECT_EQ(controller.history().back(), "inv " + std::to_string(typed - 1));
    EXPECT_EQ(controller.historyUp(), "inv " + std::to_string(typed - 1));
}

// --- opening the store on a folder that cannot be written --------------------------

class UnwritableFolderTest : public test::TempHomeTest {
protected:
    testing::FixedClock m_clock{kStoreNow};
    test::SeededRandom m_random{};
};

TEST_F(UnwritableFolderTest, ReadOnlyFolder_TheSaveOrItsBackupIsLoadedIntoMemory)
{
    struct Case {
        const char* name;
        bool save;
        bool backup;
        // What loading should give; nullopt when there is no farm to find.
        std::optional<std::int64_t> credits;
    };
    const Case cases[] = {
        {"save", true, false, 777},
        {"only the backup", false, true, 777},
        {"neither", false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(supportDir());
        fs::create_directories(supportDir());
        if (c.save) writeText(saveFile(), farmSave());
        if (c.backup) writeText(supportDir() / "quillmoss-state-v11.json.bak", farmSave());
        // Declared before the store that uses it, so it outlives the store. The files above are
        // written without it, so the failure does not touch the setup.
        FileOpsDouble ops;
        ops.failEveryOpen(EROFS);

        OpenedStore opened = openPersistStore(m_clock, ops);

        ASSERT_EQ(opened.opening, StoreOpening::memoryFallback);
        // A read-only file system counts as missing permission, and the error number is kept
        // beside the kind.
        EXPECT_EQ(opened.unkept, (SaveProblem{SaveProblem::Kind::noPermission, EROFS}));
        const std::optional<GameState> loaded = opened.store->loadGameState(kStoreNow, m_random);
        EXPECT_EQ(loaded ? std::optional<std::int64_t>{loaded->credits} : std::nullopt, c.credits);
    }
}

TEST_F(UnwritableFolderTest, FolderCannotBeCreated_MemoryStoreTellsWhy)
{
    // A plain file where a folder is needed stops the path from being created for any user, root
    // included.
    writeText(home() / ".local", "not a directory");

    const OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::memoryFallback);
    ASSERT_TRUE(opened.unkept.has_value());
    // Built from the error that was reported, so the test pins the wording but not which error the
    // system gives.
    EXPECT_EQ(saveProblemText(*opened.unkept), "the save folder cannot be used (" +
                                                   std::string{::strerrorname_np(opened.unkept->error)} + ")");
}

TEST_F(UnwritableFolderTest, EmptyHome_CountsAsNoHome)
{
    ::setenv("HOME", "", 1);
    ::setenv("TMPDIR", home().c_str(), 1);

    const OpenedStore opened = openPersistStore(m_clock);

    ::unsetenv("TMPDIR");
    // TMPDIR is unset before this check because a failing ASSERT leaves the test at once and would
    // leave the variable set for later tests.
    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_EQ(dynamic_cast<const FilePersistStore&>(*opened.store).file(), earlierDir() / "quillmoss-state-v11.json");
}

TEST_F(UnwritableFolderTest, DiskFullThenFreed_WatcherHearsEachTurnOnce)
{
    fs::create_directories(supportDir());
    FileOpsDouble ops;
    FilePersistStore store{saveFile(), m_clock, std::nullopt, ops};
    std::vector<SaveOutcome> heard;
    store.watchSaving([&heard](const SaveOutcome& outcome) { heard.push_back(outcome); });

    ops.failEveryOpen(ENOSPC);
    for (std::int64_t credits = 1; credits <= 3; ++credits) {
        GameState state = seededNewGame();
        state.credits = credits;
        // get() waits for each save, so the store meets three failures one after the other.
        EXPECT_FALSE(store.saveGameState(state).get());
    }
    EXPECT_EQ(store.settle(), (SaveProblem{SaveProblem::Kind::noSpace, ENOSPC}));
    ops.heal();
    EXPECT_TRUE(store.saveGameState(seededNewGame()).get());

    // Four saves but two turns: the first failure, then nullopt for the first save that worked.
    EXPECT_EQ(heard, (std::vector<SaveOutcome>{SaveProblem{SaveProblem::Kind::noSpace, ENOSPC}, std::nullopt}));
    EXPECT_EQ(store.settle(), std::nullopt);
}

TEST_F(UnwritableFolderTest, RestoreCannotBeWritten_TheBackupStaysAndTheFailureIsHeard)
{
    fs::create_directories(supportDir());
    writeText(supportDir() / "quillmoss-state-v11.json.bak", farmSave());
    FileOpsDouble ops;
    ops.failEveryOpen(ENOSPC);
    FilePersistStore store{saveFile(), m_clock, std::nullopt, ops};

    const std::optional<GameState> loaded = store.loadGameState(kStoreNow, m_random);

    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->credits, 777);
    // The test has saved nothing itself, so this failure comes from writing the restored save back
    // while loading.
    EXPECT_EQ(store.settle(), (SaveProblem{SaveProblem::Kind::noSpace, ENOSPC}));
    // The failed restore leaves no partial save behind, and the backup is still there for another
    // start.
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_EQ(readText(supportDir() / "quillmoss-state-v11.json.bak"), farmSave());
}

} // namespace
} // namespace qm
