#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's screen reader Orca with the program and checks what Orca says
# while a learner works with the keyboard alone: orca_test.sh PROGRAM SESSION,
# one of the sessions of orca_drive.py; or orca_test.sh PAGE page: the page
# (Base64-Werkstatt.html) in Debian's Chromium, driven by orca_page.py. Runs under
# tests/session/run-under-x.sh, which gives it an X server and a window manager
# and ends whatever it starts, also when the test is killed. Orca's debug log
# records every utterance; the speech itself goes nowhere (orca_speech_log_only.py).
set -euo pipefail
program=$1 session=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../session/processes.sh"
work=$(mktemp -d)
# ORCA_LOG=FILE keeps Orca's whole log (of the last attempt) for a look afterwards.
trap 'if [ -n "${ORCA_LOG:-}" ]; then cp "$work/orca.log" "$ORCA_LOG" || true; fi; rm -rf "$work"' EXIT
show_logs() {
    echo "--- program"; tail -n 20 "$work/program.log" || true
    echo "--- orca"; tail -n 20 "$work/orca.out" || true
}

# Qt waits 100 ms for Orca's answer to each key, then hands the key to the
# program anyway: on a busy machine a key Orca took for itself (Where am I)
# then also reaches the program. Orca and the buses it talks over run ahead of
# other work where the system allows it; the program does not.
renice -n -5 $$ > /dev/null 2>&1 || true

# A class set the session saves lands here, not in the user's home.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data HOME=$work/home

start_orca() {
    # Orca runs once per user: wait for one that is still ending (an earlier run's), and
    # never end a screen reader somebody relies on.
    for _ in $(seq 100); do pgrep -u "$(id -u)" -x orca > /dev/null || break; sleep 0.3; done
    ! pgrep -u "$(id -u)" -x orca > /dev/null || fail "another Orca runs for this user; end it first"
    rm -rf "$work/orca" && mkdir "$work/orca"
    /usr/bin/python3 "$here/orca_line_buffered.py" -d braille -u "$work/orca" --debug-file "$work/orca.log" \
        > "$work/orca.out" 2>&1 &
    orca_pid=$!
    for _ in $(seq 300); do grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" && break; sleep 0.1; done
    grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || { show_logs; fail "Orca did not start within 30 s"; }
}

start_program() {
    LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb nice -n 5 "$program" > "$work/program.log" 2>&1 &
    program_pid=$!
}

# The page in Debian's Chromium, not headless, with a profile of its own: German first
# (the page writes the percentage with the language's separator), no translation
# offered (Orca would read the offer first), nothing fetched, the page announced once
# (--force-renderer-accessibility); as root without the sandbox, and without the bar
# that says so, which Orca would read too.
start_page() {
    local profile=$HOME/chromium
    mkdir -p "$profile/Default"
    echo '{"translate": {"enabled": false}, "intl": {"accept_languages": "de-DE,de"}}' > "$profile/Default/Preferences"
    local flags=(--user-data-dir="$profile" --force-renderer-accessibility --no-first-run --no-default-browser-check
        --disable-background-networking --disable-component-update --disable-sync --disable-quic --disable-gpu
        --password-store=basic)
    [ "$(id -u)" != 0 ] || flags+=(--no-sandbox --test-type)
    nice -n 5 /usr/bin/chromium "${flags[@]}" "file://$(realpath "$program")" > "$work/program.log" 2>&1 &
    program_pid=$!
}

drive() {
    if [ "$session" = page ]; then
        timeout 300 /usr/bin/python3 "$here/orca_page.py" "$work/orca.log"
    else
        timeout 300 /usr/bin/python3 "$here/orca_drive.py" "$work/orca.log" "$session"
    fi
}

# One learner's session with the program, Orca listening, on buses of its own (an
# earlier session's Orca may still be registered for keys there): whether Orca said
# what it must.
attempt() {
    rm -rf "$HOME" && mkdir "$HOME" # nothing saved by an earlier attempt
    start_accessibility_bus
    start_orca
    if [ "$session" = page ]; then start_page; else start_program; fi
    local status=0
    drive || status=$?
    end "$program_pid" && end "$orca_pid" || fail "the program or Orca did not end"
    return "$status"
}

end() { # PID: asked to end, then made to
    kill "$1" 2> /dev/null || true
    ended_within "$1" 5 && return 0
    kill -KILL "$1" 2> /dev/null || true
    ended_within "$1" 5
}

status=0
attempt || status=$?
[ "$status" = 0 ] && exit 0
show_logs
# Once more only where the logs prove the fault was not the program's: Qt handed a key to the
# program without Orca's answer, or Orca took the page's load as unended (orca_page.py's 3).
if grep -q "keyEventError" "$work/program.log"; then
    echo "Qt gave a key to the program before Orca answered; the session once more, afresh"
elif [ "$session" = page ] && [ "$status" = 3 ]; then
    echo "Orca handled the page's load events out of order; the session once more, afresh"
else
    fail "Orca did not say what a learner must hear"
fi
attempt || { show_logs; fail "Orca did not say what a learner must hear"; }
