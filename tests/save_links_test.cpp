// The links players make to their save, played by the real terminal game as
// an ordinary user of the machine: the player's own links are followed, inside
// folders shared the way /tmp is too; a link another user planted there is not,
// and the game says which link it would not follow.
#include "state/game_state_json.h"

#include "support/other_user.h"
#include "support/store_fixture.h"
#include "support/term_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = "quillmoss-state-v11.json";
constexpr const char* kBak = "quillmoss-state-v11.json.bak";
// An ordinary user of the machine to play as, where this process may be one.
constexpr uid_t kPlayer = 4242;

using Env = std::vector<std::pair<std::string, std::string>>;

std::string saveText(std::int64_t credits)
{
    GameState state = test::seededNewGame();
    state.credits = credits;
    return nlohmann::ordered_json{{"game-state", serializeGameState(state)}, {"meta", {{"locale", "en"}}}}.dump(2);
}

// The credits and language a save file holds; -1 and "" when it holds no game.
std::pair<std::int64_t, std::string> savedGame(const fs::path& file)
{
    const nlohmann::json root = nlohmann::json::parse(test::readText(file), nullptr, false);
    if (!root.is_object() || !root.contains("game-state")) return {-1, ""};
    return {root["game-state"].value("credits", std::int64_t{-1}), root.value("meta", nlohmann::json::object()).value("locale", "")};
}

