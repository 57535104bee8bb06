/*
 * Carries a wake-up from a signal handler to a polling loop: notify writes a byte, and drain later
 * empties the pipe.
 */
#include "term/signal_pipe.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qm {

void SignalPipe::open()
{
    if (m_fds[0] >= 0 || pipe(m_fds) != 0) return;
    for (const int fd : m_fds) {
        // Non-blocking, so a full pipe can't hang the handler and an empty one ends the loop in
        // drain.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

void SignalPipe::notify() const
{
    const char byte = 1;
    static_cast<void>(write(m_fds[1], &byte, 1));
}

bool SignalPipe::drain() const
{
    // Several signals merge: three bytes waiting still give a single true.
    bool any = false;
    char bytes[64];
    while (read(m_fds[0], bytes, sizeof bytes) > 0) any = true;
    return any;
}

void catchSignal(int signal, void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace qm
