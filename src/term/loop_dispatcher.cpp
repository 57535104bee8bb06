/*
 * Queues work under a mutex and wakes the main loop through a pipe, where drain runs it.
 */
#include "term/loop_dispatcher.h"

#include <fcntl.h>
#include <unistd.h>

namespace qm {

LoopDispatcher::LoopDispatcher()
{
    if (pipe(m_pipe) == 0) {
        for (const int fd : m_pipe) {
            // Non-blocking, so drain's read stops at an empty pipe and post never waits on a full
            // one.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
}

LoopDispatcher::~LoopDispatcher()
{
    for (const int fd : m_pipe) {
        if (fd >= 0) close(fd);
    }
}

void LoopDispatcher::post(std::function<void()> work)
{
    {
        const std::lock_guard lock{m_mutex};
        m_work.push_back(std::move(work));
    }
    const char wake = 1;
    // A full pipe already wakes the loop, so a failed write loses nothing.
    static_cast<void>(write(m_pipe[1], &wake, 1));
}

void LoopDispatcher::drain()
{
    char sink[64];
    // Emptied before the queue is taken: a later post leaves its byte and wakes the loop again.
    while (read(m_pipe[0], sink, sizeof sink) > 0) {
    }
    std::deque<std::function<void()>> work;
    {
        const std::lock_guard lock{m_mutex};
        // Swapped out so that items run unlocked and may post more work.
        work.swap(m_work);
    }
    for (auto& item : work) item();
}

} // namespace qm