bool isLink(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool reachableByOthers(const fs::path& path)
{
    for (fs::path way = path; !way.empty(); way = way.parent_path()) {
        struct stat info {};
        if (::stat(way.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
        if (way == way.root_path()) break;
    }
    return true;
}

struct Played {
    int exitCode{-1};
    std::string out{};
};

// A folder of the player's under a folder only its owner may write (the test's
// own build folder), so that rows can stand inside or outside a shared folder.
class PlayerPlacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::current_path() / "player-places-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_base = pattern;
        fs::permissions(m_base, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        // Root plays as an ordinary user where one can reach the program and
        // the folders; elsewhere as itself, links of others still planted.
        m_asPlayer = test::canActAsOtherUser() && reachableByOthers(fs::path{QM_TERM_BINARY}.parent_path()) &&
                     reachableByOthers(m_base);
        struct stat above {};
        ASSERT_EQ(::stat(m_base.parent_path().c_str(), &above), 0);
        if ((above.st_mode & (S_IWOTH | S_IWGRP)) != 0) GTEST_SKIP() << "the build folder is open to others";
        own(m_base);
        // Shared the way /tmp is: everyone may write, nobody may move another's files.
        fs::create_directory(shared());
        fs::permissions(shared(), fs::perms::all | fs::perms::sticky_bit);
    }

    void TearDown() override
    {
        if (m_base.empty()) return;
        std::error_code ignored;
        fs::permissions(m_base, fs::perms::all, fs::perm_options::add, ignored);
        for (auto entry = fs::recursive_directory_iterator{m_base, ignored}; entry != fs::recursive_directory_iterator{};
             entry.increment(ignored)) {
            if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
                fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(m_base, ignored);
    }

public:
    // What a row of the table lays out.
    [[nodiscard]] uid_t player() const { return m_asPlayer ? kPlayer : ::geteuid(); }
    [[nodiscard]] fs::path base() const { return m_base; }
    [[nodiscard]] fs::path shared() const { return m_base / "shared"; }

    void own(const fs::path& path, std::optional<uid_t> owner = std::nullopt) const
    {
        const uid_t who = owner.value_or(player());
        ASSERT_EQ(::lchown(path.c_str(), who, who), 0) << path;
    }

    // A private folder of the player's, with its parents.
    fs::path folder(const fs::path& path) const
    {
        fs::create_directories(path);
        for (fs::path way = path; way != m_base && way.has_parent_path(); way = way.parent_path()) own(way);
        return path;
    }

    void link(const fs::path& at, const fs::path& to, std::optional<uid_t> owner = std::nullopt) const
    {
        fs::create_symlink(to, at);
        own(at, owner);
    }

    void file(const fs::path& path, const std::string& text) const
    {
        test::writeText(path, text);
        own(path);
    }

    // The game played as the player: each command a line, then the end of input.
    Played play(const Env& env, const std::string& input = "stats\n") const
    {
        test::TermProcess term{m_base / "no-home", {}, "C", env,
                               m_asPlayer ? std::optional<uid_t>{kPlayer} : std::nullopt};
        term.write(input);
        term.closeInput();
        const int code = term.finish();
        return {code, term.out() + term.err()};
    }

protected:
    bool m_asPlayer{false};
    fs::path m_base{};
};

// Where a row's game should be kept, or nothing when it must not be kept.
struct PlaceRow {
    const char* name;
    // Lays the row out; answers the environment and the save file that must hold the game.
    std::function<std::pair<Env, std::optional<fs::path>>(PlayerPlacesTest&)> lay;
    bool needsAnotherUser{false};
};

class PlaceTableTest : public PlayerPlacesTest, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(PlaceTableTest, TheGameIsKeptWhereTheLinksLead_OrNotKeptAndTheLinkNamed)
{
    const PlaceRow& row = GetParam();
    if (row.needsAnotherUser && !test::canActAsOtherUser()) GTEST_SKIP() << "needs another user of the machine";
    const auto [env, kept] = row.lay(*this);

    const Played first = play(env, "lang pl\n");

    if (kept) {
        EXPECT_EQ(first.exitCode, 0) << first.out;
        EXPECT_EQ(first.out.find("will not be kept"), std::string::npos) << first.out;
        EXPECT_EQ(savedGame(*kept).second, "pl") << *kept << "\n" << first.out;
    } else {
        EXPECT_NE(first.out.find("changes will not be kept: " + (shared() / "dan").string() + " is a link the game cannot follow (ELOOP)"),
                  std::string::npos)
            << first.out;
        for (const auto& entry : fs::recursive_directory_iterator{base()}) {
            EXPECT_NE(entry.path().filename(), kSave) << "written through another user's link: " << entry.path();
        }
    }
}

// The save kept in a synced folder, linked into the save folder under `home`.
std::pair<Env, std::optional<fs::path>> saveLinkedFromSync(PlayerPlacesTest& t, const fs::path& home)
{
    const fs::path sync = t.folder(t.base() / "sync");
    t.file(sync / kSave, saveText(4321));
    t.link(t.folder(home / ".local/share/Quillmoss") / kSave, sync / kSave);
    return {Env{{"HOME", home}}, std::optional{sync / kSave}};
}

const PlaceRow kPlaces[] = {
    {"XdgUnset_HomePlain",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         return std::pair{Env{{"HOME", home}}, std::optional{home / ".local/share/Quillmoss" / kSave}};
     }},
    {"XdgSet",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         const fs::path data = t.folder(t.base() / "data");
         return std::pair{Env{{"HOME", home}, {"XDG_DATA_HOME", data}}, std::optional{data / "Quillmoss" / kSave}};
     }},
    {"XdgRelative_TheHomeIsUsed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         return std::pair{Env{{"HOME", home}, {"XDG_DATA_HOME", "data"}},
                          std::optional{home / ".local/share/Quillmoss" / kSave}};
     }},
    {"HomeALinkOfAnotherUser_OutsideSharedFolders_Followed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         t.link(t.base() / "home-link", home, test::kOtherUser);
         return std::pair{Env{{"HOME", t.base() / "home-link"}}, std::optional{home / ".local/share/Quillmoss" / kSave}};
     },
     true},
    {"HomeThePlayersLink_InASharedFolder_Followed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         t.link(t.shared() / "dan", home);
         return std::pair{Env{{"HOME", t.shared() / "dan"}}, std::optional{home / ".local/share/Quillmoss" / kSave}};
     }},
    {"HomeALinkOfTheSharedFoldersOwner_Followed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         t.link(t.shared() / "dan", home, ::geteuid());
         return std::pair{Env{{"HOME", t.shared() / "dan"}}, std::optional{home / ".local/share/Quillmoss" / kSave}};
     }},
    {"HomeALinkAnotherUserPlanted_InASharedFolder_NotFollowed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         t.link(t.shared() / "dan", home, test::kOtherUser);
         return std::pair{Env{{"HOME", t.shared() / "dan"}}, std::optional<fs::path>{}};
     },
     true},
    {"LocalShareThePlayersLinkToAnotherDisk_HomeInASharedFolder_Followed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.shared() / "dan");
         const fs::path disk = t.folder(t.base() / "disk" / "share");
         t.folder(home / ".local");
         t.link(home / ".local" / "share", disk);
         return std::pair{Env{{"HOME", home}}, std::optional{disk / "Quillmoss" / kSave}};
     }},
    {"XdgThePlayersLinkOnAStickyScratchDisk_Followed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         const fs::path data = t.folder(t.base() / "scratch-data");
         t.link(t.shared() / "dan", data);
         return std::pair{Env{{"HOME", home}, {"XDG_DATA_HOME", t.shared() / "dan"}},
                          std::optional{data / "Quillmoss" / kSave}};
     }},
    {"XdgALinkAnotherUserPlantedOnAStickyScratchDisk_NotFollowed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         const fs::path data = t.folder(t.base() / "scratch-data");
         t.link(t.shared() / "dan", data, test::kOtherUser);
         return std::pair{Env{{"HOME", home}, {"XDG_DATA_HOME", t.shared() / "dan"}}, std::optional<fs::path>{}};
     },
     true},
    {"TheSaveFolderThePlayersLink_Followed",
     [](PlayerPlacesTest& t) {
         const fs::path home = t.folder(t.base() / "home");
         const fs::path elsewhere = t.folder(t.base() / "elsewhere");
         t.folder(home / ".local" / "share");
         t.link(home / ".local/share/Quillmoss", elsewhere);
         return std::pair{Env{{"HOME", home}}, std::optional{elsewhere / kSave}};
     }},
    {"TheSaveThePlayersLinkToASyncedFolder_WrittenThroughIt",
     [](PlayerPlacesTest& t) { return saveLinkedFromSync(t, t.folder(t.base() / "home")); }},
    {"TheSaveThePlayersLink_InsideASharedFolder_WrittenThroughIt",
     [](PlayerPlacesTest& t) { return saveLinkedFromSync(t, t.folder(t.shared() / "dan")); }},
};

