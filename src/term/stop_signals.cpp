/*
 * Turns SIGINT and SIGTERM into a flag that ends the loop and a descriptor that wakes it.
 */
#include "term/stop_signals.h"

#include "term/signal_pipe.h"

#include <atomic>
#include <csignal>

namespace qm {

namespace {

SignalPipe g_stopPipe;
std::atomic<bool> g_stop{false};

void onStopSignal(int)
{
    // Set before the byte is written, so a loop woken by the pipe already finds the flag true.
    g_stop.store(true);
    g_stopPipe.notify();
}

} // namespace

void installStopSignals()
{
    g_stopPipe.open();
    catchSignal(SIGINT, onStopSignal);
    catchSignal(SIGTERM, onStopSignal);
    std::signal(SIGPIPE, SIG_IGN);
}

int stopFd() { return g_stopPipe.readFd(); }

bool stopRequested() { return g_stop.load(); }

} // namespace qm
