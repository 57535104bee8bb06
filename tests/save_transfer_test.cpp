/*
 * Tests copying a save out to a file and bringing one back in, from the two functions up to the
 * command-line options and the next start of the game. Each test lays out real files in a
 * temporary home, calls exportSave or importSave, and checks the printed line as well as the files
 * left behind. Failures of the disk are played by a FileOpsDouble passed as the last argument. The
 * rules checked throughout are that a refusal leaves the existing files as they were, and that an
 * import first keeps aside the game it replaces. The clock stands still, so the names of kept
 * copies can be worked out beforehand.
 */
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "l10n/l10n.h"
#include "state/game_state_json.h"
#include "state/persist_store_io.h"
#include "state/save_lock.h"
#include "state/save_transfer.h"
#include "state/save_transfer_option.h"
#include "support/controller_fixture.h"
#include "support/file_ops_double.h"
#include "support/fixed_clock.h"
#include "support/other_user.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// A whole save document around a seeded new game. The tests give each save its own number of
// credits, and tell by it, or by the whole text, which save ended up in which file.
std::string saveText(std::int64_t credits, std::string_view locale = "en")
{
    GameState state = test::seededNewGame();
    state.credits = credits;
    return ordered_json{{"game-state", serializeGameState(state)}, {"meta", {{"locale", locale}}}}.dump(2);
}

// Files of the support folder whose names start with `prefix`.
std::vector<std::string> filesStartingWith(const fs::path& dir, std::string_view prefix)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception. The order of the names is whatever the file system gives, so callers look only at
    // the count or at a single name.
    for (const fs::directory_entry& entry : fs::directory_iterator{dir, error}) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

class SaveTransferTest : public test::TempHomeTest {
protected:
    void writeSave(const std::string& text)
    {
        // A fresh home may have no support folder yet, and the text could not be written without
        // it.
        fs::create_directories(supportDir());
        test::writeText(saveFile(), text);
    }

    [[nodiscard]] fs::path outside(std::string_view name) const { return home() / name; }

    testing::FixedClock m_clock{test::kStoreNow};
};

// --- export ------------------------------------------------------------------------------

TEST_F(SaveTransferTest, ExportThenImportIntoAFreshHome_TheSameDocument)
{
    // A locale other than the default, so that losing the "meta" part on the way would show.
    writeSave(saveText(321, "pl"));
    const fs::path copy = outside("farm.json");

    const SaveTransfer exported = exportSave(supportDir(), copy, false);
    EXPECT_EQ(exported.line, "save exported to " + copy.string());
    ASSERT_TRUE(exported.ok);

    // Neither folder of this path exists yet; the import has to make both.
    const fs::path freshDir = home() / "elsewhere" / "Quillmoss";
    const SaveTransfer imported = importSave(freshDir, copy, m_clock);
    EXPECT_EQ(imported.line, "save imported from " + copy.string() + " · it loads at the next start");
    ASSERT_TRUE(imported.ok);
    // Compared as parsed documents, so a difference in white space alone would not count.
    EXPECT_EQ(ordered_json::parse(test::readText(freshDir / kSaveFileName)),
              ordered_json::parse(test::readText(saveFile())));
    // A fresh home has no old game, so no copy may be kept aside.
    EXPECT_TRUE(filesStartingWith(freshDir, "quillmoss-state-v11.json.before-import").empty());
}

