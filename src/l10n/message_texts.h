#pragma once

#include <span>
#include <string_view>

namespace qm {

// One template of the message catalog.
struct MessageText {
    std::string_view key;
    std::string_view text;
};

// The shipped templates; both languages hold the same keys.
[[nodiscard]] std::span<const MessageText> englishMessageTexts();
[[nodiscard]] std::span<const MessageText> polishMessageTexts();

} // namespace qm
