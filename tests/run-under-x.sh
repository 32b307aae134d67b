#!/usr/bin/env bash
# Runs a command on an X server and window manager of its own, for tests that
# need real window activation and focus: run-under-x.sh COMMAND [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: a client's short connection (the accessibility bus launcher's) must not reset the server.
Xvfb -displayfd 3 -noreset -screen 0 1400x1000x24 3> "$work/display" 2> /dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 0.5 # the window manager takes over the screen

status=0
"$@" || status=$?
exit "$status"
