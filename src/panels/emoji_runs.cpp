#include "panels/emoji_runs.h"

#include "l10n/utf8.h"

namespace qm {

namespace {

constexpr char32_t kJoiner = 0x200D;

// The blocks the game's emoji come from: pictographs, symbols and dingbats,
// the technical signs (⏳) and the stars and arrows block (⭐).
bool startsEmoji(char32_t point)
{
    return (point >= 0x1F000 && point <= 0x1FAFF) || (point >= 0x2600 && point <= 0x27BF) ||
           (point >= 0x2300 && point <= 0x23FF) || (point >= 0x2B00 && point <= 0x2BFF);
}

// What stays with the emoji before it: presentation selectors, skin tones, the
// keycap mark and tag letters.
bool extendsEmoji(char32_t point)
{
    return point == 0xFE0F || point == 0xFE0E || point == 0x20E3 || (point >= 0x1F3FB && point <= 0x1F3FF) ||
           (point >= 0xE0020 && point <= 0xE007F);
}

} // namespace

std::vector<TextRun> splitEmojiRuns(std::string_view text)
{
    std::vector<TextRun> runs;
    bool joined = false;
    for (std::size_t at = 0; at < text.size();) {
        Utf8Letter letter = utf8LetterAt(text, at);
        // A byte that starts no UTF-8 sequence stands alone.
        if (letter.length == 0) letter = {0xFFFD, 1};
        const bool previousEmoji = !runs.empty() && runs.back().emoji;
        const bool emoji = startsEmoji(letter.point) ||
                           (previousEmoji && (joined || extendsEmoji(letter.point) || letter.point == kJoiner));
        joined = emoji && letter.point == kJoiner;
        if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
        runs.back().text.append(text.substr(at, letter.length));
        at += letter.length;
    }
    return runs;
}

} // namespace qm
