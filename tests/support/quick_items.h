#pragma once

#include <QQuickItem>
#include <QString>

namespace qm::test {

// A drawn item by its objectName, searched through the items that hold it:
// delegates of views and repeaters are found there, not among QObject children.
[[nodiscard]] inline QQuickItem* findItem(QQuickItem* parent, const QString& name)
{
    if (parent == nullptr) return nullptr;
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

} // namespace qm::test
