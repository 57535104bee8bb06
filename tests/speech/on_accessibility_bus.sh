#!/usr/bin/env bash
# Runs a test program in Qt's X11 platform on an X server, a D-Bus session and
# an AT-SPI bus of its own, so Qt's accessibility is on as with a screen
# reader: the offscreen platform has none, and sends no accessibility event.
# Usage: on_accessibility_bus.sh path/to/program [arguments]
set -euo pipefail

window_scripts="$(dirname "$0")/../window"
# shellcheck source=../window/accessibility_bus.sh
source "$window_scripts/accessibility_bus.sh"
accessibility_tools_or_skip
# shellcheck source=../window/own_display.sh
source "$window_scripts/own_display.sh"
start_own_display
use_own_home
start_accessibility_bus

QT_QPA_PLATFORM=xcb "$@"
