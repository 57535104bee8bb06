// A save an earlier version kept in ~/Library/Application Support moves, once,
// to where Linux keeps an application's data, and nothing is ever lost on the
// way: not when a game runs on it, the folder is read-only, or a start is
// killed at any step.
#include "state/file_persist_store.h"
#include "state/game_state_json.h"
#include "state/persist_store_io.h"
#include "state/save_move.h"
#include "state/save_move_line.h"
#include "state/save_transfer_option.h"

#include "l10n/l10n.h"
#include "support/fixed_clock.h"
#include "support/seeded_random.h"
#include "support/store_fixture.h"
#include "support/term_process.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

// Plants an earlier save folder in a temporary home, lets a start settle it, and reads the disk
// back to see where each file ended up. plantEarlierGame returns the files expected to travel with
// their bytes; filesIn shows what arrived, and creditsPlayed tells which file the game was loaded
// from, since the planted files hold different credits. The doubles derived from FileOps go
// straight to settleSaveFolder, where they make a rename between folders fail or end the process
// at a chosen call. Files must be planted before the first open, because that open is what moves
// them.
constexpr const char* kSave = "quillmoss-state-v11.json";
constexpr const char* kBak = "quillmoss-state-v11.json.bak";
constexpr const char* kUnreadable = "quillmoss-state-v11.json.unreadable-1699999990000";
constexpr const char* kBeforeImport = "quillmoss-state-v11.json.before-import-1699999995000";
// Planted but left out of the map plantEarlierGame returns, so an exact comparison with the new
// folder fails if this half-written file travels.
constexpr const char* kLeftoverTemp = "quillmoss-state-v11.json.tmp-0123456789abcdef";

// Asks lstat, so a link to a save does not count as a save, and a missing path is simply false.
bool regularFileAt(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Credits are the mark that tells one planted file from another after a load; the locale decides
// the language the terminal game speaks.
std::string saveText(std::int64_t credits, const char* locale = "en")
{
    GameState state = test::seededNewGame();
    state.credits = credits;
    return nlohmann::ordered_json{{"game-state", serializeGameState(state)}, {"meta", {{"locale", locale}}}}.dump(2);
}

// The files of ours in a folder, by name, with their bytes.
using Files = std::map<std::string, std::string>;

Files filesIn(const fs::path& dir)
{
    Files files;
    std::error_code error;
    // With the error code given, a missing folder yields an end iterator, so the result is an
    // empty map instead of an exception.
    for (const auto& entry : fs::directory_iterator{dir, error}) {
        // Keyed by the bare name, so that the contents of two different folders can be compared
        // with one equality.
        files[entry.path().filename().string()] = test::readText(entry.path());
    }
    return files;
}

class SaveMoveTest : public test::TempHomeTest {
protected:
    // A whole earlier folder: the save, its last good copy, two kept-aside
    // files, the lock and a next version a killed run left.
    Files plantEarlierGame(std::int64_t credits = 4321, const char* locale = "en")
    {
        fs::create_directories(earlierDir());
        // The copy holds one credit less than the save: with 4321 planted, a start that wrongly
        // played the copy would report 4320.
        const Files travelling{{kSave, saveText(credits, locale)},
                               {kBak, saveText(credits - 1, locale)},
                               {kUnreadable, "{ not json"},
                               {kBeforeImport, saveText(7, locale)}};
        for (const auto& [name, bytes] : travelling) test::writeText(earlierDir() / name, bytes);
        // The lock and the leftover are written apart from the loop because they belong to the
        // earlier folder only and are not expected at the new one.
        test::writeText(earlierDir() / "quillmoss.lock", "");
        test::writeText(earlierDir() / kLeftoverTemp, "{\"half");
        return travelling;
    }

    // The credits of the game a start loads, and from which file.
    std::int64_t creditsPlayed(PersistStore& store)
    {
        test::SeededRandom random;
        const std::optional<GameState> state = store.loadGameState(m_clock.nowMs(), random);
        // No loadable game becomes -1, which none of the planted saves holds, so the comparison
        // fails cleanly instead of reading an empty optional.
        return state ? state->credits : -1;
    }

    testing::FixedClock m_clock{test::kStoreNow};
};

TEST_F(SaveMoveTest, TheSaveAndItsFilesMove_TheEarlierFoldersGo_AndTheGameIsTheSame)
{
    const Files travelling = plantEarlierGame();

    OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::moved);
    EXPECT_EQ(opened.move.from, earlierDir());
    EXPECT_EQ(opened.move.to, supportDir());
    // The cast is to a reference, so a store of another kind throws and fails the test here.
    EXPECT_EQ(dynamic_cast<const FilePersistStore&>(*opened.store).file(), saveFile());
    // Read before creditsPlayed on purpose: a load refreshes the last good copy from the save,
    // which would turn its 4320 into 4321 and break the comparison below.
    Files arrived = filesIn(supportDir());
    // The lock in the new folder belongs to this start and is not one of the travelling files.
    // Erasing a name that is absent does nothing.
    arrived.erase("quillmoss.lock");
    EXPECT_EQ(arrived, travelling);
    EXPECT_FALSE(fs::exists(home() / "Library")) << "only the folders earlier versions made, and all of them";
    EXPECT_EQ(creditsPlayed(*opened.store), 4321);
}

