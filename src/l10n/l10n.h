#pragma once

#include "l10n/app_lang.h"
#include "l10n/messages.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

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
};

} // namespace qm
