#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A full run of 1,000,000 characters under address-space limits (ulimit -v)
# from 200 MB to 2 GB: every step completes or is refused with a notice, and
# the process ends normally every time: memory_limits_test.sh FULL_RUN_PROGRAM
set -uo pipefail
program=$1
status=0
printf '%-8s %-30s %-30s %-30s %s\n' limit convert toggle base64 process
for megabytes in 200 250 600 800 1000 1500 2000; do
    output=$(bash -c "ulimit -v $((megabytes * 1024)); exec timeout 300 '$program'" 2>&1)
    code=$?
    step() { # done, refused (with the memory it needed and found), or the error
        local line
        line=$(grep -m1 "^$1: " <<< "$output" | cut -d' ' -f2-)
        if [[ $line == refused:* ]]; then
            sed -E 's/.*etwa ([0-9]+) MB, frei sind noch ([0-9]+) MB.*/refused: \1 MB > \2 MB free/' <<< "$line"
        else
            echo "$line"
        fi
    }
    outcome="alive"
    grep -qx alive <<< "$output" && [ "$code" -eq 0 ] || outcome="ended with code $code"
    printf '%-8s %-30s %-30s %-30s %s\n' "$megabytes MB" "$(step convert)" "$(step toggle)" "$(step base64)" "$outcome"
    if [ "$outcome" != alive ] || grep -q '^[a-z0-9]*: error: ' <<< "$output"; then
        echo "$output" | tail -20
        status=1
    fi
done
exit "$status"
