/*
 * Checks that uppered and lowered undo each other on ASCII and Polish letters, while spaces, the
 * middle dot, emoji, the × sign and an empty string pass through unchanged.
 */
#include "l10n/text_case.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TextCase, LoweredAndUppered_AsciiAndPolishLettersOnly)
{
    struct Case {
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"język", "JĘZYK"},
        {"gotowe dania · ąćęłńóśźż", "GOTOWE DANIA · ĄĆĘŁŃÓŚŹŻ"},
        {"ready dishes 🍽️ ×2", "READY DISHES 🍽️ ×2"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(uppered(c.lower), c.upper);
        EXPECT_EQ(lowered(c.upper), c.lower);
    }
}

} // namespace
} // namespace qm
