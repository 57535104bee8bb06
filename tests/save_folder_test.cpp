// Where the save lives when it has to live among other users' files: a save
// folder under a folder others may write is ours and private, or not used.
#include "state/persist_store_io.h"
#include "state/save_folder.h"

#include "support/fixed_clock.h"
#include "support/other_user.h"
#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// HOME unset or empty, so the save folder is made under a temporary folder
// that every user of the machine may write, as /tmp is.
class SharedTempTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        test::TempHomeTest::SetUp();
        test::makeSharedFolder(home());
        ::setenv("TMPDIR", shared().c_str(), 1);
        ::setenv("HOME", "", 1);
        test::writeText(home() / "bashrc", "export PS1='$ '\n");
    }

    [[nodiscard]] fs::path shared() const { return home() / "shared"; }
    [[nodiscard]] fs::path sharedSaveDir() const { return shared() / "Library" / "Application Support" / "Quillmoss"; }

    testing::FixedClock m_clock{test::kStoreNow};
};

TEST_F(SharedTempTest, NoHome_SaveFolderUnderTheSharedFolderIsOursAndPrivate)
{
    ASSERT_EQ(qm::supportDir(), sharedSaveDir());

    OpenedStore opened = openPersistStore(m_clock);

    ASSERT_EQ(opened.opening, StoreOpening::file);
    for (const fs::path& made : {shared() / "Library", shared() / "Library" / "Application Support", sharedSaveDir()}) {
        struct stat info {};
        ASSERT_EQ(::lstat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_uid, ::geteuid()) << made;
        EXPECT_EQ(info.st_mode & 077, 0U) << made;
    }
}

TEST_F(SharedTempTest, NoHome_AnOlderSaveFolderOfOursOpenToOthers_IsClosed)
{
    fs::create_directories(sharedSaveDir());
    fs::permissions(sharedSaveDir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);

    ASSERT_EQ(openPersistStore(m_clock).opening, StoreOpening::file);
    EXPECT_EQ(modeOf(sharedSaveDir()), 0700U);
}

// Another user made the way to the save first and left a link where the
// save's next version would be written: nothing of ours is written through
// it, and the game keeps its changes in memory, saying why.
TEST_F(SharedTempTest, NoHome_AnotherUsersFolderOnTheWay_NotUsedAndNothingWrittenThroughItsLinks)
{
    const fs::path bashrc = home() / "bashrc";
    const std::string before = test::readText(bashrc);
    const auto plant = [&] {
        std::error_code error;
        fs::create_directories(sharedSaveDir(), error);
        for (const fs::path& folder : {shared() / "Library", shared() / "Library" / "Application Support", sharedSaveDir()}) {
            fs::permissions(folder, fs::perms::all, error);
        }
        for (const char* name : {"quillmoss-state-v11.json.tmp", "quillmoss-state-v11.json.bak", "quillmoss.lock"}) {
            fs::create_symlink(bashrc, sharedSaveDir() / name, error);
        }
        return !error;
    };
    // Where we cannot be another user, a folder of ours that anyone may write is as open.
    ASSERT_TRUE(test::plantedByAnotherUser(plant));

    OpenedStore opened = openPersistStore(m_clock);
    ASSERT_EQ(opened.opening, StoreOpening::memoryFallback);
    EXPECT_EQ(opened.unkept, (SaveProblem{SaveProblem::Kind::notOurs, EPERM}));
    GameState game = test::seededNewGame();
    EXPECT_TRUE(opened.store->saveGameState(game).get());
    opened.store.reset();

    EXPECT_EQ(test::readText(bashrc), before);
    EXPECT_FALSE(fs::exists(sharedSaveDir() / "quillmoss-state-v11.json"));
}

TEST_F(SharedTempTest, NoHome_ALinkWhereAFolderOfTheWayShouldBe_NotFollowed)
{
    fs::create_directories(home() / "elsewhere");
    fs::permissions(home() / "elsewhere", fs::perms::all);
    ASSERT_TRUE(test::plantedByAnotherUser([&] {
        std::error_code error;
        fs::create_symlink(home() / "elsewhere", shared() / "Library", error);
        return !error;
    }));

    EXPECT_EQ(openPersistStore(m_clock).opening, StoreOpening::memoryFallback);
    EXPECT_TRUE(fs::is_empty(home() / "elsewhere"));
}

TEST(SaveFolder, UnderPrivateFolders_MadeWithItsParents_AFileInTheWayFails)
{
    std::string pattern = (fs::temp_directory_path() / "quillmoss-folder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;

    EXPECT_TRUE(makeSaveFolder(root / "a" / "b" / "Quillmoss"));
    EXPECT_TRUE(fs::is_directory(root / "a" / "b" / "Quillmoss"));
    EXPECT_TRUE(makeSaveFolder(root / "a" / "b" / "Quillmoss"));

    test::writeText(root / "file", "x");
    const SaveFolder blocked = makeSaveFolder(root / "file" / "Quillmoss");
    EXPECT_EQ(blocked.state, SaveFolderState::failed);
    EXPECT_EQ(blocked.error, ENOTDIR);
    fs::remove_all(root);
}

} // namespace
} // namespace qm
