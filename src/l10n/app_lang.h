#pragma once

#include <optional>
#include <string_view>

namespace qm {

// The two languages, in index order; index above 0 means Polish.
enum class AppLang { en = 0, pl = 1 };

namespace app_lang {

// "en" or "pl": what the save meta keeps and the language messages show.
[[nodiscard]] std::string_view code(AppLang lang);
// "English" or "polski".
[[nodiscard]] std::string_view label(AppLang lang);
[[nodiscard]] bool isPolish(AppLang lang);

// A stored or typed language word, trimmed and lower-cased; nothing for anything else.
[[nodiscard]] std::optional<AppLang> tryParse(std::optional<std::string_view> text);
[[nodiscard]] AppLang parse(std::optional<std::string_view> text);
// A platform locale tag such as "pl_PL" or "en-GB".
[[nodiscard]] AppLang fromPlatformLanguage(std::string_view tag);
// A stored choice always wins over the platform's language.
[[nodiscard]] AppLang resolveInitial(std::string_view platformLanguage, std::optional<std::string_view> stored);

} // namespace app_lang
} // namespace qm
