/*
 * Checks how a count picks its wording in English and Polish. The first test pins the choice of
 * plural form for bare numbers, and the second follows that choice through to finished message
 * texts. A wrong form in the first test would therefore usually surface as a wrong ending in the
 * second.
 */
#include "l10n/messages.h"
#include "l10n/plural.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qm {
namespace {

struct PluralCase {
    std::int64_t n;
    PluralForm english;
    PluralForm polish;
};

TEST(Plural, EachNumber_TakesTheFormOfItsLanguage)
{
    using enum PluralForm;
    // In Polish, one is for exactly 1, so 21 is many. Few needs a last digit of 2 to 4, unless the
    // last two digits are 12 to 14: 22 and 1004 are few, but 12, 112 and 1012 are many. The
    // English column uses one for 1 and many for the rest, 0 included.
    const std::vector<PluralCase> cases{
        {0, many, many},    {1, one, one},      {2, many, few},     {3, many, few},     {4, many, few},
        {5, many, many},    {11, many, many},   {12, many, many},   {13, many, many},   {14, many, many},
        {15, many, many},   {21, many, many},   {22, many, few},    {23, many, few},    {24, many, few},
        {25, many, many},   {101, many, many},  {102, many, few},   {111, many, many},  {112, many, many},
        {114, many, many},  {122, many, few},   {1004, many, few},  {1012, many, many},
    };
    for (const PluralCase& c : cases) {
        EXPECT_EQ(pluralForm(AppLang::en, c.n), c.english) << c.n;
        EXPECT_EQ(pluralForm(AppLang::pl, c.n), c.polish) << c.n;
    }
}

struct CountedCase {
    std::string key;
    std::int64_t n;
    std::string english;
    std::string polish;
};

TEST(Plural, Counted_FillsTheFormTheNumberWants)
{
    const std::vector<CountedCase> cases{
        {"ui_said_growing", 1, "1 growing", "1 rośnie"},
        {"ui_said_growing", 3, "3 growing", "3 rosną"},
        {"ui_said_growing", 5, "5 growing", "5 rośnie"},
        {"ui_said_growing", 12, "12 growing", "12 rośnie"},
        {"ui_said_growing", 22, "22 growing", "22 rosną"},
        {"ui_said_ready", 1, "1 ready", "1 gotowa"},
        {"ui_said_ready", 2, "2 ready", "2 gotowe"},
        {"ui_said_ready", 7, "7 ready", "7 gotowych"},
        {"ui_said_ready", 14, "14 ready", "14 gotowych"},
        {"ui_said_ready", 24, "24 ready", "24 gotowe"},
        {"ui_said_stock", 1, "1 crop in stock", "1 roślina w zapasie"},
        {"ui_said_stock", 4, "4 crops in stock", "4 rośliny w zapasie"},
        {"ui_said_stock", 13, "13 crops in stock", "13 roślin w zapasie"},
        {"ui_said_dishes", 3, "3 dishes ready", "3 gotowe dania"},
        {"ui_said_dishes", 5, "5 dishes ready", "5 gotowych dań"},
        {"ui_said_customers", 1, "1 customer waiting", "1 klient czeka"},
        {"ui_said_customers", 2, "2 customers waiting", "2 klientów czeka"},
    };
    for (const CountedCase& c : cases) {
        // The message tables are passed in directly, so this test neither sets nor has to restore
        // the current language.
        EXPECT_EQ(counted(GameMessages::english(), c.key, c.n), c.english);
        EXPECT_EQ(counted(GameMessages::polish(), c.key, c.n), c.polish);
    }
}

} // namespace
} // namespace qm
