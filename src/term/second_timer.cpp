#include "term/second_timer.h"

#include <algorithm>

namespace qm {

namespace {
constexpr std::int64_t kBeatMs = 1000;
} // namespace

SecondTimer::SecondTimer(const Clock& clock)
    : m_clock{clock}
{
}

void SecondTimer::start(std::function<void()> onTick)
{
    m_onTick = std::move(onTick);
    m_nextBeat = m_clock.nowMs() + kBeatMs;
}

int SecondTimer::msUntilBeat() const
{
    if (!m_onTick) return static_cast<int>(kBeatMs);
    return static_cast<int>(std::clamp<std::int64_t>(m_nextBeat - m_clock.nowMs(), 0, kBeatMs));
}

void SecondTimer::fireDue()
{
    if (!m_onTick) return;
    const std::int64_t now = m_clock.nowMs();
    // A clock set back (or a long stall) restarts the beat instead of replaying seconds.
    if (m_nextBeat - now > kBeatMs || now - m_nextBeat > 60 * kBeatMs) m_nextBeat = now;
    while (m_nextBeat <= now) {
        m_nextBeat += kBeatMs;
        m_onTick();
    }
}

} // namespace qm
