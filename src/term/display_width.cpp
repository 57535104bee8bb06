#include "term/display_width.h"

#include <algorithm>
#include <cwchar>
#include <wchar.h>

namespace qm {

std::size_t displayWidth(std::string_view text)
{
    std::mbstate_t state{};
    std::size_t width = 0;
    int previous = 0;
    bool joined = false;
    while (!text.empty()) {
        wchar_t letter = 0;
        const std::size_t used = std::mbrtowc(&letter, text.data(), text.size(), &state);
        if (used == 0 || used > text.size()) {
            state = {};
            previous = 1;
            joined = false;
            ++width;
            text.remove_prefix(1);
            continue;
        }
        // An emoji presentation selector draws a narrow symbol (☘️) two columns wide.
        if (letter == 0xFE0F && previous == 1) {
            ++width;
        } else if (joined) {
            // A letter after a zero-width joiner is part of the emoji before it
            // (👩‍🍳 is one cook, drawn two columns wide).
            previous = 0;
        } else {
            previous = std::max(0, wcwidth(letter));
            width += static_cast<std::size_t>(previous);
        }
        joined = letter == 0x200D;
        text.remove_prefix(used);
    }
    return width;
}

std::string paddedTo(std::string_view text, std::size_t columns)
{
    std::string padded{text};
    const std::size_t width = displayWidth(text);
    if (width < columns) padded.append(columns - width, ' ');
    return padded;
}

} // namespace qm
