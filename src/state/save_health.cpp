#include "state/save_health.h"

#include <utility>

namespace qm {

void SaveHealth::note(const SaveOutcome& outcome)
{
    const std::lock_guard lock{m_mutex};
    // Failing for another reason is still the same failure to the player.
    const bool turned = outcome.has_value() != m_current.has_value();
    m_current = outcome;
    if (turned && m_watcher) m_watcher(m_current);
}

void SaveHealth::watch(Watcher watcher)
{
    const std::lock_guard lock{m_mutex};
    m_watcher = std::move(watcher);
    if (m_current && m_watcher) m_watcher(m_current);
}

SaveOutcome SaveHealth::current() const
{
    const std::lock_guard lock{m_mutex};
    return m_current;
}

} // namespace qm
