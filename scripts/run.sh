#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lumora from its run directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${LUMORA_BUILD_DIR:-$root/build}
exec "$build/run/Lumora"
