/*
 * Converts the interface language to and from text and picks the one to start with, falling back
 * to English when neither the stored word nor the platform's tag settles it.
 */
#include "l10n/app_lang.h"

#include "l10n/text_case.h"

#include <string>

namespace qm::app_lang {

std::string_view code(AppLang lang)
{
    return isPolish(lang) ? "pl" : "en";
}

std::string_view label(AppLang lang)
{
    return isPolish(lang) ? "polski" : "English";
}

bool isPolish(AppLang lang)
{
    return static_cast<int>(lang) > 0;
}

std::optional<AppLang> tryParse(std::optional<std::string_view> text)
{
    const std::string word = lowered(trimmed(text.value_or(std::string_view{})));
    if (word == "pl" || word == "pol" || word == "polish" || word == "polski") return AppLang::pl;
    if (word == "en" || word == "eng" || word == "english") return AppLang::en;
    return std::nullopt;
}

AppLang parse(std::optional<std::string_view> text)
{
    return tryParse(text).value_or(AppLang::en);
}

AppLang fromPlatformLanguage(std::string_view tag)
{
    const std::string lower = lowered(trimmed(tag));
    // Without a separator the cut is npos and substr keeps the whole tag, so "pl_PL", "pl-PL" and
    // "PL" all give "pl".
    const auto cut = lower.find_first_of("-_");
    const std::string_view first = std::string_view{lower}.substr(0, cut);
    return first == "pl" ? AppLang::pl : AppLang::en;
}

AppLang resolveInitial(std::string_view platformLanguage, std::optional<std::string_view> stored)
{
    // A stored word that tryParse does not recognise counts as no choice.
    if (const auto lang = tryParse(stored)) return *lang;
    return fromPlatformLanguage(platformLanguage);
}

} // namespace qm::app_lang
