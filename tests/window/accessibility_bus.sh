# Sourced after own_display.sh by the scripts that need what a screen reader
# sees: a D-Bus session and an AT-SPI bus of the script's own, ended with it,
# and Qt told to speak to that bus whether or not a screen reader runs.

# Exits 77 (skipped) when the machine lacks the tools: dbus-launch (dbus-x11),
# the AT-SPI bus (at-spi2-core) and, when asked for, python3-pyatspi.
accessibility_tools_or_skip() {
    local missing=
    command -v dbus-launch >/dev/null 2>&1 || missing="$missing dbus-launch"
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher"
    if [ "${1:-}" = pyatspi ] && ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        missing="$missing python3-pyatspi"
    fi
    if [ -n "$missing" ]; then
        echo "SKIP: missing$missing"
        exit 77
    fi
}

start_accessibility_bus() {
    eval "$(dbus-launch --sh-syntax)"
    also_end="$also_end $DBUS_SESSION_BUS_PID"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
    # Ended before the session it lives on; it ends its own bus.
    also_end="$! $also_end"
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}
