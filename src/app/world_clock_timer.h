#pragma once

#include "platform/world_timer.h"

#include <QTimer>

namespace qm {

// The one-second world clock on the Qt event loop.
class WorldClockTimer final : public WorldTimer {
public:
    WorldClockTimer();

    void start(std::function<void()> onTick) override;
    // No beat after this, so the game can be taken down safely.
    void stop();

private:
    QTimer m_timer{};
    std::function<void()> m_onTick{};
};

} // namespace qm
