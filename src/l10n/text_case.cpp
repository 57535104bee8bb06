/*
 * Trims and recases UTF-8 text without consulting a locale. Both case functions run one template,
 * which walks the bytes once and picks its direction at compile time.
 */
#include "l10n/text_case.h"

#include <array>
#include <utility>

namespace qm {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Upper- and lower-case UTF-8 spellings of the Polish letters.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kPolishCapitals{{
    {"Ą", "ą"}, {"Ć", "ć"}, {"Ę", "ę"}, {"Ł", "ł"}, {"Ń", "ń"}, {"Ó", "ó"}, {"Ś", "ś"}, {"Ź", "ź"}, {"Ż", "ż"},
}};

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // The view still points into the caller's text, so it must not outlive it; text of white space
    // alone gives an empty view.
    return text;
}

namespace {

// Maps ASCII letters one way and the Polish letters by the pairs, the other bytes kept.
template <bool ToUpper>
std::string recased(std::string_view text)
{
    std::string out;
    // Both spellings in each pair take two bytes, so the result is exactly as long as the input.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const char from = ToUpper ? 'a' : 'A';
        const char to = ToUpper ? 'A' : 'a';
        // Bytes of 0x80 and up fail this test whether char is signed or not.
        if (c >= from && c <= from + 25) {
            out.push_back(static_cast<char>(c - from + to));
            ++i;
            continue;
        }
        bool replaced = false;
        if (static_cast<unsigned char>(c) >= 0x80) {
            for (const auto& [upper, lower] : kPolishCapitals) {
                const std::string_view source = ToUpper ? lower : upper;
                // substr stops at the end of the text, so a letter cut off there compares unequal
                // and its byte is copied as it stands.
                if (text.substr(i, source.size()) == source) {
                    out.append(ToUpper ? upper : lower);
                    // Steps over the whole letter, not one byte, or its second byte would be
                    // copied again.
                    i += source.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

} // namespace

std::string lowered(std::string_view text)
{
    return recased<false>(text);
}

std::string uppered(std::string_view text)
{
    return recased<true>(text);
}

} // namespace qm