TEST_F(SaveMoveTest, OnlyTheLastGoodCopyWasLeft_ItMovesAndIsBroughtBack)
{
    fs::create_directories(earlierDir());
    test::writeText(earlierDir() / kBak, saveText(55));

    OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::moved);
    EXPECT_EQ(creditsPlayed(*opened.store), 55);
    // Two steps are seen in one start: the copy moves alone, then opening finds no save beside it
    // and restores one from it.
    EXPECT_EQ(opened.store->lastRecovery().kind, SaveRecovery::Kind::restoredMissing);
}

TEST_F(SaveMoveTest, ThePlayersOwnFilesInTheEarlierFolder_StayWithTheFolder)
{
    plantEarlierGame();
    test::writeText(earlierDir() / "notes.txt", "carrots by the well\n");
    test::writeText(home() / "Library" / "Preferences", "x");

    const OpenedStore opened = openPersistStore(m_clock);

    EXPECT_EQ(opened.move.kind, SaveMove::Kind::moved);
    // Equality with a single entry also proves that the lock and the leftover next version were
    // cleared away, not only the files that moved.
    EXPECT_EQ(filesIn(earlierDir()), (Files{{"notes.txt", "carrots by the well\n"}}));
    // This file sits beside "Application Support", so "Library" is not empty and has to stay,
    // although the game's own part of it is gone.
    EXPECT_TRUE(fs::exists(home() / "Library" / "Preferences"));
}

TEST_F(SaveMoveTest, TheFolderHoldsASaveOfItsOwn_NothingMoves)
{
    const Files earlier = plantEarlierGame();
    fs::create_directories(supportDir());
    // Nine credits against 4321 in the earlier folder: the load further down shows which of the
    // two was played.
    test::writeText(saveFile(), saveText(9));

    OpenedStore opened = openPersistStore(m_clock);

    EXPECT_EQ(opened.move.kind, SaveMove::Kind::none);
    EXPECT_EQ(creditsPlayed(*opened.store), 9);
    for (const auto& [name, bytes] : earlier) EXPECT_EQ(test::readText(earlierDir() / name), bytes) << name;
}

// The new folder lost its save and kept only its last good copy: that is the
// newer game. Nothing moves over it, the start brings it back, and the
// earlier folder is left as it is.
TEST_F(SaveMoveTest, TheNewFolderHoldsOnlyALastGoodCopy_NothingMovesOverIt_ItIsPlayed)
{
    const Files earlier = plantEarlierGame(111001);
    fs::create_directories(supportDir());
    // The earlier folder holds 111001 in its save and 111000 in its copy, so 999001 can only have
    // come from this file.
    test::writeText(supportDir() / kBak, saveText(999001));

    OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::none);
    EXPECT_EQ(creditsPlayed(*opened.store), 999001);
    EXPECT_EQ(opened.store->lastRecovery().kind, SaveRecovery::Kind::restoredMissing);
    for (const auto& [name, bytes] : earlier) EXPECT_EQ(test::readText(earlierDir() / name), bytes) << name;
}

