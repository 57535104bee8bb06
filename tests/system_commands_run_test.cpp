/*
 * Runs whole command lines through a CommandRouter and checks the log, the hooks and the game
 * afterwards, so aliases, letter case and the reset flag that lives from one line to the next are
 * tested together with the answers. With true as its second argument, `run` first logs the line as
 * "$ line" in style "cmd"; with false only the answer appears. Table tests build a new
 * SystemHarness for each row, since a log, scale or armed flag left by one row would change the
 * next.
 */
#include "commands/command_router.h"

#include "config/build_settings.h"
#include "support/system_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using test::SystemHarness;

class SystemCommandsRunTest : public test::SystemCommandsFixture {};

const std::string kResetAsk = "WIPE all progress? type reset yes";

// `lines` go to one router in order; `resets` tells whether the game has started over after the
// last.
struct ResetSequence {
    std::vector<std::string> lines;
    bool resets;
};

TEST_F(SystemCommandsRunTest, ResetSequences_OnlyAConfirmedOrRepeatedResetStartsOver)
{
    // A reset without a confirming word only arms the flag, and the next reset line finds it. In
    // "reset", "y", "reset" the "y" drops the flag, so the third line merely arms it again. "reset
    // YES" is no confirmation but still arms, so a bare "reset" after it wipes.
    const std::vector<ResetSequence> cases{
        {{"reset"}, false},
        {{"reset", "reset"}, true},
        {{"reset", "wipe"}, true},
        {{"reset", "WIPE"}, true},
        {{"reset yes"}, true},
        {{"wipe -y"}, true},
        {{"newgame --yes"}, true},
        {{"reset YES"}, false},
        {{"reset YES", "reset"}, true},
        // "y" belongs to the dig question and disarms the reset.
        {{"reset", "y"}, false},
        {{"reset", "y", "reset"}, false},
        {{"reset", "no", "reset"}, false},
        {{"reset", "garden", "reset"}, false},
        // "newgame" clears the flag before its own handler runs.
        {{"newgame", "newgame"}, false},
        {{"newgame", "wipe"}, true},
        {{"newgame", "reset"}, true},
    };
    for (const ResetSequence& c : cases) {
        std::string trace;
        for (const std::string& line : c.lines) trace += "[" + line + "] ";
        SCOPED_TRACE(trace);
        SystemHarness run;
        for (const std::string& line : c.lines) run.router.run(line, true);
        EXPECT_EQ(run.wasReset(), c.resets);
        // `wasReset()` is also false for a half-done reset, so the old credits and the silent
        // hooks are checked separately.
        if (!c.resets) {
            EXPECT_EQ(run.state().credits, 999);
            EXPECT_TRUE(run.hookCalls.empty());
        }
    }
}

TEST_F(SystemCommandsRunTest, Reset_Alone_EchoesAndAsks)
{
    h.router.run("reset", true);
    EXPECT_EQ(h.texts(), (std::vector<std::string>{"$ reset", kResetAsk}));
    EXPECT_EQ(h.styles(), (std::vector<std::string>{"cmd", "warning"}));
    EXPECT_TRUE(h.router.resetArmed());
}

// The reset question is a flag, not a question put through `askConfirm`, so "y" finds nothing to
// answer.
TEST_F(SystemCommandsRunTest, ResetThenY_AnswersNothingToConfirmAndDisarms)
{
    h.router.run("reset", true);
    h.router.run("y", true);
    EXPECT_EQ(h.texts(), (std::vector<std::string>{"$ reset", kResetAsk, "$ y", "nothing to confirm"}));
    EXPECT_FALSE(h.router.resetArmed());
}

TEST_F(SystemCommandsRunTest, NewgameTwice_AsksTwice)
{
    h.router.run("newgame", true);
    h.router.run("newgame", true);
    EXPECT_EQ(h.texts(), (std::vector<std::string>{"$ newgame", kResetAsk, "$ newgame", kResetAsk}));
}

