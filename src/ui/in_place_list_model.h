#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace qm {

// A list the screen draws from rows recomputed at every notification of the
// game. New rows are laid over the shown ones so that a delegate lives as long
// as its row: a row whose key went is removed, a row whose key came is
// inserted, and a kept row signals only the roles whose value moved.
class InPlaceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    // Names only a screen reader reads are written while one listens, and
    // stay empty otherwise; every row is told when that changes.
    void setSpoken(bool spoken)
    {
        if (m_spoken == spoken) return;
        m_spoken = spoken;
        if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
    [[nodiscard]] bool spoken() const { return m_spoken; }

protected:
    // `keyOf(row)` names a row across rebuilds; `valueOf(row, role)` is what
    // data() answers for it.
    template <class Row, class KeyOf, class ValueOf>
    void syncRows(std::vector<Row>& rows, std::vector<Row> next, KeyOf keyOf, ValueOf valueOf);

private:
    [[nodiscard]] int rowNumber(std::size_t at) const { return static_cast<int>(at); }

    bool m_spoken{false};
};

template <class Row, class KeyOf, class ValueOf>
void InPlaceListModel::syncRows(std::vector<Row>& rows, std::vector<Row> next, KeyOf keyOf, ValueOf valueOf)
{
    const auto keptIn = [&keyOf](const std::vector<Row>& list, const auto& key) {
        return std::any_of(list.begin(), list.end(), [&](const Row& row) { return keyOf(row) == key; });
    };
    // Gone rows first, from the back so the numbers of the rest hold.
    for (std::size_t at = rows.size(); at-- > 0;) {
        if (keptIn(next, keyOf(rows[at]))) continue;
        beginRemoveRows({}, rowNumber(at), rowNumber(at));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
        endRemoveRows();
    }
    // New rows where the new list has them.
    for (std::size_t at = 0; at < next.size(); ++at) {
        if (at < rows.size() && keyOf(rows[at]) == keyOf(next[at])) continue;
        if (keptIn(rows, keyOf(next[at]))) continue;
        beginInsertRows({}, rowNumber(at), rowNumber(at));
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), next[at]);
        endInsertRows();
    }
    // Kept rows tell the roles that moved; a row that changed place tells them all.
    const QList<int> roles = roleNames().keys();
    for (std::size_t at = 0; at < next.size() && at < rows.size(); ++at) {
        // Most rows stand still from one beat of the clock to the next.
        if constexpr (std::equality_comparable<Row>) {
            if (rows[at] == next[at]) continue;
        }
        QList<int> moved;
        for (const int role : roles) {
            if (valueOf(rows[at], role) != valueOf(next[at], role)) moved.append(role);
        }
        rows[at] = std::move(next[at]);
        if (!moved.isEmpty()) Q_EMIT dataChanged(index(rowNumber(at)), index(rowNumber(at)), moved);
    }
    // Only rows sharing a key leave the lists of unequal length.
    if (rows.size() > next.size()) {
        beginRemoveRows({}, rowNumber(next.size()), rowNumber(rows.size() - 1));
        rows.resize(next.size());
        endRemoveRows();
    } else if (rows.size() < next.size()) {
        beginInsertRows({}, rowNumber(rows.size()), rowNumber(next.size() - 1));
        rows.insert(rows.end(), std::make_move_iterator(next.begin() + static_cast<std::ptrdiff_t>(rows.size())),
                    std::make_move_iterator(next.end()));
        endInsertRows();
    }
}

// A list of rows of one kind, each named by a key and answering its roles.
template <class Row>
class RowListModel : public InPlaceListModel {
public:
    using InPlaceListModel::InPlaceListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex{}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        const Row* row = index.isValid() ? at(index.row()) : nullptr;
        return row != nullptr ? valueOf(*row, role) : QVariant{};
    }

    // Lays the new rows over the shown ones.
    void show(std::vector<Row> rows)
    {
        syncRows(
            m_rows, std::move(rows), [this](const Row& row) { return keyOf(row); },
            [this](const Row& row, int role) { return valueOf(row, role); });
    }

    // The row numbered `row`, or none.
    [[nodiscard]] const Row* at(int row) const
    {
        if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) return nullptr;
        return &m_rows[static_cast<std::size_t>(row)];
    }

protected:
    [[nodiscard]] virtual std::string keyOf(const Row& row) const = 0;
    [[nodiscard]] virtual QVariant valueOf(const Row& row, int role) const = 0;

private:
    std::vector<Row> m_rows{};
};

} // namespace qm
