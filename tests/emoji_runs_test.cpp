#include "panels/emoji_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

TEST(EmojiRuns, StatusLineChips_EmojiCutFromTheirNumbers)
{
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    const std::vector<Case> cases{
        {" · 🧺5", {{" · ", false}, {"🧺", true}, {"5", false}}},
        // The presentation selector stays with its emoji.
        {" · 🍽️3", {{" · ", false}, {"🍽️", true}, {"3", false}}},
        {"☀️ ", {{"☀️", true}, {" ", false}}},
        {" · lv3 · \u2618\uFE0F×12", {{" · lv3 · ", false}, {"\u2618\uFE0F", true}, {"×12", false}}},
        // A joined emoji and a skin tone are one emoji; two in a row are one run.
        {"👩‍🍳👍🏽!", {{"👩‍🍳👍🏽", true}, {"!", false}}},
        {"⏳ 3h", {{"⏳", true}, {" 3h", false}}},
        // Signs of the text are not emoji.
        {"28$ · ×3 → −1 … @2", {{"28$ · ×3 → −1 … @2", false}}},
        {"?×0", {{"?×0", false}}},
        {"", {}},
        // Bytes that are not UTF-8 are kept, as text.
        {"\xFF🐛", {{"\xFF", false}, {"🐛", true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitEmojiRuns(c.text), c.runs) << c.text;
    }
}

} // namespace
} // namespace qm
