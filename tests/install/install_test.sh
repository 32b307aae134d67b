#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop menu needs.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null
for file in bin/base64-werkstatt share/applications/base64-werkstatt.desktop \
            share/icons/hicolor/scalable/apps/base64-werkstatt.svg; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
[ -x "$prefix/bin/base64-werkstatt" ] || { echo "program not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/base64-werkstatt.desktop"
grep -qx 'Categories=Education;ComputerScience;' "$prefix/share/applications/base64-werkstatt.desktop"
echo "install layout ok"
