#pragma once

#include "l10n/help_line.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qm {

// The words of the farmer level page in one language; both languages share its shape.
struct HelpLevelTexts {
    std::string_view title;
    std::string_view youAre;
    std::string_view maxed;
    std::string_view progress;
    std::array<std::string_view, 4> tips;
};

// Title, level out of the top level, the progress (or max) line, a blank line and the tips.
[[nodiscard]] HelpPage buildHelpLevelPage(const HelpLevelTexts& texts, std::int64_t into, std::int64_t level,
                                          bool maxed, std::int64_t need);

} // namespace qm
