# Sourced by the accessibility tests inside their own session bus.

# startDisplay WxH: an X server of that size on a free display for the program to show on, with
# Qt's accessibility bridge on; sets DISPLAY and xvfb (the server's PID).
startDisplay()
{
    local pidFile display
    pidFile=$(mktemp)
    display=$( { Xvfb -displayfd 5 -screen 0 "${1}x24" -nolisten tcp -noreset 5>&1 >/dev/null 2>&1 & echo "pid $!" >&2; } 2>"$pidFile" | head -n1)
    xvfb=$(sed -n "s/pid //p" "$pidFile"); rm -f "$pidFile"
    export DISPLAY=:$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
}

# startBus: the accessibility bus; sets bus (the launcher's PID). Waits up to a minute, for a slow
# machine, until the launcher owns its name on the session bus (asked of the bus itself: a call
# to the name would start a second launcher).
startBus()
{
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    for _ in $(seq 600); do
        dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && return 0
        sleep 0.1
    done
}
