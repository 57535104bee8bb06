/*
 * Checks that saved games survive failures, from replacing one file up to the whole store. Atomic
 * writes run against a double that fails a chosen step, and the write queue against callbacks that
 * fail, throw or block. The store tests join the two in a temporary home: a save becomes edits to
 * the root document, passes through the queue and ends as one file replacement, after which its
 * future is answered. Loading moves an unreadable save aside and turns to the backup. A store
 * opened through openPersistStore keeps others out while it lives, so reopening needs the first
 * one gone.
 */
#include "state/file_persist_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "state/atomic_file.h"
#include "state/game_state_json.h"
#include "state/memory_persist_store.h"
#include "state/persist_store_io.h"
#include "state/write_queue.h"
#include "support/file_ops_double.h"
#include "support/fixed_clock.h"
#include "support/scripted_random.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
using test::FileOpsDouble;
using test::FileStep;
using test::kStoreNow;
using test::readText;
using test::ScriptedRandom;
using test::seededNewGame;
using test::writeText;

namespace fs = std::filesystem;

// Each call starts from the same seeded game, so two calls with equal credits give equal states,
// and a test can build its expected file text afresh.
GameState gameWithCredits(std::int64_t credits)
{
    GameState state = seededNewGame();
    state.credits = credits;
    return state;
}

// A saved file as the store writes it, with the given game and meta.
std::string rootText(const std::optional<GameState>& game, const std::optional<ordered_json>& meta)
{
    ordered_json root = ordered_json::object();
    // The order of these two lines is part of the expected text: ordered_json keeps keys as
    // inserted, and the tests compare whole files byte for byte.
    if (game) root["game-state"] = serializeGameState(*game);
    if (meta) root["meta"] = *meta;
    // The settings decide the bytes too: an indent of two spaces, non-ASCII text left as UTF-8,
    // and invalid UTF-8 replaced instead of throwing.
    return root.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

// Loads with a generator that fails the test if reading a saved field rolls anything.
std::optional<GameState> loadExactly(PersistStore& store, std::int64_t now = kStoreNow)
{
    ScriptedRandom noDraws;
    return store.loadGameState(now, noDraws);
}

// --- replacing a file ---------------------------------------------------------------

class AtomicFileTest : public test::TempHomeTest {};

TEST_F(AtomicFileTest, Write_ReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    const fs::path target = home() / "save.json";
    // The old text is far longer than the new one, so a write that reused the file without
    // truncating it would leave a tail of it behind.
    writeText(target, std::string(4096, 'o'));

    ASSERT_TRUE(writeFileAtomically(target, "new"));

    EXPECT_EQ(readText(target), "new");
    EXPECT_TRUE(test::tempFilesLeftFor(target).empty());
}

TEST_F(AtomicFileTest, StepFailsBeforeTheRename_OldFileByteIdenticalTempRemovedNextWriteSucceeds)
{
    const std::string old = "{\n  \"game-state\": {\"credits\": 5}\n}";
    // These are the steps at which the old file must survive. The directory sync is left out
    // because it comes after the rename, when the new file is already in place; it has its own
    // test below.
    for (const FileStep step : {FileStep::openTemp, FileStep::write, FileStep::fsyncTemp, FileStep::closeTemp,
                                FileStep::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        const fs::path target = home() / "save.json";
        writeText(target, old);
        FileOpsDouble ops;
        // The failure is used up by the first write, so the second write through the same double
        // goes the whole way.
        ops.failOnce(step);

        EXPECT_FALSE(writeFileAtomically(target, std::string(10000, 'n'), ops));
        EXPECT_EQ(readText(target), old);
        EXPECT_TRUE(test::tempFilesLeftFor(target).empty());

        // The second write also shows that the failed attempt left nothing behind that blocks the
        // next one.
        ASSERT_TRUE(writeFileAtomically(target, "afresh", ops));
        EXPECT_EQ(readText(target), "afresh");
    }
}

TEST_F(AtomicFileTest, DirectorySyncFails_NewFileInPlaceButTheWriteIsNotConfirmed)
{
    const fs::path target = home() / "save.json";
    writeText(target, "old");
    FileOpsDouble ops;
    ops.failOnce(FileStep::fsyncDir);

    // False means here that the write is not known to be durable, not that the old file is still
    // there. A caller must not take a failed write as proof that nothing changed.
    EXPECT_FALSE(writeFileAtomically(target, "new", ops));
    EXPECT_EQ(readText(target), "new");
    EXPECT_TRUE(test::tempFilesLeftFor(target).empty());
}

// The next version of a file is always a file of its own, made new: nothing
// left under a likely name is written through or destroyed.
TEST_F(AtomicFileTest, TemporaryFileIsNewEachTime_LinksAndFilesUnderOldNamesUntouched)
{
    const fs::path target = home() / "save.json";
    const fs::path far = home() / "far.txt";
    writeText(far, "far end");
    // Writing through this link would change far.txt, which is why that file is read back at the
    // end.
    fs::create_symlink(far, home() / "save.json.tmp");
    // The name has the form of a real temporary name, .tmp- and sixteen hex digits, so only its
    // digits tell it from one the writer makes.
    writeText(home() / "save.json.tmp-0000000000000000", "a guess");

    ASSERT_TRUE(writeFileAtomically(target, "new"));
    ASSERT_TRUE(writeFileAtomically(target, "newer"));

    EXPECT_EQ(readText(target), "newer");
    EXPECT_EQ(readText(far), "far end");
    EXPECT_EQ(readText(home() / "save.json.tmp-0000000000000000"), "a guess");
    EXPECT_TRUE(fs::is_symlink(home() / "save.json.tmp"));
}

TEST_F(AtomicFileTest, OnlyARegularFileIsReplaced)
{
    const fs::path far = home() / "far.txt";
    writeText(far, "far end");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        // The errno expected in the result, which differs for each kind of obstacle.
        int error;
    };
    const Case cases[] = {
        {"a link", [&](const fs::path& p) { fs::create_symlink(far, p); }, ELOOP},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, EISDIR},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, EEXIST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = home() / "target";
        // Clears what the previous case left. For a link remove_all deletes the link and not its
        // target, so far.txt is still there for the later checks.
        fs::remove_all(target);
        c.make(target);
        // symlink_status does not follow links, so a link that had been replaced by a regular file
        // would show up as a changed type.
        const fs::file_type before = fs::symlink_status(target).type();

        const FileWrite written = writeFileAtomically(target, "new");

        EXPECT_EQ(written.error, c.error);
        EXPECT_EQ(fs::symlink_status(target).type(), before);
        EXPECT_EQ(readText(far), "far end");
        EXPECT_TRUE(test::tempFilesLeftFor(target).empty());
    }
}

