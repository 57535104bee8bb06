/*
 * Gathers changes to the save's root and writes them in batches on one thread. Enqueue merges a
 * change into the waiting batch; run takes that batch, writes it without holding the mutex and
 * answers its callers. m_mutex guards the waiting batch and both flags.
 */
#include "state/write_queue.h"

#include <utility>

namespace qm {

void RootEdits::setGameState(nlohmann::ordered_json document)
{
    m_gameState.emplace(std::move(document));
}

void RootEdits::eraseGameState()
{
    // Fills the outer optional with an empty inner one; an empty outer one would instead mean
    // untouched.
    m_gameState.emplace(std::nullopt);
}

void RootEdits::setMeta(nlohmann::ordered_json document)
{
    m_meta = std::move(document);
}

void RootEdits::merge(RootEdits&& newer)
{
    if (newer.m_gameState) m_gameState = std::move(newer.m_gameState);
    if (newer.m_meta) m_meta = std::move(newer.m_meta);
}

void RootEdits::applyTo(nlohmann::ordered_json& root) const
{
    if (m_gameState) {
        if (*m_gameState) {
            root["game-state"] = **m_gameState;
        } else {
            root.erase("game-state");
        }
    }
    if (m_meta) root["meta"] = *m_meta;
}

WriteQueue::WriteQueue(std::function<bool(const RootEdits&)> write, std::function<void()> closing)
    : m_write{std::move(write)}
    , m_closingHook{std::move(closing)}
    , m_thread{[this] { run(); }}
{
}

WriteQueue::~WriteQueue()
{
    {
        const std::lock_guard lock{m_mutex};
        m_closing = true;
    }
    // Called without the mutex and before the join, so the hook can act while a write is still
    // running.
    if (m_closingHook) m_closingHook();
    m_wake.notify_one();
    m_thread.join();
}

std::future<bool> WriteQueue::enqueue(RootEdits edits)
{
    std::promise<bool> answer;
    std::future<bool> future = answer.get_future();
    {
        const std::lock_guard lock{m_mutex};
        if (!m_waiting) m_waiting.emplace();
        m_waiting->edits.merge(std::move(edits));
        m_waiting->callers.push_back(std::move(answer));
    }
    m_wake.notify_one();
    return future;
}

void WriteQueue::waitUntilIdle()
{
    std::unique_lock lock{m_mutex};
    m_idle.wait(lock, [this] { return !m_writing && !m_waiting; });
}

void WriteQueue::run()
{
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock{m_mutex};
            m_wake.wait(lock, [this] { return m_closing || m_waiting.has_value(); });
            // Closing still drains: a change asked for before shutdown is written.
            if (!m_waiting) return;
            batch = std::move(*m_waiting);
            m_waiting.reset();
            // Set under the same lock that empties m_waiting, so waitUntilIdle never finds both
            // clear before the write.
            m_writing = true;
        }
        bool ok = false;
        try {
            ok = m_write(batch.edits);
        } catch (...) {
            // An exception leaving the thread would end the program; here it becomes a false
            // answer.
            ok = false;
        }
        // The futures are ready before m_writing clears, so waitUntilIdle returns only after these
        // callers have their answer.
        for (std::promise<bool>& caller : batch.callers) caller.set_value(ok);
        {
            const std::lock_guard lock{m_mutex};
            m_writing = false;
        }
        m_idle.notify_all();
    }
}

} // namespace qm
