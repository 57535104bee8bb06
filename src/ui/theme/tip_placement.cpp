#include "ui/theme/tip_placement.h"

#include <algorithm>

namespace qm {

namespace {

// The window's span from `margin` to its end less `margin`.
struct Span {
    qreal from;
    qreal to;

    [[nodiscard]] bool holds(qreal start, qreal length) const { return start >= from && start + length <= to; }
    // As near `start` as the span allows; from its beginning when too long for it.
    [[nodiscard]] qreal clamped(qreal start, qreal length) const
    {
        return std::max(from, std::min(start, to - length));
    }
};

} // namespace

QPointF placeTip(const QRectF& owner, const QRectF& wanted, const QSizeF& window, qreal margin)
{
    const Span across{margin, window.width() - margin};
    const Span down{margin, window.height() - margin};
    const qreal w = wanted.width();
    const qreal h = wanted.height();
    const qreal left = across.clamped(wanted.left(), w);

    if (down.holds(wanted.top(), h)) return {left, wanted.top()};
    // The same distance from the owner, on its other side.
    const qreal mirrored = owner.top() + owner.bottom() - wanted.bottom();
    if (down.holds(mirrored, h)) return {left, mirrored};

    if (h <= down.to - down.from) {
        const qreal level = down.clamped(owner.center().y() - h / 2, h);
        const qreal right = owner.right() + margin;
        if (across.holds(right, w)) return {right, level};
        const qreal leftOf = owner.left() - margin - w;
        if (across.holds(leftOf, w)) return {leftOf, level};
    }
    return {left, down.clamped(wanted.top(), h)};
}

TipPlacement::TipPlacement(QObject* parent)
    : QObject{parent}
{
}

QPointF TipPlacement::place(const QRectF& owner, const QRectF& wanted, const QSizeF& window, qreal margin) const
{
    return placeTip(owner, wanted, window, margin);
}

} // namespace qm
