#pragma once

#include "platform/dispatcher.h"

#include <deque>
#include <functional>
#include <mutex>

namespace qm {

// Work posted from any thread, run by the terminal's main loop. A post writes a byte
// to a pipe so the loop's poll wakes up.
class LoopDispatcher final : public Dispatcher {
public:
    LoopDispatcher();
    ~LoopDispatcher() override;
    LoopDispatcher(const LoopDispatcher&) = delete;
    LoopDispatcher& operator=(const LoopDispatcher&) = delete;

    void post(std::function<void()> work) override;

    // The descriptor the loop polls for readability.
    [[nodiscard]] int wakeFd() const { return m_pipe[0]; }
    // Runs everything posted so far, on the calling (main) thread.
    void drain();

private:
    int m_pipe[2]{-1, -1};
    std::mutex m_mutex{};
    std::deque<std::function<void()>> m_work{};
};

} // namespace qm
