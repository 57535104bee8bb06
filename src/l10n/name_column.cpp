/*
 * Measures UTF-8 names in letters instead of bytes and pads them with spaces; a width from
 * columnWidth is meant for paddedRight.
 */
#include "l10n/name_column.h"

#include <algorithm>

namespace qm {

std::size_t letterCount(std::string_view text)
{
    // Every byte but a UTF-8 continuation byte starts a letter.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string paddedRight(std::string_view text, std::size_t width)
{
    std::string padded{text};
    const std::size_t letters = letterCount(text);
    // The test also keeps the unsigned subtraction from wrapping. "Trawę" is 6 bytes but 5
    // letters, so width 8 adds 3 spaces.
    if (letters < width) padded.append(width - letters, ' ');
    return padded;
}

std::size_t columnWidth(const std::vector<std::string>& names, std::size_t least)
{
    std::size_t width = least;
    for (const std::string& name : names) width = std::max(width, letterCount(name));
    return width;
}

} // namespace qm
