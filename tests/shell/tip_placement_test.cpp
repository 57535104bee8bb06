// Where a hover tip goes: the owner's wish when it fits, then the other side,
// then beside the owner, and always inside the window.
#include "ui/theme/tip_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

constexpr qreal kMargin = 6;

// A 34-unit plot with its left top corner at (x, y).
QRectF plotAt(qreal x, qreal y)
{
    return {x, y, 34, 34};
}

// A tip of `w` × `h` centred over `owner`, its bottom 18 units over the owner's middle.
QRectF wantedAbove(const QRectF& owner, qreal w, qreal h)
{
    return {owner.center().x() - w / 2, owner.center().y() - 18 - h, w, h};
}

struct PlacementCase {
    std::string name;
    QSizeF window;
    QRectF owner;
    QRectF wanted;
    QPointF expected;
    // Whether the tip can keep clear of its owner at all.
    bool clearOfOwner;
};

TEST(TipPlacement, ChoosesTheFirstPlaceThatFits_AndStaysInsideTheWindow)
{
    const QSizeF window{520, 540};
    const QRectF middle = plotAt(300, 300);
    const QRectF topRow = plotAt(213, 60);
    const QRectF bottomRow = plotAt(213, 480);
    const QSizeF shortWindow{520, 200};
    const QRectF leftPlot = plotAt(100, 80);
    const QRectF rightPlot = plotAt(470, 80);
    const std::vector<PlacementCase> cases{
        {"room above: where the owner wants it", window, middle, wantedAbove(middle, 200, 128), {217, 171}, true},
        {"bottom row: above", window, bottomRow, wantedAbove(bottomRow, 200, 128), {130, 351}, true},
        {"top row: mirrored below, as far from the plot", window, topRow, wantedAbove(topRow, 200, 128),
         {130, 95}, true},
        {"wanted past the right edge: pulled in", window, plotAt(500, 300), wantedAbove(plotAt(500, 300), 200, 128),
         {314, 171}, true},
        {"neither above nor below: right of the plot, level with it", shortWindow, leftPlot,
         wantedAbove(leftPlot, 300, 150), {140, 22}, true},
        {"neither above nor below nor right: left of the plot", shortWindow, rightPlot,
         wantedAbove(rightPlot, 300, 150), {164, 22}, true},
        {"too wide for either side: as near the wish as the window allows", shortWindow, plotAt(200, 80),
         wantedAbove(plotAt(200, 80), 400, 150), {17, 6}, false},
        {"taller than the window: from its top", shortWindow, leftPlot, wantedAbove(leftPlot, 100, 300), {67, 6},
         false},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF at = placeTip(c.owner, c.wanted, c.window, kMargin);
        EXPECT_EQ(at, c.expected);
        const QRectF drawn{at, c.wanted.size()};
        EXPECT_GE(drawn.left(), kMargin);
        EXPECT_GE(drawn.top(), kMargin);
        if (drawn.height() <= c.window.height() - 2 * kMargin) {
            EXPECT_LE(drawn.right(), c.window.width() - kMargin);
            EXPECT_LE(drawn.bottom(), c.window.height() - kMargin);
        }
        if (c.clearOfOwner) {
            EXPECT_FALSE(drawn.intersects(c.owner));
        }
    }
}

} // namespace
} // namespace qm
