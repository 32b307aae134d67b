#!/usr/bin/env bash
# Starts the real program on its own X server, window manager, session bus and
# accessibility bus, drives it through the bus, and closes it with Alt+F4.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the bus launcher's short X connection must not reset the server.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3> "$work/display" 2> /dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

eval "$(dbus-launch --sh-syntax)"
export XDG_RUNTIME_DIR=$work NO_AT_BRIDGE=0
openbox > /dev/null 2>&1 &
pids+=($!)
# Asking for the accessibility bus starts it before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 "$program" 2> "$work/program.log" &
program_pid=$!
pids+=($program_pid)

/usr/bin/python3 "$here/drive.py"

window=$(xdotool search --sync --name "BASE64-Codierung auf ASCII-Basis" | head -n 1)
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
status=0
wait "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "program ended with exit code $status"
    cat "$work/program.log"
    exit 1
fi
echo "closed by Alt+F4 with exit code 0"
