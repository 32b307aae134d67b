#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and holds it against Debian's own judges:
# lintian --pedantic (no error, no warning), appstreamcli validate and
# desktop-file-validate: package_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source=$1
build=$2
for tool in lintian appstreamcli desktop-file-validate dpkg-buildflags; do
    if ! command -v "$tool" > /dev/null; then
        echo "SKIPPED: $tool is not installed (./scripts/test installs it)"
        exit 77
    fi
done
deb=$("$source/scripts/build-package" "$build") || { echo "the package did not build"; exit 1; }
echo "built $deb"
status=0
lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --pedantic --fail-on error,warning "$deb" > /dev/null 2>&1 || { echo "lintian: errors or warnings"; status=1; }

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
id=io.github.base64_werkstatt.Base64Werkstatt
appstreamcli validate --no-net "$contents/usr/share/metainfo/$id.metainfo.xml" || status=1
desktop-file-validate "$contents/usr/share/applications/$id.desktop" || status=1
[ -s "$contents/usr/share/base64-werkstatt/Base64-Werkstatt.html" ] || { echo "the page is not in the package"; status=1; }
exit "$status"
