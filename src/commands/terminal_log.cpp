#include "commands/terminal_log.h"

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
}

} // namespace qm