// --- the writer thread -----------------------------------------------------------------

// Edits that set the game state to `credits` (a whole document is not needed to see the order).
RootEdits gameEdit(std::int64_t credits)
{
    RootEdits edits;
    edits.setGameState(ordered_json{{"credits", credits}});
    return edits;
}

RootEdits metaEdit(const std::string& locale)
{
    RootEdits edits;
    edits.setMeta(ordered_json{{"locale", locale}});
    return edits;
}

TEST(RootEditsTest, MergedEdits_GiveTheSameRootAsEveryEditInTurn)
{
    // The key mine is one that no edit names, so it shows whether merged edits treat foreign
    // content as the single ones do.
    const ordered_json onDisk = {{"game-state", {{"credits", 1}}}, {"meta", {{"locale", "en"}}}, {"mine", true}};
    // Holds functions rather than edits because each step is needed twice, once applied directly
    // and once merged.
    const std::vector<std::vector<RootEdits (*)()>> orders = {
        {[] { return gameEdit(2); }, [] { return metaEdit("pl"); }, [] { return gameEdit(3); }},
        {[] { RootEdits e; e.eraseGameState(); return e; }, [] { return gameEdit(4); }},
        {[] { return gameEdit(4); }, [] { RootEdits e; e.eraseGameState(); return e; }},
        {[] { return metaEdit("pl"); }, [] { return metaEdit("en"); }},
    };
    // In the first order both ways must end with credits 3 and locale pl. The third order sets the
    // game and then erases it: the merged edits have to remember the erase and not merely drop the
    // pending value, or the credits of 1 on disk would come back.
    for (const auto& order : orders) {
        ordered_json inTurn = onDisk;
        RootEdits merged;
        for (const auto& make : order) {
            make().applyTo(inTurn);
            merged.merge(make());
        }
        ordered_json together = onDisk;
        merged.applyTo(together);
        // Key order aside: a key erased and set again moves to the end.
        EXPECT_EQ(nlohmann::json::parse(together.dump()), nlohmann::json::parse(inTurn.dump()));
    }
}

