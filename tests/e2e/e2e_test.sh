#!/usr/bin/env bash
# Drives the real program through the accessibility bus and closes it with
# Alt+F4. Runs under tests/run-under-x.sh, which gives it an X server and a
# window manager; it starts the session and accessibility buses itself.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2> /dev/null || true
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

eval "$(dbus-launch --sh-syntax)"
# Asking for the accessibility bus starts it before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 "$program" 2> "$work/program.log" &
program_pid=$!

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
program_pid=
echo "closed by Alt+F4 with exit code 0"
