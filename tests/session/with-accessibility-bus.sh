#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an accessibility bus, under tests/session/run-under-x.sh,
# which ends the bus with everything else it started:
# with-accessibility-bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/processes.sh"
start_accessibility_bus
exec "$@"
