#include "term/stop_signals.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qm {

namespace {

int g_stopPipe[2]{-1, -1};
std::atomic<bool> g_stop{false};

void onStopSignal(int)
{
    g_stop.store(true);
    const char byte = 1;
    static_cast<void>(write(g_stopPipe[1], &byte, 1));
}

} // namespace

void installStopSignals()
{
    if (g_stopPipe[0] < 0 && pipe(g_stopPipe) == 0) {
        for (const int fd : g_stopPipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    struct sigaction action{};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

int stopFd() { return g_stopPipe[0]; }

bool stopRequested() { return g_stop.load(); }

} // namespace qm
