#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// A letter read from UTF-8: its code point and how many bytes it takes.
struct Utf8Letter {
    char32_t point{0};
    // 0 when the bytes there are not a well-formed sequence.
    std::size_t length{0};
};

// The well-formed UTF-8 sequence that starts at `at` (no overlong forms, no
// surrogates, nothing past U+10FFFF).
[[nodiscard]] Utf8Letter utf8LetterAt(std::string_view text, std::size_t at);

// Length of the well-formed UTF-8 sequence that starts at `at` (no overlong
// forms, no surrogates, nothing past U+10FFFF); 0 when the bytes there are not one.
[[nodiscard]] std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

[[nodiscard]] bool isUtf8(std::string_view text);

// U+FFFD, what stands in for bytes that are not UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

} // namespace qm
