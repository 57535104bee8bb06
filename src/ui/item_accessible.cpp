/*
 * Answers accessibility queries about a single Quick item from its live state: its window, nearest
 * accessible holder, place on screen and visibility. Nothing is cached, so each query reflects the
 * item as it stands.
 */
#include "ui/item_accessible.h"

#include <QQuickWindow>

namespace qm {

ItemAccessible::ItemAccessible(QQuickItem* item)
    : QAccessibleObject{item}
{
}

QQuickItem* ItemAccessible::item() const
{
    // The cast holds because the constructor accepts only a QQuickItem.
    return static_cast<QQuickItem*>(object());
}

QWindow* ItemAccessible::window() const
{
    return item()->window();
}

QAccessibleInterface* ItemAccessible::parent() const
{
    // The nearest holder a screen reader sees; items it does not see are skipped.
    QQuickWindow* shown = item()->window();
    for (QQuickItem* holder = item()->parentItem(); holder != nullptr; holder = holder->parentItem()) {
        // The content item is the root of the scene, so the window itself answers as parent there.
        if (shown != nullptr && holder == shown->contentItem()) return QAccessible::queryAccessibleInterface(shown);
        if (QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(holder)) return seen;
    }
    return nullptr;
}

QAccessibleInterface* ItemAccessible::child(int /*index*/) const
{
    return nullptr;
}

int ItemAccessible::childCount() const
{
    return 0;
}

int ItemAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QRect ItemAccessible::rect() const
{
    QQuickWindow* shown = item()->window();
    if (shown == nullptr) return {};
    const QRectF onScene = item()->mapRectToScene(QRectF{0, 0, item()->width(), item()->height()});
    // Only the corner is moved to screen coordinates: an item of 100 by 20 at (30, 40), in a
    // window whose content starts at (200, 100), gives (230, 140) with the size unchanged.
    return QRect{shown->mapToGlobal(onScene.topLeft().toPoint()), onScene.size().toSize()};
}

QAccessible::State ItemAccessible::state() const
{
    QAccessible::State state;
    // isVisible() is also false when an ancestor is hidden.
    state.invisible = !item()->isVisible();
    return state;
}

} // namespace qm