TEST(WriteQueueTest, FailingAndThrowingWrites_AnswerOnlyTheirOwnCallersAndLaterWritesRun)
{
    std::vector<std::string> ran;
    int call = 0;
    WriteQueue queue{[&](const RootEdits& edits) -> bool {
        ordered_json root = ordered_json::object();
        edits.applyTo(root);
        ran.push_back(root.dump());
        ++call;
        // The exception must not reach the caller or end the queue's thread: the second future
        // answers false instead of rethrowing, and the third write still runs.
        if (call == 2) throw std::runtime_error{"disk"};
        return call != 1;
    }};
    // Each answer is awaited before the next edit is queued. Otherwise waiting edits could be
    // merged into one write, and the count of three at the end would not hold.
    auto first = queue.enqueue(gameEdit(1));
    EXPECT_FALSE(first.get());
    auto second = queue.enqueue(gameEdit(2));
    EXPECT_FALSE(second.get());
    auto third = queue.enqueue(gameEdit(3));
    EXPECT_TRUE(third.get());
    EXPECT_EQ(ran.size(), 3U);
}

// A writer held at its first write, so a test can pile changes up behind it.
struct HeldWriter {
    // Tells the test that the first write has begun. Edits queued after that wait behind it and
    // cannot join it.
    std::promise<void> started{};
    std::promise<void> release{};
    // Has to be declared after release, because members are initialised in declaration order and
    // this one takes its future from release.
    std::shared_future<void> released{release.get_future().share()};
    // The tests read this only after the queue has been destroyed, so it needs no lock.
    std::vector<ordered_json> written{};
    bool first{true};

    bool write(const RootEdits& edits)
    {
        // Only the first write waits. The flag also keeps set_value from being called twice, which
        // would throw.
        if (first) {
            first = false;
            started.set_value();
            released.wait();
        }
        ordered_json root = ordered_json::object();
        edits.applyTo(root);
        written.push_back(root);
        return true;
    }
};

TEST(WriteQueueTest, ChangesPiledUpBehindAWrite_OneWriteOfTheNewestAndEveryCallerAnswered)
{
    HeldWriter writer;
    std::vector<std::future<bool>> answers;
    {
        // Declared after the writer, which the callback holds by reference, and in a block of its
        // own so that the queue is gone before the results are read.
        WriteQueue queue{[&](const RootEdits& edits) { return writer.write(edits); }};
        answers.push_back(queue.enqueue(gameEdit(0)));
        // Without this wait the edit with credits 0 could be merged with the ones that follow, and
        // the number of writes would depend on timing.
        writer.started.get_future().wait();
        for (int credits = 1; credits <= 1000; ++credits) answers.push_back(queue.enqueue(gameEdit(credits)));
        answers.push_back(queue.enqueue(metaEdit("pl")));
        // Must come before waitUntilIdle, since the queue cannot become idle while its first write
        // is held.
        writer.release.set_value();
        queue.waitUntilIdle();
    }

    // 1002 requests end in two writes: credits 0 alone, then the remaining 1001 merged into
    // credits 1000 and locale pl.
    ASSERT_EQ(writer.written.size(), 2U);
    EXPECT_EQ(writer.written[0], (ordered_json{{"game-state", {{"credits", 0}}}}));
    EXPECT_EQ(writer.written[1], (ordered_json{{"game-state", {{"credits", 1000}}}, {"meta", {{"locale", "pl"}}}}));
    // Callers whose value was overtaken by a newer one are answered as well, with the result of
    // the write that covered them.
    for (auto& answer : answers) EXPECT_TRUE(answer.get());
}

TEST(WriteQueueTest, Destroyed_WhileChangesWait_TheyAreStillWritten)
{
    HeldWriter writer;
    {
        // Lets the first write finish only once the queue is being torn down.
        WriteQueue queue{[&](const RootEdits& edits) { return writer.write(edits); },
                         [&] { writer.release.set_value(); }};
        // The answers are dropped: a change must be written even when nobody waits for it.
        static_cast<void>(queue.enqueue(gameEdit(1)));
        writer.started.get_future().wait();
        static_cast<void>(queue.enqueue(gameEdit(2)));
    }
    // One write was held when the teardown began, and the other is the edit that was still waiting
    // behind it.
    ASSERT_EQ(writer.written.size(), 2U);
    EXPECT_EQ(writer.written[1], (ordered_json{{"game-state", {{"credits", 2}}}}));
}

// --- the file store --------------------------------------------------------------------

