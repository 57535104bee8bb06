#pragma once

#include "l10n/app_lang.h"
#include "l10n/messages.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// The form a counted word takes after a number. English: "1 crop", "2 crops".
// Polish: "1 roślina", "2 rośliny" (2–4, 22–24, 32–34 …, not 12–14), "5 roślin".
enum class PluralForm { one, few, many };

[[nodiscard]] PluralForm pluralForm(AppLang lang, std::int64_t n);

// The catalog's text for n things, filled with n: the key's "_one", "_few" or
// "_many" text, as n wants in the catalog's language.
[[nodiscard]] std::string counted(const GameMessages& m, std::string_view key, std::int64_t n);

} // namespace qm