// A save there that is a link stands for a file anywhere: neither it nor its
// copy moves, the game is played from the earlier folder, and the start says why.
TEST_F(SaveMoveTest, TheEarlierSaveIsALink_NothingMovesAndItsGameIsPlayed)
{
    plantEarlierGame(111001);
    fs::create_directories(home() / "sync");
    // The real save goes elsewhere and a link takes its name. Reading through the link still gives
    // 111001, while the copy beside it holds 111000, so the credits also show that the copy was
    // not played instead.
    fs::rename(earlierDir() / kSave, home() / "sync" / kSave);
    fs::create_symlink(home() / "sync" / kSave, earlierDir() / kSave);

    OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::stayed);
    EXPECT_EQ(creditsPlayed(*opened.store), 111001);
    EXPECT_EQ(opened.store->lastRecovery().kind, SaveRecovery::Kind::none);
    // A copy moved without its save would be taken for the newer game by a later start, as the
    // test before this one shows.
    EXPECT_FALSE(fs::exists(supportDir() / kBak));
    EXPECT_TRUE(regularFileAt(earlierDir() / kBak));
    const std::optional<SaveMoveLine> line = saveMoveLine(opened.move);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "save stays in " + earlierDir().string() + ": it could not be moved to " +
                              supportDir().string() + " — " + (earlierDir() / kSave).string() +
                              " is a link: what it leads to stays where it is");
}

TEST_F(SaveMoveTest, AGameRunsOnTheEarlierFolder_NothingMovesAndThisStartIsRefused)
{
    const Files earlier = plantEarlierGame();
    // The lock is taken in the earlier folder, where a game still running on that save would hold
    // it.
    const SaveLockAttempt running = SaveLock::tryAcquire(earlierDir() / "quillmoss.lock");
    ASSERT_EQ(running.outcome, SaveLockOutcome::acquired);

    const OpenedStore opened = openPersistStore(m_clock);

    EXPECT_EQ(opened.opening, StoreOpening::locked);
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::inUse);
    // A save made here would keep the earlier one from moving later, because a folder that holds
    // its own save is left alone.
    EXPECT_FALSE(fs::exists(saveFile()));
    for (const auto& [name, bytes] : earlier) EXPECT_EQ(test::readText(earlierDir() / name), bytes) << name;
}

TEST_F(SaveMoveTest, AReadOnlyEarlierFolder_TheGameIsPlayedFromItAndTheStartSaysWhy)
{
    const Files earlier = plantEarlierGame();
    test::UnwritableFolder readOnly{earlierDir()};
    if (!readOnly.held()) GTEST_SKIP() << "this file system cannot make a folder read-only";

    OpenedStore opened = openPersistStore(m_clock);

    // Only a store is required, not a particular opening, since what matters here is that the game
    // can still be loaded from the folder.
    ASSERT_NE(opened.store, nullptr);
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::stayed);
    // Compares the kind of problem and not one errno value, so the test does not depend on which
    // refusal the system reports.
    EXPECT_EQ(saveProblemOf(opened.move.error).kind, SaveProblem::Kind::noPermission) << errorName(opened.move.error);
    EXPECT_EQ(creditsPlayed(*opened.store), 4321);
    EXPECT_FALSE(fs::exists(saveFile()));
    readOnly.release();
    for (const auto& [name, bytes] : earlier) EXPECT_EQ(test::readText(earlierDir() / name), bytes) << name;
    const std::optional<SaveMoveLine> line = saveMoveLine(opened.move);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->warning);
    EXPECT_EQ(line->text, "save stays in " + earlierDir().string() + ": it could not be moved to " +
                              supportDir().string() + " — no permission to write the save folder");
}

