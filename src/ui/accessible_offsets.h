#pragma once

#include <QStringView>

namespace qm {

// A screen reader counts a text in characters (code points), where QString
// counts UTF-16 units: an emoji is one character but two or more units. Qt
// 6.4's AT-SPI bridge hands the offsets of a text interface on unchanged, so
// the game's own text interfaces count in characters.

// How many characters `text` holds.
[[nodiscard]] inline int characterCount(QStringView text)
{
    int count = 0;
    for (const QChar unit : text) {
        if (!unit.isLowSurrogate()) ++count;
    }
    return count;
}

// Where the character at `offset` starts, in UTF-16 units; past the end, the end.
[[nodiscard]] inline qsizetype unitIndex(QStringView text, int offset)
{
    qsizetype unit = 0;
    for (int character = 0; character < offset && unit < text.size(); ++character) {
        unit += text[unit].isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
    }
    return unit;
}

} // namespace qm
