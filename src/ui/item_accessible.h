#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QString>

namespace qm {

// What a screen reader is told of one of the game's own items that speaks
// for itself (the announcer, the log's reader): where it is and what holds
// it, as Qt Quick tells it of its own items. It has no children.
class ItemAccessible : public QAccessibleObject {
public:
    explicit ItemAccessible(QQuickItem* item);

    [[nodiscard]] QQuickItem* item() const;

    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::State state() const override;
};

// Gives every item of type `Item` the interface `Interface` from then on;
// the first call installs it, later ones do nothing.
template <typename Item, typename Interface>
void installItemAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Item::staticMetaObject.className())) return nullptr;
            auto* item = qobject_cast<Item*>(object);
            return item != nullptr ? new Interface(item) : nullptr;
        });
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace qm
