/*
 * Chooses the word form a number needs and turns it into a key suffix, so the catalog text is
 * looked up and filled with the same n.
 */
#include "l10n/plural.h"

namespace qm {

PluralForm pluralForm(AppLang lang, std::int64_t n)
{
    if (n == 1) return PluralForm::one;
    if (lang != AppLang::pl) return PluralForm::many;
    // Counts are never below zero; a negative one would take the "many" form.
    const std::int64_t units = n % 10;
    const std::int64_t tens = n % 100;
    // 22 has units 2 and tens 22, so it is few; 12 and 112 both have tens 12, so they are many.
    const bool teen = tens >= 12 && tens <= 14;
    return units >= 2 && units <= 4 && !teen ? PluralForm::few : PluralForm::many;
}

std::string counted(const GameMessages& m, std::string_view key, std::int64_t n)
{
    std::string_view suffix = "_many";
    switch (pluralForm(m.lang(), n)) {
    case PluralForm::one:
        suffix = "_one";
        break;
    case PluralForm::few:
        suffix = "_few";
        break;
    case PluralForm::many:
        break;
    }
    return m(std::string{key} + std::string{suffix}, {{"n", n}});
}

} // namespace qm
