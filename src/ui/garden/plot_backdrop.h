#pragma once

#include "panels/garden_panel.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace qm {

// The box of one plot under its border: the soil's slanted gradient, the
// obstacle's planks or the flat fill of feeding pests, and around it the
// golden glow of blessed soil or the dark shadow of exhausted soil. The item
// reaches `reach` units past the box on every side, as far as its glow goes
// and no farther: a plot without one is its box alone, and the neighbours'
// changes do not draw it again.
class PlotBackdrop : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Fill fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(QColor fillTop READ fillTop WRITE setFillTop NOTIFY fillTopChanged)
    Q_PROPERTY(QColor fillBottom READ fillBottom WRITE setFillBottom NOTIFY fillBottomChanged)
    Q_PROPERTY(Glow glow READ glow WRITE setGlow NOTIFY glowChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal reach READ reach NOTIFY reachChanged)

public:
    // The soil's gradient, the obstacle's planks, or the flat fill of feeding
    // pests: the garden panel's own fills, by the same numbers.
    enum Fill { Soil = int(PlotFill::soil), Planks = int(PlotFill::planks), Pests = int(PlotFill::pests) };
    Q_ENUM(Fill)
    // Blessed soil glows gold, exhausted soil casts a dark shadow.
    enum Glow { NoGlow = int(MoodGlow::none), Blessed = int(MoodGlow::blessed), Exhausted = int(MoodGlow::exhausted) };
    Q_ENUM(Glow)

    explicit PlotBackdrop(QQuickItem* parent = nullptr);

    [[nodiscard]] Fill fill() const { return m_fill; }
    void setFill(Fill fill);
    [[nodiscard]] QColor fillTop() const { return m_fillTop; }
    void setFillTop(const QColor& colour);
    [[nodiscard]] QColor fillBottom() const { return m_fillBottom; }
    void setFillBottom(const QColor& colour);
    [[nodiscard]] Glow glow() const { return m_glow; }
    void setGlow(Glow glow);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] qreal reach() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void fillChanged();
    void fillTopChanged();
    void fillBottomChanged();
    void glowChanged();
    void radiusChanged();
    void reachChanged();

private:
    [[nodiscard]] QRectF box() const;
    void paintGlow(QPainter& painter) const;
    void paintShadow(QPainter& painter) const;
    void paintFill(QPainter& painter) const;

    Fill m_fill{Soil};
    QColor m_fillTop{};
    QColor m_fillBottom{};
    Glow m_glow{NoGlow};
    qreal m_radius{4.0};
};

} // namespace qm
