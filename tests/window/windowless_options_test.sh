#!/usr/bin/env bash
# The window program's options that need no window, run with no display at
# all: --help prints its usage; --export and --import copy the save out of one
# home and into another, and the terminal edition there plays the same farm.
# Usage: windowless_options_test.sh path/to/quillmoss path/to/quillmoss-term
set -euo pipefail

window=$1
term=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 LANG=C.UTF-8
save_in() { echo "$1/Library/Application Support/Quillmoss/quillmoss-state-v11.json"; }
balance() { printf 'stats\n' | HOME=$1 "$term" | grep -o -m1 'bal [0-9]*\$'; }

export HOME=$work/first
mkdir -p "$HOME"
"$window" --help >"$work/help" || fail "--help ended with $?"
grep -q -- '--import FILE' "$work/help" || fail "--help does not name --import: $(cat "$work/help")"

if "$window" --export "$work/farm.json" >"$work/out" 2>"$work/err"; then fail "an export without a save succeeded"; fi
[ "$(cat "$work/err")" = "there is no save to export yet" ] || fail "export without a save said: $(cat "$work/err")"

printf 'buy grass 3\n' | "$term" >/dev/null
"$window" --export "$work/farm.json" >"$work/out" 2>"$work/err" || fail "export ended with $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "save exported to $work/farm.json" ] || fail "export said: $(cat "$work/out")"
cmp -s "$work/farm.json" "$(save_in "$HOME")" || fail "the export is not the save"

export HOME=$work/second
mkdir -p "$HOME"
"$window" --import "$work/farm.json" >"$work/out" 2>"$work/err" || fail "import ended with $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "save imported from $work/farm.json · it loads at the next start" ] ||
    fail "import said: $(cat "$work/out")"
first=$(balance "$work/first")
second=$(balance "$work/second")
[ -n "$first" ] && [ "$first" = "$second" ] || fail "the imported farm plays with '$second', the exported one with '$first'"
echo "ok: --help, --export and --import without a display"
