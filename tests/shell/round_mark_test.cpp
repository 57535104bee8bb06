// The window's round marks, the title bar's three dots and the plots' mood
// pips, grabbed at zoom 1, 1.5 and 2 (and, run again, at screen scales 1.5 and
// 2): smooth edges, no seams across them, and set on whole pixels, so each dot
// is as even left to right and top to bottom as a circle can be.
#include "shell/shell_window_fixture.h"

#include <QImage>
#include <QLineF>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace qm::test {
namespace {

constexpr QRgb kTitleBackground = 0x0F1216;

[[nodiscard]] int channelGap(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The device pixels under `mark`, one pixel more all round.
[[nodiscard]] QRect pixelsAround(const QQuickItem& mark, const QImage& grab)
{
    const qreal scale = static_cast<qreal>(grab.width()) / mark.window()->width();
    const QRectF box = mark.mapRectToScene(QRectF{0, 0, mark.width(), mark.height()});
    const QRectF shown{box.topLeft() * scale, box.size() * scale};
    return shown.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(grab.rect());
}

// The smallest box holding every pixel of `area` not in the background colour.
[[nodiscard]] QRect inkOf(const QImage& grab, const QRect& area, QRgb background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (channelGap(grab.pixel(x, y), background) > 2) ink |= QRect{x, y, 1, 1};
        }
    }
    return ink;
}

class RoundMarkTest : public ShellWindowTest {
protected:
    [[nodiscard]] QImage grabAt(double zoom)
    {
        m_view->resize(static_cast<int>(520 * zoom), static_cast<int>(540 * zoom));
        settle();
        return m_view->grabWindow();
    }
};

TEST_F(RoundMarkTest, TitleBarDots_SmoothEvenAndWhole_AtEveryZoom)
{
    struct Dot {
        const char* name;
        QRgb colour;
    };
    const std::vector<Dot> dots{{"quitDot", 0xFF5F57}, {"yellowDot", 0xFFBD2E}, {"expandDot", 0x28CA42}};
    for (const double zoom : {1.0, 1.5, 2.0}) {
        const QImage grab = grabAt(zoom);
        for (const Dot& dot : dots) {
            SCOPED_TRACE(std::string{dot.name} + " at zoom " + std::to_string(zoom));
            const QQuickItem* mark = item(QString::fromLatin1(dot.name));
            ASSERT_NE(mark, nullptr);
            const QRect ink = inkOf(grab, pixelsAround(*mark, grab), kTitleBackground);
            ASSERT_FALSE(ink.isEmpty());
            const qreal across = static_cast<qreal>(grab.width()) / m_view->width() * 10 * zoom;
            EXPECT_NEAR(ink.width(), across, 1.01);
            EXPECT_EQ(ink.width(), ink.height());

            // Mirrored left to right and top to bottom, pixel for pixel: whole pixels, no steps.
            int worstMirror = 0;
            int edge = 0;
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    const QRgb here = grab.pixel(x, y);
                    worstMirror = std::max({worstMirror, channelGap(here, grab.pixel(ink.right() - (x - ink.left()), y)),
                                            channelGap(here, grab.pixel(x, ink.bottom() - (y - ink.top())))});
                    if (channelGap(here, dot.colour) > 12 && channelGap(here, kTitleBackground) > 12) ++edge;
                }
            }
            EXPECT_LE(worstMirror, 3);
            // Smoothed: the rim has pixels part dot, part bar, all the way round.
            EXPECT_GE(edge, static_cast<int>(across * 2));

            // Across the middle, one colour from rim to rim: no seam where quarters meet.
            const int middleRow = ink.top() + ink.height() / 2;
            const int middleColumn = ink.left() + ink.width() / 2;
            for (int x = ink.left() + 2; x <= ink.right() - 2; ++x) {
                EXPECT_LE(channelGap(grab.pixel(x, middleRow), dot.colour), 2) << "x " << x;
            }
            for (int y = ink.top() + 2; y <= ink.bottom() - 2; ++y) {
                EXPECT_LE(channelGap(grab.pixel(middleColumn, y), dot.colour), 2) << "y " << y;
            }
        }
    }
}

TEST_F(RoundMarkTest, MoodPips_LieEvenlyOverTheSoil_NoSeamsOrCrosses_AtEveryZoom)
{
    for (const double zoom : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(zoom);
        static_cast<void>(grabAt(zoom));
        // The first empty plot's pip without a ring (an obstacle has none).
        QQuickItem* pip = nullptr;
        for (int plot = 1; plot <= 24 && pip == nullptr; ++plot) {
            auto* shown = item(QStringLiteral("plot-%1").arg(plot))->findChild<QQuickItem*>(QStringLiteral("pip"));
            const bool ringed = shown != nullptr && shown->property("ringColor").value<QColor>().alpha() > 0;
            if (shown != nullptr && shown->isVisible() && !ringed) pip = shown;
        }
        ASSERT_NE(pip, nullptr);
        const QImage with = m_view->grabWindow();
        pip->setVisible(false);
        const QImage without = m_view->grabWindow();
        pip->setVisible(true);

        // Inside its rim the pip is its colour laid evenly over whatever soil
        // is under it: no seam or cross where a rounded box's quarters meet.
        const auto colour = pip->property("color").value<QColor>();
        const qreal alpha = colour.alphaF();
        const qreal scale = static_cast<qreal>(with.width()) / m_view->width();
        const QRectF box = pip->mapRectToScene(QRectF{0, 0, pip->width(), pip->height()});
        const QPointF centre = box.center() * scale;
        const qreal inner = box.width() * scale / 2 - 1.5;
        int worst = 0;
        int looked = 0;
        for (int y = static_cast<int>(centre.y() - inner); y <= static_cast<int>(centre.y() + inner); ++y) {
            for (int x = static_cast<int>(centre.x() - inner); x <= static_cast<int>(centre.x() + inner); ++x) {
                if (QLineF{centre, QPointF{x + 0.5, y + 0.5}}.length() > inner) continue;
                const QColor under{without.pixel(x, y)};
                const QColor expected = QColor::fromRgbF(alpha * colour.redF() + (1 - alpha) * under.redF(),
                                                         alpha * colour.greenF() + (1 - alpha) * under.greenF(),
                                                         alpha * colour.blueF() + (1 - alpha) * under.blueF());
                worst = std::max(worst, channelGap(with.pixel(x, y), expected.rgb()));
                ++looked;
            }
        }
        EXPECT_GE(looked, 1);
        EXPECT_LE(worst, 3);
    }
}

} // namespace
} // namespace qm::test
