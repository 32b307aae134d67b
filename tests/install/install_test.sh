#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder and checks what a desktop menu,
# a software centre and man need.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null
id=io.github.base64_werkstatt.Base64Werkstatt
for file in bin/base64-werkstatt share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
            share/metainfo/$id.metainfo.xml share/man/man1/base64-werkstatt.1.gz \
            share/doc/base64-werkstatt/copyright share/doc/base64-werkstatt/changelog.gz; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
[ -x "$prefix/bin/base64-werkstatt" ] || { echo "program not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx 'Categories=Education;ComputerScience;' "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48'
zcat "$prefix/share/doc/base64-werkstatt/changelog.gz" | head -n 1 | grep -q '^base64-werkstatt (0.3) '
echo "install layout ok"
