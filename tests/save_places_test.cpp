// Where the save lives for each environment a player's session may bring.
#include "state/persist_store_io.h"
#include "state/save_places.h"

#include "support/fixed_clock.h"
#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;

struct Environment {
    const char* name;
    // Nothing: unset. "~" stands for the test's home.
    std::optional<std::string> home;
    // An empty string is a case of its own here: the variable is set, but to nothing.
    std::optional<std::string> dataHome;
    // Under the test's home, or under the temporary folder ("$TMP").
    std::string folder;
    // Nothing means that no earlier folder may be reported at all, not that the row leaves it
    // unchecked.
    std::optional<std::string> earlier;
};

class SavePlacesTest : public test::TempHomeTest, public ::testing::WithParamInterface<Environment> {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the folder made next lies under its home().
        test::TempHomeTest::SetUp();
        // Rows without a usable HOME expect the save under "$TMP"; this folder keeps even those
        // inside the test's own home.
        fs::create_directories(home() / "tmp");
        ::setenv("TMPDIR", (home() / "tmp").c_str(), 1);
    }

    // Only a mark at the very start is replaced: "~/data" becomes the home path followed by
    // "/data", while "data" and "" come back as they are.
    [[nodiscard]] std::string expand(const std::string& text) const
    {
        std::string out = text;
        for (const auto& [mark, path] : {std::pair{std::string{"~"}, home().string()},
                                         std::pair{std::string{"$TMP"}, (home() / "tmp").string()}}) {
            if (out.starts_with(mark)) out = path + out.substr(mark.size());
        }
        return out;
    }

    // `value` only decides between setting and unsetting; the text written is `expanded`, since
    // the table holds marks and not real paths.
    static void setOrUnset(const char* name, const std::optional<std::string>& value, const std::string& expanded)
    {
        if (value) {
            ::setenv(name, expanded.c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    testing::FixedClock m_clock{test::kStoreNow};
};

TEST_P(SavePlacesTest, FolderAndEarlierFolder)
{
    const Environment& env = GetParam();
    // The "" only gives expand() something to work on; for an unset variable the result is never
    // used.
    setOrUnset("HOME", env.home, expand(env.home.value_or("")));
    setOrUnset("XDG_DATA_HOME", env.dataHome, expand(env.dataHome.value_or("")));

    const SavePlaces places = savePlaces();

    EXPECT_EQ(places.folder, fs::path{expand(env.folder)});
    EXPECT_EQ(places.earlier, env.earlier ? std::optional<fs::path>{expand(*env.earlier)} : std::nullopt);
    EXPECT_EQ(qm::supportDir(), places.folder);

    // The store opens the save in that folder, making it.
    const OpenedStore opened = openPersistStore(m_clock);
    ASSERT_EQ(opened.opening, StoreOpening::file);
    EXPECT_TRUE(fs::is_directory(places.folder));
    // The test puts no save in the earlier folder, so no move is expected even in the rows that
    // name one.
    EXPECT_EQ(opened.move.kind, SaveMove::Kind::none);
}

// It starts with a slash, so it can be joined to "~" or "$TMP" as plain text.
const std::string kLibrary = "/Library/Application Support/Quillmoss";

// An unset, empty or relative XDG_DATA_HOME has to give the same folder. An earlier folder is
// expected only where HOME is usable and the save would not already live there. The lambda turns
// each row's name into the test's name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Environments, SavePlacesTest,
    ::testing::Values(
        Environment{"DataHomeUnset", "~", std::nullopt, "~/.local/share/Quillmoss", "~" + kLibrary},
        Environment{"DataHomeEmpty", "~", "", "~/.local/share/Quillmoss", "~" + kLibrary},
        Environment{"DataHomeRelative", "~", "data", "~/.local/share/Quillmoss", "~" + kLibrary},
        Environment{"DataHomeSet", "~", "~/data", "~/data/Quillmoss", "~" + kLibrary},
        Environment{"DataHomeWithTrailingSlash", "~", "~/data/", "~/data/Quillmoss", "~" + kLibrary},
        // Someone pointed it where earlier versions kept the save: nothing to move.
        Environment{"DataHomeIsTheEarlierPlace", "~", "~/Library/Application Support",
                    "~/Library/Application Support/Quillmoss", std::nullopt},
        Environment{"HomeUnset", std::nullopt, std::nullopt, "$TMP" + kLibrary, std::nullopt},
        Environment{"HomeEmpty", "", std::nullopt, "$TMP" + kLibrary, std::nullopt},
        Environment{"HomeUnsetDataHomeSet", std::nullopt, "~/data", "~/data/Quillmoss", std::nullopt},
        Environment{"HomeUnsetDataHomeRelative", std::nullopt, "data", "$TMP" + kLibrary, std::nullopt}),
    [](const ::testing::TestParamInfo<Environment>& info) { return std::string{info.param.name}; });

} // namespace
} // namespace qm
