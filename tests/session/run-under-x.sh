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

status=0
"$@" || status=$?
exit "$status"
