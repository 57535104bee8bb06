/*
 * Holds an emoji's look and keeps its measured place in step with it. A setter that changes a
 * value measures again before it signals, so listeners see the new implicit size; drawing then
 * uses the look and the place.
 */
#include "ui/theme/emoji_glyph.h"

#include "ui/assign_changed.h"

namespace qm {

EmojiGlyph::EmojiGlyph(QQuickItem* parent)
    : SnappedPicture{parent}
{
}

void EmojiGlyph::setText(const QString& text)
{
    if (!assignChanged(m_look.text, text)) return;
    measure();
    Q_EMIT textChanged();
}

void EmojiGlyph::setFamily(const QString& family)
{
    if (!assignChanged(m_look.family, family)) return;
    measure();
    Q_EMIT familyChanged();
}

void EmojiGlyph::setPixelSize(int size)
{
    if (!assignChanged(m_look.pixelSize, size)) return;
    measure();
    Q_EMIT pixelSizeChanged();
}

void EmojiGlyph::setDrained(bool drained)
{
    if (!assignChanged(m_look.drained, drained)) return;
    measure();
    Q_EMIT drainedChanged();
}

void EmojiGlyph::componentComplete()
{
    SnappedPicture::componentComplete();
    // Setters called during creation measured nothing, so this catches up; the base call must come
    // first, or measure() would still return early.
    measure();
}

void EmojiGlyph::measure()
{
    // Measured once the whole look is set, not at each of its parts.
    if (!isComponentComplete()) return;
    m_place = emojiPlace(m_look);
    setImplicitSize(m_place.room.width(), m_place.room.height());
    lookChanged();
}

QImage EmojiGlyph::pictureAt(qreal scale) const
{
    return emojiPicture(m_look, scale);
}

QRectF EmojiGlyph::pictureBox(qreal /*scale*/) const
{
    // Half the spare room goes on each side: a room 20 wide in an item 30 wide shifts by 5.
    const QPointF centred{(width() - m_place.room.width()) / 2, (height() - m_place.room.height()) / 2};
    return m_place.box.translated(centred);
}

} // namespace qm
