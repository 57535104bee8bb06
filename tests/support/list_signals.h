/*
 * Records a list model's change signals from construction on, so a test can alter the model and
 * then ask which rows and roles were announced.
 */
#pragma once

#include <QAbstractItemModel>
#include <QSignalSpy>

#include <map>
#include <set>
#include <string>

namespace qm::test {

// Every signal by which a list tells a view what changed.
struct ListSignals {
    explicit ListSignals(QAbstractItemModel* model)
        : reset{model, &QAbstractItemModel::modelReset}
        , inserted{model, &QAbstractItemModel::rowsInserted}
        , removed{model, &QAbstractItemModel::rowsRemoved}
        , moved{model, &QAbstractItemModel::rowsMoved}
        , layout{model, &QAbstractItemModel::layoutChanged}
        , changed{model, &QAbstractItemModel::dataChanged}
    {
    }

    // Rows told to have changed, with the names of their roles.
    [[nodiscard]] std::map<int, std::set<std::string>> changedRoles(const QAbstractItemModel& model) const
    {
        // The model is passed in again because the struct keeps only the spies; role names must
        // come from the spied model.
        const QHash<int, QByteArray> names = model.roleNames();
        std::map<int, std::set<std::string>> rows;
        for (const QList<QVariant>& call : changed) {
            const auto from = call.at(0).value<QModelIndex>();
            const auto to = call.at(1).value<QModelIndex>();
            // Both ends are included: a signal from row 2 to row 4 gives 2, 3 and 4.
            for (int row = from.row(); row <= to.row(); ++row) {
                // An empty role list, Qt's way of saying any role may have changed, adds no entry
                // for its rows.
                for (const int role : call.at(2).value<QList<int>>()) rows[row].insert(names.value(role).toStdString());
            }
        }
        return rows;
    }

    // Plain insertions and removals don't count here.
    [[nodiscard]] bool reshaped() const
    {
        return !reset.isEmpty() || !moved.isEmpty() || !layout.isEmpty();
    }

    QSignalSpy reset;
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy moved;
    QSignalSpy layout;
    QSignalSpy changed;
};

} // namespace qm::test
