#pragma once

#include "state/persist_store.h"

#include <future>
#include <string_view>

namespace qm {

// Boot: the "locale" kept in the store's meta, else the platform's language
// (a tag such as "pl_PL" that the front end reads from the system).
void loadLanguageFromStore(PersistStore& store, std::string_view platformLanguage);

// Writes the current language's code as "locale", keeping every other meta key.
[[nodiscard]] std::future<bool> saveLanguageToStore(PersistStore& store);

} // namespace qm