class FilePersistStoreTest : public test::TempHomeTest {
protected:
    // Builds the store without openPersistStore so that the file operations can be chosen, which
    // means the folder has to be made here. The store works through ops until it is destroyed, so
    // tests declare ops before the store.
    [[nodiscard]] std::unique_ptr<FilePersistStore> storeWith(FileOps& ops)
    {
        fs::create_directories(supportDir());
        return std::make_unique<FilePersistStore>(saveFile(), m_clock, std::nullopt, ops);
    }

    // Runs 5000 ms ahead of the time the tests pass when loading, so the stamp in a kept file's
    // name tells whether the load or the writer moved it aside.
    testing::FixedClock m_clock{kStoreNow + 5000};
};

TEST_F(FilePersistStoreTest, OpenPersistStore_HomeSet_FileUnderHomeAndDirectoryCreated)
{
    ASSERT_FALSE(fs::exists(supportDir()));

    const OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    const auto* store = dynamic_cast<const FilePersistStore*>(opened.store.get());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->file().string(),
              home().string() + "/.local/share/Quillmoss/quillmoss-state-v11.json");
    EXPECT_TRUE(fs::is_directory(supportDir()));
    // Opening creates the folder but not the save itself.
    EXPECT_FALSE(fs::exists(saveFile()));
}

