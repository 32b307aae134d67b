# SPDX-License-Identifier: GPL-3.0-or-later
# Closing a window by Alt+F4, sourced by the end-to-end test. The window
# manager closes the window that holds the input focus; a key sent before the
# window holds it goes nowhere. So wait until the window is mapped, active and
# focused, send the key, and send it again (a bounded number of times) while
# the program is still running.

# visible_window TITLE: the id of the mapped window with exactly that title
visible_window() {
    local window
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

holds_focus() {
    [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus 2> /dev/null)" = "$1" ]
}

# focus_window WINDOW: asks the window manager to activate it until it holds the focus
focus_window() {
    for _ in $(seq 50); do
        holds_focus "$1" && return 0
        # Without --sync, which would wait without a bound.
        xdotool windowactivate "$1" 2> /dev/null || true
        sleep 0.1
    done
    holds_focus "$1"
}

# close_by_alt_f4 PID TITLE
close_by_alt_f4() {
    local pid=$1 title=$2 window attempt
    window=$(visible_window "$title") || { echo "the window \"$title\" never became visible"; return 1; }
    for attempt in 1 2 3; do
        if ! focus_window "$window"; then
            echo "attempt $attempt: the window did not get the input focus within 5 s"
            continue
        fi
        xdotool key --clearmodifiers alt+F4
        ended_within "$pid" 5 && return 0
        echo "attempt $attempt: Alt+F4 sent to the focused window, but the program is still running"
    done
    echo "the program did not end on Alt+F4 after 3 attempts"
    return 1
}