TEST_F(SaveMoveTest, TheNewFolderCannotBeMade_TheGameIsPlayedAndKeptInTheEarlierFolder)
{
    plantEarlierGame();
    // The save folder would be "data/Quillmoss"; with a plain file named "data" in the way, making
    // it fails with ENOTDIR, which the move must pass on.
    test::writeText(home() / "data", "a file, not a folder");
    ::setenv("XDG_DATA_HOME", (home() / "data").c_str(), 1);

    OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::stayed);
    EXPECT_EQ(opened.move.error, ENOTDIR);
    // The store has to write where it read: changes sent to the folder that could not be made
    // would be lost.
    EXPECT_EQ(dynamic_cast<const FilePersistStore&>(*opened.store).file(), earlierDir() / kSave);
    EXPECT_EQ(creditsPlayed(*opened.store), 4321);
}

// Renames between two folders fail as between two disks; everything else is real.
class TwoDisksFileOps : public FileOps {
public:
    int open(const char* path, int flags, mode_t mode) override { return posixFileOps().open(path, flags, mode); }
    ssize_t write(int fd, const void* data, std::size_t size) override { return posixFileOps().write(fd, data, size); }
    int fsync(int fd) override { return posixFileOps().fsync(fd); }
    int close(int fd) override { return posixFileOps().close(fd); }
    int rename(const char* from, const char* to) override
    {
        // Only the parent folders are compared, as text. Renaming a/x to a/y goes through, so a
        // file copied under a temporary name can still take its final name; a/x to b/x fails.
        if (fs::path{from}.parent_path() != fs::path{to}.parent_path()) {
            // rename reports EXDEV when the two paths lie on different file systems, which tells
            // the caller to copy instead.
            errno = EXDEV;
            return -1;
        }
        return posixFileOps().rename(from, to);
    }
    int unlink(const char* path) override { return posixFileOps().unlink(path); }
    int rmdir(const char* path) override { return posixFileOps().rmdir(path); }
};

TEST_F(SaveMoveTest, OntoAnotherDisk_EachFileIsCopiedWholeThenRemoved)
{
    const Files travelling = plantEarlierGame();
    TwoDisksFileOps ops;

    // Called directly because the openPersistStore call used elsewhere takes only the clock and
    // leaves no way to pass in these operations.
    const SettledFolder settled = settleSaveFolder(savePlaces(), ops);

    EXPECT_EQ(settled.move.kind, SaveMove::Kind::moved);
    EXPECT_EQ(settled.dir, supportDir());
    Files arrived = filesIn(supportDir());
    arrived.erase("quillmoss.lock");
    EXPECT_EQ(arrived, travelling);
    EXPECT_FALSE(fs::exists(home() / "Library"));
}

// The whole process ends at its `stopAt`th call, as when the player's session
// is killed there.
class StoppingFileOps final : public TwoDisksFileOps {
public:
    // Must differ from the status of a finished run, which is 0, or the parent could not tell a
    // killed child from one that got to the end.
    static constexpr int kStopped = 71;

    StoppingFileOps(int stopAt, bool twoDisks) : m_stopAt{stopAt}, m_twoDisks{twoDisks} {}

    // The comma runs step first and returns the value of the real call, so the process ends before
    // that call has any effect.
    int open(const char* path, int flags, mode_t mode) override { return step(), TwoDisksFileOps::open(path, flags, mode); }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        return step(), TwoDisksFileOps::write(fd, data, size);
    }
    int fsync(int fd) override { return step(), TwoDisksFileOps::fsync(fd); }
    int close(int fd) override { return step(), TwoDisksFileOps::close(fd); }
    int rename(const char* from, const char* to) override
    {
        step();
        // On one disk the base class is bypassed, since its rename would refuse to cross folders.
        return m_twoDisks ? TwoDisksFileOps::rename(from, to) : posixFileOps().rename(from, to);
    }
    int unlink(const char* path) override { return step(), TwoDisksFileOps::unlink(path); }
    int rmdir(const char* path) override { return step(), TwoDisksFileOps::rmdir(path); }

