#pragma once

#include <QImage>
#include <QMetaObject>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace qm {

// An item that shows one picture drawn for the device pixels it covers, at
// the screen's ratio times the window's zoom, and set on whole device pixels.
// Drawn again when that scale changes, placed again whenever the window or the
// item moves, so a zoom, a fold or a new layout never leaves it blurred or
// shifted. Pictures name it qm::SnappedPicture in full, as adapters name their
// base: Qt 6.4's type registrar finds a base for QML's tools only that way.
class SnappedPicture : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SnappedPicture(QQuickItem* parent = nullptr);

protected:
    // The picture at `scale` device pixels to a unit; a null image shows nothing.
    [[nodiscard]] virtual QImage pictureAt(qreal scale) const = 0;
    // Where that picture goes in the item, in units, before it is set on whole pixels.
    [[nodiscard]] virtual QRectF pictureBox(qreal scale) const = 0;
    // What the picture shows changed: drawn again before the next frame.
    void lookChanged();

    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Device pixels to a unit where the item is shown: the screen's ratio and the window's zoom.
    [[nodiscard]] qreal shownScale() const;
    // `box` moved so that its top-left corner lies on a whole device pixel.
    [[nodiscard]] QRectF onWholePixels(const QRectF& box) const;
    void followWindow(QQuickWindow* window);

    QImage m_picture{};
    QRectF m_pictureRect{};
    // A new picture waits for the next node.
    bool m_pictureNew{false};
    // The zoom stretches the canvas to the window: a new window size may ask for finer pixels.
    std::array<QMetaObject::Connection, 2> m_windowSize{};
};

} // namespace qm
