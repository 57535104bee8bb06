#include "term/log_printer.h"

#include "l10n/utf8.h"
#include "panels/theme.h"
#include "term/display_width.h"
#include "term/fitted_row.h"

namespace qm {

namespace {

constexpr char kEsc = '\x1b';

[[nodiscard]] bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Index just past the escape sequence that starts at `i` (an ESC).
[[nodiscard]] std::size_t skipEscape(std::string_view text, std::size_t i)
{
    std::size_t j = i + 1;
    if (j >= text.size()) return j;
    const char kind = text[j];
    if (kind == '[') {
        // CSI: parameters and intermediates up to one final byte.
        for (++j; j < text.size(); ++j) {
            const auto c = static_cast<unsigned char>(text[j]);
            if (c >= 0x40 && c <= 0x7e) return j + 1;
            if (isControl(c)) return j;
        }
        return j;
    }
    if (kind == ']' || kind == 'P' || kind == '_' || kind == '^' || kind == 'X') {
        // String commands (titles, hyperlinks …) run to BEL or ST.
        for (++j; j < text.size(); ++j) {
            if (text[j] == '\a') return j + 1;
            if (text[j] == kEsc) return (j + 1 < text.size() && text[j + 1] == '\\') ? j + 2 : j;
        }
        return j;
    }
    // Two-byte sequences, with any intermediates before the final byte.
    while (j < text.size() && static_cast<unsigned char>(text[j]) >= 0x20 && static_cast<unsigned char>(text[j]) <= 0x2f) ++j;
    return j < text.size() && !isControl(static_cast<unsigned char>(text[j])) ? j + 1 : j;
}

[[nodiscard]] int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// The line's text and the address it carries when the text does not name it;
// a single blank for an empty line.
[[nodiscard]] std::string shownText(const LogLine& line)
{
    std::string text = withoutControls(line.text);
    // The address is what a terminal player can act on, so it is always shown.
    if (line.url && line.text.find(*line.url) == std::string::npos) {
        text += (text.empty() ? "" : " ") + withoutControls(*line.url);
    }
    if (text.empty()) text = " ";
    return text;
}

} // namespace

std::string withoutControls(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == static_cast<unsigned char>(kEsc)) {
            i = skipEscape(text, i);
            continue;
        }
        if (c < 0x80) {
            if (!isControl(c)) clean.push_back(text[i]);
            ++i;
            continue;
        }
        // A stray byte such as 0x9B is CSI to some terminals: nothing but
        // well-formed UTF-8 goes out.
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            clean += kReplacementCharacter;
            ++i;
            continue;
        }
        // C1 controls in UTF-8 (U+0080..U+009F) are CSI/OSC to some terminals too.
        const bool c1 = c == 0xc2 && static_cast<unsigned char>(text[i + 1]) <= 0x9f;
        if (!c1) clean.append(text.substr(i, length));
        i += length;
    }
    return clean;
}

std::string coloured(std::string_view text, std::string_view hex)
{
    const auto channel = [hex](std::size_t at) {
        return hex.size() >= at + 2 ? std::to_string(hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1])) : std::string{"0"};
    };
    return "\x1b[38;2;" + channel(1) + ";" + channel(3) + ";" + channel(5) + "m" + std::string{text} + "\x1b[0m";
}

std::string paint(std::string_view text, std::string_view hex, bool colour)
{
    return colour ? coloured(text, hex) : std::string{text};
}

std::string printedLogLine(const LogLine& line, bool colour)
{
    const std::string text = shownText(line);
    return colour ? coloured(text, theme::logColor(line.style)) : text;
}

std::vector<std::string> printedLogLines(const LogLine& line, bool colour, std::optional<std::size_t> columns)
{
    const std::string text = shownText(line);
    const std::size_t blanks = text.find_first_not_of(' ');
    if (!columns || blanks == std::string::npos || displayWidth(text) <= *columns) {
        return {printedLogLine(line, colour)};
    }
    // Later lines sit a little deeper than the line's own indent, so a broken
    // row still reads as one.
    const RowField words{text.substr(blanks), std::string{theme::logColor(line.style)}, true};
    return fittedRow({words}, RowShape{text.substr(0, blanks), blanks + 2}, columns, colour);
}

} // namespace qm
