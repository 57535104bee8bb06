#pragma once

#include "ui/theme/snapped_picture.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace qm {

// A filled circle as wide as the item (the title bar's dots, a plot's mood
// pip), with an optional ring of another colour inside its edge. Drawn
// smooth for the pixels it covers at every zoom and screen scale, on whole
// pixels, where a rounded Rectangle would show steps and seams.
class RoundMark : public qm::SnappedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Transparent (the default) for no ring.
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY ringColorChanged)
    // In units.
    Q_PROPERTY(qreal ringWidth READ ringWidth WRITE setRingWidth NOTIFY ringWidthChanged)

public:
    explicit RoundMark(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor& color);
    [[nodiscard]] qreal ringWidth() const { return m_ringWidth; }
    void setRingWidth(qreal width);

Q_SIGNALS:
    void colorChanged();
    void ringColorChanged();
    void ringWidthChanged();

protected:
    [[nodiscard]] QImage pictureAt(qreal scale) const override;
    [[nodiscard]] QRectF pictureBox(qreal scale) const override;

private:
    // The circle's width in whole device pixels at `scale`.
    [[nodiscard]] int pixelsAcross(qreal scale) const;

    QColor m_color{Qt::white};
    QColor m_ringColor{Qt::transparent};
    qreal m_ringWidth{0};
};

} // namespace qm
