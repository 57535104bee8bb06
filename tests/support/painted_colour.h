#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdlib>

namespace qm::test {

// Whether some pixel of `item`'s box on the grabbed image is drawn in `colour`
// (the full-strength middle of a glyph's stroke).
inline ::testing::AssertionResult paintedIn(const QImage& image, const QQuickItem& item, const QColor& colour)
{
    // The window is drawn at the test's scale factor.
    const qreal scale = static_cast<qreal>(image.width()) / item.window()->width();
    const QRectF box{item.mapToScene(QPointF{0, 0}) * scale, QSizeF{item.width(), item.height()} * scale};
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor drawn{image.pixel(x, y)};
            const int worst = std::max({std::abs(drawn.red() - colour.red()), std::abs(drawn.green() - colour.green()),
                                        std::abs(drawn.blue() - colour.blue())});
            if (worst <= 4) return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "no pixel in " << colour.name().toStdString();
}

// `top` laid at `alpha` over `under`, as the screen mixes a translucent line.
[[nodiscard]] inline QColor blended(const QColor& top, float alpha, const QColor& under)
{
    return QColor::fromRgbF(alpha * top.redF() + (1 - alpha) * under.redF(),
                            alpha * top.greenF() + (1 - alpha) * under.greenF(),
                            alpha * top.blueF() + (1 - alpha) * under.blueF());
}

} // namespace qm::test
