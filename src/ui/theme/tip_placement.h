#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace qm {

// Where a hover tip goes in the window, so that it is whole on screen and
// leaves its owner in sight: where the owner wants it when that fits between
// the window's top and bottom margins; else mirrored to the owner's other
// side; else beside the owner (right, else left), level with it as far as the
// window lets it; and when none of these fits, as near the wanted place as the
// window allows. `owner` and `wanted` are boxes in window coordinates, the
// answer is the tip's top left corner there.
[[nodiscard]] QPointF placeTip(const QRectF& owner, const QRectF& wanted, const QSizeF& window, qreal margin);

// The placement for the tips drawn in QML.
class TipPlacement final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TipPlacement(QObject* parent = nullptr);

    Q_INVOKABLE [[nodiscard]] QPointF place(const QRectF& owner, const QRectF& wanted, const QSizeF& window,
                                            qreal margin) const;
};

} // namespace qm