TEST_F(FilePersistStoreTest, OpenPersistStore_HomeUnset_UsesTheTemporaryDirectory)
{
    ::unsetenv("HOME");
    const char* previousTmp = std::getenv("TMPDIR");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is set again.
    const std::optional<std::string> savedTmp = previousTmp ? std::optional<std::string>{previousTmp} : std::nullopt;
    ::setenv("TMPDIR", home().c_str(), 1);

    const OpenedStore opened = openPersistStore(m_clock);

    // Put back before the assertions, since a failing ASSERT returns from the test and would leave
    // later tests with the wrong TMPDIR.
    if (savedTmp) {
        ::setenv("TMPDIR", savedTmp->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_EQ(dynamic_cast<const FilePersistStore&>(*opened.store).file(), earlierDir() / "quillmoss-state-v11.json");
}

// A run killed while saving leaves its next version behind; the next run that
// holds the save clears them, and nothing else.
TEST_F(FilePersistStoreTest, OpenPersistStore_ClearsTemporaryFilesAKilledRunLeft)
{
    fs::create_directories(supportDir());
    const std::vector<std::string> leftovers{"quillmoss-state-v11.json.tmp-0123456789abcdef",
                                             "quillmoss-state-v11.json.bak.tmp-fedcba9876543210"};
    // Near misses that have to stay: a suffix that is not hex, a temporary file of another save,
    // upper-case digits, and the save itself.
    const std::vector<std::string> others{"quillmoss-state-v11.json.tmp-notes", "farm.json.tmp-0123456789abcdef",
                                          "quillmoss-state-v11.json.tmp-0123456789ABCDEF", "quillmoss-state-v11.json"};
    for (const std::string& name : leftovers) writeText(supportDir() / name, "half a save");
    for (const std::string& name : others) writeText(supportDir() / name, "{}");

    const OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(supportDir() / name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(supportDir() / name)) << name;
}

TEST_F(FilePersistStoreTest, OpenPersistStore_DirectoryCannotBeCreated_FallsBackToMemory)
{
    // A file where a directory has to go: no user, root included, can create under it.
    writeText(home() / ".local", "not a directory");

    const OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::memoryFallback);
    ASSERT_NE(dynamic_cast<MemoryPersistStore*>(opened.store.get()), nullptr);
    // The fallback is a working store: saves are confirmed and can be loaded again, although
    // nothing reaches the disk.
    EXPECT_TRUE(opened.store->saveGameState(gameWithCredits(3)).get());
    EXPECT_EQ(loadExactly(*opened.store)->credits, 3);
}

TEST_F(FilePersistStoreTest, OpenPersistStore_AnotherProcessHoldsTheSave_ThatOneIsToldLocked)
{
    // The answer of openPersistStore in a child process, as its exit status.
    const auto openInChild = [this] {
        // A real second process is used because holding a lock against another process and against
        // a second open in the same one are different cases; the latter is tested next.
        const pid_t child = ::fork();
        // The child leaves through _exit, so it never returns into the test and runs none of the
        // destructors or exit handlers copied from the parent.
        if (child == 0) {
            const OpenedStore opened = openPersistStore(m_clock);
            ::_exit(static_cast<int>(opened.opening));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that was killed gives -1, which no exit status can equal, so it fails the
        // comparison instead of passing as some opening.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    {
        // The save is held for as long as this object lives. The end of the block lets it go, and
        // the second child can then open the file.
        const OpenedStore mine = openPersistStore(m_clock);
        ASSERT_EQ(mine.opening, StoreOpening::file);

        EXPECT_EQ(openInChild(), static_cast<int>(StoreOpening::locked));
    }
    EXPECT_EQ(openInChild(), static_cast<int>(StoreOpening::file));
}

TEST_F(FilePersistStoreTest, OpenPersistStore_SecondOpenInThisProcess_LockedWithoutAStore)
{
    const OpenedStore first = openPersistStore(m_clock);
    ASSERT_EQ(first.opening, StoreOpening::file);

    const OpenedStore second = openPersistStore(m_clock);

    EXPECT_EQ(second.opening, StoreOpening::locked);
    // There is no store to use after a locked opening, so a caller has to look at opening first.
    EXPECT_EQ(second.store, nullptr);
}

TEST_F(FilePersistStoreTest, TwoSavesWithAMetaSaveBetween_ThreeWholeWritesInCallOrder)
{
    FileOpsDouble ops;
    const GameState first = gameWithCredits(10);
    const GameState second = gameWithCredits(20);
    const ordered_json meta = {{"locale", "pl"}};
    {
        auto store = storeWith(ops);
        // Waiting for each answer keeps the three saves from being merged, so each one is a write
        // of its own.
        EXPECT_TRUE(store->saveGameState(first).get());
        EXPECT_TRUE(store->saveMeta(meta).get());
        EXPECT_TRUE(store->saveGameState(second).get());
    }

    // Each write is a whole document: the meta save carries the first game along, and the second
    // game carries the meta. The store is already closed at this point, so a further write on
    // closing would also be seen.
    EXPECT_EQ(ops.replacedTexts(),
              (std::vector<std::string>{rootText(first, std::nullopt), rootText(first, meta), rootText(second, meta)}));
    EXPECT_EQ(readText(saveFile()), rootText(second, meta));
}

TEST_F(FilePersistStoreTest, SaveGameState_StateChangedRightAfterTheRequest_FileHoldsTheRequestedState)
{
    FileOpsDouble ops;
    // Stops the writer inside the meta save, so the game save below is sure to be still waiting
    // when the live state changes.
    ops.holdFirstOpen();
    auto store = storeWith(ops);
    auto meta = store->saveMeta({{"locale", "en"}});
    ops.waitAtGate();

    GameState live = gameWithCredits(10);
    auto saved = store->saveGameState(live);
    // Had the store kept a reference and serialised later, the file would now end up with 999
    // credits and no slots.
    live.credits = 999;
    live.slots.clear();
    ops.openGate();

    EXPECT_TRUE(meta.get());
    EXPECT_TRUE(saved.get());
    // Parsing without exceptions gives a discarded value on bad text, which the is_object check
    // below then reports as a failure.
    const ordered_json root = ordered_json::parse(readText(saveFile()), nullptr, false);
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.value("game-state", ordered_json{}), serializeGameState(gameWithCredits(10)));
    EXPECT_EQ(root.value("meta", ordered_json{}), (ordered_json{{"locale", "en"}}));
}

TEST_F(FilePersistStoreTest, SaveFailsPartWay_OnlyThatCallerFailsFileUnchangedNextSaveWrites)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);
    ASSERT_TRUE(store->saveGameState(gameWithCredits(1)).get());
    const std::string before = readText(saveFile());

    ops.failOnce(FileStep::write);
    EXPECT_FALSE(store->saveGameState(gameWithCredits(2)).get());
    EXPECT_TRUE(store->saveGameState(gameWithCredits(3)).get());
    // Only completed replacements are counted: credits 1 and credits 3. The failed save with
    // credits 2 left neither a file nor an entry.
    EXPECT_EQ(ops.replacedTexts().size(), 2U);
    EXPECT_EQ(ops.replacedTexts().front(), before);
    EXPECT_EQ(readText(saveFile()), rootText(gameWithCredits(3), std::nullopt));
    EXPECT_TRUE(test::tempFilesLeftFor(saveFile()).empty());
}

TEST_F(FilePersistStoreTest, SaveFailsAtFsync_PreviousSaveStaysByteIdentical)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);
    ASSERT_TRUE(store->saveGameState(gameWithCredits(1)).get());
    const std::string before = readText(saveFile());

    // The new text may be complete in the temporary file by now, but until it is synced it must
    // not take the place of the old save.
    ops.failOnce(FileStep::fsyncTemp);
    EXPECT_FALSE(store->saveGameState(gameWithCredits(2)).get());

    EXPECT_EQ(readText(saveFile()), before);
    EXPECT_TRUE(test::tempFilesLeftFor(saveFile()).empty());
}

