#include "term/piped_session.h"

#include "term/log_follower.h"
#include "term/log_printer.h"
#include "term/panel_screen.h"
#include "term/panel_watch.h"
#include "term/stop_signals.h"
#include "term/terminal_size.h"

#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace qm {

namespace {

void printFresh(LogFollower& follower)
{
    for (const LogLine& line : follower.fresh()) std::printf("%s\n", printedLogLine(line, false).c_str());
    std::fflush(stdout);
}

// Runs every complete line in `pending` and keeps the unfinished rest.
void runCompleteLines(GameController& controller, std::string& pending, LogFollower& follower)
{
    std::size_t newline = 0;
    while ((newline = pending.find('\n')) != std::string::npos) {
        const bool showPanel = runTypedLine(controller, std::string_view{pending}.substr(0, newline));
        pending.erase(0, newline + 1);
        printFresh(follower);
        if (showPanel) {
            for (const std::string& line : printedCurrentPanel(controller, false, terminalColumns())) {
                std::printf("%s\n", line.c_str());
            }
        }
    }
}

} // namespace

void runPipedSession(SessionPorts ports)
{
    LogFollower follower{ports.controller.context().log};
    printFresh(follower);

    std::string pending;
    bool inputOpen = true;
    while (inputOpen && !stopRequested()) {
        pollfd fds[3]{{STDIN_FILENO, POLLIN, 0}, {ports.dispatcher.wakeFd(), POLLIN, 0}, {stopFd(), POLLIN, 0}};
        const int ready = poll(fds, 3, ports.timer.msUntilBeat());
        if (ready < 0 && errno != EINTR) break;
        ports.dispatcher.drain();
        ports.timer.fireDue();
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            char buffer[4096];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got > 0) {
                pending.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // The last line may lack its newline.
                if (!pending.empty()) pending.push_back('\n');
                inputOpen = false;
            }
            runCompleteLines(ports.controller, pending, follower);
        }
        printFresh(follower);
    }
}

} // namespace qm
