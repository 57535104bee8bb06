#pragma once

#include <string>

namespace qm {

// The system's language tag: LC_ALL, LC_MESSAGES or LANG (the first one set), else "en".
[[nodiscard]] std::string platformLanguage();

} // namespace qm
