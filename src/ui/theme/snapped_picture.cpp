#include "ui/theme/snapped_picture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <cmath>

namespace qm {

SnappedPicture::SnappedPicture(QQuickItem* parent)
    : QQuickItem{parent}
{
    setFlag(ItemHasContents);
}

void SnappedPicture::lookChanged()
{
    // Drawn once the whole look is set, not at each of its parts.
    if (isComponentComplete()) polish();
}

void SnappedPicture::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

qreal SnappedPicture::shownScale() const
{
    const QPointF origin = mapToScene(QPointF{0, 0});
    const QPointF across = mapToScene(QPointF{1, 0}) - origin;
    const QPointF down = mapToScene(QPointF{0, 1}) - origin;
    const qreal zoom = qMax(qHypot(across.x(), across.y()), qHypot(down.x(), down.y()));
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    return zoom > 0 ? zoom * ratio : ratio;
}

QRectF SnappedPicture::onWholePixels(const QRectF& box) const
{
    // Scene units are the window's: the screen's ratio makes them device pixels.
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const QPointF shown = mapToScene(box.topLeft()) * ratio;
    const QPointF snapped = mapFromScene(QPointF{std::round(shown.x()), std::round(shown.y())} / ratio);
    return QRectF{snapped, box.size()};
}

void SnappedPicture::updatePolish()
{
    const qreal scale = shownScale();
    QImage picture = pictureAt(scale);
    // Placed again at every polish: the same picture may land on other pixels
    // (the body laid out anew after the window unfolds).
    const QRectF place = onWholePixels(pictureBox(scale));
    const bool pictureNew = picture.cacheKey() != m_picture.cacheKey();
    if (!pictureNew && place == m_pictureRect) return;
    m_pictureRect = place;
    if (pictureNew) {
        m_picture = std::move(picture);
        m_pictureNew = true;
    }
    update();
}

QSGNode* SnappedPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/)
{
    auto* image = static_cast<QSGImageNode*>(node);
    if (m_pictureNew || m_picture.isNull()) {
        // A node owns its one texture: a new picture gets a new node.
        delete image;
        image = nullptr;
        m_pictureNew = false;
    }
    if (m_picture.isNull()) return nullptr;
    if (image == nullptr) {
        image = window()->createImageNode();
        image->setTexture(window()->createTextureFromImage(m_picture));
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
    }
    image->setRect(m_pictureRect);
    return image;
}

void SnappedPicture::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) followWindow(value.window);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) polish();
    QQuickItem::itemChange(change, value);
}

void SnappedPicture::followWindow(QQuickWindow* window)
{
    for (QMetaObject::Connection& connection : m_windowSize) disconnect(connection);
    if (window == nullptr) return;
    m_windowSize = {connect(window, &QWindow::widthChanged, this, &QQuickItem::polish),
                    connect(window, &QWindow::heightChanged, this, &QQuickItem::polish)};
}

void SnappedPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Moved or resized: the picture goes on whole pixels again.
    if (newGeometry != oldGeometry) polish();
}

} // namespace qm
