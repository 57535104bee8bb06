// The terminal edition on a player's disk as it may be: deep, lost or
// unwritable saves, and input nobody meant to type.
#include "game/default_state.h"
#include "state/game_state_json.h"

#include "support/store_fixture.h"
#include "support/other_user.h"
#include "support/term_process.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::readText;
using test::TermProcess;
using test::writeText;

struct TermRun {
    int exitCode;
    std::string out;
    std::string err;
};

class TermSaveFaults : public test::TempHomeTest {
protected:
    // Runs the program once from start to end: all input is written and then closed, so the game
    // ends at the end of its input. The exit code is taken first, so both outputs are read after
    // the program has finished. Pairs in env set variables for this run only.
    [[nodiscard]] TermRun play(const std::string& input,
                               const std::vector<std::pair<std::string, std::string>>& env = {}) const
    {
        TermProcess term{home(), {}, "C", env};
        term.write(input);
        term.closeInput();
        const int code = term.finish();
        return TermRun{code, term.out(), term.err()};
    }

    // A farm on disk with 777$, as a player left it.
    void writeFarm() const
    {
        test::SeededRandom random{3};
        GameState state = createDefaultState(test::kStoreNow, random);
        // A new farm has 28$, so 777$ in the output proves that this save was loaded.
        state.credits = 777;
        // Last seen a moment ago: a start finds no absence to catch up on and save.
        state.lastActiveAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
        fs::create_directories(supportDir());
        writeText(saveFile(), nlohmann::ordered_json{{"game-state", serializeGameState(state)}}.dump(2));
    }
};

TEST_F(TermSaveFaults, SaveNestedAHundredThousandDeep_StartsOnTheBackupInsteadOfCrashing)
{
    writeFarm();
    // This run leaves the good copy that the next one falls back on. writeFarm alone writes only
    // the main save, which is overwritten below.
    ASSERT_EQ(play("inv\n").exitCode, 0);
    // The brackets balance, so this is well-formed JSON and only its depth is the trouble.
    writeText(saveFile(), "{\"meta\":{\"lang\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}}");

    const TermRun run = play("inv\n");

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("restored the last good save"), std::string::npos);
    EXPECT_NE(run.out.find("balance: 777$"), std::string::npos);
}

TEST_F(TermSaveFaults, SavesFailing_OneWarningInTheLogAndTheLossToldOnExit)
{
    writeFarm();
    // The lock is there already and the folder private, as a first run leaves
    // them; only new files (each save's next version) are refused.
    writeText(supportDir() / "quillmoss.lock", "");
    fs::permissions(supportDir(), fs::perms::owner_all);
    // Must stay in scope until play returns, and comes after the farm and lock are written, since
    // new files are refused from here on.
    const test::UnwritableFolder unwritable{supportDir()};
    // Some users, such as root, can create files whatever the permissions say. The failure cannot
    // be staged then, so the test is skipped.
    if (!unwritable.held()) GTEST_SKIP() << "this file system cannot refuse new files to us";

    const TermRun run = play("buy grass\nbuy grass\nbuy grass\n");

    EXPECT_EQ(run.exitCode, 1);
    const std::string warning = "progress is not being saved: no permission to write the save folder";
    ASSERT_NE(run.out.find(warning), std::string::npos) << run.out;
    // The first and the last match are at the same place, so the warning was printed exactly once
    // for three purchases.
    EXPECT_EQ(run.out.find(warning), run.out.rfind(warning));
    EXPECT_EQ(run.err, "quillmoss-term: the last changes could not be saved: no permission to write the save folder\n");
}

TEST_F(TermSaveFaults, SaveFolderUnwritable_FarmShownAndOnlyAChangeMakesTheExitFail)
{
    writeFarm();
    const std::string onDisk = readText(saveFile());
    // A folder under the lock's name cannot be opened for writing as a file, which gives the
    // EISDIR in the message below.
    fs::create_directories(supportDir() / "quillmoss.lock");

    const TermRun looked = play("inv\n");
    // Looking changes nothing, so nothing is lost and the exit code stays 0. The purchase below is
    // lost and makes it 1.
    EXPECT_EQ(looked.exitCode, 0) << looked.err;
    EXPECT_NE(looked.out.find("balance: 777$"), std::string::npos);
    EXPECT_NE(looked.out.find("changes will not be kept: the save folder cannot be used (EISDIR)"), std::string::npos);

    const TermRun changed = play("buy grass\n");
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_NE(changed.err.find("could not be saved"), std::string::npos);
    EXPECT_EQ(readText(saveFile()), onDisk);
}

