#include "ui/terminal/terminal_log_model.h"

#include "commands/terminal_log.h"
#include "panels/theme.h"

#include <algorithm>

namespace qm {

namespace {

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

TerminalLogModel::Row rowOf(const LogLine& line)
{
    // An empty line is drawn as one space so it keeps the height of a line.
    return TerminalLogModel::Row{line.text.empty() ? QStringLiteral(" ") : text(line.text),
                                 QColor::fromString(text(theme::logColor(line.style))),
                                 line.url ? text(*line.url) : QString{}};
}

} // namespace

TerminalLogModel::TerminalLogModel(QObject* parent)
    : QAbstractListModel{parent}
{
}

void TerminalLogModel::setSession(GameSession* session)
{
    if (m_listener.session() == session) return;
    m_listener.listen(session);
    reset();
    Q_EMIT sessionChanged();
    Q_EMIT stickToBottomChanged();
    Q_EMIT scrollOffsetChanged();
}

TerminalLog* TerminalLogModel::log() const
{
    GameController* controller = m_listener.controller();
    return controller != nullptr ? &controller->context().log : nullptr;
}

bool TerminalLogModel::stickToBottom() const
{
    const TerminalLog* terminal = log();
    return terminal == nullptr || terminal->stickToBottom;
}

void TerminalLogModel::setStickToBottom(bool stick)
{
    TerminalLog* terminal = log();
    if (terminal == nullptr || terminal->stickToBottom == stick) return;
    terminal->stickToBottom = stick;
    Q_EMIT stickToBottomChanged();
}

qreal TerminalLogModel::scrollOffset() const
{
    const TerminalLog* terminal = log();
    return terminal != nullptr ? terminal->scrollOffset : 0.0;
}

void TerminalLogModel::setScrollOffset(qreal offset)
{
    TerminalLog* terminal = log();
    if (terminal == nullptr || terminal->scrollOffset == offset) return;
    terminal->scrollOffset = offset;
    Q_EMIT scrollOffsetChanged();
}

int TerminalLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TerminalLogModel::data(const QModelIndex& index, int role) const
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

QHash<int, QByteArray> TerminalLogModel::roleNames() const
{
    return {{TextRole, "text"}, {ColourRole, "colour"}, {UrlRole, "url"}, {HasLinkRole, "hasLink"}};
}

void TerminalLogModel::follow()
{
    const TerminalLog* terminal = log();
    if (terminal == nullptr || terminal->revision() == m_revision) return;
    const std::deque<LogLine>& lines = terminal->lines();
    const auto now = static_cast<qint64>(lines.size());
    const auto before = static_cast<qint64>(m_rows.size());
    // Every step of the revision since the last look appended one line, unless
    // the log was cleared in between: then the count cannot add up.
    const qint64 steps = terminal->revision() - m_revision;
    Q_EMIT linesAboutToChange();
    if (steps < 0 || now != std::min(static_cast<qint64>(TerminalLog::maxLines), before + steps)) {
        reset();
        return;
    }
    const qint64 appended = std::min(steps, now);
    const qint64 kept = now - appended;
    if (before > kept) {
        beginRemoveRows({}, 0, static_cast<int>(before - kept) - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + static_cast<std::ptrdiff_t>(before - kept));
        endRemoveRows();
    }
    if (appended > 0) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(now) - 1);
        for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(kept); line != lines.end(); ++line) {
            m_rows.push_back(rowOf(*line));
        }
        endInsertRows();
    }
    m_revision = terminal->revision();
    Q_EMIT revisionChanged();
}

void TerminalLogModel::reset()
{
    const TerminalLog* terminal = log();
    beginResetModel();
    m_rows.clear();
    if (terminal != nullptr) {
        for (const LogLine& line : terminal->lines()) m_rows.push_back(rowOf(line));
    }
    endResetModel();
    m_revision = terminal != nullptr ? terminal->revision() : 0;
    Q_EMIT revisionChanged();
}

} // namespace qm