TEST_F(FilePersistStoreTest, Wipe_WithAndWithoutMeta_RewritesOrDeletesTheFile)
{
    struct Case {
        const char* name;
        std::optional<ordered_json> meta;
    };
    for (const Case& c : {Case{"meta kept", ordered_json{{"locale", "pl"}, {"theme", "moss"}}},
                          Case{"game only", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        FileOpsDouble ops;
        auto store = storeWith(ops);
        // Written after the store was made, so the wipe has to work from what is on disk now and
        // not from something read earlier.
        writeText(saveFile(), rootText(gameWithCredits(4), c.meta));

        EXPECT_TRUE(store->wipeGameState().get());

        if (c.meta) {
            EXPECT_EQ(readText(saveFile()), rootText(std::nullopt, c.meta));
            EXPECT_EQ(store->loadMeta(), *c.meta);
        } else {
            // With no meta left to keep, the file is removed rather than rewritten as an empty
            // object.
            EXPECT_FALSE(fs::exists(saveFile()));
        }
        EXPECT_EQ(loadExactly(*store), std::nullopt);
    }
}

TEST_F(FilePersistStoreTest, Wipe_NoFile_Succeeds)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);

    // A missing file counts as already wiped, and the wipe must not create one.
    EXPECT_TRUE(store->wipeGameState().get());
    EXPECT_FALSE(fs::exists(saveFile()));
}

TEST_F(FilePersistStoreTest, SavedGame_LoadsBackEqual)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);
    const GameState game = seededNewGame(11);
    ASSERT_TRUE(store->saveGameState(game).get());

    EXPECT_EQ(loadExactly(*store), game);
}

TEST_F(FilePersistStoreTest, LoadMeta_MissingFileOrNoMetaOrMetaNotAnObject_EmptyObject)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);
    EXPECT_EQ(store->loadMeta(), ordered_json::object());

    writeText(saveFile(), rootText(gameWithCredits(1), std::nullopt));
    EXPECT_EQ(store->loadMeta(), ordered_json::object());

    // A meta of the wrong type is treated like a missing one, so callers can rely on getting an
    // object.
    writeText(saveFile(), R"({"meta": ["pl"]})");
    EXPECT_EQ(store->loadMeta(), ordered_json::object());
}

TEST_F(FilePersistStoreTest, SaveMeta_NotAnObject_RefusedAndFileUntouched)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);
    writeText(saveFile(), rootText(gameWithCredits(1), ordered_json{{"locale", "pl"}}));
    const std::string before = readText(saveFile());

    // The refusal arrives as false through the future, like a failed write, and not as an
    // exception.
    EXPECT_FALSE(store->saveMeta(ordered_json::array({"pl"})).get());
    EXPECT_EQ(readText(saveFile()), before);
}

// The queue's own test holds the order of a close against a write under way;
// this one holds that the store closes through it.
TEST_F(FilePersistStoreTest, Destroyed_WithSavesQueued_EverySaveIsWrittenFirst)
{
    FileOpsDouble ops;
    {
        auto store = storeWith(ops);
        // The answers are dropped, so only the closing of the store makes sure that these three
        // are written.
        static_cast<void>(store->saveGameState(gameWithCredits(1)));
        static_cast<void>(store->saveMeta({{"locale", "pl"}}));
        static_cast<void>(store->saveGameState(gameWithCredits(3)));
    }
    // Waiting saves may be merged, so the test checks the final content and not the number of
    // writes.
    EXPECT_EQ(readText(saveFile()), rootText(gameWithCredits(3), ordered_json{{"locale", "pl"}}));
}

// --- an unreadable save and the backup ---------------------------------------------------

class SaveRecoveryTest : public FilePersistStoreTest {
protected:
    [[nodiscard]] fs::path keptFile(std::int64_t stamp) const
    {
        return supportDir() / ("quillmoss-state-v11.json.unreadable-" + std::to_string(stamp));
    }
    [[nodiscard]] fs::path backupFile() const { return supportDir() / "quillmoss-state-v11.json.bak"; }

    // Loads the save once through a fresh store, as a boot does.
    std::optional<GameState> boot(SaveRecovery* recovery = nullptr)
    {
        // The store is destroyed on return, so its writer has finished before the caller looks at
        // the files.
        auto store = storeWith(posixFileOps());
        std::optional<GameState> state = loadExactly(*store);
        // Read after the load, because it is the load that finds and handles a broken save.
        if (recovery) *recovery = store->lastRecovery();
        return state;
    }
};

