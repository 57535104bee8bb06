"""What a screen reader hears from the real window, through the real AT-SPI bus.

Plays the game as a blind player would, by keys, and listens as Orca does: the
game's news arrives as a notification in the status bar showing itself, named
with what to say. Each answer is checked word for word against the log, read
back through the log's own text interface.

Two runs on one save. The first hears answers, a line of the world (a dish
coming ready on burner 1), the status line on Ctrl+Shift+S, a clear, the log
read by its caret, the garden and the shop walked by keys (each stop named as
a screen reader names it, Enter clicking), and mutes the world. The second
starts muted: the boot report and answers are spoken, the dish coming ready
is not.

Usage: speech_bus_client.py path/to/quillmoss path/to/save.json work-folder
Run by speech_bus_test.sh on an X server, D-Bus session and AT-SPI bus of its own.
"""

import json
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

binary, save_path, work = sys.argv[1:4]

# The longest wait for anything the game does by itself; only a broken game
# ever reaches it.
PATIENCE = 30.0
# How far ahead of a start the dish on burner 1 comes ready: past the boot,
# so it is the world's news, heard by a listening screen reader.
DISH_AFTER_START_MS = 12000


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Heard:
    """Every event of interest, in the order the bus delivered them."""

    def __init__(self):
        self.events = []

    def said(self):
        """What the screen reader was told to say, in order."""
        return [e["said"] for e in self.events if e["kind"] == "said"]

    def of(self, kind):
        return [e for e in self.events if e["kind"] == kind]


heard = Heard()


def listen(event):
    try:
        role = event.source.getRole()
    except Exception:  # a source gone meanwhile
        return
    kind = event.type
    if kind.startswith("object:state-changed:showing") and role == pyatspi.ROLE_NOTIFICATION:
        # What a screen reader speaks: the note's name as it shows. (Qt also
        # tells of the note, wordless, when the window first shows it.)
        said = event.source.name
        if event.detail1 == 1 and said:
            heard.events.append({"kind": "said", "said": said})
    elif role == pyatspi.ROLE_TEXT and kind.startswith("object:text-changed:insert"):
        heard.events.append({"kind": "insert", "at": event.detail1, "length": event.detail2, "text": event.any_data,
                             "source": event.source.name})
    elif role == pyatspi.ROLE_TEXT and kind.startswith("object:text-changed:delete"):
        heard.events.append({"kind": "delete", "at": event.detail1, "length": event.detail2, "text": event.any_data,
                             "source": event.source.name})
    elif role == pyatspi.ROLE_TEXT and kind.startswith("object:text-caret-moved"):
        heard.events.append({"kind": "caret", "at": event.detail1})
    elif kind.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard.events.append({"kind": "focus", "role": role, "name": event.source.name,
                             "description": event.source.description})


pyatspi.Registry.registerEventListener(
    listen,
    # Registered as a screen reader does, so the bus tells of new names too.
    "object:property-change:accessible-name",
    "object:state-changed:showing",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:text-caret-moved",
    "object:state-changed:focused",
)


def wait_for(what, ready, patience=PATIENCE):
    """Lets the bus deliver until `ready()` answers something, and answers it."""
    context = GLib.MainContext.default()
    end = time.monotonic() + patience
    while True:
        while context.pending():
            context.iteration(False)
        answer = ready()
        if answer:
            return answer
        if time.monotonic() > end:
            fail("waited %.0f s for %s; heard %s" % (patience, what, heard.said()))
        context.iteration(False)
        time.sleep(0.02)


def said_after(mark, what, patience=PATIENCE):
    """The first thing said after the first `mark` announcements."""
    return wait_for(what, lambda: heard.said()[mark] if len(heard.said()) > mark else None, patience)


# --- the save -------------------------------------------------------------------------------

def now_ms():
    return int(time.time() * 1000)