private:
    void step()
    {
        // All operations share one count, starting at zero: stopAt 0 ends before anything is done,
        // and stopAt 3 lets three calls through and ends at the fourth. _exit runs no destructors,
        // so nothing is tidied up on the way out, as in a real kill.
        if (m_calls++ == m_stopAt) ::_exit(kStopped);
    }

    int m_calls{0};
    int m_stopAt;
    bool m_twoDisks;
};

class KilledMoveTest : public SaveMoveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledMoveTest, KilledAtEveryStep_TheGameIsWholeInOnePlace_AndTheNextStartFinishes)
{
    const bool twoDisks = GetParam();
    constexpr int kFinished = 0;
    bool finished = false;
    // Each round stops one call later. If a move takes 40 calls, rounds 0 to 39 are killed and
    // round 40 finishes, which ends the loop; the limit of 200 only keeps a move that never
    // finishes from looping forever.
    for (int stopAt = 0; !finished && stopAt < 200; ++stopAt) {
        SCOPED_TRACE("killed at call " + std::to_string(stopAt));
        fs::remove_all(home() / "Library");
        // The new folder lies under ".local". A save left there by the previous round would stop
        // anything from moving in this one.
        fs::remove_all(home() / ".local");
        const Files travelling = plantEarlierGame();

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child has to leave through _exit on both paths; returning would run the rest of the
        // test a second time in a copy of the process.
        if (child == 0) {
            StoppingFileOps ops{stopAt, twoDisks};
            static_cast<void>(settleSaveFolder(savePlaces(), ops));
            ::_exit(kFinished);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that died from a signal crashed by itself and was not stopped by step, so it
        // fails here.
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == kFinished;
        if (!finished) {
            ASSERT_EQ(WEXITSTATUS(status), StoppingFileOps::kStopped);
        }

        // The save a start would play is whole; on one disk it is in one place
        // only, on two the earlier one is at most an equal copy.
        const bool inNew = regularFileAt(saveFile());
        const bool inEarlier = regularFileAt(earlierDir() / kSave);
        ASSERT_TRUE(inNew || inEarlier);
        // The new folder is read first because a save there is the one a start plays, even while
        // the earlier one still exists.
        EXPECT_EQ(test::readText(inNew ? saveFile() : earlierDir() / kSave), travelling.at(kSave));
        // Both may exist only between the end of the copy and the removal of the original; a
        // rename on one disk has no such moment.
        if (inNew && inEarlier) {
            EXPECT_TRUE(twoDisks);
            EXPECT_EQ(test::readText(earlierDir() / kSave), travelling.at(kSave));
        }

        // The parent opens with the real file operations, so this start picks up whatever state
        // the killed child left.
        OpenedStore opened = openPersistStore(m_clock);
        ASSERT_EQ(opened.opening, StoreOpening::file);
        EXPECT_EQ(dynamic_cast<const FilePersistStore&>(*opened.store).file(), saveFile());
        EXPECT_EQ(creditsPlayed(*opened.store), 4321);
        // The last good copy is left out, because the load just above may have rewritten it from
        // the save.
        for (const char* kept : {kUnreadable, kBeforeImport}) {
            EXPECT_EQ(test::readText(supportDir() / kept), travelling.at(kept)) << kept;
        }
        // Killed between removing one empty folder and the next, an empty
        // "Library/Application Support" may stay: nothing of the game does.
        EXPECT_FALSE(fs::exists(earlierDir()));
        if (fs::exists(home() / "Library")) {
            for (const auto& entry : fs::recursive_directory_iterator{home() / "Library"}) {
                EXPECT_TRUE(entry.is_directory()) << entry.path();
            }
        }
    }
    EXPECT_TRUE(finished) << "the move never got to its end";
}

INSTANTIATE_TEST_SUITE_P(Disks, KilledMoveTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string{info.param ? "OntoAnotherDisk" : "OnOneDisk"};
                         });

