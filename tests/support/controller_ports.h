#pragma once

// The ports a controller boots with when no front end is there: work posted
// to a queue the caller drains, a shell that records what the window was
// asked, and a world timer that beats only when told. No test framework here,
// so that the soak and the fuzzers can boot a controller the way the tests do.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop_shell.h"
#include "platform/dispatcher.h"
#include "platform/world_timer.h"

namespace qm::test {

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

class RecordingShell final : public DesktopShell {
public:
    void setOverlaySize(bool expanded, std::int64_t scale) override
    {
        calls.push_back("size " + std::string{expanded ? "true" : "false"} + " " + std::to_string(scale));
    }
    void setAlwaysOnTop(bool onTop) override { calls.push_back(onTop ? "top true" : "top false"); }
    void startDrag() override { calls.emplace_back("drag"); }
    void quit() override { calls.emplace_back("quit"); }
    void hide() override { calls.emplace_back("hide"); }
    void show() override { calls.emplace_back("show"); }

    std::vector<std::string> calls{};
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
