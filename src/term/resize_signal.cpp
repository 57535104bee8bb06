/*
 * Turns SIGWINCH into a readable descriptor, so that the loop handles a resize outside the signal
 * handler.
 */
#include "term/resize_signal.h"

#include "term/signal_pipe.h"

#include <csignal>

namespace qm {

namespace {

SignalPipe g_resizePipe;

void onResize(int) { g_resizePipe.notify(); }

} // namespace

void installResizeSignal()
{
    // Opened before the handler is installed, as the handler writes to it.
    g_resizePipe.open();
    catchSignal(SIGWINCH, onResize);
}

int resizeFd() { return g_resizePipe.readFd(); }

bool takeResize() { return g_resizePipe.drain(); }

} // namespace qm
