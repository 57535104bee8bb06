#pragma once

// Ports a game needs outside a window, for the tests, the fuzzers and the
// soak alike (no test framework here): work posted to the UI thread run when
// drained, a world timer ticked by hand, and chance that repeats from run to run.

#include "platform/dispatcher.h"
#include "platform/random.h"
#include "platform/world_timer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <utility>

namespace qm::test {

// Chance that repeats from run to run: the same seed gives the same field.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 7) : m_engine{seed} {}
    [[nodiscard]] double nextDouble() override { return std::uniform_real_distribution<double>{0.0, 1.0}(m_engine); }
    [[nodiscard]] std::int64_t nextInt(std::int64_t n) override
    {
        if (n < 1) return 0;
        return std::uniform_int_distribution<std::int64_t>{0, n - 1}(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

// Work posted from any thread, run when the test drains it.
class QueueDispatcher final : public Dispatcher {
public:
    void post(std::function<void()> work) override
    {
        {
            const std::lock_guard lock{m_mutex};
            m_work.push_back(std::move(work));
        }
        m_posted.notify_all();
    }

    [[nodiscard]] std::size_t pending() const
    {
        const std::lock_guard lock{m_mutex};
        return m_work.size();
    }

    // Waits (bounded) until something was posted.
    bool waitForWork(std::chrono::milliseconds limit = std::chrono::seconds{10}) const
    {
        std::unique_lock lock{m_mutex};
        return m_posted.wait_for(lock, limit, [this] { return !m_work.empty(); });
    }

    void drain()
    {
        std::deque<std::function<void()>> work;
        {
            const std::lock_guard lock{m_mutex};
            work.swap(m_work);
        }
        for (auto& job : work) job();
    }

private:
    mutable std::mutex m_mutex{};
    mutable std::condition_variable m_posted{};
    std::deque<std::function<void()>> m_work{};
};

class ManualTimer final : public WorldTimer {
public:
    void start(std::function<void()> tick) override
    {
        ++starts;
        onTick = std::move(tick);
    }

    std::function<void()> onTick{};
    int starts{0};
};

} // namespace qm::test
