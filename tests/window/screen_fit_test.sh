#!/usr/bin/env bash
# The real window program on a screen of a given size at a given
# QT_SCALE_FACTOR (Xvfb, no window manager), its geometry read from the X
# server: at start and after each of "zoom 100", "zoom 125", "zoom 150" and
# "zoom 175" the window lies wholly on the screen, as large as the largest zoom
# that fits (only zoom 100 held lower where even that does not fit); folded and
# expanded again it stays on; moved past an edge it comes back; and when the
# screen itself shrinks (a new resolution) the window follows it in.
# Usage: screen_fit_test.sh path/to/quillmoss WIDTHxHEIGHT SCALE_FACTOR
set -euo pipefail

binary=$1
screen_size=$2
factor=$3
# shellcheck source=own_display.sh
source "$(dirname "$0")/own_display.sh"
start_own_display
use_own_home
export QT_SCALE_FACTOR=$factor

screen_w=${screen_size%x*}
screen_h=${screen_size#*x}

# The largest zoom up to `1` whose expanded window (520 × 540 units) fits the
# screen's logical room, then that window's size in device pixels, held to the
# screen; on a screen of `2` × `3` device pixels.
expected_size() {
    awk -v asked="$1" -v sw="$2" -v sh="$3" -v f="$factor" 'BEGIN {
        room_w = sw / f; room_h = sh / f; zoom = 100
        n = split("100 125 150 175", steps, " ")
        for (i = 1; i <= n; i++) {
            z = steps[i]
            if (z <= asked && int(520 * z / 100 + 0.5) <= room_w && int(540 * z / 100 + 0.5) <= room_h) zoom = z
        }
        w = int(520 * zoom / 100 + 0.5) * f; h = int(540 * zoom / 100 + 0.5) * f
        if (w > sw) w = sw
        if (h > sh) h = sh
        printf "%d %d %d\n", zoom, w, h
    }'
}

# Whether the window's geometry `1` lies on a `2` × `3` screen and is `4` × `5`
# device pixels, give or take the one pixel a fractional scale rounds away.
fits() {
    echo "$1" | awk -F'[x+]' -v sw="$2" -v sh="$3" -v ww="$4" -v wh="$5" '{
        w = $1; h = $2; x = $3; y = $4
        near = (w - ww <= 1 && ww - w <= 1 && h - wh <= 1 && wh - h <= 1)
        exit !(x >= 0 && y >= 0 && x + w <= sw && y + h <= sh && near)
    }'
}

# Waits (at most 10 s) until the window is `3` × `4` and on a `1` × `2` screen.
wait_on_screen() {
    local now=
    for _ in $(seq 100); do
        now=$(geometry_of "$id")
        fits "$now" "$1" "$2" "$3" "$4" && return 0
        sleep 0.1
    done
    fail "$5: window at $now on a $1x$2 screen at scale $factor, expected it wholly on the screen at $3x$4"
}

"$binary" >"$work/stdout" 2>"$work/stderr" &
pid=$!
id=
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early: $(cat "$work/stderr")"
    id=$(overlay_id || true)
    [ -n "$id" ] && [ "$(map_state)" = IsViewable ] && break
    sleep 0.1
done
[ -n "$id" ] || fail "no window appeared"

read -r _ want_w want_h < <(expected_size 100 "$screen_w" "$screen_h")
wait_on_screen "$screen_w" "$screen_h" "$want_w" "$want_h" "at start"

seen=
for asked in 100 125 150 175; do
    read -r zoom want_w want_h < <(expected_size "$asked" "$screen_w" "$screen_h")
    type_command "zoom $asked"
    wait_on_screen "$screen_w" "$screen_h" "$want_w" "$want_h" "zoom $asked (taken as $zoom)"
    seen="$seen $asked→$zoom:$(geometry_of "$id")"
done

# The largest zoom that fits stays on the screen folded and expanded again (Ctrl+Shift+E).
xdotool windowfocus --sync "$id"
sleep 0.5
xdotool key ctrl+shift+e
folded_h=$(awk -v z="$zoom" -v f="$factor" -v wh="$want_h" 'BEGIN { h = int(46 * z / 100 + 0.5) * f; print (h < wh ? h : wh) }')
wait_on_screen "$screen_w" "$screen_h" "$want_w" "$folded_h" "folded"
xdotool key ctrl+shift+e
wait_on_screen "$screen_w" "$screen_h" "$want_w" "$want_h" "expanded again"

# Moved with its title bar past the top-left corner, then past the bottom-right
# one (as a window manager's move would leave it): back on the screen each time.
xdotool windowmove "$id" -300 -200
wait_on_screen "$screen_w" "$screen_h" "$want_w" "$want_h" "moved past the top-left corner"
xdotool windowmove "$id" $((screen_w - 40)) $((screen_h - 20))
wait_on_screen "$screen_w" "$screen_h" "$want_w" "$want_h" "moved past the bottom-right corner"

# The screen shrinks to 1024 × 600 under the window: the zoom comes down to
# the largest that fits there and the window follows the screen in.
xrandr --newmode 1024x600 49 1024 1072 1168 1312 600 603 613 624 >/dev/null
xrandr --addmode screen 1024x600
xrandr --output screen --mode 1024x600
read -r small_zoom small_w small_h < <(expected_size "$zoom" 1024 600)
wait_on_screen 1024 600 "$small_w" "$small_h" "after the screen shrank to 1024x600 (zoom $zoom → $small_zoom)"

echo "screen ${screen_size} at scale ${factor}: start and$seen; fold, expand, moves and a smaller screen kept it on"
