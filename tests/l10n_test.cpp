/*
 * Checks that the language can be switched directly or by a typed command, and that replies use
 * the right catalog. L10n keeps its language and change hook in static state shared by all tests,
 * so the fixture resets both around each one. The hook records real switches in a list, which lets
 * tests prove that repeated or refused requests stay silent.
 */
#include "l10n/l10n.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

class L10nTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook is removed before the reset to English, so that this switch is never reported
        // as a change.
        L10n::setOnChanged(nullptr);
        L10n::setLang(AppLang::en);
        L10n::setOnChanged([this](AppLang lang) { changes.push_back(lang); });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must be gone before the object is destroyed and
        // before the language is reset.
        L10n::setOnChanged(nullptr);
        L10n::setLang(AppLang::en);
    }

    std::vector<AppLang> changes{};
};

TEST_F(L10nTest, SetLang_SwitchesCatalogAndCallsHookOnRealChangeOnly)
{
    L10n::setLang(AppLang::en);
    EXPECT_TRUE(changes.empty());
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(L10n::lang(), AppLang::pl);
    EXPECT_EQ(L10n::m().lang(), AppLang::pl);
    EXPECT_EQ(L10n::m()("not_found", {{"cmd", "x"}}), "nie znaleziono: x");
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(changes, (std::vector<AppLang>{AppLang::pl}));
}

struct ApplyCase {
    std::optional<std::string_view> argument;
    std::string message;
    bool ok;
    AppLang after;
};

TEST_F(L10nTest, ApplyCommand_FromEnglish)
{
    // An absent, empty, ? or exact status argument reports the current language. STATUS and a
    // padded status are refused, so that keyword is matched literally.
    const ApplyCase cases[] = {
        {std::nullopt, "language: English (en) · options: en pl", true, AppLang::en},
        {"", "language: English (en) · options: en pl", true, AppLang::en},
        {"?", "language: English (en) · options: en pl", true, AppLang::en},
        {"status", "language: English (en) · options: en pl", true, AppLang::en},
        {"STATUS", "unknown language \"STATUS\" — try: lang en|pl", false, AppLang::en},
        {"eng", "unknown language \"eng\" — try: lang en|pl", false, AppLang::en},
        {" status ", "unknown language \" status \" — try: lang en|pl", false, AppLang::en},
        {"en", "language → English (en)", true, AppLang::en},
        {"English", "language → English (en)", true, AppLang::en},
    };
    for (const auto& c : cases) {
        const LangCommandResult r = L10n::applyCommand(c.argument);
        EXPECT_EQ(r.message, c.message) << c.argument.value_or("<absent>");
        EXPECT_EQ(r.ok, c.ok) << c.argument.value_or("<absent>");
        EXPECT_EQ(L10n::lang(), c.after);
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(L10nTest, ApplyCommand_SwitchAnswersInTheNewLanguage)
{
    // Language words are looser than status: case and surrounding spaces are ignored.
    for (const char* word : {"PL", "polish", " polski ", "pol"}) {
        // Starting from English makes every word cause a real switch.
        L10n::setLang(AppLang::en);
        const LangCommandResult r = L10n::applyCommand(word);
        EXPECT_TRUE(r.ok) << word;
        EXPECT_EQ(L10n::lang(), AppLang::pl) << word;
        EXPECT_EQ(r.message, L10n::m()("lang_set", {{"label", "polski"}, {"code", "pl"}})) << word;
        // The reply must differ from the English text, which proves it was built after the switch.
        EXPECT_NE(r.message, GameMessages::english()("lang_set", {{"label", "polski"}, {"code", "pl"}}));
    }
}

TEST_F(L10nTest, ApplyCommand_StatusInPolish)
{
    L10n::setLang(AppLang::pl);
    const LangCommandResult r = L10n::applyCommand("?");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "język: polski (pl) · opcje: en pl");
}

TEST_F(L10nTest, ApplyCommand_CurrentLanguageAgain_AnswersSetWithoutHook)
{
    L10n::setLang(AppLang::pl);
    // Drops the entry recorded by the switch above, leaving only what the command itself triggers.
    changes.clear();
    const LangCommandResult r = L10n::applyCommand("pl");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, L10n::m()("lang_set", {{"label", "polski"}, {"code", "pl"}}));
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace qm