def prepare_save(dish_ready_at):
    """A dish of fodder on burner 1 that comes ready at `dish_ready_at`, and a
    world that is otherwise quiet: no weather turning, no customer coming, no
    pests looked for."""
    with open(save_path, encoding="utf-8") as f:
        root = json.load(f)
    game = root["game-state"]
    now = now_ms()
    far = now + 10 * 60 * 60 * 1000
    game["slots"][0] = {"type": "empty", "soilId": "loam", "moodId": "fresh", "moodAt": now}
    game["kitchen"]["burners"][0] = {"recipeId": "fodder", "startedAt": now - 40000, "readyAt": dish_ready_at,
                                     "notified": False, "succeeded": None}
    game["kitchen"]["counter"] = {"customers": [], "nextAt": far}
    game["weather"]["nextAt"] = far
    game["lastActiveAt"] = now
    game["lastPestCheck"] = now
    with open(save_path, "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False)


# --- the window -----------------------------------------------------------------------------

def start_game(name):
    out = open(os.path.join(work, name + ".out"), "w")
    return subprocess.Popen([binary], stdout=out, stderr=subprocess.STDOUT)


def end_game(game):
    game.send_signal(signal.SIGTERM)
    rc = game.wait(timeout=PATIENCE)
    if rc != 0:
        fail("the game ended with %d" % rc)


def find(node, wanted):
    if node is None:
        return None
    try:
        if wanted(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), wanted)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return find(desktop, lambda n: n.getRole() == pyatspi.ROLE_APPLICATION and n.name == "Quillmoss")


def states(node):
    return node.getState()


class Window:
    """The parts of the running window a screen reader finds by role and name."""

    def __init__(self):
        app = wait_for("the game on the bus", the_app)
        self.frame = wait_for("its window", lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME))
        self.log = find(self.frame, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "STDOUT")
        self.field = find(self.frame, lambda n: n.getRole() == pyatspi.ROLE_TEXT
                          and states(n).contains(pyatspi.STATE_EDITABLE))
        self.status = find(self.frame, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
        if self.log is None or self.field is None or self.status is None:
            fail("no log, command field or status bar on the bus")
        if not states(self.log).contains(pyatspi.STATE_MULTI_LINE):
            fail("the log is not multi-line text")
        if states(self.log).contains(pyatspi.STATE_EDITABLE):
            fail("the log can be edited")
        self.x_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname", "quillmoss"],
                                       capture_output=True, text=True, check=True).stdout.split()[0]

    def log_lines(self):
        text = self.log.queryText()
        return text.getText(0, text.characterCount).split("\n")

    def logged(self, said):
        """Whether what was said is lines of the log, in order: an answer may
        be more than one (a quest's progress follows the deed)."""
        lines = self.log_lines()
        said_lines = said.split("\n")
        return any(lines[i:i + len(said_lines)] == said_lines for i in range(len(lines)))

    def focus_field(self):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x_window], check=True)
        self.field.queryComponent().grabFocus()
        wait_for("the command field to have the keys",
                 lambda: states(self.frame).contains(pyatspi.STATE_ACTIVE)
                 and states(self.field).contains(pyatspi.STATE_FOCUSED))

    def type(self, line):
        subprocess.run(["xdotool", "type", "--delay", "20", line], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)


def answer_lines(window, echo):
    """The lines the log holds after the last echo of a typed line (blank ones
    left out), or nothing while the echo is not there."""
    lines = window.log_lines()
    if echo not in lines:
        return None
    return [line for line in lines[len(lines) - lines[::-1].index(echo):] if line.strip()]


def is_world(line):
    """The one line of the world's own this quiet world logs."""
    return "burner 1" in line


def run_command(window, line):
    """Types a line; what was said for it: the lines the log holds after its
    echo, word for word (the dish may come ready meanwhile, said apart)."""
    mark = len(heard.said())
    window.type(line)

    def answered():
        answer = answer_lines(window, "$ " + line)
        for said in heard.said()[mark:]:
            words = said.split("\n")
            if any(word.startswith("$ ") for word in words):
                fail("the echo of %r was spoken: %r" % (line, said))
            if answer and words == answer[:len(words)] and all(is_world(rest) for rest in answer[len(words):]):
                return said
        return None

    return wait_for("the answer to %r, as the log reads it after its echo" % line, answered)


def boot_report(mark):
    said = said_after(mark, "the boot report")
    if not said.startswith("proc-monitor online"):
        fail("the first thing said was %r, not the boot report" % said)
    return said


# --- the first run: spoken -----------------------------------------------------------------

