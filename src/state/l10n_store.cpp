// The language's half of the store: the "locale" key of the meta document.
#include "state/l10n_store.h"

#include "l10n/l10n.h"

#include <optional>
#include <string>

namespace qm {

namespace {

constexpr const char* localeKey = "locale";

// The stored value in text form; nothing when the key is absent or null.
std::optional<std::string> storedLocale(const nlohmann::ordered_json& meta)
{
    const auto found = meta.find(localeKey);
    if (found == meta.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    return found->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

void loadLanguageFromStore(PersistStore& store, std::string_view platformLanguage)
{
    const std::optional<std::string> stored = storedLocale(store.loadMeta());
    const std::optional<std::string_view> storedView =
        stored ? std::optional<std::string_view>{*stored} : std::nullopt;
    L10n::setLang(app_lang::resolveInitial(platformLanguage, storedView));
}

std::future<bool> saveLanguageToStore(PersistStore& store)
{
    return saveMetaKey(store, localeKey, std::string{app_lang::code(L10n::lang())});
}

} // namespace qm
