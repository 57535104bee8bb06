/*
 * Keeps the newest lines and a revision counter that tells readers how many lines are new.
 */
#include "commands/terminal_log.h"

#include <algorithm>
#include <utility>

namespace qm {

void TerminalLog::log(std::string text, std::string style, std::optional<std::string> url)
{
    m_lines.push_back(LogLine{std::move(text), std::move(style), std::move(url)});
    while (m_lines.size() > maxLines) m_lines.pop_front();
    ++m_revision;
}

void TerminalLog::clear()
{
    m_lines.clear();
    ++m_revision;
    m_clearedAt = m_revision;
}

std::size_t TerminalLog::countSince(std::int64_t revision) const
{
    // Logging and clearing each add one. With a clear at 11 and two lines after it, revision 13
    // gives 13 - 11 = 2, even when asked since 5.
    const std::int64_t logged = m_revision - std::max(revision, m_clearedAt);
    return logged <= 0 ? 0 : std::min(static_cast<std::size_t>(logged), m_lines.size());
}

} // namespace qm
