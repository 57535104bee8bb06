#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace qm {

// One writer thread that runs file jobs strictly in the order they were
// queued. Each job answers through its own future; a job that fails (false or
// a throw) fails only its own caller, and the jobs behind it still run.
class WriteQueue {
public:
    using Job = std::function<bool()>;

    WriteQueue();
    // Every job already queued finishes before the thread is joined.
    ~WriteQueue();

    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    std::future<bool> enqueue(Job job);

private:
    struct Pending {
        Job job;
        std::promise<bool> done;
    };

    void run();

    std::mutex m_mutex{};
    std::condition_variable m_wake{};
    std::deque<Pending> m_pending{};
    bool m_closing{false};
    std::thread m_thread{};
};

} // namespace qm
