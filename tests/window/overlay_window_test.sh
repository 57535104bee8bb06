#!/usr/bin/env bash
# The real window program on an X server of its own (Xvfb on a free display,
# no window manager): the window appears borderless at 520 × 540, 20 px from
# the screen's top-right corner, dark at its corners with the boot report
# drawn; a second start brings it forward and ends with exit 0, --toggle and
# Esc hide it and a start shows it again; SIGTERM ends it with exit 0 and the
# save on disk; beside the terminal edition a start is refused. Then played as a player would: "zoom 125" typed into it grows it to
# 650 × 675 around its top-right corner, the green dot folds it to the title
# bar, a bought seed and the red dot end it with exit 0 and the change saved.
# Usage: overlay_window_test.sh path/to/quillmoss path/to/quillmoss-term
set -euo pipefail

binary=$1
term=$2
# shellcheck source=own_display.sh
source "$(dirname "$0")/own_display.sh"
start_own_display

use_own_home
save="$HOME/.local/share/Quillmoss/quillmoss-state-v11.json"

read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w, h}')
want_x=$((screen_w - 520 - 20))
want_geometry="520x540+${want_x}+20"

"$binary" >"$work/stdout" 2>"$work/stderr" &
pid=$!

shoot() {
    import -window root "$work/screen.png"
}
hex_at() {
    convert "$work/screen.png" -format "%[hex:p{$1,$2}]" info:
}

# Wait (at most 20 s) until the window stands at the corner with its first frame drawn.
id= geometry= colours=0
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early: $(cat "$work/stderr")"
    id=$(overlay_id || true)
    if [ -n "$id" ]; then
        geometry=$(geometry_of "$id")
        if [ "$geometry" = "$want_geometry" ]; then
            shoot
            colours=$(convert "$work/screen.png" -crop "520x540+${want_x}+20" +repage -format '%k' info:)
            [ "$colours" -gt 8 ] && break
        fi
    fi
    sleep 0.1
done
[ -n "$id" ] || fail "no window appeared"
[ "$geometry" = "$want_geometry" ] || fail "window at $geometry, expected $want_geometry"
[ "$colours" -gt 8 ] || fail "nothing drawn in the window ($colours colours)"

# #0F1216 just inside each corner; the screen beside the window is not.
right=$((want_x + 519))
for point in "$want_x 20" "$right 20" "$want_x 559" "$right 559"; do
    # shellcheck disable=SC2086
    colour=$(hex_at $point)
    [ "$colour" = "0F1216" ] || fail "colour at ($point) is #$colour, expected #0F1216"
done
outside=$(hex_at $((want_x - 1)) 19)
[ "$outside" != "0F1216" ] || fail "the screen outside the window is the window's colour too"

# Borderless: Motif hints whose flags name the decorations, and no decorations.
read -r flags decorations < <(xprop -id "$id" _MOTIF_WM_HINTS | awk -F' = ' '{split($2, f, ", "); print f[1], f[3]}')
[ $((flags & 2)) -ne 0 ] && [ "$((decorations))" -eq 0 ] || fail "window is not borderless: flags $flags, decorations $decorations"

# A second start on the same save hands over to the running window and ends
# at once with exit 0; no second window, no second writer.
second_rc=0
"$binary" >"$work/second.out" 2>"$work/second.err" || second_rc=$?
[ "$second_rc" -eq 0 ] || fail "second start exited $second_rc: $(cat "$work/second.err")"
[ "$(count_own_programs)" -eq 1 ] || fail "$(count_own_programs) window programs run after a second start"
wait_for_map_state IsViewable "after a second start"

# The boss key from outside: --toggle hides the shown window and shows it again.
"$binary" --toggle || fail "--toggle exited $?"
wait_for_map_state IsUnMapped "after --toggle"
"$binary" --toggle || fail "the second --toggle exited $?"
wait_for_map_state IsViewable "after a second --toggle"
# And from inside: Esc hides it; a plain start brings it back.
xdotool windowfocus --sync "$id"
sleep 0.5
xdotool key Escape
wait_for_map_state IsUnMapped "after Esc"
"$binary" || fail "a start to show the hidden window exited $?"
wait_for_map_state IsViewable "after a start while hidden"
[ "$(count_own_programs)" -eq 1 ] || fail "$(count_own_programs) window programs run after the toggles"

# SIGTERM: exit 0 with the game saved.
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "SIGTERM ended the program with $rc: $(cat "$work/stderr")"
[ -s "$save" ] || fail "no save file after SIGTERM"
grep -q '"game-state"' "$save" || fail "the save holds no game state"

# The terminal edition holding the save: the window refuses, saying why.
mkfifo "$work/term.in"
"$term" <"$work/term.in" >"$work/term.out" 2>&1 &
term_pid=$!
# Its input stays open until we close it.
exec 5>"$work/term.in"
for _ in $(seq 50); do
    grep -q "online" "$work/term.out" 2>/dev/null && break
    sleep 0.1
done
held_rc=0
"$binary" >"$work/held.out" 2>"$work/held.err" || held_rc=$?
exec 5>&-
wait "$term_pid" 2>/dev/null || true
[ "$held_rc" -eq 1 ] || fail "a start beside the terminal edition exited $held_rc, expected 1"
grep -q "another Quillmoss is running on this save" "$work/held.err" || fail "the refusal said: $(cat "$work/held.err")"

# Played by keys and clicks. Waits (at most 10 s) for the window to take `geometry`.
wait_for_geometry() {
    local now=
    for _ in $(seq 100); do
        now=$(geometry_of "$id")
        [ "$now" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window at $now, expected $1"
}
# A click at a point of the 520-wide canvas, which the zoom stretches by `scale` percent.
click_canvas() {
    local x=$(( $(geometry_of "$id" | sed 's/.*+\([0-9]*\)+[0-9]*$/\1/') + $1 * scale / 100 ))
    local y=$(( 20 + $2 * scale / 100 ))
    xdotool mousemove "$x" "$y" click 1
}

"$binary" >"$work/stdout" 2>"$work/stderr" &
pid=$!
id=
for _ in $(seq 200); do
    id=$(overlay_id || true)
    [ -n "$id" ] && [ "$(geometry_of "$id")" = "$want_geometry" ] && break
    sleep 0.1
done
[ -n "$id" ] || fail "no window appeared the second time"
wait_for_geometry "$want_geometry"

# Typed again if the keys came before the window had the keyboard; zooming twice is zooming once.
zoomed="650x675+$((screen_w - 650 - 20))+20"
for _ in 1 2 3; do
    type_command "zoom 125"
    for _ in $(seq 30); do
        [ "$(geometry_of "$id")" = "$zoomed" ] && break 2
        sleep 0.1
    done
done
scale=125
wait_for_geometry "$zoomed"

# The green dot: 10-unit dots from 8 units in, 6 apart, in the middle of the 40-unit bar.
click_canvas 45 20
wait_for_geometry "650x58+$((screen_w - 650 - 20))+20"
click_canvas 45 23
wait_for_geometry "$zoomed"

type_command "buy grass"
sleep 0.5
click_canvas 13 20
rc=0
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "the red dot ended the program with $rc: $(cat "$work/stderr")"
grep -q '"credits": 25,' "$save" || fail "the bought seed is not in the save: $(grep '"credits"' "$save")"

echo "overlay window: $geometry on ${screen_w}x${screen_h}, corners #0F1216, borderless, second start handed over, toggles, SIGTERM saved, refused beside the terminal; zoom 125, fold, red dot saved"
