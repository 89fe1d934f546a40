#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Lumora from its run directory
# with the demo banner: assets/demo-banner served on 127.0.0.1, on a port of
# its own, for as long as Lumora runs. Arguments go to Lumora. With
# LUMORA_BANNER_ADDRESS set, that address is kept and no page is served.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${LUMORA_BUILD_DIR:-$root/build}
[ -z "${LUMORA_BANNER_ADDRESS+set}" ] || exec "$build/run/Lumora" "$@"

# The server picks a free port and names it on its first line.
exec {server_out}< <(exec python3 -u -m http.server 0 --bind 127.0.0.1 \
    --directory "$root/assets/demo-banner" 2>/dev/null)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
port=
while read -r -t 10 line <&"$server_out"; do
    if [[ $line =~ port\ ([0-9]+) ]]; then
        port=${BASH_REMATCH[1]}
        break
    fi
done
[ -n "$port" ] || { echo "run.sh: the demo banner's server did not start" >&2; exit 1; }
echo "Demo banner: http://127.0.0.1:$port/gg/ (stops with Lumora)"
status=0
LUMORA_BANNER_ADDRESS="http://127.0.0.1:$port/gg/" "$build/run/Lumora" "$@" || status=$?
exit $status
