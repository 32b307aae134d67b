#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills a test session as ctest's timeout does (SIGKILL: no trap runs) while its
# X server, window manager, session and accessibility buses and the program
# run, and checks that nothing of it is left: teardown_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/processes.sh"

# What the session under test starts: everything the end-to-end test starts.
"$here/run-under-x.sh" bash -c '
    source "$1/processes.sh"
    start_accessibility_bus
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" 2> /dev/null &
    echo "$BASE64_WERKSTATT_TEST_SESSION" > "$3/token"
    sleep 600' session "$here" "$program" "$work" &
session=$!

names_of() { for pid in "$@"; do cat "/proc/$pid/comm" 2> /dev/null; done | sort | tr '\n' ' '; }
expected=(Xvfb openbox dbus-daemon at-spi-bus-laun base64-werkstat)
all_up() {
    local names
    [ -s "$work/token" ] || return 1
    # shellcheck disable=SC2046 # one argument per process
    names=$(names_of $(session_pids "$(cat "$work/token")"))
    for name in "${expected[@]}"; do [[ " $names" == *" $name "* ]] || return 1; done
}
for _ in $(seq 300); do all_up && break; sleep 0.1; done
all_up || { kill -KILL "$session"; fail "the session did not start everything within 30 s"; }
token=$(cat "$work/token")
# shellcheck disable=SC2046
echo "running before the kill: $(names_of $(session_pids "$token"))"

kill -KILL "$session"
wait "$session" 2> /dev/null || true
for _ in $(seq 150); do [ -z "$(session_pids "$token")" ] && break; sleep 0.1; done
left=$(session_pids "$token")
if [ -n "$left" ]; then
    # shellcheck disable=SC2086
    echo "left after the session was killed: $(names_of $left)"
    # shellcheck disable=SC2086
    kill -KILL $left 2> /dev/null
    exit 1
fi
echo "nothing left after the session was killed"
