#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program through the accessibility bus and closes it with
# Alt+F4. Runs under tests/session/run-under-x.sh, which gives it an X server
# and a window manager and ends whatever it starts. Every wait is bounded.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
source "$here/../session/processes.sh"
source "$here/window.sh"

start_accessibility_bus
# Qt's own options on the command line must change nothing: the program reads none.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 "$program" -reverse -style windows 2> "$log" &
program_pid=$!

timeout 90 /usr/bin/python3 "$here/drive.py" || fail "the accessibility run failed (exit $?)"

close_by_alt_f4 "$program_pid" "BASE64-Codierung auf ASCII-Basis" || { cat "$log"; exit 1; }
status=0
wait "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "program ended with exit code $status"
    cat "$log"
    exit 1
fi
echo "closed by Alt+F4 with exit code 0"
