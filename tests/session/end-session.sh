#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends every process of one test session: every process whose environment
# carries BASE64_WERKSTATT_TEST_SESSION=<token>. The token reaches whatever the
# session starts, also daemons that leave the process tree (dbus-launch's bus,
# the accessibility bus launcher and its bus), which a kill of the tree misses.
#
#   end-session.sh now TOKEN            end them at once
#   end-session.sh watch PID TOKEN      wait until PID has ended, then end them;
#                                       runs detached, so a SIGKILL of PID's
#                                       process tree (ctest's timeout) spares it
set -uo pipefail
source "$(dirname "$0")/processes.sh"

end_now() {
    local signal pids
    for signal in TERM KILL; do
        for _ in $(seq 30); do
            pids=$(session_pids "$1")
            [ -z "$pids" ] && return 0
            # shellcheck disable=SC2086 # one argument per process
            kill -s "$signal" $pids 2> /dev/null
            sleep 0.1
        done
    done
    pids=$(session_pids "$1")
    [ -z "$pids" ] || { echo "end-session: still running: $pids" >&2; return 1; }
}

case ${1:-} in
now)
    end_now "$2"
    ;;
watch)
    while running "$2"; do sleep 0.5; done
    end_now "$3"
    ;;
*)
    echo "usage: end-session.sh now TOKEN | watch PID TOKEN" >&2
    exit 2
    ;;
esac
