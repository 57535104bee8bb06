#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/default_state.h"
#include "l10n/l10n.h"
#include "model/game_state.h"
#include "platform/random.h"
#include "state/atomic_file.h"
#include "support/seeded_random.h"

namespace qm::test {

inline constexpr std::int64_t kStoreNow = 1'700'000'000'000;

// A new game that is the same every time for the same seed.
inline GameState seededNewGame(std::uint64_t seed = 7, std::int64_t now = kStoreNow)
{
    SeededRandom random{seed};
    return createDefaultState(now, random);
}

inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream in{path, std::ios::binary};
    return std::string{std::istreambuf_iterator<char>{in}, {}};
}

inline void writeText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out{path, std::ios::binary | std::ios::trunc};
    out << text;
}

// Temporary files of `target` still lying beside it.
inline std::vector<std::filesystem::path> tempFilesLeftFor(const std::filesystem::path& target)
{
    std::vector<std::filesystem::path> left;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator{target.parent_path(), error}) {
        if (isTempFileFor(target, entry.path())) left.push_back(entry.path());
    }
    return left;
}

// Every test gets a HOME of its own in a fresh temporary directory (and no
// XDG_DATA_HOME, so the save lives under it), English texts, and its
// environment (HOME, XDG_DATA_HOME, TMPDIR) and language back afterwards.
class TempHomeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmoss-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        for (auto& [name, value] : m_environment) {
            if (const char* set = std::getenv(name)) value = set;
        }
        ::setenv("HOME", m_home.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        m_previousLang = L10n::lang();
        L10n::setLang(AppLang::en);
    }

    void TearDown() override
    {
        L10n::setLang(m_previousLang);
        for (const auto& [name, value] : m_environment) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }

    [[nodiscard]] const std::filesystem::path& home() const { return m_home; }
    [[nodiscard]] std::filesystem::path supportDir() const { return m_home / ".local" / "share" / "Quillmoss"; }
    // Where earlier versions kept the save.
    [[nodiscard]] std::filesystem::path earlierDir() const
    {
        return m_home / "Library" / "Application Support" / "Quillmoss";
    }
    [[nodiscard]] std::filesystem::path saveFile() const { return supportDir() / "quillmoss-state-v11.json"; }

private:
    std::filesystem::path m_home{};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_environment{
        {"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"TMPDIR", std::nullopt}};
    AppLang m_previousLang{AppLang::en};
};

} // namespace qm::test
