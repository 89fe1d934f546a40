#!/usr/bin/env bash
# Runs a command on the X11 platform of its own Xvfb display with a window
# manager, and cleans up after it. usage: under_xvfb.sh COMMAND [ARGS…]
set -euo pipefail
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 display <&"$fd" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$@"