// The log holds one line although the echo was on: the reset clears the log after "$ reset yes"
// was written to it. The later "y" shows that the dropped question can no longer be answered.
TEST_F(SystemCommandsRunTest, ResetYes_WithDigQuestionPending_DropsItAndSavesOnce)
{
    h.router.askConfirm("clear @3?", [] {}, 2, false);
    h.router.run("reset yes", true);
    EXPECT_FALSE(h.router.pendingConfirm().has_value());
    EXPECT_EQ(h.hookCalls, (std::vector<std::string>{"wipe credits=999", "save", "refresh"}));
    EXPECT_EQ(h.texts(), std::vector<std::string>{"save wiped — new field"});
    h.router.run("y", true);
    EXPECT_EQ(h.texts().back(), "nothing to confirm");
}

TEST_F(SystemCommandsRunTest, LangAliases_ReportAndSwitch)
{
    h.router.run("lang", true);
    h.router.run("language ?", true);
    EXPECT_EQ(h.texts(), (std::vector<std::string>{"$ lang", "language: English (en) · options: en pl", "$ language ?",
                                                   "language: English (en) · options: en pl"}));
    h.router.run("lang eng", true);
    EXPECT_EQ(h.texts().back(), "unknown language \"eng\" — try: lang en|pl");
    EXPECT_EQ(h.styles().back(), "error");
    EXPECT_EQ(L10n::lang(), AppLang::en);
}

// The answer is already in the language switched to, while the echo keeps the line as typed.
// "JĘZYK" needs case folding beyond ASCII because of its Ę.
TEST_F(SystemCommandsRunTest, LangPL_ConfirmsInPolishAndRelabelsQuest_JezykSwitchesBack)
{
    h.router.run("lang PL", true);
    EXPECT_EQ(h.texts(), (std::vector<std::string>{"$ lang PL", "język → polski (pl)"}));
    EXPECT_EQ(h.state().quest->label, "Zbierz Marchew 4×");

    h.router.run("JĘZYK en", true);
    EXPECT_EQ(L10n::lang(), AppLang::en);
    EXPECT_EQ(h.texts().back(), "language → English (en)");
    EXPECT_EQ(h.state().quest->label, "Harvest Carrot 4×");
}

// `answer` and `style` belong to the line after the echo. Refused and status rows end at 100, the
// scale a new harness starts with.
struct ZoomLine {
    std::string line;
    std::string answer;
    std::string style;
    std::int64_t scaleAfter;
};

TEST_F(SystemCommandsRunTest, ZoomAliases_SetReportOrRefuse)
{
    const std::vector<ZoomLine> cases{
        {"zoom 125%", "zoom → 125%", "success", 125},
        {"scale 1%2%5", "zoom → 125%", "success", 125},
        {"appsize 150", "zoom → 150%", "success", 150},
        {"size 175%", "zoom → 175%", "success", 175},
        {"zoom 110", "usage: zoom 100|125|150|175", "error", 100},
        {"zoom", "zoom 100% · options: 100 125 150 175", "system", 100},
        {"ZOOM status", "zoom 100% · options: 100 125 150 175", "system", 100},
    };
    for (const ZoomLine& c : cases) {
        SCOPED_TRACE(c.line);
        SystemHarness run;
        run.router.run(c.line, true);
        EXPECT_EQ(run.texts(), (std::vector<std::string>{"$ " + c.line, c.answer}));
        EXPECT_EQ(run.styles(), (std::vector<std::string>{"cmd", c.style}));
        EXPECT_EQ(run.ctx.uiScale, c.scaleAfter);
        EXPECT_TRUE(run.savedStates.empty());
    }
}

TEST_F(SystemCommandsRunTest, AuthorAndAbout_NameTheAuthor)
{
    const std::string line = "author: " + std::string{kAuthorName};
    h.router.run("author", true);
    // Without the echo this adds one line, so the log ends with three.
    h.router.run("about", false);
    EXPECT_EQ(h.texts(), (std::vector<std::string>{"$ author", line, line}));
    EXPECT_EQ(h.styles(), (std::vector<std::string>{"cmd", "system", "system"}));
}

} // namespace
} // namespace qm
