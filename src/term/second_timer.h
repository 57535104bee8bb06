#pragma once

#include "platform/clock.h"
#include "platform/world_timer.h"

#include <cstdint>
#include <functional>

namespace qm {

// The world clock of the terminal: the loop asks how long it may sleep and then
// lets the timer fire once for every whole second that went by.
class SecondTimer final : public WorldTimer {
public:
    explicit SecondTimer(const Clock& clock);

    void start(std::function<void()> onTick) override;

    // Milliseconds until the next beat (0 when one is due).
    [[nodiscard]] int msUntilBeat() const;
    // Fires the callback for each beat that is due.
    void fireDue();

private:
    const Clock& m_clock;
    std::function<void()> m_onTick{};
    std::int64_t m_nextBeat{0};
};

} // namespace qm
