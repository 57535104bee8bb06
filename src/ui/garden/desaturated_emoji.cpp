/*
 * Draws an emoji into an off-screen image, mutes its colours pixel by pixel and paints the image
 * onto the item. The setters draw nothing: a value that really changed asks for a repaint and is
 * signalled. The paint method then builds the picture from the stored text, family and size.
 */
#include "ui/garden/desaturated_emoji.h"

#include "ui/assign_changed.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <array>

namespace qm {

namespace {

// Each row gives the new red, green and blue from the old three; alpha stays.
constexpr std::array<std::array<double, 3>, 3> kDrain{{
    {0.6375, 0.1788, 0.0181},
    {0.0532, 0.7631, 0.0181},
    {0.0532, 0.1788, 0.5804},
}};

// Gives one new channel as a weighted sum of the old three. Opaque red (255, 0, 0) gives 162.56 in
// the first row and 13.57 in the others, so it becomes (163, 14, 14).
int channel(const std::array<double, 3>& row, QRgb pixel)
{
    const double value = row[0] * qRed(pixel) + row[1] * qGreen(pixel) + row[2] * qBlue(pixel);
    // Each row's weights add up to less than 1, so a premultiplied channel stays within its alpha.
    return qBound(0, qRound(value), 255);
}

// Works on premultiplied pixels: the rows are linear and keep alpha, so
// premultiplying before or after gives the same.
void drain(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        // The cast relies on 32-bit pixels, the format paint gives the image.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(channel(kDrain[0], pixel), channel(kDrain[1], pixel), channel(kDrain[2], pixel),
                            qAlpha(pixel));
        }
    }
}

} // namespace

DesaturatedEmoji::DesaturatedEmoji(QQuickItem* parent)
    : QQuickPaintedItem{parent}
{
}

void DesaturatedEmoji::setText(const QString& text)
{
    if (!assignChanged(m_text, text)) return;
    update();
    Q_EMIT textChanged();
}

void DesaturatedEmoji::setFamily(const QString& family)
{
    if (!assignChanged(m_family, family)) return;
    update();
    Q_EMIT familyChanged();
}

void DesaturatedEmoji::setPixelSize(qreal size)
{
    if (!assignChanged(m_pixelSize, size)) return;
    update();
    Q_EMIT pixelSizeChanged();
}

void DesaturatedEmoji::paint(QPainter* painter)
{
    if (m_text.isEmpty() || width() <= 0 || height() <= 0) return;
    // At a ratio of 1.5 an item 20 wide gets 30 pixels; the image is told the ratio, so the text
    // is still laid out in item units.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QImage image{QSize{qCeil(width() * ratio), qCeil(height() * ratio)}, QImage::Format_ARGB32_Premultiplied};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // Lives in its own block so that painting has ended before drain rewrites the pixels.
        QPainter text{&image};
        QFont font{m_family};
        // QFont takes no pixel size of zero or below, hence the floor of 1.
        font.setPixelSize(qMax(1, qRound(m_pixelSize)));
        text.setFont(font);
        text.drawText(QRectF{0, 0, width(), height()}, Qt::AlignCenter, m_text);
    }
    drain(image);
    painter->drawImage(QPointF{0, 0}, image);
}

} // namespace qm
