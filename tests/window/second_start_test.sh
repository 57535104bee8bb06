#!/usr/bin/env bash
# Second starts of the real window program (on an X server of its own) when the
# running one is hard to reach. Stopped with SIGSTOP, the window makes every
# --toggle give up within a bound and say that it does not answer, and carries
# out none of them once it goes on. A file, a folder or a link at the socket's
# path, or a socket folder another user made, is left as it is: the window
# says why it runs alone, and a later start says why it cannot reach it. A
# crowd of a thousand idle callers and a dribbling one keeps no --toggle waiting.
# Usage: second_start_test.sh path/to/quillmoss path/to/quillmoss_socket_crowd
set -euo pipefail

binary=$1
crowd=$2
# shellcheck source=own_display.sh
source "$(dirname "$0")/own_display.sh"
start_own_display

use_own_home
# What the window program's environment differs in, for every start.
window_env=()
refusal="another Quillmoss is running on this save — close it first"

# Starts the window and waits (at most 20 s) until it is shown and has drawn
# its first frame: started, it takes second starts from then on.
start_window() {
    rm -f "$work/first-frame"
    env "${window_env[@]}" QUILLMOSS_FIRST_FRAME_FILE="$work/first-frame" "$binary" \
        >"$work/window.out" 2>"$work/window.err" &
    pid=$!
    id=
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || fail "the window ended early: $(cat "$work/window.err")"
        id=$(overlay_id || true)
        [ -n "$id" ] && [ "$(map_state)" = IsViewable ] && [ -s "$work/first-frame" ] && return 0
        sleep 0.1
    done
    fail "no window appeared"
}
stop_window() {
    kill -CONT "$pid"
    kill -TERM "$pid"
    wait "$pid" || fail "the window ended with $? on SIGTERM"
    pid=
}
# A second start, given 10 s before it counts as hung; its exit code in `rc`.
second_start() {
    rc=0
    timeout 10 env "${window_env[@]}" "$binary" "$@" >"$work/second.out" 2>"$work/second.err" || rc=$?
    [ "$rc" -ne 124 ] || fail "a second start ($*) hung: $(cat "$work/second.err")"
}
# The second start ended with 1 and said each line given (beside what the
# toolkit may say); "close it first" only when given.
expect_refused() {
    [ "$rc" -eq 1 ] || fail "$1: the second start exited $rc, expected 1"
    shift
    for line in "$@"; do
        grep -Fxq -- "$line" "$work/second.err" || fail "the second start did not say '$line': $(cat "$work/second.err")"
    done
    case " $* " in
    *"$refusal"*) ;;
    *) ! grep -Fq -- "$refusal" "$work/second.err" || fail "the second start said: $(cat "$work/second.err")" ;;
    esac
}
# The window said the line given (at most 5 s after it showed).
expect_window_said() {
    for _ in $(seq 50); do
        grep -Fxq -- "$1" "$work/window.err" && return 0
        sleep 0.1
    done
    fail "the window did not say '$1': $(cat "$work/window.err")"
}

start_window
sock=
for _ in $(seq 50); do
    sock=$(find "$XDG_RUNTIME_DIR" -name 'quillmoss-*.sock')
    [ -n "$sock" ] && break
    sleep 0.1
done
[ -S "$sock" ] || fail "no socket in the runtime folder: $(ls -la "$XDG_RUNTIME_DIR")"

# Stopped (or hung): each --toggle gives up and says so; none piles up for later.
kill -STOP "$pid"
for attempt in 1 2 3; do
    second_start --toggle
    expect_refused "stopped window, toggle $attempt" \
        "the Quillmoss running on this save does not answer — it may be stopped or hung"
done
kill -CONT "$pid"
sleep 1
[ "$(map_state)" = IsViewable ] || fail "toggles given up on were carried out once the window went on"
second_start --toggle
[ "$rc" -eq 0 ] || fail "a --toggle after SIGCONT exited $rc: $(cat "$work/second.err")"
wait_for_map_state IsUnMapped "after a --toggle once going again"
stop_window
[ ! -e "$sock" ] || fail "the socket outlived its window"

# Something else at the socket's path: never removed, and said why, by the window and by later starts.
for kind in file folder link; do
    case $kind in
    file) echo "mine" >"$sock" ;;
    folder) mkdir "$sock" && echo "mine" >"$sock/kept" ;;
    link) ln -s "$work/elsewhere" "$sock" ;;
    esac
    why="something else is at the socket's path: $sock"
    start_window
    expect_window_said "second starts and --toggle will not reach this window — $why"
    second_start --toggle
    expect_refused "a $kind in the way" "$refusal" "its window cannot be reached — $why"
    case $kind in
    file) [ "$(cat "$sock")" = mine ] ;;
    folder) [ "$(cat "$sock/kept")" = mine ] ;;
    link) [ "$(readlink "$sock")" = "$work/elsewhere" ] ;;
    esac || fail "the $kind at the socket's path was changed"
    stop_window
    rm -rf "$sock"
done

# The socket folder made first by another user: left as it is, and said why.
if [ "$(id -u)" -eq 0 ]; then
    folder=$work/tmp/quillmoss-$(id -u)
    mkdir -p "$work/tmp"
    mkdir -m 700 "$folder"
    chown 65534:65534 "$folder"
    why="the socket folder is not this user's alone: $folder"
    window_env=(-u XDG_RUNTIME_DIR "TMPDIR=$work/tmp")
    start_window
    expect_window_said "second starts and --toggle will not reach this window — $why"
    second_start
    expect_refused "another user's folder" "$refusal" "its window cannot be reached — $why"
    stop_window
    window_env=()
    [ "$(stat -c '%u %a' "$folder")" = "65534 700" ] && [ -z "$(ls -A "$folder")" ] ||
        fail "another user's folder was changed: $(stat -c '%u %a' "$folder") $(ls -A "$folder")"
else
    echo "skipped: a socket folder of another user needs root"
fi

# A thousand idle callers and one sending a byte every 190 ms: the boss key still works.
start_window
"$crowd" "$sock" 1000 190 60 >"$work/crowd.out" &
also_end=$!
for _ in $(seq 150); do
    [ -s "$work/crowd.out" ] && break
    sleep 0.1
done
[ "$(cat "$work/crowd.out")" = "ready 1000" ] || fail "the crowd got in as: $(cat "$work/crowd.out")"
second_start --toggle
[ "$rc" -eq 0 ] || fail "a --toggle beside the crowd exited $rc: $(cat "$work/second.err")"
wait_for_map_state IsUnMapped "after a --toggle beside the crowd"
second_start --toggle
[ "$rc" -eq 0 ] || fail "a second --toggle beside the crowd exited $rc: $(cat "$work/second.err")"
wait_for_map_state IsViewable "after a second --toggle beside the crowd"
end_processes "$also_end"
also_end=
stop_window

echo "second starts: a stopped window makes each give up and say so; a file, a folder, a link or another user's folder in the way is kept and said; a crowd of callers keeps no --toggle waiting"