INSTANTIATE_TEST_SUITE_P(Places, PlaceTableTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceRow>& info) { return std::string{info.param.name}; });

// The player keeps the save in a synced folder and links it into the save
// folder: every start plays it, every change lands in it, and the link stays.
TEST_F(PlayerPlacesTest, TheSaveAndItsCopyAsThePlayersLinks_BothWrittenThroughAndTheLinksStay)
{
    const fs::path home = folder(base() / "home");
    const fs::path sync = folder(base() / "sync");
    const fs::path saves = folder(home / ".local/share/Quillmoss");
    file(sync / kSave, saveText(4321));
    file(sync / "copy.json", saveText(1));
    link(saves / kSave, sync / kSave);
    link(saves / kBak, "../../../../sync/copy.json");

    const Played first = play({{"HOME", home}}, "lang pl\n");
    const Played second = play({{"HOME", home}}, "stats\n");

    EXPECT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(second.exitCode, 0) << second.out;
    EXPECT_TRUE(isLink(saves / kSave));
    EXPECT_TRUE(isLink(saves / kBak));
    EXPECT_EQ(savedGame(sync / kSave), (std::pair<std::int64_t, std::string>{4321, "pl"}));
    // The copy is refreshed from the save that loaded, through its own link.
    EXPECT_EQ(savedGame(sync / "copy.json").first, 4321);
    EXPECT_NE(second.out.find("4321"), std::string::npos) << second.out;
    EXPECT_TRUE(test::tempFilesLeftFor(sync / kSave).empty());
}

TEST_F(PlayerPlacesTest, TheSavesLinkLeadsToAFolderThatIsGone_TheMessageNamesTheLink)
{
    const fs::path home = folder(base() / "home");
    const fs::path saves = folder(home / ".local/share/Quillmoss");
    link(saves / kSave, base() / "unmounted" / kSave);

    const Played played = play({{"HOME", home}}, "lang pl\n");

    EXPECT_NE(played.out.find((saves / kSave).string() + " to dowiązanie, za którym gra nie może pójść (ENOENT)"),
              std::string::npos)
        << played.out;
    EXPECT_TRUE(isLink(saves / kSave));
}

// A folder the player made read-only under a shared folder is not opened up:
// the game says it cannot write there, as it does anywhere else.
TEST_F(PlayerPlacesTest, AReadOnlySaveFolderUnderASharedFolder_NeverOpenedWider)
{
    if (!m_asPlayer && ::geteuid() == 0) GTEST_SKIP() << "root writes a read-only folder all the same";
    const fs::path data = folder(shared() / "dan");
    const fs::path saves = folder(data / "Quillmoss");
    fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const Played played = play({{"HOME", folder(base() / "home")}, {"XDG_DATA_HOME", data}});

    struct stat info {};
    ASSERT_EQ(::lstat(saves.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IWUSR, 0U) << std::oct << info.st_mode;
    EXPECT_EQ(info.st_mode & 077, 0U) << "closed to others, as a save folder under a shared folder is";
    EXPECT_NE(played.out.find("changes will not be kept: no permission to write the save folder"), std::string::npos)
        << played.out;
    EXPECT_FALSE(fs::exists(saves / kSave));
}

// Two spellings of one folder are one save: a second start through the
// player's linked HOME meets the game already running on it.
TEST_F(PlayerPlacesTest, ASecondStartThroughALinkedHome_IsRefusedWhileTheGameRuns)
{
    const fs::path home = folder(base() / "home");
    link(shared() / "dan", home);
    test::TermProcess running{base() / "no-home", {}, "C", {{"HOME", home}},
                              m_asPlayer ? std::optional<uid_t>{kPlayer} : std::nullopt};
    ASSERT_TRUE(running.waitForOutput("proc-monitor online")) << running.err();

    const Played second = play({{"HOME", shared() / "dan"}});

    EXPECT_EQ(second.exitCode, 1) << second.out;
    EXPECT_NE(second.out.find("another Quillmoss is running on this save — close it first"), std::string::npos)
        << second.out;
    running.closeInput();
    EXPECT_EQ(running.finish(), 0) << running.err();
}

} // namespace
} // namespace qm
