#include "ui/shell/status_line_model.h"

#include <QColor>

#include <algorithm>

namespace qm {

int StatusLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_spans.size());
}

QVariant StatusLineModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const StatusSpan& span = m_spans[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TextRole:
        return QString::fromStdString(span.text);
    case ColourRole:
        return QColor::fromString(QString::fromStdString(span.colour));
    case MediumRole:
        return span.medium;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatusLineModel::roleNames() const
{
    return {{TextRole, "piece"}, {ColourRole, "colour"}, {MediumRole, "medium"}};
}

void StatusLineModel::show(std::vector<StatusSpan> spans)
{
    const auto kept = static_cast<int>(std::min(spans.size(), m_spans.size()));
    for (int row = 0; row < kept; ++row) {
        const auto at = static_cast<std::size_t>(row);
        if (m_spans[at] == spans[at]) continue;
        m_spans[at] = spans[at];
        Q_EMIT dataChanged(index(row), index(row));
    }
    const auto wanted = static_cast<int>(spans.size());
    if (wanted > kept) {
        beginInsertRows({}, kept, wanted - 1);
        m_spans.insert(m_spans.end(), spans.begin() + kept, spans.end());
        endInsertRows();
    } else if (static_cast<int>(m_spans.size()) > wanted) {
        beginRemoveRows({}, wanted, static_cast<int>(m_spans.size()) - 1);
        m_spans.resize(spans.size());
        endRemoveRows();
    }
}

} // namespace qm
