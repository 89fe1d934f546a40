#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test.
# Arguments go to CMake (CI passes -DLUMORA_WERROR=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$@"
build=${LUMORA_BUILD_DIR:-$root/build}
cd "$build"
# The unit and widget tests run in parallel; the end-to-end runs drive real windows
# and input under Xvfb and are timing-sensitive, so they run one at a time after.
status=0
ctest --output-on-failure --timeout 600 -j "$(nproc)" -LE e2e || status=1
ctest --output-on-failure --timeout 600 -L e2e || status=1
exit $status