TEST_F(SaveTransferTest, Export_Refusals_LeaveTheTargetAsItWas)
{
    // `save` without a value means no save file, which differs from a blank one. `openError` is
    // the errno that every open is made to fail with; 0 leaves the file operations working.
    struct Case {
        const char* name;
        std::optional<std::string> save;
        bool targetIsFolder;
        std::optional<std::string> targetText;
        bool replace;
        int openError;
        std::string line;
    };
    // The real path is known only once the temporary home exists, so the table holds this mark and
    // the loop puts the path in.
    const std::string target = "{target}";
    const Case cases[] = {
        {"no save yet", std::nullopt, false, std::nullopt, false, 0, "there is no save to export yet"},
        {"a blank save", "  \n", false, std::nullopt, false, 0, "there is no save to export yet"},
        {"a save without a game", R"({"meta":{"locale":"pl"}})", false, std::nullopt, false, 0,
         "there is no save to export yet"},
        {"an unreadable save", "{\"game-state\": ", false, std::nullopt, false, 0,
         "the save cannot be read — nothing was exported"},
        {"a file already there", saveText(5), false, "mine", false, 0,
         target + " already exists — add --force to replace it"},
        {"a folder there, even with --force", saveText(5), true, std::nullopt, true, 0, target + " is not a file"},
        {"a full disk", saveText(5), false, std::nullopt, false, ENOSPC,
         "the disk is full — " + target + " was not written"},
        {"a folder that cannot be written", saveText(5), false, std::nullopt, false, EACCES,
         "no permission to write " + target},
        {"another failure", saveText(5), false, std::nullopt, false, EIO, "cannot write " + target + " (EIO)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one home, so both the save and the target of the case before have to go. The
        // target may have been a folder, which is why remove_all is used for it.
        fs::remove_all(supportDir());
        fs::remove_all(outside("out"));
        if (c.save) writeSave(*c.save);
        const fs::path out = outside("out");
        if (c.targetIsFolder) fs::create_directories(out);
        if (c.targetText) test::writeText(out, *c.targetText);
        test::FileOpsDouble ops;
        if (c.openError != 0) ops.failEveryOpen(c.openError);

        const SaveTransfer exported = exportSave(supportDir(), out, c.replace, ops);

        std::string line = c.line;
        // Lines that do not mention the target, such as those about a missing save, stay as they
        // are.
        if (const auto at = line.find(target); at != std::string::npos) line.replace(at, target.size(), out.string());
        EXPECT_FALSE(exported.ok);
        EXPECT_EQ(exported.line, line);
        // A file that was there keeps its text, and where nothing was there nothing may appear.
        if (c.targetText) {
            EXPECT_EQ(test::readText(out), *c.targetText);
        } else if (!c.targetIsFolder) {
            EXPECT_FALSE(fs::exists(out));
        }
        // A failed export may not leave its temporary file beside the target either.
        EXPECT_TRUE(test::tempFilesLeftFor(out).empty());
    }
}

TEST_F(SaveTransferTest, Export_WithReplace_OverwritesTheFileThere)
{
    writeSave(saveText(42));
    const fs::path out = outside("out.json");
    test::writeText(out, "an older copy");

    EXPECT_TRUE(exportSave(supportDir(), out, true).ok);
    EXPECT_EQ(test::readText(out), test::readText(saveFile()));
}

// The running game replaces its save whole; a copy taken at any moment is one of them.
TEST_F(SaveTransferTest, Export_WhileTheGameSavesChangeAfterChange_AlwaysAWholeSave)
{
    OpenedStore opened = openPersistStore(m_clock);
    ASSERT_EQ(opened.opening, StoreOpening::file);
    // Waits for the first save to finish, because the copying below must find a save from its
    // first round on.
    static_cast<void>(opened.store->saveGameState(test::seededNewGame()).get());

    // Written by the game's thread and read by the copying loop, hence atomic.
    std::atomic<bool> playing{true};
    std::thread game{[&] {
        GameState state = test::seededNewGame();
        for (std::int64_t credits = 0; credits < 400; ++credits) {
            state.credits = credits;
            // The result is dropped without waiting, so the changes follow each other as fast as
            // the store takes them.
            static_cast<void>(opened.store->saveGameState(state));
        }
        // Settles before `playing` turns false, so that copying goes on while the last saves are
        // being dealt with.
        static_cast<void>(opened.store->settle());
        playing = false;
    }};
    const fs::path out = outside("copy.json");
    int copies = 0;
    // The second condition guarantees one copy even if the game's thread is through before the
    // loop begins.
    while (playing || copies == 0) {
        const SaveTransfer exported = exportSave(supportDir(), out, true);
        ASSERT_TRUE(exported.ok) << exported.line;
        // With exceptions turned off, a copy cut short parses to a discarded value, which is no
        // object and fails the next check.
        const ordered_json copy = ordered_json::parse(test::readText(out), nullptr, false);
        ASSERT_TRUE(copy.is_object());
        ASSERT_TRUE(copy.contains("game-state"));
        ++copies;
    }
    game.join();
    EXPECT_GE(copies, 1);
}

// A folder every user may write, as /tmp or a shared project folder is.
class SharedFolderExportTest : public SaveTransferTest {
protected:
    void SetUp() override
    {
        SaveTransferTest::SetUp();
        test::makeSharedFolder(home());
        // Stands for a file of the player's that a planted link could lead to; its text must be
        // the same after each export.
        test::writeText(bashrc(), "export PS1='$ '\n");
        writeSave(saveText(64));
    }

    [[nodiscard]] fs::path shared() const { return home() / "shared"; }
    [[nodiscard]] fs::path bashrc() const { return home() / ".bashrc"; }
};

TEST_F(SharedFolderExportTest, ALinkPlantedWhereTheCopyIsWritten_NeverWrittenThrough)
{
    const fs::path out = shared() / "f.json";
    // The link has the name a simple "target plus .tmp" scheme would write to. If the export
    // opened that name and followed it, the copy would land in .bashrc.
    ASSERT_TRUE(test::plantedByAnotherUser([&] {
        std::error_code error;
        fs::create_symlink(bashrc(), shared() / "f.json.tmp", error);
        return !error;
    }));

    const SaveTransfer exported = exportSave(supportDir(), out, false);

    ASSERT_TRUE(exported.ok) << exported.line;
    EXPECT_EQ(test::readText(bashrc()), "export PS1='$ '\n");
    EXPECT_FALSE(fs::is_symlink(out));
    EXPECT_EQ(test::readText(out), test::readText(saveFile()));
    // The link is still in place, so the export neither used that name nor cleared it away.
    EXPECT_TRUE(fs::is_symlink(shared() / "f.json.tmp"));
}

TEST_F(SharedFolderExportTest, NothingButARegularFileIsReplaced_EvenWithForce)
{
    struct Case {
        const char* name;
        // Returns whether the thing could be made, so that the test stops at once if the planting
        // failed and does not pass on an empty folder.
        std::function<bool(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a link to the player's file",
         [this](const fs::path& p) {
             std::error_code error;
             fs::create_symlink(bashrc(), p, error);
             return !error;
         }},
        {"a dangling link", [this](const fs::path& p) {
             std::error_code error;
             fs::create_symlink(home() / "nowhere", p, error);
             return !error;
         }},
        {"a pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0666) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = shared() / "planted.json";
        // Removes a link itself and not the file it leads to, so .bashrc outlives the first case.
        fs::remove(out);
        ASSERT_TRUE(test::plantedByAnotherUser([&] { return c.make(out); }));
        // symlink_status does not follow links. A plain status would report the player's file for
        // the first case and nothing at all for the dangling link.
        const fs::file_status planted = fs::symlink_status(out);

        // The answer must be the same with and without force: "already exists — add --force" would
        // suggest a way that is refused as well.
        for (const bool force : {false, true}) {
            const SaveTransfer exported = exportSave(supportDir(), out, force);
            EXPECT_FALSE(exported.ok);
            EXPECT_EQ(exported.line, out.string() + " is not a file");
        }
        EXPECT_EQ(fs::symlink_status(out).type(), planted.type());
        EXPECT_EQ(test::readText(bashrc()), "export PS1='$ '\n");
        EXPECT_TRUE(test::tempFilesLeftFor(out).empty());
    }
}

TEST_F(SaveTransferTest, Export_AFileOfThePlayersNamedLikeATemporaryOne_Untouched)
{
    writeSave(saveText(12));
    const fs::path out = outside("n.json");
    // The player's file has the obvious name for a temporary copy of n.json, and the export has to
    // pick another one.
    test::writeText(outside("n.json.tmp"), "my notes");

    ASSERT_TRUE(exportSave(supportDir(), out, false).ok);

    EXPECT_EQ(test::readText(outside("n.json.tmp")), "my notes");
    EXPECT_EQ(test::readText(out), test::readText(saveFile()));
}

TEST_F(SaveTransferTest, FileNamesWithTerminalControls_PrintedEscaped)
{
    writeSave(saveText(12));
    // The literal is split after \x9B because a hex escape takes in every hex digit that follows,
    // and the 2 would become part of it. The name holds an escape sequence that sets a terminal's
    // title, a control character of two bytes in UTF-8, a byte that is not valid UTF-8, and a
    // backslash.
    const std::string raw = "farm\x1b]0;pwned\x07\xC2\x9B" "2J\xFF\\.json";
    // The backslash itself is shown as \x5C. Otherwise a file whose name really contains the
    // characters \x1B would print just like one holding the control character.
    const std::string shown = "farm\\x1B]0;pwned\\x07\\xC2\\x9B2J\\xFF\\x5C.json";

    const SaveTransfer exported = exportSave(supportDir(), outside(raw), false);
    ASSERT_TRUE(exported.ok);
    EXPECT_EQ(exported.line, "save exported to " + outside(shown).string());

    // The file now exists, so this export is refused; the refusal has to escape the name just as
    // the success line does.
    const SaveTransfer again = exportSave(supportDir(), outside(raw), false);
    EXPECT_EQ(again.line, outside(shown).string() + " already exists — add --force to replace it");

    // There is a save to replace here, so the line also names the kept copy. That is why the
    // checks below search the line instead of comparing all of it.
    const SaveTransfer imported = importSave(supportDir(), outside(raw), m_clock);
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(imported.line.find('\x1b'), std::string::npos);
    EXPECT_EQ(imported.line.find('\x07'), std::string::npos);
    EXPECT_NE(imported.line.find(outside(shown).string()), std::string::npos) << imported.line;
    // Names that are plain text stay as they are, letters of any language included.
    EXPECT_EQ(exportSave(supportDir(), outside("zagroda-żółw 🌱.json"), false).line,
              "save exported to " + outside("zagroda-żółw 🌱.json").string());
}

// --- import ------------------------------------------------------------------------------

TEST_F(SaveTransferTest, Import_KeepsTheSaveItReplaces_AndTheNextStartLoadsTheImport)
{
    const std::string before = saveText(5);
    writeSave(before);
    const fs::path source = outside("from-laptop.json");
    test::writeText(source, saveText(777));

    const SaveTransfer imported = importSave(supportDir(), source, m_clock);

    // The suffix is the clock's time in milliseconds.
    const std::string kept = "quillmoss-state-v11.json.before-import-" + std::to_string(test::kStoreNow);
    EXPECT_EQ(imported.line, "save imported from " + source.string() + " · the old one kept as " + kept +
                                 " · it loads at the next start");
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(test::readText(supportDir() / kept), before);
    // Equal byte for byte: the import takes over the file's text and does not write the game out
    // anew.
    EXPECT_EQ(test::readText(saveFile()), test::readText(source));

    // A second import in the same millisecond keeps the first one's save under the next free name.
    ASSERT_TRUE(importSave(supportDir(), source, m_clock).ok);
    // The clock has not moved, so the second import finds the name for kStoreNow taken and goes on
    // to the number after it.
    EXPECT_TRUE(fs::exists(supportDir() / ("quillmoss-state-v11.json.before-import-" +
                                           std::to_string(test::kStoreNow + 1))));
}

// The next start would have played the last good copy: the import keeps that game.
TEST_F(SaveTransferTest, Import_WhenOnlyTheLastGoodCopyHoldsTheGame_ThatGameIsKeptAside)
{
    struct Case {
        const char* name;
        std::optional<std::string> save;
        // Whether the text of the save file itself is also kept, under an "unreadable" name. A
        // missing or empty save has nothing worth keeping; a damaged one might still be mended by
        // hand.
        bool keptAsUnreadable;
    };
    const Case cases[] = {
        {"the save missing", std::nullopt, false},
        {"the save emptied", "", false},
        {"the save garbage", "{\"game-state\": {\"cred", true},
        {"the save's game broken", R"({"game-state":{"slots":[1]}})", true},
    };
    const fs::path source = outside("other.json");
    test::writeText(source, saveText(9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(supportDir());
        // Made here and not by writeSave, since the first case has no save file but still needs
        // the folder for the .bak.
        fs::create_directories(supportDir());
        const std::string oldGame = saveText(31337);
        test::writeText(supportDir() / "quillmoss-state-v11.json.bak", oldGame);
        if (c.save) test::writeText(saveFile(), *c.save);

        const SaveTransfer imported = importSave(supportDir(), source, m_clock);

        ASSERT_TRUE(imported.ok) << imported.line;
        const std::string kept = "quillmoss-state-v11.json.before-import-" + std::to_string(test::kStoreNow);
        EXPECT_NE(imported.line.find("the old one kept as " + kept), std::string::npos) << imported.line;
        // The kept copy is the text of the .bak, the game the player would have gone on with, and
        // not that of the broken save.
        EXPECT_EQ(test::readText(supportDir() / kept), oldGame);
        EXPECT_EQ(test::readText(saveFile()), test::readText(source));
        // Looked up by its start, as the test does not fix the rest of the name.
        const std::vector<std::string> aside = filesStartingWith(supportDir(), "quillmoss-state-v11.json.unreadable-");
        if (c.keptAsUnreadable) {
            ASSERT_EQ(aside.size(), 1U);
            EXPECT_EQ(test::readText(supportDir() / aside.front()), *c.save);
        } else {
            EXPECT_TRUE(aside.empty());
        }
    }
}

// The player's own save is kept aside whatever its size: the import limit is
// for the file coming in.
TEST_F(SaveTransferTest, Import_OverASaveLargerThanTheImportLimit_KeepsItAside)
{
    GameState big = test::seededNewGame();
    big.credits = 4040;
    ordered_json root{{"game-state", serializeGameState(big)}, {"meta", {{"locale", "en"}}}};
    // The notes alone are 1024 bytes over the limit, so the whole document is certain to be larger
    // than an import may be.
    root["meta"]["notes"] = std::string(kLargestImportBytes + 1024, 'n');
    const std::string before = root.dump();
    writeSave(before);
    const fs::path source = outside("small.json");
    test::writeText(source, saveText(9));

    const SaveTransfer imported = importSave(supportDir(), source, m_clock);

    ASSERT_TRUE(imported.ok) << imported.line;
    const std::string kept = "quillmoss-state-v11.json.before-import-" + std::to_string(test::kStoreNow);
    // The whole text is compared, so a copy cut off at the limit would fail.
    EXPECT_EQ(test::readText(supportDir() / kept), before);
}

TEST_F(SaveTransferTest, Import_Refusals_LeaveTheSaveAsItWas)
{
    struct Case {
        const char* name;
        // Gets a path where nothing exists. The "missing file" case does nothing with it, and the
        // others make a file, a folder or a pipe there.
        std::function<void(const fs::path&)> makeSource;
        std::string line;
    };
    // The deeply nested list is only 200,000 bytes, far below 8 MiB, so its size does not give it
    // away: reading it must end in a plain refusal and not use up the stack. The pipe has no
    // writer, and an ordinary open for reading would wait for one, so the test would hang instead
    // of failing.
    const Case cases[] = {
        {"not JSON", [](const fs::path& p) { test::writeText(p, "hello, farm"); }, "{src} is not a save: not a JSON object"},
        {"a JSON list", [](const fs::path& p) { test::writeText(p, "[1, 2]"); }, "{src} is not a save: not a JSON object"},
        {"nested a hundred thousand deep",
         [](const fs::path& p) { test::writeText(p, std::string(100000, '[') + std::string(100000, ']')); },
         "{src} is not a save: not a JSON object"},
        {"no game in it", [](const fs::path& p) { test::writeText(p, R"({"meta":{"locale":"pl"}})"); },
         "{src} holds no game"},
        {"a game that does not load", [](const fs::path& p) { test::writeText(p, R"({"game-state":{"slots":[1]}})"); },
         "{src} holds a game that cannot be loaded"},
        {"a game that is no object", [](const fs::path& p) { test::writeText(p, R"({"game-state":"farm"})"); },
         "{src} holds a game that cannot be loaded"},
        {"an empty file", [](const fs::path& p) { test::writeText(p, ""); }, "{src} is not a save: not a JSON object"},
        {"a missing file", [](const fs::path&) {}, "{src} does not exist"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "{src} is not a file"},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "{src} is not a file"},
        {"far too large",
         [](const fs::path& p) {
             test::writeText(p, "{}");
             // Stretches the file to one byte over the limit without the test having to build that
             // much text.
             fs::resize_file(p, kLargestImportBytes + 1);
         },
         "{src} is larger than 8 MiB — not a save"},
    };
    const std::string before = saveText(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSave(before);
        const fs::path source = outside("source");
        // The source of the case before may be a folder or a pipe, and the next case needs the
        // path free.
        fs::remove_all(source);
        c.makeSource(source);

        const SaveTransfer imported = importSave(supportDir(), source, m_clock);

        std::string line = c.line;
        // Each line of the table has to contain {src}. Without it find() gives npos, and replace()
        // throws.
        line.replace(line.find("{src}"), 5, source.string());
        EXPECT_FALSE(imported.ok);
        EXPECT_EQ(imported.line, line);
        EXPECT_EQ(test::readText(saveFile()), before);
        // The prefix ends in a dot, so the save itself does not match, but any kept, unreadable or
        // temporary file named after it would.
        EXPECT_TRUE(filesStartingWith(supportDir(), "quillmoss-state-v11.json.").empty());
    }
}

TEST_F(SaveTransferTest, Import_WhileAGameHoldsTheSave_Refused)
{
    const std::string before = saveText(5);
    writeSave(before);
    const fs::path source = outside("source.json");
    test::writeText(source, saveText(9));
    // Held in a variable so that the lock is still taken during the import. The import must be
    // refused although the lock belongs to the same process.
    SaveLockAttempt running = SaveLock::tryAcquire(supportDir() / kLockFileName);
    ASSERT_EQ(running.outcome, SaveLockOutcome::acquired);

    const SaveTransfer imported = importSave(supportDir(), source, m_clock);

    EXPECT_FALSE(imported.ok);
    EXPECT_EQ(imported.line, "another Quillmoss is running on this save — close it first");
    EXPECT_EQ(test::readText(saveFile()), before);
}

TEST_F(SaveTransferTest, Import_AStepOfTheWriteFails_NothingHalfWritten)
{
    const fs::path source = outside("source.json");
    test::writeText(source, saveText(9));
    // With a save there, the copy kept aside is written first; without one, the import itself.
    for (const std::optional<std::string>& before : {std::optional<std::string>{saveText(5)}, std::optional<std::string>{}}) {
        // The steps are writing the text, renaming the file into place and syncing the temporary
        // file; each is tried with and without a save there.
        for (const test::FileStep step : {test::FileStep::write, test::FileStep::rename, test::FileStep::fsyncTemp}) {
            SCOPED_TRACE(std::string{before ? "a save there, step " : "no save yet, step "} +
                         std::to_string(static_cast<int>(step)));
            fs::remove_all(supportDir());
            if (before) writeSave(*before);
            test::FileOpsDouble ops;
            // Only one call fails and later ones work again. An import that carried on after
            // failing to keep the old save would therefore replace it, and the check of its text
            // would show that.
            ops.failOnce(step);

            const SaveTransfer imported = importSave(supportDir(), source, m_clock, ops);

            EXPECT_FALSE(imported.ok);
            if (before) {
                EXPECT_EQ(test::readText(saveFile()), *before);
            } else {
                // Without an earlier save, not even an empty file may appear, as the next start
                // would find it.
                EXPECT_FALSE(fs::exists(saveFile()));
            }
            EXPECT_TRUE(test::tempFilesLeftFor(saveFile()).empty());
            EXPECT_TRUE(filesStartingWith(supportDir(), "quillmoss-state-v11.json.").empty());
        }
    }
}

// --- the options, as both programs take them -----------------------------------------------

TEST_F(SaveTransferTest, Options_AsTyped)
{
    writeSave(saveText(8));
    // The cases hold string_views into this string, so it has to outlive them.
    const std::string out = outside("o.json").string();
    struct Case {
        std::vector<std::string_view> args;
        // No value means the arguments do not ask for a transfer, and nothing is printed.
        // Otherwise it is the exit code, 0 or 1.
        std::optional<int> code;
        std::string printed;
        std::string complained;
    };
    // The order matters, because the rows share one target. The refused rows come first and must
    // not create it, "--export" then finds the path free, and the last row needs its --force to
    // replace that copy. An option such as --force is not taken for the file name that --export
    // lacks.
    const std::vector<Case> cases{
        {{"--version"}, std::nullopt, "", ""},
        {{"--force"}, std::nullopt, "", ""},
        {{"--export"}, 1, "", "--export needs a file name\n"},
        {{"--export", "--force"}, 1, "", "--export needs a file name\n"},
        {{"--import", ""}, 1, "", "--import needs a file name\n"},
        {{"--import", out, "--force"}, 1, "", "--force goes with --export only\n"},
        {{"--export", out, "--import", out}, 1, "", "--export and --import go one at a time\n"},
        {{"--export", out, "--toggle"}, 1, "", "unknown option \"--toggle\" beside --export or --import\n"},
        {{"--export", out}, 0, "save exported to " + out + "\n", ""},
        {{"--force", "--export", out}, 0, "save exported to " + out + "\n", ""},
    };
    for (const Case& c : cases) {
        std::ostringstream printed;
        std::ostringstream complained;
        EXPECT_EQ(runSaveTransferOption(c.args, "en_GB.UTF-8", printed, complained), c.code) << c.args.front();
        EXPECT_EQ(printed.str(), c.printed) << c.args.front();
        EXPECT_EQ(complained.str(), c.complained) << c.args.front();
    }

    std::ostringstream printed;
    std::ostringstream complained;
    // The last row has left a copy at this path, so an export without --force is refused. The
    // Polish line shows that the message follows the language passed in.
    const std::vector<std::string_view> again{"--export", out};
    EXPECT_EQ(runSaveTransferOption(again, "pl_PL.UTF-8", printed, complained), 1);
    EXPECT_EQ(complained.str(), out + " już istnieje — dodaj --force, by go zastąpić\n");
}

// --- the next start ------------------------------------------------------------------------

class ImportThenBoot : public test::GameControllerTest {};

TEST_F(ImportThenBoot, TheImportedFarmIsTheOnePlayed)
{
    bootNewGame();
    // The first game has to be gone before the import, which is refused while a game holds the
    // save.
    m_controller.reset();
    const fs::path source = home() / "farm.json";
    test::writeText(source, saveText(4242));

    ASSERT_TRUE(importSave(supportDir(), source, m_clock).ok);
    // In spite of its name, this start has to pick up the imported save: a farm begun afresh would
    // not have the 4242 credits.
    bootNewGame();

    EXPECT_EQ(m_controller->state().credits, 4242);
}

TEST_F(ImportThenBoot, AGameOnlyTheLastGoodCopyHeld_StillInAFileAfterTheImportedFarmStarts)
{
    fs::create_directories(supportDir());
    // The old game exists only in the last good copy, since the save itself is empty. The import
    // has to put it somewhere that the start of the new farm does not overwrite.
    test::writeText(supportDir() / "quillmoss-state-v11.json.bak", saveText(31337));
    test::writeText(saveFile(), "");
    const fs::path source = home() / "farm.json";
    test::writeText(source, saveText(4242));

    ASSERT_TRUE(importSave(supportDir(), source, m_clock).ok);
    bootNewGame();
    ASSERT_EQ(m_controller->state().credits, 4242);
    // The started farm may still be saving; the files are counted once that is settled.
    static_cast<void>(m_controller->settleSaves());

    int holdingTheOldGame = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator{supportDir()}) {
        // The folder may also hold files that are no JSON. With exceptions off they parse to a
        // discarded value and are passed over.
        const ordered_json root = ordered_json::parse(test::readText(entry.path()), nullptr, false);
        if (root.is_object() && root.contains("game-state") && root["game-state"]["credits"] == 31337) {
            ++holdingTheOldGame;
        }
    }
    // None would mean the old game is lost, and two that a second copy of it was left lying about.
    EXPECT_EQ(holdingTheOldGame, 1);
}

} // namespace
} // namespace qm
