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
    return text;
}

std::string lowered(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
            ++i;
            continue;
        }
        bool replaced = false;
        if (static_cast<unsigned char>(c) >= 0x80) {
            for (const auto& [upper, lower] : kPolishCapitals) {
                if (text.substr(i, upper.size()) == upper) {
                    out.append(lower);
                    i += upper.size();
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

} // namespace qm
