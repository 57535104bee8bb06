#!/usr/bin/env bash
# Two starts of the real window program on one save 50 ms apart (a
# double-click on the menu entry), on an X server of its own, again and again:
# one plays, the other hands its wish to it and ends with exit 0, however far
# the winner's window had got. Every other pair the second start is the boss
# key (--toggle), obeyed by whichever won the save: the window ends hidden when
# the plain start won, shown when the toggle did (a plain start shows it).
# Usage: double_start_test.sh path/to/quillmoss [pairs, 50 when not given]
set -euo pipefail

binary=$1
pairs=${2:-50}
# shellcheck source=own_display.sh
source "$(dirname "$0")/own_display.sh"
start_own_display

use_own_home

# The first pair makes the save; later ones load it, as a player's starts do.
won_by_first=0 won_by_second=0
for pair in $(seq "$pairs"); do
    wish=()
    [ $((pair % 2)) -eq 0 ] && wish=(--toggle)
    "$binary" >"$work/first.out" 2>"$work/first.err" &
    first=$!
    sleep 0.05
    "$binary" "${wish[@]}" >"$work/second.out" 2>"$work/second.err" &
    second=$!
    also_end="$first $second"

    # The one that hands over ends; the game goes on (20 s before either counts as hung).
    ended=
    for _ in $(seq 200); do
        if ! kill -0 "$second" 2>/dev/null; then
            ended=second pid=$first
            break
        fi
        if ! kill -0 "$first" 2>/dev/null; then
            ended=first pid=$second
            break
        fi
        sleep 0.1
    done
    [ -n "$ended" ] || fail "pair $pair: both starts still run after 20 s"
    rc=0
    if [ "$ended" = second ]; then
        wait "$second" || rc=$?
        won_by_first=$((won_by_first + 1))
    else
        wait "$first" || rc=$?
        won_by_second=$((won_by_second + 1))
    fi
    [ "$rc" -eq 0 ] || fail "pair $pair${wish[*]:+ (${wish[*]})}: the $ended start exited $rc: $(cat "$work/$ended.err")"
    kill -0 "$pid" 2>/dev/null || fail "pair $pair: no game runs: $(cat "$work/first.err" "$work/second.err")"
    [ "$(count_own_programs)" -eq 1 ] || fail "pair $pair: $(count_own_programs) window programs run"

    # A toggle handed to the plain start's window hides it; every other wish leaves it shown.
    expected=IsViewable
    [ ${#wish[@]} -gt 0 ] && [ "$ended" = second ] && expected=IsUnMapped
    id=
    for _ in $(seq 100); do
        id=$(overlay_id || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "pair $pair: the game has no window"
    wait_for_map_state "$expected" "pair $pair, the $ended start handed over${wish[*]:+ (${wish[*]})}"
    # Nothing left of the start (its late placements) shows the hidden window again.
    if [ "$expected" = IsUnMapped ]; then
        sleep 0.3
        [ "$(map_state)" = IsUnMapped ] || fail "pair $pair: the hidden window was shown again"
    fi

    kill -TERM "$pid"
    rc=0
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "pair $pair: the game ended with $rc on SIGTERM: $(cat "$work/first.err" "$work/second.err")"
    pid= also_end=
    for _ in $(seq 50); do
        [ -z "$(overlay_id || true)" ] && break
        sleep 0.1
    done
done

echo "double starts: $pairs pairs 50 ms apart, one game and one exit 0 each (the first won $won_by_first, the second $won_by_second); toggles obeyed"
