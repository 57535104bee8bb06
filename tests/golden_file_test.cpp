/*
 * Runs the golden-file helpers against a scratch file in the test's home directory. Where
 * expectMatchesGoldenFile should fail, the call is wrapped in EXPECT_NONFATAL_FAILURE, which turns
 * the inner failure into the expected result. The diff text is checked on its own through
 * goldenDiff. The fixture clears QM_UPDATE_GOLDENS first, because a mismatch while it is set to 1
 * rewrites the file.
 */
#include "support/golden_file.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/store_fixture.h"

namespace qm {
namespace {

// Each test runs with QM_UPDATE_GOLDENS as it chooses and gets the caller's back.
class GoldenFileTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        test::TempHomeTest::SetUp();
        // Copied into a string, since the pointer from getenv may go stale once the variable is
        // unset. An unset variable leaves m_update without a value, which differs from one set to
        // empty text.
        if (const char* update = std::getenv("QM_UPDATE_GOLDENS")) m_update = update;
        ::unsetenv("QM_UPDATE_GOLDENS");
    }
    void TearDown() override
    {
        if (m_update) {
            ::setenv("QM_UPDATE_GOLDENS", m_update->c_str(), 1);
        } else {
            ::unsetenv("QM_UPDATE_GOLDENS");
        }
        test::TempHomeTest::TearDown();
    }

    [[nodiscard]] std::filesystem::path golden() const { return home() / "golden.txt"; }

private:
    std::optional<std::string> m_update{};
};

TEST_F(GoldenFileTest, SameText_Passes)
{
    test::writeText(golden(), "one\ntwo\n");
    test::expectMatchesGoldenFile(golden(), "one\ntwo\n");
}

TEST_F(GoldenFileTest, MissingGolden_Fails)
{
    EXPECT_NONFATAL_FAILURE(test::expectMatchesGoldenFile(golden(), "anything"), "is missing");
    // A plain run must not create the golden it misses.
    EXPECT_FALSE(std::filesystem::exists(golden()));
}

TEST_F(GoldenFileTest, ChangedLine_FailsShowingTheLineWithContext)
{
    test::writeText(golden(), "a\nb\nc\nd\ne\nf\ng\nh\n");
    EXPECT_NONFATAL_FAILURE(test::expectMatchesGoldenFile(golden(), "a\nb\nc\nd\nE\nf\ng\nh\n"),
                            "@@ expected line 2 @@\n  b\n  c\n  d\n- e\n+ E\n  f\n  g\n  h\n");
}

TEST_F(GoldenFileTest, Diff_InsertedRemovedAndFinalNewline)
{
    EXPECT_EQ(test::goldenDiff("x\n", "x\n"), "");
    EXPECT_EQ(test::goldenDiff("a\nb\n", "a\nnew\nb\n"), "@@ expected line 1 @@\n  a\n+ new\n  b\n");
    EXPECT_EQ(test::goldenDiff("a\ngone\nb", "a\nb"), "@@ expected line 1 @@\n  a\n- gone\n  b\n");
    EXPECT_EQ(test::goldenDiff("a\n", "a"), "(the texts differ only in their final newline)\n");
    // Far apart changes are shown as two stretches.
    EXPECT_EQ(test::goldenDiff("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", "X\n2\n3\n4\n5\n6\n7\n8\n9\nY\n"),
              "@@ expected line 1 @@\n- 1\n+ X\n  2\n  3\n  4\n@@ expected line 7 @@\n  7\n  8\n  9\n- 10\n+ Y\n");
}

TEST_F(GoldenFileTest, UpdateRequested_RewritesTheFileAndStillFails)
{
    test::writeText(golden(), "old\n");
    ::setenv("QM_UPDATE_GOLDENS", "1", 1);
    // Rewriting still counts as a failure, so a run in update mode can't pass unnoticed.
    EXPECT_NONFATAL_FAILURE(test::expectMatchesGoldenFile(golden(), "new\n"), "rewritten");
    EXPECT_EQ(test::readText(golden()), "new\n");
}

} // namespace
} // namespace qm