TEST_F(SaveRecoveryTest, UnreadableSaveWithoutBackup_KeptAsItWasUnderANewNameNoGame)
{
    // Covers text that is not JSON, JSON whose root is not an object, and a proper root whose game
    // cannot be read. In that last kind an intact meta does not keep the file in place.
    const std::vector<std::string> unreadable = {
        "{\"game-state\": {\"credits\": 4", // cut off mid-write by something else
        "[]",
        "42",
        "\xff\xfe garbage",
        R"({"game-state": {"credits": 4, "slots": [1, 2, 3]}, "meta": {"locale": "pl"}})",
        R"({"game-state": 7})",
    };
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        // Every text expects the same stamp in the kept name, so the file kept in the previous
        // round has to go first.
        fs::remove_all(supportDir());
        fs::create_directories(supportDir());
        writeText(saveFile(), text);

        SaveRecovery recovery;
        EXPECT_EQ(boot(&recovery), std::nullopt);

        // The stamp is the time handed to the load, not the store's clock, which runs 5000 ms
        // ahead.
        EXPECT_EQ(recovery, (SaveRecovery{SaveRecovery::Kind::keptUnreadable, keptFile(kStoreNow).filename()}));
        EXPECT_EQ(readText(keptFile(kStoreNow)), text);
        EXPECT_FALSE(fs::exists(saveFile()));
        EXPECT_FALSE(fs::exists(backupFile()));
    }
}

TEST_F(SaveRecoveryTest, MissingBlankOrMetaOnlySave_NoGameAndNothingMoved)
{
    // These all mean that no game was saved, as opposed to a damaged one, so no recovery may be
    // reported.
    for (const std::optional<std::string>& text : std::vector<std::optional<std::string>>{
             std::nullopt, "", " \n\t  ", R"({"meta": {"locale": "pl"}})"}) {
        SCOPED_TRACE(text.value_or("(missing)"));
        fs::remove_all(supportDir());
        fs::create_directories(supportDir());
        if (text) writeText(saveFile(), *text);

        SaveRecovery recovery;
        EXPECT_EQ(boot(&recovery), std::nullopt);

        EXPECT_EQ(recovery, SaveRecovery{});
        // The folder holds just what the test put there, one file or none, so neither a kept copy
        // nor a backup has appeared.
        EXPECT_EQ(std::distance(fs::directory_iterator{supportDir()}, fs::directory_iterator{}), text ? 1 : 0);
    }
}

TEST_F(SaveRecoveryTest, GoodSaveLoaded_BecomesTheBackupByteForByte)
{
    fs::create_directories(supportDir());
    const std::string good = rootText(seededNewGame(3), ordered_json{{"locale", "pl"}});
    writeText(saveFile(), good);

    EXPECT_EQ(boot(), seededNewGame(3));

    // The backup is a copy of the bytes, meta included, not the loaded game written out again.
    EXPECT_EQ(readText(backupFile()), good);
}

TEST_F(SaveRecoveryTest, UnreadableSaveWithBackup_KeptAsItWasAndTheLastGoodSaveRestored)
{
    fs::create_directories(supportDir());
    const std::string good = rootText(seededNewGame(3), ordered_json{{"locale", "pl"}});
    writeText(saveFile(), good);
    // This first boot is what creates the backup that the second one falls back on.
    ASSERT_TRUE(boot().has_value());
    // Half of the document lacks its closing braces, so it cannot be parsed.
    const std::string broken = good.substr(0, good.size() / 2);
    writeText(saveFile(), broken);

    SaveRecovery recovery;
    const std::optional<GameState> restored = boot(&recovery);

    EXPECT_EQ(restored, seededNewGame(3));
    EXPECT_EQ(recovery, (SaveRecovery{SaveRecovery::Kind::restoredBackup, keptFile(kStoreNow).filename()}));
    EXPECT_EQ(readText(keptFile(kStoreNow)), broken);
    // The save file itself is restored, not only the game in memory, so the next boot finds a good
    // save.
    EXPECT_EQ(readText(saveFile()), good);
    EXPECT_EQ(readText(backupFile()), good);
}

TEST_F(SaveRecoveryTest, BadBackupToo_NewGameAndTheBadBackupNeverReplacesAnything)
{
    fs::create_directories(supportDir());
    writeText(saveFile(), "not json");
    // Valid JSON, but not a complete game: a backup has to load as a game before it may be
    // restored.
    writeText(backupFile(), R"({"game-state": {"slots": []}})");

    SaveRecovery recovery;
    EXPECT_EQ(boot(&recovery), std::nullopt);

    EXPECT_EQ(recovery.kind, SaveRecovery::Kind::keptUnreadable);
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_EQ(readText(backupFile()), R"({"game-state": {"slots": []}})");
}

