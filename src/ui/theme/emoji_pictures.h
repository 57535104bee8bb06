#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace qm {

// What one emoji looks like on screen: the text, the font family whose line
// it sits in, its size in units, and whether its colours are drained (the
// soil behind an empty plot).
struct EmojiLook {
    QString text;
    QString family;
    int pixelSize{0};
    bool drained{false};

    bool operator==(const EmojiLook&) const = default;
};

// Where a Text of this look would put the emoji: `room` is the Text's own
// size (the emoji's advance, rounded up to whole units, by the family's line
// height), `box` the emoji's picture within it, sitting on the line's
// baseline. In units.
struct EmojiPlace {
    QSizeF room{0, 0};
    QRectF box{};
};

// The colour emoji font keeps its glyphs as PNG pictures, and the text engine
// decodes one again at every layout, measure and paint of every size. Here
// each emoji is decoded once, at the font's own size, and every look and
// scale of it is that picture scaled down; every item showing it shares it.
// A text the colour font lacks ("?") is laid out and drawn as a Text would.

[[nodiscard]] EmojiPlace emojiPlace(const EmojiLook& look);

// The emoji's box drawn at `scale` device pixels to a unit (the image's
// device pixel ratio says so); an empty image for no text.
[[nodiscard]] QImage emojiPicture(const EmojiLook& look, qreal scale);

} // namespace qm
