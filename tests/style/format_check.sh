#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The code as .clang-format lays it out: every C++ and JavaScript file the
# repository holds. A hand-laid table opts out where it stands, between
# "clang-format off" and "clang-format on" comments.
#   format_check.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.js' '*.mjs')
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -I{} \
    sh -c 'clang-format --style=file --dry-run --Werror "$1" > /dev/null 2>&1 || echo "$1"' _ {})
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "not as .clang-format lays them out (clang-format -i FILE):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "${#files[@]} files as .clang-format lays them out"
