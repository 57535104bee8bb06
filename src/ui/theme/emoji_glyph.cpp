#include "ui/theme/emoji_glyph.h"

#include "ui/assign_changed.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <cmath>

namespace qm {

EmojiGlyph::EmojiGlyph(QQuickItem* parent)
    : QQuickItem{parent}
{
    setFlag(ItemHasContents);
}

void EmojiGlyph::setText(const QString& text)
{
    if (!assignChanged(m_look.text, text)) return;
    lookChanged();
    Q_EMIT textChanged();
}

void EmojiGlyph::setFamily(const QString& family)
{
    if (!assignChanged(m_look.family, family)) return;
    lookChanged();
    Q_EMIT familyChanged();
}

void EmojiGlyph::setPixelSize(int size)
{
    if (!assignChanged(m_look.pixelSize, size)) return;
    lookChanged();
    Q_EMIT pixelSizeChanged();
}

void EmojiGlyph::setDrained(bool drained)
{
    if (!assignChanged(m_look.drained, drained)) return;
    lookChanged();
    Q_EMIT drainedChanged();
}

void EmojiGlyph::componentComplete()
{
    QQuickItem::componentComplete();
    lookChanged();
}

void EmojiGlyph::lookChanged()
{
    // Measured once the whole look is set, not at each of its parts.
    if (!isComponentComplete()) return;
    m_place = emojiPlace(m_look);
    setImplicitSize(m_place.room.width(), m_place.room.height());
    polish();
}

qreal EmojiGlyph::shownScale() const
{
    const QPointF origin = mapToScene(QPointF{0, 0});
    const QPointF across = mapToScene(QPointF{1, 0}) - origin;
    const QPointF down = mapToScene(QPointF{0, 1}) - origin;
    const qreal zoom = qMax(qHypot(across.x(), across.y()), qHypot(down.x(), down.y()));
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    return zoom > 0 ? zoom * ratio : ratio;
}

void EmojiGlyph::updatePolish()
{
    QImage picture = emojiPicture(m_look, shownScale());
    if (picture.cacheKey() == m_picture.cacheKey()) return;
    m_picture = std::move(picture);
    m_pictureNew = true;
    update();
}

QSGNode* EmojiGlyph::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/)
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
    image->setRect(pictureRect());
    return image;
}

QRectF EmojiGlyph::pictureRect() const
{
    const QPointF centred{(width() - m_place.room.width()) / 2, (height() - m_place.room.height()) / 2};
    // Scene units are the window's: the screen's ratio makes them device pixels.
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const QPointF shown = mapToScene(centred + m_place.box.topLeft()) * ratio;
    const QPointF snapped = mapFromScene(QPointF{std::round(shown.x()), std::round(shown.y())} / ratio);
    return QRectF{snapped, m_place.box.size()};
}

void EmojiGlyph::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) followWindow(value.window);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) polish();
    QQuickItem::itemChange(change, value);
}

void EmojiGlyph::followWindow(QQuickWindow* window)
{
    for (QMetaObject::Connection& connection : m_windowSize) disconnect(connection);
    if (window == nullptr) return;
    m_windowSize = {connect(window, &QWindow::widthChanged, this, &QQuickItem::polish),
                    connect(window, &QWindow::heightChanged, this, &QQuickItem::polish)};
}

void EmojiGlyph::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Moved or resized: the picture goes on whole pixels again.
    if (newGeometry != oldGeometry) update();
}

} // namespace qm
