#!/usr/bin/env bash
# The real window program heard through the real accessibility bus, as a
# screen reader hears it: on an X server, a D-Bus session and an AT-SPI bus of
# its own, played by keys (xdotool) while a pyatspi client listens
# (speech_bus_client.py). Skipped (77) where the bus or pyatspi is missing.
# Usage: speech_bus_test.sh path/to/quillmoss path/to/quillmoss-term
set -euo pipefail

binary=$1
term=$2
here=$(dirname "$0")
# shellcheck source=accessibility_bus.sh
source "$here/accessibility_bus.sh"
accessibility_tools_or_skip pyatspi
# shellcheck source=own_display.sh
source "$here/own_display.sh"
start_own_display
use_own_home
start_accessibility_bus
save="$HOME/.local/share/Quillmoss/quillmoss-state-v11.json"

# A new game on disk, made by the terminal edition reading no commands.
"$term" </dev/null >"$work/term.out" 2>&1 || fail "the terminal edition could not make a game: $(cat "$work/term.out")"
[ -s "$save" ] || fail "no save after the terminal edition"

/usr/bin/python3 "$here/speech_bus_client.py" "$binary" "$save" "$work" || {
    rc=$?
    for out in "$work"/*.out; do echo "== $out" >&2; tail -n 20 "$out" >&2; done
    exit "$rc"
}
