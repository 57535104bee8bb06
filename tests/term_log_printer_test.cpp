/*
 * Checks how a log line becomes terminal text: control sequences are taken out of whatever the
 * line holds, then the style's colour is put around it if colour is on. An address given with the
 * line is printed after the text and goes through the same stripping.
 */
#include "term/log_printer.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct ControlCase {
    const char* name;
    std::string text;
    std::string printed;
};

TEST(TermLogPrinter, WithoutControls_DropsEverythingThatCouldDriveTheTerminal)
{
    // A control encoded in UTF-8 (c2 9b) is dropped and its parameters stay as text, while a raw
    // 9b byte is not valid UTF-8 and becomes U+FFFD. Literals are split after some escapes because
    // a hex escape takes in each hex digit that follows.
    const ControlCase cases[] = {
        {"plain text with emoji", "planted 🌱 Grass @1 · ×5", "planted 🌱 Grass @1 · ×5"},
        {"colour sequence", "a\x1b[31mred\x1b[0m b", "ared b"},
        {"title set by OSC ended with BEL", "x\x1b]0;pwned\ay", "xy"},
        {"hyperlink OSC ended with ST", "\x1b]8;;http://h\x1b\\link\x1b]8;;\x1b\\", "link"},
        {"cursor movement and clear screen", "\x1b[2J\x1b[H\x1b[10;10Hz", "z"},
        {"two-byte escape", "a\x1b" "cb", "ab"},
        {"C0 controls, tab and newline", "a\tb\nc\rd\ae\bf\x01", "abcdef"},
        {"DEL", "a\x7f" "b", "ab"},
        {"C1 CSI in UTF-8", "a\xc2\x9b" "31mb", "a31mb"},
        {"lone ESC at the end", "tail\x1b", "tail"},
        {"raw C1 CSI, OSC and ST bytes", "a\x9b" "31mb\x9d" "0;t\x9c" "c", "a\uFFFD31mb\uFFFD0;t\uFFFDc"},
        {"cut and overlong sequences", "\xe2\x82 \xc0\x9b \xed\xa0\x80 \xf4\x90\x80\x80",
         "\uFFFD\uFFFD \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD"},
        {"Polish letters stay", "język → polski", "język → polski"},
    };
    for (const ControlCase& c : cases) EXPECT_EQ(withoutControls(c.text), c.printed) << c.name;
}

TEST(TermLogPrinter, PrintedLogLine_PlainLinesCarryNoEscapes)
{
    EXPECT_EQ(printedLogLine(LogLine{"$ water", "cmd"}, false), "$ water");
    // An empty line prints as one blank, not as an empty string.
    EXPECT_EQ(printedLogLine(LogLine{"", "dim"}, false), " ");
    EXPECT_EQ(printedLogLine(LogLine{"bad\x1b]0;t\a", "error"}, false), "bad");
}

TEST(TermLogPrinter, PrintedLogLine_ColoursEachStyle)
{
    // A style without a colour of its own falls back to the one of "dim", as the last entry shows.
    const std::pair<const char*, const char*> styles[] = {
        {"cmd", "201;209;217"},   {"system", "121;192;255"}, {"success", "126;231;135"},
        {"warning", "242;204;96"}, {"error", "255;123;114"}, {"dim", "110;118;129"},
        {"unknown", "110;118;129"},
    };
    for (const auto& [style, rgb] : styles) {
        EXPECT_EQ(printedLogLine(LogLine{"hi", style}, true), std::string{"\x1b[38;2;"} + rgb + "mhi\x1b[0m") << style;
    }
}

TEST(TermLogPrinter, PrintedLogLine_ShowsTheAddressOfAnUpdateLine)
{
    EXPECT_EQ(printedLogLine(LogLine{"update 1.2.0", "system", "https://q.example"}, false),
              "update 1.2.0 https://q.example");
    // Said once when the text already names it.
    EXPECT_EQ(printedLogLine(LogLine{"get it at https://q.example", "system", "https://q.example"}, false),
              "get it at https://q.example");
    // With no text the address stands alone, without a leading blank.
    EXPECT_EQ(printedLogLine(LogLine{"", "system", "https://q.example/\x1b[2J"}, false), "https://q.example/");
}

} // namespace
} // namespace qm
