/*
 * Runs one replaceable callback from a repeating one-second QTimer; start stores it before the
 * timer runs, and stop halts the timer before dropping it.
 */
#include "app/world_clock_timer.h"

namespace qm {

WorldClockTimer::WorldClockTimer()
{
    m_timer.setInterval(1000);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (m_onTick) m_onTick();
    });
}

void WorldClockTimer::start(std::function<void()> onTick)
{
    m_onTick = std::move(onTick);
    m_timer.start();
}

void WorldClockTimer::stop()
{
    m_timer.stop();
    m_onTick = nullptr;
}

} // namespace qm
