#pragma once

#include "app/app_export.h"

#include <optional>
#include <span>
#include <string_view>

namespace qm {

// The window program's options that need no window: "--help", and copying the
// save in or out. Answers the exit code after printing, or nothing when
// `args` (the words after the program's name) ask for a window.
[[nodiscard]] QM_APP_EXPORT std::optional<int> answerWindowlessOption(std::span<const std::string_view> args);

} // namespace qm
