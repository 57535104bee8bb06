// The colours that tell a plot's soil, readiness, pests and mood, read back
// from the drawn window of a prepared field.
#include "garden/garden_view_fixture.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace qm::test {
namespace {

constexpr QRgb kBackground = 0x0F1216;

// What a colour at `opacity` looks like over `under`.
QColor over(QRgb colour, double opacity, QColor under)
{
    const auto mix = [opacity](int top, int bottom) {
        return static_cast<int>(std::lround(top * opacity + bottom * (1.0 - opacity)));
    };
    return QColor{mix(qRed(colour), under.red()), mix(qGreen(colour), under.green()),
                  mix(qBlue(colour), under.blue())};
}

::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 2)
{
    const int worst = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                                std::abs(actual.blue() - expected.blue())});
    if (worst <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn " << actual.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

// A colour that carries meaning on plot n, at its opacity.
struct Paint {
    int plot;
    QRgb colour;
    double opacity;
};

class GardenColoursTest : public GardenViewTest {
protected:
    void SetUp() override
    {
        GardenViewTest::SetUp();
        GameState state = field();
        // The first column: ready, with pests, on blessed soil.
        state.slots[0] = plantPlot("carrot");
        state.slots[8] = PlotSlot::plant("loam", "fresh", gardenNow, "carrot", longAgo, 0, false, true);
        state.slots[16] = emptyPlot("loam", "blessed", gardenNow);
        // The top row: each soil, each mood.
        state.slots[1] = emptyPlot("sand", "fresh", gardenNow);
        state.slots[2] = emptyPlot("clay", "tired", gardenNow);
        state.slots[3] = emptyPlot("rich", "exhausted", gardenNow);
        state.slots[4] = emptyPlot("loam", "muddled", gardenNow);
        play(state);
        show();
        m_image = m_scene->grabWindow();
        if (const char* dir = std::getenv("QM_GARDEN_GRAB_DIR")) m_image.save(QString::fromUtf8(dir) + "/garden.png");
    }

    // The drawn colour at a point of plot n, in units from its top left corner.
    [[nodiscard]] QColor at(int n, QPointF point) const
    {
        const QPointF scene = item("plot-" + std::to_string(n))->mapToScene(point);
        // The grab's own ratio reads 1 on the offscreen platform; its size tells.
        const qreal ratio = static_cast<qreal>(m_image.width()) / m_scene->width();
        return m_image.pixelColor(QPoint{static_cast<int>(std::floor(scene.x() * ratio)),
                                         static_cast<int>(std::floor(scene.y() * ratio))});
    }

    // The middle of the left border, and the fill just inside it.
    [[nodiscard]] QColor border(int n) const { return at(n, {0.5, 12}); }
    [[nodiscard]] QColor inside(int n) const { return at(n, {2.5, 12}); }

    QImage m_image{};
};

TEST_F(GardenColoursTest, RenderedAtTwoPixelsAUnit)
{
    EXPECT_EQ(m_image.size(), QSize(2 * 492, 2 * 360));
}

TEST_F(GardenColoursTest, EachSoil_HasItsOwnBorder)
{
    const std::vector<Paint> borders{
        {2, 0xD2B45A, 0x57 / 255.0},  // sand
        {3, 0xAA735F, 0x61 / 255.0},  // clay
        {4, 0x6EC882, 0x6B / 255.0},  // rich
        {5, 0x6E7882, 0x38 / 255.0},  // loam
    };
    for (const Paint& c : borders) {
        SCOPED_TRACE(c.plot);
        EXPECT_TRUE(near(border(c.plot), over(c.colour, c.opacity, inside(c.plot))));
    }
}

TEST_F(GardenColoursTest, ReadyPlot_HasTheGreenBorder)
{
    EXPECT_TRUE(near(border(1), over(0x7EE787, 0.65, inside(1))));
}

TEST_F(GardenColoursTest, PlotWithPests_IsFlatDarkRedWithTheRedBorder)
{
    EXPECT_TRUE(near(inside(9), QColor{0x1A1210}, 1));
    EXPECT_TRUE(near(border(9), over(0xFF7B72, 0.7, QColor{0x1A1210})));
}

TEST_F(GardenColoursTest, MoodPips_ShowEachMoodInItsColour)
{
    const std::vector<Paint> pips{
        {2, 0x7EE787, 0.55},   // fresh
        {3, 0xE3B341, 0.8},    // tired
        {4, 0xFF7B72, 0.88},   // exhausted
        {5, 0x484F58, 0.65},   // a mood the garden does not know
        {17, 0xF2CC60, 0.9},   // blessed
    };
    for (const Paint& c : pips) {
        SCOPED_TRACE(c.plot);
        // The pip's middle, 2 units from the right and bottom edges; the soil just above it.
        EXPECT_TRUE(near(at(c.plot, {29.5, 29.5}), over(c.colour, c.opacity, at(c.plot, {29.5, 25.5}))));
    }
}

TEST_F(GardenColoursTest, BlessedSoil_GlowsGolden_ExhaustedSoil_CastsADarkRedShadow)
{
    // One unit out from the left edge of plot 17: the golden ring on the window's background.
    EXPECT_TRUE(near(at(17, {-0.5, 17}), over(0xF2CC60, 0.25, QColor{kBackground})));

    // In the gap right of plot 4 (exhausted) the shadow fades outward; right of plot 2 (fresh) there is none.
    EXPECT_TRUE(near(at(2, {35.5, 17}), QColor{kBackground}, 0));
    const QColor close = at(4, {34.5, 17});
    const QColor far = at(4, {36.5, 17});
    EXPECT_GT(close.red(), far.red());
    EXPECT_GT(far.red(), qRed(kBackground));
    EXPECT_GT(close.red() - qRed(kBackground), close.blue() - qBlue(kBackground));
}

} // namespace
} // namespace qm::test
