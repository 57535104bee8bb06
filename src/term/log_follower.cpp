/*
 * Compares the log's revision with the one last seen to find the lines not yet handed out.
 */
#include "term/log_follower.h"

#include <algorithm>

namespace qm {

LogFollower::LogFollower(const TerminalLog& log)
    : m_log{log}
{
}

std::vector<LogLine> LogFollower::fresh()
{
    const std::int64_t revision = m_log.revision();
    const auto held = static_cast<std::int64_t>(m_log.lines().size());
    // Revision 12 after 5 with 4 lines held gives 4, not 7.
    const std::int64_t count = std::clamp<std::int64_t>(revision - m_revision, 0, held);
    m_revision = revision;
    return {m_log.lines().end() - count, m_log.lines().end()};
}

} // namespace qm