TEST_F(SaveMoveTest, Lines_InBothLanguages)
{
    const SaveMove moved{SaveMove::Kind::moved, "/h/Library/Application Support/Quillmoss", "/h/.local/share/Quillmoss"};
    // The paths are only text and need not exist: saveMoveLine builds the line from the kind, the
    // two folders and the error.
    SaveMove stayed = moved;
    stayed.kind = SaveMove::Kind::stayed;
    stayed.error = ENOSPC;
    struct Case {
        AppLang lang;
        SaveMove move;
        std::string text;
    };
    for (const Case& c : {
             Case{AppLang::en, moved, "save moved from /h/Library/Application Support/Quillmoss to /h/.local/share/Quillmoss"},
             Case{AppLang::pl, moved,
                  "zapis przeniesiony z /h/Library/Application Support/Quillmoss do /h/.local/share/Quillmoss"},
             Case{AppLang::en, stayed,
                  "save stays in /h/Library/Application Support/Quillmoss: it could not be moved to "
                  "/h/.local/share/Quillmoss — the disk is full"},
             Case{AppLang::pl, stayed,
                  "zapis zostaje w /h/Library/Application Support/Quillmoss: nie dało się go przenieść do "
                  "/h/.local/share/Quillmoss — dysk jest pełny"},
         }) {
        // The language is set apart from the move and has to be in place before the line is asked
        // for.
        L10n::setLang(c.lang);
        const std::optional<SaveMoveLine> line = saveMoveLine(c.move);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text, c.text);
    }
    // Neither kind has a move to tell of: nothing was to be moved, or the start is refused because
    // the save is in use.
    for (const SaveMove::Kind quiet : {SaveMove::Kind::none, SaveMove::Kind::inUse}) {
        EXPECT_FALSE(saveMoveLine(SaveMove{quiet, "/a", "/b"}));
    }
}

// The real terminal edition: the start that moves the save says so, in the
// save's language, and the next start does not.
TEST_F(SaveMoveTest, TheStartThatMovesTheSaveSaysSoOnce)
{
    // The save's own locale is Polish, so the Polish line shows that its language was known by the
    // time the move was announced.
    plantEarlierGame(4321, "pl");
    const std::string said = "zapis przeniesiony z " + earlierDir().string() + " do " + supportDir().string();

    test::TermProcess first{home(), {}};
    first.closeInput();
    ASSERT_EQ(first.finish(), 0) << first.err();
    EXPECT_NE(first.out().find(said), std::string::npos) << first.out();

    test::TermProcess second{home(), {}};
    second.closeInput();
    ASSERT_EQ(second.finish(), 0) << second.err();
    // Searches for the opening words alone, so a repeated line is caught whatever folders it
    // names.
    EXPECT_EQ(second.out().find("zapis przeniesiony"), std::string::npos) << second.out();
    EXPECT_FALSE(fs::exists(home() / "Library"));
}

// An export before the first start after the update finds the game, and
// leaves it where the game will look for it.
TEST_F(SaveMoveTest, ExportBeforeAnyStart_MovesTheSaveFirstAndCopiesIt)
{
    const Files travelling = plantEarlierGame();
    const std::string target = (home() / "farm.json").string();
    // The argument list holds views into this string, so it has to be a named variable that
    // outlives the call.
    const std::vector<std::string_view> args{"--export", target};
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(runSaveTransferOption(args, "en", out, err), EXIT_SUCCESS) << err.str();

    // The export is compared byte for byte with the planted save, so writing the game out afresh
    // in another layout would fail.
    EXPECT_EQ(test::readText(target), travelling.at(kSave));
    EXPECT_EQ(test::readText(saveFile()), travelling.at(kSave));
    // rfind with position 0 can match only at the very start, so this checks that the move is
    // announced before anything else is printed.
    EXPECT_EQ(out.str().rfind("save moved from " + earlierDir().string() + " to " + supportDir().string() + "\n", 0),
              0U)
        << out.str();
}

} // namespace
} // namespace qm
