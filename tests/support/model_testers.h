#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QObject>
#include <QQuickItem>
#include <QSet>

namespace qm::test {

namespace detail {

inline void checkModel(QObject* found)
{
    auto* model = qobject_cast<QAbstractItemModel*>(found);
    if (model == nullptr || model->findChild<QAbstractItemModelTester*>(QString{}, Qt::FindDirectChildrenOnly)) {
        return;
    }
    // Owned by the model, so it goes when a panel folds its lists away. Its
    // faults are warnings of "qt.modeltest", which fail the running test.
    new QAbstractItemModelTester{model, QAbstractItemModelTester::FailureReportingMode::Warning, model};
}

// The lists an object hands the screen as typed properties (an adapter's rows).
inline void checkModelsOf(QObject* holder)
{
    const QMetaObject* type = holder->metaObject();
    for (int at = 0; at < type->propertyCount(); ++at) {
        const QMetaProperty property = type->property(at);
        const QMetaObject* valueType = property.metaType().metaObject();
        if (!(property.metaType().flags() & QMetaType::PointerToQObject) || valueType == nullptr ||
            !valueType->inherits(&QAbstractItemModel::staticMetaObject)) {
            continue;
        }
        if (QObject* model = property.read(holder).value<QObject*>()) checkModel(model);
    }
}

inline void walk(QObject* object, QSet<QObject*>& seen)
{
    if (object == nullptr || seen.contains(object)) return;
    seen.insert(object);
    checkModel(object);
    checkModelsOf(object);
    for (QObject* child : object->children()) walk(child, seen);
    // Delegates hang from their view's items, not always from its objects.
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) walk(child, seen);
    }
}

} // namespace detail

// Puts Qt's own model tester on every list model the screen under `root`
// holds and none has yet: each change a model announces is held against its
// rows from then on. Called again after the screen changed (a panel opened).
inline void checkModelsUnder(QObject* root)
{
    QSet<QObject*> seen;
    detail::walk(root, seen);
}

} // namespace qm::test
