#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server and window manager of its own, for tests that
# need real window activation and focus: run-under-x.sh COMMAND [ARGUMENTS...]
# Whatever the session starts ends with it, also when ctest kills this script
# on a timeout: every process carries the session's token in its environment,
# and a detached watcher ends them all once this script is gone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/processes.sh"
token="$$-$(od -An -N8 -tx8 /dev/urandom | tr -d ' ')"
without_token=(env -u BASE64_WERKSTATT_TEST_SESSION)
("${without_token[@]}" setsid "$here/end-session.sh" watch $$ "$token" < /dev/null > /dev/null 2>&1 &)
export BASE64_WERKSTATT_TEST_SESSION=$token
work=$(mktemp -d)
trap '"${without_token[@]}" "$here/end-session.sh" now "$token"; rm -rf "$work"' EXIT


# -noreset: a client's short connection (the accessibility bus launcher's) must not reset the server.
# SCREEN_SIZE: a screen of that size (WIDTHxHEIGHT), as a learner's laptop or projector has.
Xvfb -displayfd 3 -noreset -screen 0 "${SCREEN_SIZE:-1400x1000}x24" 3> "$work/display" 2> "$work/xvfb.log" &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start within 10 s"; }
# Settings of its own: the program starts at 100 % whatever a zoom the user keeps.
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config

openbox > "$work/openbox.log" 2>&1 &
# The window manager announces itself on the root window once it manages the screen.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' \
    || { cat "$work/openbox.log" >&2; fail "openbox did not take over the screen within 10 s"; }

# PANEL_HEIGHT: a panel of that height along the screen's top, as a desktop's task bar: the window manager keeps
# windows off it, and the screen's free area is smaller than the screen.
if [ -n "${PANEL_HEIGHT:-}" ]; then
    width=${SCREEN_SIZE:-1400x1000}
    width=${width%x*}
    xmessage -name werkstatt-panel -geometry "${width}x${PANEL_HEIGHT}+0+0" "" > /dev/null 2>&1 &
    for _ in $(seq 100); do
        panel=$(xwininfo -name werkstatt-panel 2> /dev/null | awk '/Window id/ { print $4 }' || true)
        [ -n "$panel" ] && break
        sleep 0.1
    done
    [ -n "$panel" ] || fail "the panel did not come up within 10 s"
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL \
        "0, 0, $PANEL_HEIGHT, 0, 0, 0, 0, 0, 0, $((width - 1)), 0, 0"
    for _ in $(seq 100); do
        xprop -root _NET_WORKAREA | grep -q "= 0, $PANEL_HEIGHT," && break
        sleep 0.1
    done
    xprop -root _NET_WORKAREA | grep -q "= 0, $PANEL_HEIGHT," || fail "the window manager did not keep the panel free"
fi

status=0
"$@" || status=$?
exit "$status"