prepare_save(now_ms() + DISH_AFTER_START_MS)
game = start_game("first")
boot_report(0)
window = Window()
window.focus_field()

said = run_command(window, "shop buy carrot")
said = run_command(window, "plant carrot 1")
said = run_command(window, "frobnicate now")
if "frobnicate" not in said:
    fail("the refusal of an unknown command was %r" % said)

# The world's own line: a dish comes ready, spoken once as a line of the log.
dish = wait_for("the dish on burner 1 to be spoken", lambda: next((s for s in heard.said() if is_world(s)), None))
if not window.logged(dish):
    fail("the dish was spoken as %r, which is no line of the log" % dish)

# The whole status line on Ctrl+Shift+S, as its name reads (the dish is said by now).
before = window.status.name
mark = len(heard.said())
window.key("ctrl+shift+s")
status = said_after(mark, "the status line on Ctrl+Shift+S")
if status not in (before, window.status.name):
    fail("Ctrl+Shift+S said %r, the status bar is named %r" % (status, before))
# Said in words, not as the chips are drawn.
if "level 1" not in status or "lv1" in status:
    fail("the status line said is %r" % status)

# A clear takes the whole text out once; nothing is put back or said.
text_before = window.log.queryText().characterCount
mark_events = len(heard.events)
mark = len(heard.said())
window.type("clear")
wait_for("the log to be cleared", lambda: heard.of("delete")[-1:] and window.log.queryText().characterCount == 0)
run_command(window, "garden")
since_clear = heard.events[mark_events:]
# The log's own changes: the command field empties itself after each command.
deletes = [e for e in since_clear if e["kind"] == "delete" and e["source"] == "STDOUT"]
inserts = [e for e in since_clear if e["kind"] == "insert" and e["source"] == "STDOUT"]
if len(deletes) != 1 or deletes[0]["at"] != 0 or deletes[0]["length"] < text_before:
    fail("a clear was told as %s (the log held %d characters)" % (deletes, text_before))
if [(e["at"], e["text"]) for e in inserts] != [(0, "$ garden\ngarden view")]:
    fail("after a clear the log was filled again by %s" % inserts)
if [s for s in heard.said()[mark:] if not is_world(s)] != ["garden view"]:
    fail("a clear was spoken: %s" % heard.said()[mark:])

# The log read by its caret: a screen reader gives it the keys, Up reads the line above.
for line in ["inv", "weather"]:
    run_command(window, line)
window.log.queryComponent().grabFocus()
wait_for("the log to have the keys", lambda: states(window.log).contains(pyatspi.STATE_FOCUSED))
lines = window.log_lines()
text = window.log.queryText()


def line_at(offset):
    return text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].rstrip("\n")


if line_at(text.caretOffset) != lines[-1]:
    fail("the log was come to at %r, not at its last line %r" % (line_at(text.caretOffset), lines[-1]))
mark_events = len(heard.events)
window.key("Up")
moved = wait_for("the caret to move", lambda: [e for e in heard.events[mark_events:] if e["kind"] == "caret"])
line_read = line_at(moved[0]["at"])
if line_read != lines[-2]:
    fail("Up put the caret on %r, the line above the last is %r" % (line_read, lines[-2]))
# Offsets count characters, as a screen reader does: an emoji is one.
read, start, end = text.getTextAtOffset(moved[0]["at"], pyatspi.TEXT_BOUNDARY_LINE_START)
whole = text.getText(0, -1)
if end - start != len(read) or text.characterCount != len(whole) or whole[start:end] != read:
    fail("the log counts %d characters in %r (%d to %d), a screen reader %d"
         % (text.characterCount, read, start, end, len(whole)))
window.focus_field()

# The panels walked by keys, as a screen reader names each stop on the way.
def focus_on(key, what):
    """Presses `key`; the stop that got the keys: its role, name and tip."""
    mark_events = len(heard.events)
    window.key(key)
    return wait_for(what, lambda: next((e for e in heard.events[mark_events:] if e["kind"] == "focus"), None))


def walk(key, what, expect_role, name_starts):
    stop = focus_on(key, what)
    if stop["role"] != expect_role or not stop["name"].startswith(name_starts):
        fail("%s: the keys went to %r (%s), not to %r…" % (what, stop["name"], stop["role"], name_starts))
    return stop


