/*
 * Holds the log as rows ready to draw and tells views and other followers of each change. Text,
 * colour and link are worked out once, when a row is built, so data() just reads them. The log can
 * be replaced whole, or kept up by dropping rows at the front and appending at the back.
 */
#include "ui/terminal/log_line_list_model.h"

#include "commands/terminal_log.h"
#include "panels/theme.h"
#include "ui/qt_string.h"

namespace qm {

LogLineListModel::LogLineListModel(QObject* parent)
    : QAbstractListModel{parent}
{
}

LogLineListModel::Row LogLineListModel::rowOf(const LogLine& line)
{
    // An empty line is drawn as one space so it keeps the height of a line.
    return Row{line.text.empty() ? QStringLiteral(" ") : qtString(line.text),
               QColor::fromString(qtString(theme::logColor(line.style))), line.url ? qtString(*line.url) : QString{}};
}

void LogLineListModel::showAll(const std::deque<LogLine>& lines)
{
    beginResetModel();
    m_rows.clear();
    for (const LogLine& line : lines) m_rows.push_back(rowOf(line));
    endResetModel();
}

void LogLineListModel::dropOldest(std::size_t count)
{
    if (count == 0) return;
    // Needs count to be no more than the rows held. The range is inclusive, so dropping 3
    // announces rows 0 to 2, and it must be announced before the erase.
    beginRemoveRows({}, 0, static_cast<int>(count) - 1);
    m_rows.erase(m_rows.begin(), m_rows.begin() + static_cast<std::ptrdiff_t>(count));
    endRemoveRows();
}

void LogLineListModel::append(const std::deque<LogLine>& lines, std::size_t first)
{
    // Nothing new to add; going on would announce an empty range or let the unsigned subtraction
    // wrap.
    if (first >= lines.size()) return;
    // `first` indexes the given lines, not the rows: with 10 rows, 12 lines and first 9, three
    // lines become rows 10 to 12.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(lines.size() - first) - 1);
    for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(first); line != lines.end(); ++line) {
        m_rows.push_back(rowOf(*line));
    }
    endInsertRows();
}

int LogLineListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant LogLineListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TextRole: return row.text;
    case ColourRole: return row.colour;
    case UrlRole: return row.url;
    case HasLinkRole: return !row.url.isEmpty();
    default: return {};
    }
}

QHash<int, QByteArray> LogLineListModel::roleNames() const
{
    return {{TextRole, "text"}, {ColourRole, "colour"}, {UrlRole, "url"}, {HasLinkRole, "hasLink"}};
}

} // namespace qm
