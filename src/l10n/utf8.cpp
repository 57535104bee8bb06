/*
 * Decodes one UTF-8 letter at a time; the length and whole-text checks rest on that decoder, so
 * they agree on what is well formed.
 */
#include "l10n/utf8.h"

namespace qm {

Utf8Letter utf8LetterAt(std::string_view text, std::size_t at)
{
    if (at >= text.size()) return {};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t extra = 0;
    char32_t point = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF only continue a letter.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        point = lead & 0x07u;
    } else {
        return {};
    }
    // `at` is below the size here, so the subtraction cannot wrap.
    if (text.size() - at <= extra) return {};
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0u) != 0x80u) return {};
        // Each byte adds six bits: "ę" is C4 99, so 4 becomes (4 << 6) | 0x19 = 0x119.
        point = (point << 6) | (next & 0x3Fu);
    }
    const char32_t smallest = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {};
    return {point, extra + 1};
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    return utf8LetterAt(text, at).length;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLength(text, i);
        // Without this return a zero length would leave i in place and loop forever.
        if (length == 0) return false;
        i += length;
    }
    return true;
}

} // namespace qm
