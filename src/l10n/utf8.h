#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// Length of the well-formed UTF-8 sequence that starts at `at` (no overlong
// forms, no surrogates, nothing past U+10FFFF); 0 when the bytes there are not one.
[[nodiscard]] std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

[[nodiscard]] bool isUtf8(std::string_view text);

// U+FFFD, what stands in for bytes that are not UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

} // namespace qm