run_command(window, "garden")
walk("F6", "F6 from the field to the tabs", pyatspi.ROLE_PAGE_TAB, "garden")
walk("F6", "F6 on to the garden's first seed", pyatspi.ROLE_PUSH_BUTTON, "Grass, ×")
walk("Down", "Down to the next seed", pyatspi.ROLE_PUSH_BUTTON, "Clover, ×")
plot = walk("Right", "Right from the seeds to the first plot", pyatspi.ROLE_PUSH_BUTTON, "slot 1, Carrot, ")
if not plot["description"].startswith("slot 1\n") or "Carrot" not in plot["description"]:
    fail("the first plot's tip reads %r" % plot["description"])
walk("Right", "Right to the second plot", pyatspi.ROLE_PUSH_BUTTON, "slot 2, ")
walk("Down", "Down a row of plots", pyatspi.ROLE_PUSH_BUTTON, "slot 10, ")
walk("Up", "Up a row of plots", pyatspi.ROLE_PUSH_BUTTON, "slot 2, ")
walk("Left", "Left to the first plot", pyatspi.ROLE_PUSH_BUTTON, "slot 1, Carrot, ")
# Enter clicks: a growing carrot is watered, and the answer is spoken as logged.
mark = len(heard.said())
window.key("Return")
watered = wait_for("the answer to Enter on plot 1",
                   lambda: next((s for s in heard.said()[mark:] if not is_world(s)), None))
if not window.logged(watered) or "@1" not in watered:
    fail("Enter on the carrot's plot was answered %r" % watered)
walk("shift+F6", "Shift+F6 back to the tabs", pyatspi.ROLE_PAGE_TAB, "garden")
walk("Right", "Right to the shop's tab", pyatspi.ROLE_PAGE_TAB, "shop")
names = [focus_on("F6", "F6 into the shop")["name"]]
for _ in range(5):
    names.append(focus_on("Down", "Down the shop")["name"])
carrot = "Carrot, (×1), 8$"
if names[:2] != ["buy", "sell"] or carrot not in names or "Onion, locked, lv2" not in names or len(set(names)) != len(names):
    fail("walking the shop by keys named %s" % names)
while names[-1] != carrot:
    names.append(focus_on("Up", "Up the shop to the carrot")["name"])
mark = len(heard.said())
window.key("Return")
bought = wait_for("the answer to Enter on the carrot's row",
                  lambda: next((s for s in heard.said()[mark:] if not is_world(s)), None))
if not bought.startswith("bought") or not window.logged(bought):
    fail("Enter on the carrot's row was answered %r" % bought)
window.focus_field()

said = run_command(window, "mute on")
if not said.startswith("mute on"):
    fail("mute on answered %r" % said)
end_game(game)
with open(save_path, encoding="utf-8") as f:
    if json.load(f).get("meta", {}).get("muteWorld") is not True:
        fail("the mute was not kept in the save's meta")

# --- the second run: the world muted from the start -----------------------------------------

mark = len(heard.said())
inserts_before = len(heard.of("insert"))
prepare_save(now_ms() + DISH_AFTER_START_MS)
game = start_game("second")
boot_report(mark)
booted = len(heard.events)
window = Window()
window.focus_field()
wait_for("the dish on burner 1 to reach the log",
         lambda: any(is_world(e["text"] or "") for e in heard.of("insert")[inserts_before:]))
if not any(e["kind"] == "insert" and is_world(e["text"] or "") for e in heard.events[booted:]):
    fail("the dish came ready before the screen reader listened: start it later")
said = run_command(window, "mute")
if not said.startswith("mute on"):
    fail("mute answered %r after a muted start" % said)
spoken_world = [s for s in heard.said()[mark:] if is_world(s)]
if spoken_world:
    fail("the muted world was spoken: %s" % spoken_world)
said = run_command(window, "mute off")
if not said.startswith("mute off"):
    fail("mute off answered %r" % said)
end_game(game)

print("speech on the bus: %d announcements heard, answers word for word as the log, the world spoken "
      "and muted, Ctrl+Shift+S, a clear told once, the caret read by line, the garden and the shop walked by keys" % len(heard.said()))