TEST_F(TermSaveFaults, EmptyHome_SavesUnderTheTemporaryDirectory)
{
    // TMPDIR points at the test's own folder, so the fallback save does not land in the machine's
    // real temporary directory.
    const TermRun run = play("inv\n", {{"HOME", ""}, {"TMPDIR", home().string()}});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(earlierDir() / "quillmoss-state-v11.json"));
}

TEST_F(TermSaveFaults, LineOfAMegabyteThenACommand_RefusedAndTheNextLineRuns)
{
    // 1 << 20 is 1,048,576 bytes, 256 times the limit of 4096 named in the refusal.
    const TermRun run = play(std::string(1 << 20, 'x') + "\ninv\n");

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("line too long — at most 4096 bytes, nothing was run"), std::string::npos);
    // The balance of a new farm shows that "inv" ran after the refused line.
    EXPECT_NE(run.out.find("balance: 28$"), std::string::npos);
    // Echoing the long line in full would alone pass a million bytes, so this bound shows it was
    // not printed back.
    EXPECT_LT(run.out.size(), 100'000U);
}

TEST_F(TermSaveFaults, RawC1BytesInALine_NeverReachTheOutput)
{
    // The literals are split so that the hex escapes end where they should: "\x9b2" would be read
    // as one longer number.
    const TermRun run = play("plant \x9b" "2J\x9d" "0;x\x9c\n");

    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char byte : {'\x9b', '\x9d', '\x9c'}) {
        // Only as a continuation byte of well-formed UTF-8 may such a byte appear.
        for (std::size_t at = run.out.find(byte); at != std::string::npos; at = run.out.find(byte, at + 1)) {
            ASSERT_GT(at, 0U);
            // UTF-8 writes the C1 controls as 0xc2 and a byte from 0x80 to 0x9f, so 0xc2 in front
            // would still be a control. From 0xc3 on the pair is a letter, such as c3 9b for "Û".
            EXPECT_GE(static_cast<unsigned char>(run.out[at - 1]), 0xc3) << "at " << at;
        }
    }
    // EF BF BD is U+FFFD, put in place of the raw 0x9b. The "2J" after it stays as plain text, no
    // longer a command to clear the screen.
    EXPECT_NE(run.out.find("\xEF\xBF\xBD" "2J"), std::string::npos);
}

// No HOME: the save would live under the shared temporary folder, where another
// user made the way first and left a link to the player's file.
TEST_F(TermSaveFaults, NoHomeAndTheSharedSaveFolderIsSomeoneElses_PlaysInMemorySaysWhyWritesNothingThere)
{
    const fs::path shared = test::makeSharedFolder(home());
    const fs::path bashrc = home() / ".bashrc";
    writeText(bashrc, "alias ll='ls -l'\n");
    const fs::path planted = shared / "Library" / "Application Support" / "Quillmoss";
    // Run as the other user, who thereby owns the folders and the link. Library is opened to
    // everyone, so the path exists and can be written, and only its owner and mode can give the
    // game a reason to refuse it.
    const auto plant = [&] {
        std::error_code error;
        fs::create_directories(planted, error);
        fs::permissions(shared / "Library", fs::perms::all, error);
        // Writing a save through this link would replace the text of .bashrc, which is why that
        // text is compared after the run.
        fs::create_symlink(bashrc, planted / "quillmoss-state-v11.json.tmp", error);
        return !error;
    };
    ASSERT_TRUE(test::plantedByAnotherUser(plant));

    // An empty HOME sends the game to TMPDIR, here the shared folder prepared above.
    const TermRun run = play("buy grass\n", {{"HOME", ""}, {"TMPDIR", shared.string()}});

    EXPECT_NE(run.out.find("changes will not be kept: the save folder is not yours alone: another user made it or can "
                           "write in it"),
              std::string::npos)
        << run.out;
    // The purchase still goes through: the game is played in memory and not stopped.
    EXPECT_NE(run.out.find("bought"), std::string::npos) << run.out;
    EXPECT_EQ(readText(bashrc), "alias ll='ls -l'\n");
    EXPECT_FALSE(fs::exists(planted / "quillmoss-state-v11.json"));
}

} // namespace
} // namespace qm
