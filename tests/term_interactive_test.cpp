#include "support/pty_terminal.h"
#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "test_paths.h"

namespace qm {
namespace {

using testing::PtyTerminal;

constexpr const char* kPrompt = "pm ~/jobs $ ";

// quillmoss-term on a real pseudo-terminal, typed into key by key.
using TermInteractive = test::TempHomeTest;

TEST_F(TermInteractive, TabUpArrowAndCtrlD_PlayLikeAShellAndKeepTheGame)
{
    {
        PtyTerminal term{QM_TERM_BINARY, home(), false};
        ASSERT_TRUE(term.started());
        ASSERT_TRUE(term.waitFor("proc-monitor online")) << term.output();
        ASSERT_TRUE(term.waitFor(kPrompt)) << term.output();

        term.type("sta\t\r"); // Tab completes to "stats"
        ASSERT_TRUE(term.waitFor("$ stats\r\n")) << term.output();
        ASSERT_TRUE(term.waitFor("lv 1 (0/14xp)")) << term.output();

        term.type("buy watercan\r");
        ASSERT_TRUE(term.waitFor("bought 💧")) << term.output();
        term.type("\x1b[A\r"); // Up brings the purchase back
        ASSERT_TRUE(term.waitFor("$ buy watercan\r\nbought 💧")) << term.output();

        term.type("\x04");
        EXPECT_EQ(term.finish(), 0) << term.output();
        EXPECT_EQ(term.output().find('\x1b' + std::string{"[38;2;"}), std::string::npos) << "NO_COLOR was set";
    }

    PtyTerminal again{QM_TERM_BINARY, home(), false};
    ASSERT_TRUE(again.waitFor(kPrompt)) << again.output();
    again.type("inv\r");
    EXPECT_TRUE(again.waitFor("💧 Water charge ×5")) << again.output();
    again.type("\x04");
    EXPECT_EQ(again.finish(), 0);
}

TEST_F(TermInteractive, EnteredLine_PromptRowsWipedSoTheLogEchoShowsItOnce)
{
    struct Case {
        std::string line;
        const char* wipe;
    };
    // The prompt is 12 columns of a 100-column terminal.
    const Case cases[] = {
        {"inv", "\x1b[1A\r\x1b[J"},
        {"plant " + std::string(90, 'x'), "\x1b[2A\r\x1b[J"},
    };
    PtyTerminal term{QM_TERM_BINARY, home(), false};
    ASSERT_TRUE(term.waitFor(kPrompt)) << term.output();
    for (const Case& c : cases) {
        term.type(c.line + "\r");
        ASSERT_TRUE(term.waitFor(c.wipe)) << c.line << "\n" << term.output();
        // Once wiped, the line shows up again only as the log's echo.
        const std::size_t wipedAt = term.output().size() - term.unread().size();
        const std::string echo = "\x1b[J$ " + c.line;
        ASSERT_TRUE(term.waitFor(echo)) << term.output();
        const std::size_t echoAt = term.output().size() - term.unread().size() - echo.size();
        EXPECT_EQ(term.output().substr(wipedAt, echoAt - wipedAt).find(c.line), std::string::npos) << c.line;
        ASSERT_TRUE(term.waitFor(kPrompt)) << term.output();
    }
    term.type("\x04");
    EXPECT_EQ(term.finish(), 0);
}

TEST_F(TermInteractive, Colour_StatusInTitleAndOnCtrlT)
{
    PtyTerminal term{QM_TERM_BINARY, home(), true};
    ASSERT_TRUE(term.waitFor(kPrompt)) << term.output();
    ASSERT_TRUE(term.waitFor("\x1b]0;🌤️ 28$ · lv1 · 🌱×6")) << term.output();

    term.type("plant grass\r");
    ASSERT_TRUE(term.waitFor("\x1b[38;2;")) << term.output(); // the log line in the theme's colour
    ASSERT_TRUE(term.waitFor("planted 🌱 Grass")) << term.output();
    ASSERT_TRUE(term.waitFor("\x1b]0;🌤️ 28$ · lv1 · 🌱×5")) << term.output(); // the title follows the stock

    term.type("\x14");
    ASSERT_TRUE(term.waitFor("28$")) << term.output();
    EXPECT_NE(term.unread().find("🌱×5"), std::string::npos) << term.output();

    term.type("\x03"); // Ctrl+C ends the game as cleanly as Ctrl+D
    EXPECT_EQ(term.finish(), 0) << term.output();
}

TEST_F(TermInteractive, LongTypedLine_PrintsAboveFromThePromptsFirstRow_AlsoAfterAResize)
{
    struct Step {
        const char* keys;         // typed, or with none:
        unsigned short resizeTo;  // the terminal narrowed to this width
        const char* wipe;         // moves up to the prompt's first row and clears below
    };
    // "pm ~/jobs $ help " and 150 x: 167 columns, two rows of a 100-column terminal.
    const Step steps[] = {
        {"\x14", 0, "\x1b[1A\r\x1b[J🌤️"},            // Ctrl+T, the cursor at the end on the second row
        {"", 40, "\x1b[4A\r\x1b[J" "pm ~/jobs $ "},   // each 100-column row is now three rows of 40
        {"\x14", 0, "\x1b[4A\r\x1b[J🌤️"},            // drawn again at 40: 167 columns span five rows
        {"\x01\x14", 0, "\x1b[13G\r\x1b[J🌤️"},      // Ctrl+A: already on the prompt's row, nothing to go up
    };
    PtyTerminal term{QM_TERM_BINARY, home(), false};
    ASSERT_TRUE(term.waitFor(kPrompt)) << term.output();
    term.type("help " + std::string(150, 'x'));
    ASSERT_TRUE(term.waitFor("xxxxx")) << term.output();
    for (const Step& step : steps) {
        if (step.resizeTo > 0) {
            term.resize(step.resizeTo);
        } else {
            term.type(step.keys);
        }
        EXPECT_TRUE(term.waitFor(step.wipe, std::chrono::seconds{5})) << step.wipe << "\n" << term.output();
    }
    term.type("\x03");
    EXPECT_EQ(term.finish(), 0) << term.output();
}

} // namespace
} // namespace qm
