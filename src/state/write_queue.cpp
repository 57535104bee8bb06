#include "state/write_queue.h"

#include <utility>

namespace qm {

WriteQueue::WriteQueue()
    : m_thread{[this] { run(); }}
{
}

WriteQueue::~WriteQueue()
{
    {
        const std::lock_guard lock{m_mutex};
        m_closing = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::future<bool> WriteQueue::enqueue(Job job)
{
    Pending pending{std::move(job), {}};
    std::future<bool> answer = pending.done.get_future();
    {
        const std::lock_guard lock{m_mutex};
        m_pending.push_back(std::move(pending));
    }
    m_wake.notify_one();
    return answer;
}

void WriteQueue::run()
{
    for (;;) {
        Pending next;
        {
            std::unique_lock lock{m_mutex};
            m_wake.wait(lock, [this] { return m_closing || !m_pending.empty(); });
            // Closing still drains: a save requested before shutdown is written.
            if (m_pending.empty()) return;
            next = std::move(m_pending.front());
            m_pending.pop_front();
        }
        bool ok = false;
        try {
            ok = next.job();
        } catch (...) {
            ok = false;
        }
        next.done.set_value(ok);
    }
}

} // namespace qm
