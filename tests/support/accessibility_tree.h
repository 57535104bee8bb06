#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWindow>

#include <string>
#include <vector>

namespace qm::test {

// One node of a window's accessibility tree, as a screen reader reads it.
struct ReadOut {
    QAccessible::Role role;
    std::string name;
    std::string description;
    QAccessibleInterface* node;
};

// Every node of `window`'s accessibility tree; turns accessibility on first.
inline std::vector<ReadOut> readOut(QWindow* window)
{
    QAccessible::setActive(true);
    std::vector<ReadOut> out;
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(window)};
    while (!todo.empty()) {
        QAccessibleInterface* node = todo.back();
        todo.pop_back();
        if (node == nullptr) continue;
        out.push_back({node->role(), node->text(QAccessible::Name).toStdString(),
                       node->text(QAccessible::Description).toStdString(), node});
        for (int i = 0; i < node->childCount(); ++i) todo.push_back(node->child(i));
    }
    return out;
}

// A screen reader's press on the node; false when it has no actions.
inline bool pressNode(const ReadOut& node)
{
    QAccessibleActionInterface* actions = node.node->actionInterface();
    if (actions == nullptr) return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace qm::test
