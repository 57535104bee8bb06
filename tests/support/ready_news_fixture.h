#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "platform/desktop_notifier.h"
#include "support/controller_fixture.h"
#include "support/garden_fixture.h"

namespace qm::test {

// How long a clover grows on plain soil in clear weather.
inline constexpr std::int64_t kCloverMs = 74000;

// A game booted with a desktop for its notices, and crops made to ripen on cue.
class ReadyNewsTest : public GameControllerTest {
protected:
    GameController& bootWith(DesktopNotifier& notifier)
    {
        BootPorts withNotices = ports();
        withNotices.notifier = &notifier;
        GameBoot booted = GameController::boot(std::move(withNotices));
        EXPECT_NE(booted.controller, nullptr);
        m_controller = std::move(booted.controller);
        return *m_controller;
    }

    // A clover on plot index `index` that ripens `inMs` from the clock's now,
    // on plain soil, with no pest check due for hours.
    void cloverRipeningIn(std::int64_t index, std::int64_t inMs)
    {
        GameState& state = m_controller->state();
        state.slots[static_cast<std::size_t>(index)] = plantPlot("clover", m_clock.nowMs() - kCloverMs + inMs);
        state.lastPestCheck = m_clock.nowMs() + 10LL * 60 * 60 * 1000;
    }

    // The clock moves on and the world beats once.
    void tickAfter(std::int64_t ms)
    {
        m_clock.advance(ms);
        m_timer.onTick();
        afterTick();
    }

    // What else a beat sets going that the test waits for.
    virtual void afterTick() {}
};

} // namespace qm::test
