#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A stretch of a line that is all emoji or all other text.
struct TextRun {
    std::string text;
    bool emoji{false};

    bool operator==(const TextRun&) const = default;
};

// A line cut where emoji start and end, so the screen can keep a little room
// after an emoji: the colour emoji font fills its whole advance, and a number
// right after it would touch it. An emoji keeps its presentation selector,
// skin tone, keycap mark and the emoji it is joined to. Bytes that are not
// UTF-8 count as other text.
[[nodiscard]] std::vector<TextRun> splitEmojiRuns(std::string_view text);

} // namespace qm
