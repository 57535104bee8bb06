#include "term/interactive_session.h"

#include "term/display_width.h"
#include "term/log_follower.h"
#include "term/log_printer.h"
#include "term/panel_screen.h"
#include "term/panel_watch.h"
#include "term/resize_signal.h"
#include "term/status_line.h"
#include "term/stop_signals.h"
#include "term/terminal_size.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <unistd.h>

#include <histedit.h>

namespace qm {

namespace {

char kPrompt[] = "pm ~/jobs $ ";

// What the key functions reach through the editor's client data.
struct Session {
    GameController& controller;
    LogFollower follower;
    bool colour;
    bool ended{false};
    bool statusWanted{false};
    bool panelWanted{false};
    std::string title{};
    // The width the editor last drew the typed line at.
    std::size_t columns{80};
};

[[nodiscard]] Session& sessionOf(EditLine* editor)
{
    void* data = nullptr;
    el_get(editor, EL_CLIENTDATA, &data);
    return *static_cast<Session*>(data);
}

char* prompt(EditLine*) { return kPrompt; }

[[nodiscard]] std::string typedLine(EditLine* editor)
{
    const LineInfo* line = el_line(editor);
    return {line->buffer, static_cast<std::size_t>(line->lastchar - line->buffer)};
}

// Puts `text` on the line being typed, the cursor at its end.
unsigned char replaceLine(EditLine* editor, const std::optional<std::string>& text)
{
    if (!text) return CC_NORM;
    const LineInfo* line = el_line(editor);
    el_cursor(editor, static_cast<int>(line->lastchar - line->cursor));
    el_deletestr(editor, static_cast<int>(line->lastchar - line->buffer));
    if (!text->empty()) el_insertstr(editor, text->c_str());
    return CC_REFRESH;
}

unsigned char onComplete(EditLine* editor, int)
{
    return replaceLine(editor, sessionOf(editor).controller.autocomplete(typedLine(editor)));
}

unsigned char onHistoryUp(EditLine* editor, int) { return replaceLine(editor, sessionOf(editor).controller.historyUp()); }

unsigned char onHistoryDown(EditLine* editor, int)
{
    return replaceLine(editor, sessionOf(editor).controller.historyDown());
}

unsigned char onStatus(EditLine* editor, int)
{
    sessionOf(editor).statusWanted = true;
    return CC_NORM;
}

// Ctrl+D ends the game on an empty line, like a shell.
unsigned char onEndOfInput(EditLine* editor, int)
{
    if (!typedLine(editor).empty()) return CC_ERROR;
    sessionOf(editor).ended = true;
    return CC_NORM;
}

void bindKeys(EditLine* editor)
{
    el_set(editor, EL_ADDFN, "qm-complete", "complete the command", onComplete);
    el_set(editor, EL_ADDFN, "qm-history-up", "the earlier command", onHistoryUp);
    el_set(editor, EL_ADDFN, "qm-history-down", "the later command", onHistoryDown);
    el_set(editor, EL_ADDFN, "qm-status", "print the status line", onStatus);
    el_set(editor, EL_ADDFN, "qm-end", "quit on an empty line", onEndOfInput);
    el_set(editor, EL_BIND, "^I", "qm-complete", nullptr);
    el_set(editor, EL_BIND, "^T", "qm-status", nullptr);
    el_set(editor, EL_BIND, "^D", "qm-end", nullptr);
    for (const char* up : {"\\e[A", "\\eOA", "^P"}) el_set(editor, EL_BIND, up, "qm-history-up", nullptr);
    for (const char* down : {"\\e[B", "\\eOB", "^N"}) el_set(editor, EL_BIND, down, "qm-history-down", nullptr);
}

// Puts the terminal's cursor at the start of the prompt and clears everything
// below it: a long typed line wraps over several rows, and the cursor may sit
// on any of them. The editor wrapped the line at `drawnColumns`; a terminal
// since narrowed to `columns` rewraps each of those rows again.
void wipeTypedRows(EditLine* editor, std::size_t drawnColumns, std::size_t columns)
{
    const LineInfo* line = el_line(editor);
    const std::string_view beforeCursor{line->buffer, static_cast<std::size_t>(line->cursor - line->buffer)};
    const std::size_t offset = displayWidth(kPrompt) + displayWidth(beforeCursor);
    const std::size_t rowsPerDrawnRow = (drawnColumns + columns - 1) / columns;
    const std::size_t rowsUp = offset / drawnColumns * rowsPerDrawnRow + offset % drawnColumns / columns;
    if (rowsUp > 0) std::printf("\x1b[%zuA", rowsUp);
    std::fputs("\r\x1b[J", stdout);
}

// Draws prompt and line afresh. The editor redraws from where it believes the
// cursor is, the start of the prompt, so the terminal's cursor must be there.
void redrawLine(EditLine* editor)
{
    std::fflush(stdout);
    el_set(editor, EL_REFRESH);
}

// Prints above the line being typed: wipe the prompt and line, print, draw them again.
void printAbove(EditLine* editor, const std::string& text)
{
    const std::size_t columns = sessionOf(editor).columns;
    wipeTypedRows(editor, columns, columns);
    std::fputs(text.c_str(), stdout);
    redrawLine(editor);
}

// A resized terminal rewraps the typed line; the editor learns the new width
// and draws the line again where it now starts.
void followResize(EditLine* editor)
{
    if (!takeResize()) return;
    Session& session = sessionOf(editor);
    const std::size_t columns = terminalColumns().value_or(session.columns);
    el_resize(editor);
    wipeTypedRows(editor, session.columns, columns);
    session.columns = columns;
    redrawLine(editor);
}

void showFreshLog(EditLine* editor, Session& session)
{
    std::string text;
    for (const LogLine& line : session.follower.fresh()) {
        for (const std::string& printed : printedLogLines(line, session.colour, session.columns)) text += printed + "\n";
    }
    if (!text.empty()) printAbove(editor, text);
}

void showStatus(EditLine* editor, Session& session)
{
    if (!session.statusWanted) return;
    session.statusWanted = false;
    GameController& controller = session.controller;
    printAbove(editor, statusReport(controller.statusChipSpans(), controller.soonestReadyTip(), session.colour));
}

// The panel a command opened, printed under its log lines.
void showPanel(EditLine* editor, Session& session)
{
    if (!session.panelWanted) return;
    session.panelWanted = false;
    std::string text;
    for (const std::string& line : printedCurrentPanel(session.controller, session.colour, session.columns)) {
        text += line + "\n";
    }
    if (!text.empty()) printAbove(editor, text);
}

void showTitle(Session& session)
{
    GameController& controller = session.controller;
    std::string title = terminalTitle(controller.statusChipSpans(), controller.soonestReadyTip());
    if (title == session.title) return;
    session.title = std::move(title);
    std::fputs(session.title.c_str(), stdout);
    std::fflush(stdout);
}

// The game's log echoes every command as "$ …", as the window's log does, so the
// prompt row(s) the command was typed on are wiped instead of showing it twice.
void eraseTypedLine(std::string_view line, std::size_t columns)
{
    const std::size_t rows = (displayWidth(kPrompt) + displayWidth(line)) / columns + 1;
    std::printf("\x1b[%zuA\r\x1b[J", rows);
    std::fflush(stdout);
}

// Feeds one keystroke to the editor; a finished line becomes a command.
void readKey(EditLine* editor, Session& session)
{
    int count = 0;
    const char* typed = el_gets(editor, &count);
    if (typed == nullptr || count <= 0) return;
    const char last = typed[count - 1];
    if (last != '\n' && last != '\r') return;
    const std::string line{typed, static_cast<std::size_t>(count - 1)};
    eraseTypedLine(line, session.columns);
    // Leaving and entering unbuffered mode starts a fresh line under a fresh prompt.
    el_set(editor, EL_UNBUFFERED, 0);
    session.panelWanted = runTypedLine(session.controller, line);
    el_set(editor, EL_UNBUFFERED, 1);
}

} // namespace

void runInteractiveSession(SessionPorts ports, bool colour)
{
    Session session{ports.controller, LogFollower{ports.controller.context().log}, colour};
    session.columns = terminalColumns().value_or(session.columns);
    installResizeSignal();
    EditLine* editor = el_init("quillmoss", stdin, stdout, stderr);
    if (editor == nullptr) return;
    el_set(editor, EL_CLIENTDATA, &session);
    el_set(editor, EL_EDITOR, "emacs");
    el_set(editor, EL_SIGNAL, 0);
    el_set(editor, EL_PROMPT, prompt);
    bindKeys(editor);
    el_set(editor, EL_UNBUFFERED, 1);
    showFreshLog(editor, session);
    showTitle(session);

    while (!session.ended && !stopRequested()) {
        pollfd fds[4]{{STDIN_FILENO, POLLIN, 0},
                      {ports.dispatcher.wakeFd(), POLLIN, 0},
                      {stopFd(), POLLIN, 0},
                      {resizeFd(), POLLIN, 0}};
        const int ready = poll(fds, 4, ports.timer.msUntilBeat());
        if (ready < 0 && errno != EINTR) break;
        followResize(editor);
        ports.dispatcher.drain();
        ports.timer.fireDue();
        if (ready > 0 && (fds[0].revents & POLLIN) != 0) readKey(editor, session);
        if (ready > 0 && (fds[0].revents & POLLIN) == 0 && (fds[0].revents & (POLLHUP | POLLERR)) != 0) break;
        showFreshLog(editor, session);
        showPanel(editor, session);
        showStatus(editor, session);
        showTitle(session);
    }

    el_set(editor, EL_UNBUFFERED, 0);
    el_end(editor);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

} // namespace qm
