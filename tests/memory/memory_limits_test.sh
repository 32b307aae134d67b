#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A full run of 1,000,000 characters under address-space limits (ulimit -v).
# A first run without a limit gives, by the program's own estimate, the limit
# from which each step should be done (its edge). Then each step is run 20 MB
# above and below its edge, and at 2 GB: above its edge a step must be done,
# below it refused with the German notice; steps within 10 MB of a limit may go
# either way. The process must end normally every time:
# memory_limits_test.sh FULL_RUN_PROGRAM
set -uo pipefail
program=$1
steps=(convert toggle base64)
notice='^refused: Für diesen Schritt reicht der Arbeitsspeicher nicht: er braucht etwa [0-9]+ MB, frei sind noch [0-9]+ MB\.$'

run() { # limit in MB, or "none" -> the program's output, then "exit <code>"
    if [ "$1" = none ]; then
        timeout 300 "$program" 2>&1
    else
        bash -c "ulimit -v $(($1 * 1024)); exec timeout 300 '$program'" 2>&1
    fi
    echo "exit $?"
}

outcome() { # output step -> done, refused, error, or "not run"
    local line
    line=$(grep -m1 "^$2: " <<< "$1" | cut -d' ' -f2-)
    if [ -z "$line" ]; then echo "not run"
    elif [ "$line" = done ]; then echo done
    elif [[ $line =~ $notice ]]; then echo refused
    else echo "error: $line"
    fi
}

free_run=$(run none)
declare -A edge
for step in "${steps[@]}"; do
    edge[$step]=$(awk -v step="$step" '$1 == "edge" && $2 == step { print $3 }' <<< "$free_run")
    if [ -z "${edge[$step]}" ] || [ "$(outcome "$free_run" "$step")" != done ]; then
        echo "without a limit, $step was not done:"
        echo "$free_run" | tail -20
        exit 1
    fi
done
echo "edges by the program's own estimate: convert ${edge[convert]} MB, toggle ${edge[toggle]} MB, base64 ${edge[base64]} MB"

limits=$( (echo 2000; for step in "${steps[@]}"; do echo $((edge[$step] + 20)) $((edge[$step] - 20)); done) \
    | tr ' ' '\n' | sort -rnu)
status=0
printf '%-8s %-26s %-26s %-26s %s\n' limit convert toggle base64 process
for megabytes in $limits; do
    output=$(run "$megabytes")
    row=()
    failed=0
    stopped=0
    for step in "${steps[@]}"; do
        actual=$(outcome "$output" "$step")
        if [ "$stopped" = 1 ]; then
            expected="not run"
        elif [ "$megabytes" -ge $((edge[$step] + 10)) ]; then
            expected=done
        elif [ "$megabytes" -le $((edge[$step] - 10)) ]; then
            expected=refused
        else
            expected="done or refused"
        fi
        [ "$actual" = done ] || stopped=1
        if [[ " $expected " != *" $actual "* && "$expected" != "$actual" ]]; then
            failed=1
            actual="$actual (expected $expected)"
        fi
        row+=("$actual")
    done
    process=alive
    if ! grep -qx alive <<< "$output" || ! grep -qx "exit 0" <<< "$output"; then
        process="ended: $(tail -1 <<< "$output")"
        failed=1
    fi
    printf '%-8s %-26s %-26s %-26s %s\n' "$megabytes MB" "${row[@]}" "$process"
    if [ "$failed" = 1 ]; then
        echo "$output" | tail -20
        status=1
    fi
done
exit "$status"
