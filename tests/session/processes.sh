# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for test scripts, sourced: bounded waits on processes and buses.

fail() { echo "$(basename "$0"): $*" >&2; exit 1; }

# Whether a process still runs; a child that has ended stays a zombie until
# it is waited for, and counts as ended.
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2> /dev/null) || return 1
    stat=${stat##*) } # after the command name, which may hold blanks
    [ "${stat%% *}" != Z ]
}

# ended_within PID SECONDS
ended_within() {
    local step
    for ((step = 0; step < $2 * 10; ++step)); do
        running "$1" || return 0
        sleep 0.1
    done
    ! running "$1"
}

# A session bus with the accessibility bus already up: Qt joins the
# accessibility bus only if it is there when the program starts.
start_accessibility_bus() {
    local launch
    launch=$(timeout 20 dbus-launch --sh-syntax) || fail "dbus-launch failed"
    eval "$launch"
    timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        > /dev/null || fail "the accessibility bus did not start"
}

# session_pids TOKEN: every process whose environment carries the test session's token
session_pids() {
    local file
    for file in $(grep -lzx "BASE64_WERKSTATT_TEST_SESSION=$1" /proc/[0-9]*/environ 2> /dev/null); do
        file=${file#/proc/}
        [ "${file%/environ}" = "$$" ] || echo "${file%/environ}"
    done
}
