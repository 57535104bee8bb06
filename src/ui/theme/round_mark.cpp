/*
 * Paints a filled circle, with an optional ring inside its edge, for the base class to show. A
 * setter that changes a value calls lookChanged, which asks for a polish; the polish then calls
 * pictureAt and pictureBox with the same scale. Both take their size from pixelsAcross, so picture
 * and box agree to the pixel.
 */
#include "ui/theme/round_mark.h"

#include "ui/assign_changed.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace qm {

RoundMark::RoundMark(QQuickItem* parent)
    : SnappedPicture{parent}
{
}

void RoundMark::setColor(const QColor& color)
{
    if (!assignChanged(m_color, color)) return;
    lookChanged();
    Q_EMIT colorChanged();
}

void RoundMark::setRingColor(const QColor& color)
{
    if (!assignChanged(m_ringColor, color)) return;
    lookChanged();
    Q_EMIT ringColorChanged();
}

void RoundMark::setRingWidth(qreal width)
{
    if (!assignChanged(m_ringWidth, width)) return;
    lookChanged();
    Q_EMIT ringWidthChanged();
}

int RoundMark::pixelsAcross(qreal scale) const
{
    // Rounds to the nearest pixel: 7 units at scale 1.5 are 10.5, so 11.
    return static_cast<int>(std::lround(width() * scale));
}

QImage RoundMark::pictureAt(qreal scale) const
{
    const int across = pixelsAcross(scale);
    if (across <= 0 || !m_color.isValid()) return {};
    // A fully transparent ring counts as width 0, so marks without a ring share a key whatever
    // their ringWidth.
    const qreal ring = m_ringColor.alpha() > 0 ? m_ringWidth * scale : 0;
    // Every plot's pip of one mood shares its picture.
    static QHash<QString, QImage> pictures;
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(across)
                            .arg(m_color.name(QColor::HexArgb), m_ringColor.name(QColor::HexArgb))
                            .arg(ring);
    if (const auto found = pictures.constFind(key); found != pictures.constEnd()) return *found;

    QImage picture{across, across, QImage::Format_ARGB32_Premultiplied};
    picture.fill(Qt::transparent);
    {
        QPainter painter{&picture};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF{0, 0, static_cast<qreal>(across), static_cast<qreal>(across)});
        if (ring > 0) {
            // Inside the edge, as a Rectangle's border is.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen{m_ringColor, ring});
            // The pen straddles its path, so half its width keeps the stroke inside: a ring of 2
            // on 20 pixels follows an 18 wide circle.
            const qreal inset = ring / 2;
            painter.drawEllipse(QRectF{inset, inset, across - ring, across - ring});
        }
    }
    picture.setDevicePixelRatio(scale);
    pictures.insert(key, picture);
    return picture;
}

QRectF RoundMark::pictureBox(qreal scale) const
{
    // As many whole pixels as the item covers, centred on it.
    const qreal side = scale > 0 ? pixelsAcross(scale) / scale : width();
    // With 11 pixels at scale 1.5 and a width of 7, side is 7.33 and the box starts at -0.17.
    return QRectF{(width() - side) / 2, (height() - side) / 2, side, side};
}

} // namespace qm
