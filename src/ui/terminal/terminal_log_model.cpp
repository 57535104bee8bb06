/*
 * Keeps a list model in step with the session's terminal log by comparing revisions, so that a few
 * new lines do not rebuild the whole list. follow() appends and drops rows while the counts add
 * up, and leaves the rest to reset(). The scroll memory is read from and written to the log
 * itself; without a log the getters give defaults and the setters do nothing.
 */
#include "ui/terminal/terminal_log_model.h"

#include "commands/terminal_log.h"

#include <algorithm>

namespace qm {

TerminalLogModel::TerminalLogModel(QObject* parent)
    : SessionAdapter{parent}
{
}

TerminalLog* TerminalLogModel::log() const
{
    GameController* controller = game();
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

void TerminalLogModel::follow()
{
    const TerminalLog* terminal = log();
    // The scroll memory belongs to the log, so another log changes both of its values as well as
    // the lines.
    if (terminal != m_shown) {
        m_shown = terminal;
        reset();
        Q_EMIT stickToBottomChanged();
        Q_EMIT scrollOffsetChanged();
        return;
    }
    if (terminal == nullptr || terminal->revision() == m_revision) return;
    const std::deque<LogLine>& lines = terminal->lines();
    const auto now = static_cast<qint64>(lines.size());
    const auto before = static_cast<qint64>(m_lines.rowCount());
    // Every step of the revision since the last look appended one line, unless
    // the log was cleared in between: then the count cannot add up.
    const qint64 steps = terminal->revision() - m_revision;
    Q_EMIT linesAboutToChange();
    // Below the cap, 10 rows and 3 steps must make 13 lines; finding 2 means a clear.
    if (steps < 0 || now != std::min(static_cast<qint64>(TerminalLog::maxLines), before + steps)) {
        reset();
        return;
    }
    // How many lines at the log's front are shown already. Were the cap 100, a full log with 3
    // steps keeps 97: the 3 oldest rows go, then lines from index 97 on are appended.
    const qint64 kept = now - std::min(steps, now);
    m_lines.dropOldest(static_cast<std::size_t>(std::max<qint64>(before - kept, 0)));
    m_lines.append(lines, static_cast<std::size_t>(kept));
    m_revision = terminal->revision();
    Q_EMIT revisionChanged();
}

void TerminalLogModel::reset()
{
    // A lasting empty list lets both branches below be references, so the log's lines are not
    // copied to choose between them.
    static const std::deque<LogLine> none;
    const TerminalLog* terminal = log();
    m_lines.showAll(terminal != nullptr ? terminal->lines() : none);
    m_revision = terminal != nullptr ? terminal->revision() : 0;
    Q_EMIT revisionChanged();
}

} // namespace qm
