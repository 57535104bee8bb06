/*
 * Runs the slot, whole-number and duration helpers over tables of inputs and expected results. A
 * slot typed by the player counts from 1 and comes back as an index from 0, or as -1 with an error
 * text. Those texts follow the current language, which is shared by the whole process, so the
 * fixture sets English around each of its tests.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/slot_args.h"
#include "l10n/l10n.h"

namespace qm {
namespace {

class SlotArgs : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    // Puts English back after the Polish test, even when one of its checks fails.
    void TearDown() override { L10n::setLang(AppLang::en); }
};

TEST_F(SlotArgs, ParseSlotArg_AcceptsOnlyPlotNumbersOfTheField)
{
    struct Case {
        std::string raw;
        std::int64_t max;
        std::int64_t index;
        std::optional<std::string> error;
    };
    // With a field of 24, "24" gives index 23 and "25" is refused. Empty text has its own message
    // naming the range, while a number too big for 64 bits gets the same message as letters do.
    const std::vector<Case> cases{
        {"1", 24, 0, std::nullopt},
        {"24", 24, 23, std::nullopt},
        {"32", 32, 31, std::nullopt},
        {"+3", 24, 2, std::nullopt},
        {"", 24, -1, "slot required (1-24)"},
        {"", 32, -1, "slot required (1-32)"},
        {"0", 24, -1, "invalid slot \"0\""},
        {"25", 24, -1, "invalid slot \"25\""},
        {"-1", 24, -1, "invalid slot \"-1\""},
        {"3x", 24, -1, "invalid slot \"3x\""},
        {"three", 24, -1, "invalid slot \"three\""},
        {" 3", 24, -1, "invalid slot \" 3\""},
        {"99999999999999999999", 24, -1, "invalid slot \"99999999999999999999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const SlotArg arg = parseSlotArg(c.raw, c.max);
        EXPECT_EQ(arg.index, c.index);
        EXPECT_EQ(arg.error, c.error);
    }
}

TEST_F(SlotArgs, ParseSlotArg_InPolish_UsesPolishTexts)
{
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(parseSlotArg("", 24).error, "podaj poletko (1-24)");
    EXPECT_EQ(parseSlotArg("x", 24).error, "błędne poletko \"x\"");
}

// GoogleTest does not allow TEST and TEST_F in one suite, hence a suite name of its own for this
// test without the fixture.
TEST(SlotArgsNumber, ParseWholeNumber_DecimalWithSignWithinRange)
{
    // Both ends of the 64-bit range parse, and one step past either gives nothing rather than a
    // clamped value.
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases{
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+7", 7},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"4 ", std::nullopt},
        {"--4", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseWholeNumber(text), expected);
    }
}

TEST_F(SlotArgs, FormatDur_RoundsUpToTheSecondAndPicksTheShortForm)
{
    // Rounding comes before the choice of form: 59001 ms becomes 60 s and so "1m", not "60s". Zero
    // seconds are dropped after minutes, zero minutes are kept after hours, and hours do not turn
    // into days.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0s"},
        {-5000, "0s"},
        {1, "1s"},
        {999.5, "1s"},
        {59000, "59s"},
        {59001, "1m"},
        {60000, "1m"},
        {61000, "1m1s"},
        {1200000, "20m"},
        {3599000, "59m59s"},
        {3599001, "1h0m"},
        {3600000, "1h0m"},
        {3661000, "1h1m"},
        {86400000, "24h0m"},
    };
    for (const auto& [ms, expected] : cases) {
        SCOPED_TRACE(ms);
        EXPECT_EQ(formatDur(ms), expected);
    }
}

TEST_F(SlotArgs, FormatDur_BrokenTimes_StayDefined)
{
    EXPECT_EQ(formatDur(std::numeric_limits<double>::quiet_NaN()), "0s");
    EXPECT_EQ(formatDur(-std::numeric_limits<double>::infinity()), "0s");
    // For endless time only some text is required, not a particular one.
    EXPECT_FALSE(formatDur(std::numeric_limits<double>::infinity()).empty());
}

} // namespace
} // namespace qm
