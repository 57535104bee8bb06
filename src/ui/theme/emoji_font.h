#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace qm {

// One emoji as the colour font keeps it: its picture at the font's own size,
// and where that picture's corner sits from the pen on the baseline.
struct EmojiBitmap {
    QImage picture;
    QPoint offset;
    // How high the font's line is at that size, in pixels: what a line of
    // another size scales the picture by.
    qreal lineHeight{0};
};

// The colour emoji font read straight through FreeType, so an emoji's PNG is
// decoded once; the text engine decodes it again to shape, to bound and to
// paint. Nothing when the font is missing or keeps no pictures, or when the
// text is not one emoji the font holds by itself (a joined sequence needs
// shaping): the caller draws it as text then.
[[nodiscard]] std::optional<EmojiBitmap> emojiFromFont(const QString& text);

} // namespace qm