TEST_F(SaveRecoveryTest, KeptNameAlreadyTaken_NextFreeMillisecondUsedAndTheOldOneUntouched)
{
    fs::create_directories(supportDir());
    writeText(keptFile(kStoreNow), "earlier");
    writeText(saveFile(), "later");

    SaveRecovery recovery;
    static_cast<void>(boot(&recovery));

    // The stamp moves on by one until the name is free, so kStoreNow being taken gives kStoreNow +
    // 1 and an earlier kept file is not overwritten.
    EXPECT_EQ(recovery.keptAs, keptFile(kStoreNow + 1).filename());
    EXPECT_EQ(readText(keptFile(kStoreNow)), "earlier");
    EXPECT_EQ(readText(keptFile(kStoreNow + 1)), "later");
}

TEST_F(SaveRecoveryTest, SaveFileCannotBeMovedAside_NothingEverWritesOverIt)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);
    writeText(saveFile(), "{broken");
    // Moving the broken save aside is a rename, so this failure leaves it where it was.
    ops.failOnce(FileStep::rename);

    EXPECT_EQ(loadExactly(*store), std::nullopt);
    // The kept name is that of the save itself, because the file never moved.
    EXPECT_EQ(store->lastRecovery(), (SaveRecovery{SaveRecovery::Kind::keptUnreadable, "quillmoss-state-v11.json"}));
    // The double's single failure is already spent, so the refusal comes from the store: after a
    // failed move it neither writes to this file nor wipes it.
    EXPECT_FALSE(store->saveGameState(gameWithCredits(1)).get());
    EXPECT_FALSE(store->wipeGameState().get());
    EXPECT_EQ(readText(saveFile()), "{broken");
}

TEST_F(SaveRecoveryTest, SaveBrokenWhileRunning_WriterMovesItAsideBeforeWriting)
{
    FileOpsDouble ops;
    auto store = storeWith(ops);
    // Broken after the store was made and without any load, so the writer is the one that has to
    // notice it.
    writeText(saveFile(), "[\"scribbled over\"]");

    EXPECT_TRUE(store->saveGameState(gameWithCredits(8)).get());

    // The writer names it with the store's clock.
    EXPECT_EQ(readText(keptFile(kStoreNow + 5000)), "[\"scribbled over\"]");
    EXPECT_EQ(readText(saveFile()), rootText(gameWithCredits(8), std::nullopt));
}

// --- the in-memory store -----------------------------------------------------------------

TEST(MemoryPersistStoreTest, MetaSaved_LoadedCopyChangedByTheCaller_StoreKeepsItsOwn)
{
    MemoryPersistStore store;
    ASSERT_TRUE(store.saveMeta({{"locale", "pl"}}).get());

    ordered_json copy = store.loadMeta();
    EXPECT_EQ(copy, (ordered_json{{"locale", "pl"}}));
    copy["locale"] = "en";
    copy["extra"] = 1;

    EXPECT_EQ(store.loadMeta(), (ordered_json{{"locale", "pl"}}));
}

TEST(MemoryPersistStoreTest, SaveMeta_ReplacesTheWholeMap)
{
    MemoryPersistStore store;
    ASSERT_TRUE(store.saveMeta({{"locale", "pl"}, {"theme", "moss"}}).get());
    // The theme saved before must be gone: a meta save replaces the map and does not merge into
    // it.
    ASSERT_TRUE(store.saveMeta({{"locale", "en"}}).get());

    EXPECT_EQ(store.loadMeta(), (ordered_json{{"locale", "en"}}));
}

TEST(MemoryPersistStoreTest, SaveLoadWipe_GameComesBackThenIsGone)
{
    MemoryPersistStore store;
    // An empty store answers with no game rather than a default one.
    EXPECT_EQ(loadExactly(store), std::nullopt);

    GameState game = seededNewGame(5);
    ASSERT_TRUE(store.saveGameState(game).get());
    game.credits = 1; // the kept document is a copy taken at the save
    EXPECT_EQ(loadExactly(store), seededNewGame(5));

    ASSERT_TRUE(store.wipeGameState().get());
    EXPECT_EQ(loadExactly(store), std::nullopt);
}

} // namespace
} // namespace qm
