/*
 * Plays the game without a prompt: input bytes become lines, each line is run, and its log and any
 * panel are printed without colour. One poll waits on input, posted work and stop requests, but no
 * longer than the timer allows, so the world ticks while the input is quiet. Each turn does posted
 * work, then due beats, then input, and prints the fresh log last.
 */
#include "term/piped_session.h"

#include "term/line_reader.h"
#include "term/log_follower.h"
#include "term/log_printer.h"
#include "term/panel_screen.h"
#include "term/panel_watch.h"
#include "term/stop_signals.h"
#include "term/terminal_size.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace qm {

namespace {

void printFresh(LogFollower& follower)
{
    const std::optional<std::size_t> columns = terminalColumns();
    for (const LogLine& line : follower.fresh()) {
        for (const std::string& printed : printedLogLines(line, false, columns)) std::printf("%s\n", printed.c_str());
    }
    // Output to a pipe or file is buffered in blocks, so without this a reader could wait long for
    // lines already printed.
    std::fflush(stdout);
}

// Lines longer than this are cut here already; the game refuses them anyway.
constexpr std::size_t kKeptLineBytes = 16 * GameController::kMaxLineBytes;

// Runs one line read from the input and prints what it did.
void runLine(GameController& controller, std::string_view line, LogFollower& follower)
{
    const bool showPanel = runTypedLine(controller, line);
    // The log goes first so that the panel stands below it; the panel's own lines are flushed by
    // the next call of printFresh.
    printFresh(follower);
    if (showPanel) {
        for (const std::string& printed : printedCurrentPanel(controller, false, terminalColumns())) {
            std::printf("%s\n", printed.c_str());
        }
    }
}

} // namespace

void runPipedSession(SessionPorts ports)
{
    LogFollower follower{ports.controller.context().log};
    printFresh(follower);

    LineReader reader{kKeptLineBytes};
    const LineReader::OnLine run = [&](std::string_view line) { runLine(ports.controller, line, follower); };
    bool inputOpen = true;
    while (inputOpen && !stopRequested()) {
        pollfd fds[3]{{STDIN_FILENO, POLLIN, 0}, {ports.dispatcher.wakeFd(), POLLIN, 0}, {stopFd(), POLLIN, 0}};
        const int ready = poll(fds, 3, ports.timer.msUntilBeat());
        // An interrupted poll is no failure: `ready` is -1, the input is passed over this turn,
        // and the loop's head looks at the stop flag.
        if (ready < 0 && errno != EINTR) break;
        ports.dispatcher.drain();
        ports.timer.fireDue();
        // A closed pipe may report only POLLHUP; it must reach read too, whose 0 ends the loop.
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            char buffer[4096];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got > 0) {
                reader.feed({buffer, static_cast<std::size_t>(got)}, run);
            } else if (got == 0 || errno != EINTR) {
                reader.finish(run);
                inputOpen = false;
            }
        }
        printFresh(follower);
    }
    // What the last saves had to say belongs to this game's log too.
    static_cast<void>(ports.controller.settleSaves());
    // No further turn will drain the dispatcher, so work still queued has its last chance here.
    ports.dispatcher.drain();
    printFresh(follower);
}

} // namespace qm
