# Sourced by the scripts that run the real window program: a temporary folder
# (`work`) and an X server of the script's own (`screen_size` wide and high,
# 1280x800 unless the script sets it), both gone when the script
# ends with the window program (`pid`) and anything listed in `also_end`, and
# a HOME of the script's own; how to find and watch the game's window (`id`)
# on it and count the window programs on that HOME.
work=$(mktemp -d)
pid=
xvfb_pid=
also_end=
# shellcheck disable=SC2086
trap 'end_processes $also_end "$pid" "$xvfb_pid"; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends the processes given that still run (a stopped one is let go on first).
end_processes() {
    for p in "$@"; do
        if [ -n "$p" ] && kill -0 "$p" 2>/dev/null; then
            kill -CONT "$p" 2>/dev/null || true
            kill "$p" 2>/dev/null || true
            wait "$p" 2>/dev/null || true
        fi
    done
}

# Xvfb picks a free display number itself and writes it once it accepts
# clients (or takes QM_TEST_DISPLAY, on a machine that hands numbers out);
# -noreset keeps it from restarting whenever its last client leaves.
start_own_display() {
    # There before Xvfb is, so the wait below never reads a file not yet made.
    : >"$work/display"
    if [ -n "${QM_TEST_DISPLAY:-}" ]; then
        Xvfb ":$QM_TEST_DISPLAY" -screen 0 "${screen_size:-1280x800}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        # It accepts clients once its socket is there.
        for _ in $(seq 100); do
            [ -S "/tmp/.X11-unix/X$QM_TEST_DISPLAY" ] && break
            sleep 0.1
        done
        echo "$QM_TEST_DISPLAY" >"$work/display"
    else
        Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x800}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
    fi
    for _ in $(seq 100); do
        [ "$(wc -l <"$work/display")" -ge 1 ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ "$(wc -l <"$work/display")" -ge 1 ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# A HOME and a runtime folder (where the game's socket lies) of the script's
# own, and none of the platform or renderer choices of whoever runs it.
use_own_home() {
    export HOME=$work/home LC_ALL=C.UTF-8 LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/run
    unset XDG_DATA_HOME
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_QUICK_BACKEND QSG_RHI_BACKEND
}

# How many window programs (`binary`) run on this script's HOME: games of the
# same build that a player runs elsewhere on the machine are not counted.
count_own_programs() {
    local p n=0
    for p in $(pgrep -x -- "$(basename "$binary")" || true); do
        [ "/proc/$p/exe" -ef "$binary" ] && grep -Fxqz -- "HOME=$HOME" "/proc/$p/environ" 2>/dev/null && n=$((n + 1))
    done
    echo "$n"
}

# The top-level window of the program (not Qt's 1×1 helper windows).
overlay_id() {
    xwininfo -root -children | awk '/\("quillmoss" "Quillmoss"\)/ && $0 !~ / 1x1\+/ {print $1; exit}'
}

# Mapped (shown) or not, as the X server sees the window.
map_state() {
    xwininfo -id "$id" | awk '/Map State:/ {print $3}'
}
wait_for_map_state() {
    local now=
    for _ in $(seq 50); do
        now=$(map_state)
        [ "$now" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window is $now, expected $1 ($2)"
}

# The window `1` as the X server has it: WIDTHxHEIGHT+X+Y.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {printf "%sx%s+%s+%s\n", w, h, x, y}'
}

# Types a line into the game's window and presses Return.
type_command() {
    xdotool windowfocus --sync "$id"
    # Qt hears of the focus through its event loop, a moment after the X server.
    sleep 0.5
    xdotool type --delay 20 "$1"
    xdotool key Return
}
