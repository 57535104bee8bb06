#include "state/ready_notices.h"

#include "l10n/l10n.h"

namespace qm {

void ReadyNotices::finished(std::int64_t count)
{
    if (count > 0) m_unseen += count;
}

void ReadyNotices::seen()
{
    m_unseen = 0;
    m_told = 0;
}

std::optional<DesktopNotice> ReadyNotices::due(std::int64_t now)
{
    if (m_unseen == m_told) return std::nullopt;
    // A clock set back does not hold the next notice for ever.
    if (m_lastAt && now >= *m_lastAt && now - *m_lastAt < kGapMs) return std::nullopt;
    m_lastAt = now;
    m_told = m_unseen;
    const GameMessages& m = L10n::m();
    return DesktopNotice{m("notice_app"), m_unseen == 1 ? m("notice_summary_one") : m("notice_summary", {{"n", m_unseen}}),
                         m("notice_body"), m("notice_open")};
}

} // namespace qm
