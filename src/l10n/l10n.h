#pragma once

#include "l10n/app_lang.h"
#include "l10n/messages.h"

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class PersistStore;

// What the language command answers.
struct LangCommandResult {
    std::string message;
    bool ok{false};
};

// The process-wide current language. Lives on the UI thread only.
class L10n {
public:
    L10n() = delete;

    [[nodiscard]] static AppLang lang();
    // The catalog of the current language.
    [[nodiscard]] static const GameMessages& m();
    // Changes the language; the hook runs only on a real change.
    static void setLang(AppLang lang);
    // Called after every real change, once the controller has installed it.
    static void setOnChanged(std::function<void(AppLang)> hook);
    // The language side of the "lang" command.
    static LangCommandResult applyCommand(std::optional<std::string_view> argument);
    // Boot: the "locale" kept in the store's meta, else the platform's language
    // (a tag such as "pl_PL" that the front end reads from the system).
    static void loadFromStore(PersistStore& store, std::string_view platformLanguage);
    // Writes the current language's code as "locale", keeping every other meta key.
    static std::future<bool> saveToStore(PersistStore& store);
};

} // namespace qm
