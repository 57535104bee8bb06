#include "ui/garden/plot_backdrop.h"

#include "panels/theme.h"
#include "ui/assign_changed.h"
#include "ui/theme_colour.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// Blessed soil: a one-unit ring of the warning gold at a quarter strength.
constexpr double kBlessedOpacity = 0.25;
constexpr double kBlessedSpread = 1.0;
// Exhausted soil: a dark red shadow blurred by 8 units (a Gaussian of this sigma).
constexpr int kExhaustedAlpha = 0x2E;
constexpr double kShadowSigma = 8.0 * 0.57735 + 0.5;
// Where the shadow has faded to nothing.
constexpr double kShadowReach = 16.0;
// The ring and the smoothing of its outer edge.
constexpr double kGlowReach = kBlessedSpread + 1.0;
// The planks' hard edge between their two fades.
constexpr double kPlankEdge = 0.35;

QPainterPath roundedBox(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Signed distance from `point` to a rounded box: negative inside.
double distanceToBox(QPointF point, const QRectF& box, double radius)
{
    const double qx = std::abs(point.x() - box.center().x()) - box.width() / 2 + radius;
    const double qy = std::abs(point.y() - box.center().y()) - box.height() / 2 + radius;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

} // namespace

PlotBackdrop::PlotBackdrop(QQuickItem* parent)
    : QQuickPaintedItem{parent}
{
    setAntialiasing(true);
}

void PlotBackdrop::setFill(Fill fill)
{
    if (!assignChanged(m_fill, fill)) return;
    update();
    Q_EMIT fillChanged();
}

void PlotBackdrop::setFillTop(const QColor& colour)
{
    if (!assignChanged(m_fillTop, colour)) return;
    update();
    Q_EMIT fillTopChanged();
}

void PlotBackdrop::setFillBottom(const QColor& colour)
{
    if (!assignChanged(m_fillBottom, colour)) return;
    update();
    Q_EMIT fillBottomChanged();
}

void PlotBackdrop::setGlow(Glow glow)
{
    const qreal reachBefore = reach();
    if (!assignChanged(m_glow, glow)) return;
    update();
    Q_EMIT glowChanged();
    if (reach() != reachBefore) Q_EMIT reachChanged();
}

void PlotBackdrop::setRadius(qreal radius)
{
    if (!assignChanged(m_radius, radius)) return;
    update();
    Q_EMIT radiusChanged();
}

qreal PlotBackdrop::reach() const
{
    switch (m_glow) {
    case Exhausted: return kShadowReach;
    case Blessed: return kGlowReach;
    case NoGlow: return 0;
    }
    return 0;
}

QRectF PlotBackdrop::box() const
{
    const qreal margin = reach();
    return QRectF{0, 0, width(), height()}.adjusted(margin, margin, -margin, -margin);
}

void PlotBackdrop::paint(QPainter* painter)
{
    if (box().isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_glow == Blessed) paintGlow(*painter);
    if (m_glow == Exhausted) paintShadow(*painter);
    paintFill(*painter);
}

void PlotBackdrop::paintGlow(QPainter& painter) const
{
    const QRectF ring = box().adjusted(-kBlessedSpread, -kBlessedSpread, kBlessedSpread, kBlessedSpread);
    painter.fillPath(roundedBox(ring, m_radius + kBlessedSpread), themeColour(theme::kWarning, kBlessedOpacity));
}

void PlotBackdrop::paintShadow(QPainter& painter) const
{
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    QImage shadow{QSize{qCeil(width() * ratio), qCeil(height() * ratio)}, QImage::Format_ARGB32_Premultiplied};
    shadow.setDevicePixelRatio(ratio);
    const QRectF shape = box();
    const QRgb red = themeColour(theme::kExhaustedShadow).rgb();
    // A box blurred by a Gaussian: each point takes the share of the box's
    // edge that the bell curve reaches from there.
    for (int y = 0; y < shadow.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const QPointF point{(x + 0.5) / ratio, (y + 0.5) / ratio};
            const double distance = distanceToBox(point, shape, m_radius);
            const double share = 0.5 * std::erfc(distance / (kShadowSigma * std::sqrt(2.0)));
            line[x] = qPremultiply(qRgba(qRed(red), qGreen(red), qBlue(red),
                                         static_cast<int>(std::lround(kExhaustedAlpha * share))));
        }
    }
    painter.drawImage(QPointF{0, 0}, shadow);
}

void PlotBackdrop::paintFill(QPainter& painter) const
{
    const QRectF shape = box();
    const QPainterPath path = roundedBox(shape, m_radius);
    if (m_fill == Pests) {
        painter.fillPath(path, m_fillTop);
        return;
    }
    if (m_fill == Planks) {
        // Two fades from the top left corner to the bottom right, split by a hard edge.
        QLinearGradient planks{shape.topLeft(), shape.bottomRight()};
        planks.setColorAt(0.0, m_fillTop);
        planks.setColorAt(kPlankEdge, m_fillBottom);
        planks.setColorAt(std::nextafter(kPlankEdge, 1.0), m_fillTop);
        planks.setColorAt(1.0, m_fillBottom);
        painter.fillPath(path, planks);
        return;
    }
    // Top to bottom, leaning a little to the right.
    QLinearGradient soil{QPointF{shape.left() + 0.4 * shape.width(), shape.top()},
                         QPointF{shape.left() + 0.6 * shape.width(), shape.bottom()}};
    soil.setColorAt(0.0, m_fillTop);
    soil.setColorAt(1.0, m_fillBottom);
    painter.fillPath(path, soil);
}

} // namespace qm
