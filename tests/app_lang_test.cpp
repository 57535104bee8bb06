/*
 * Checks how language text becomes an AppLang. tryParse reads a stored spelling strictly and may
 * give nothing, parse turns that nothing into English, and fromPlatformLanguage reads a system
 * tag. resolveInitial joins the two routes, taking the platform tag first and the stored text
 * second.
 */
#include "l10n/app_lang.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace qm {
namespace {

struct TryParseCase {
    std::optional<std::string_view> text;
    std::optional<AppLang> expected;
};

TEST(AppLang, TryParse_AcceptsStoredSpellingsOnly)
{
    // Case and outer spaces are forgiven, inner ones are not: "  PoLsKi  " reads as Polish, "e n"
    // as nothing. A tag such as "pl-PL" is refused here though fromPlatformLanguage takes it.
    const TryParseCase cases[] = {
        {"pl", AppLang::pl},       {"pol", AppLang::pl},     {"polish", AppLang::pl},
        {"  PoLsKi  ", AppLang::pl}, {"en", AppLang::en},    {"eng", AppLang::en},
        {"English", AppLang::en},  {"pl-PL", std::nullopt}, {"", std::nullopt},
        {std::nullopt, std::nullopt}, {"de", std::nullopt},  {"e n", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app_lang::tryParse(c.text), c.expected) << (c.text ? *c.text : "<absent>");
    }
}

TEST(AppLang, Parse_FallsBackToEnglish)
{
    EXPECT_EQ(app_lang::parse("polski"), AppLang::pl);
    EXPECT_EQ(app_lang::parse("klingon"), AppLang::en);
    EXPECT_EQ(app_lang::parse(std::nullopt), AppLang::en);
}

TEST(AppLang, FromPlatformLanguage_ReadsFirstTagPart)
{
    // The first part must match whole, so "plx" is not Polish, and later parts don't count, so
    // "en-pl" is English.
    const std::pair<std::string_view, AppLang> cases[] = {
        {"pl", AppLang::pl},    {"PL", AppLang::pl},   {"pl-PL", AppLang::pl}, {"pl_PL", AppLang::pl},
        {" pl_pl ", AppLang::pl}, {"en-GB", AppLang::en}, {"de", AppLang::en},   {"", AppLang::en},
        {"plx", AppLang::en},   {"en-pl", AppLang::en},
    };
    for (const auto& [tag, expected] : cases) {
        EXPECT_EQ(app_lang::fromPlatformLanguage(tag), expected) << tag;
    }
}

TEST(AppLang, ResolveInitial_StoredChoiceWinsOverPlatform)
{
    EXPECT_EQ(app_lang::resolveInitial("pl", "en"), AppLang::en);
    // An unknown stored text counts as no choice, so the platform tag decides.
    EXPECT_EQ(app_lang::resolveInitial("pl", "martian"), AppLang::pl);
    EXPECT_EQ(app_lang::resolveInitial("de", std::nullopt), AppLang::en);
    EXPECT_EQ(app_lang::resolveInitial("en_US", "eng"), AppLang::en);
    EXPECT_EQ(app_lang::resolveInitial("en_US", "pl"), AppLang::pl);
}

TEST(AppLang, CodesAndLabels)
{
    EXPECT_EQ(app_lang::code(AppLang::en), "en");
    EXPECT_EQ(app_lang::code(AppLang::pl), "pl");
    EXPECT_EQ(app_lang::label(AppLang::en), "English");
    EXPECT_EQ(app_lang::label(AppLang::pl), "polski");
}

} // namespace
} // namespace qm
