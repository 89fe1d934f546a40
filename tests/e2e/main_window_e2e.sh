#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Lumora under Xvfb and a window manager: the window opens centred at
# its outer size, typing 乾 shows the list, Escape ends the program with 0 and
# removes vemt.she. Screenshots are left in OUT_DIR to look at.
# usage: main_window_e2e.sh RUN_DIR OUT_DIR
set -euo pipefail
run_dir=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/main_window.sh"
work=$(mktemp -d)
remove_on_exit+=("$work")

# A run directory with a blank in its path, holding what the program needs.
app="$work/run dir"
mkdir -p "$app"
cp "$run_dir/Lumora" "$run_dir/六十四.db" "$app/"
echo leftover >"$app/vemt.she"

start_x_session 1024x768x24 "$work"

"$app/Lumora" >"$work/lumora.log" 2>&1 &
lumora=$!
pids+=($lumora)
window=$(timeout 10 xdotool search --sync --name "Lumora工具" | head -1) || fail "no main window"

# The client area's place on the screen and its size, once the frame has
# arrived and the window has fitted its client area to it.
outer_size() {
    measure_window
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
    outer_w=$((WIDTH + left + right))
    outer_h=$((HEIGHT + top + bottom))
}
fitted() { is_framed "$window" && outer_size && [ "$outer_w" -eq 480 ] && [ "$outer_h" -eq 360 ]; }
wait_until 10 fitted || fail "outer size ${outer_w:-?}x${outer_h:-?}"
frame_x=$((X - left))
frame_y=$((Y - top))
[ $((frame_x - (1024 - 480) / 2)) -ge -1 ] && [ $((frame_x - (1024 - 480) / 2)) -le 1 ] &&
    [ $((frame_y - (768 - 360) / 2)) -ge -1 ] && [ $((frame_y - (768 - 360) / 2)) -le 1 ] ||
    fail "not centred: frame at $frame_x,$frame_y"

import -window root "$out/main_window_start.png"
before=$(list_row "$out/main_window_start.png")
awk -v b="$before" 'BEGIN { exit !(b > 0.99) }' || fail "list shown at start ($before)"
type_qian "$out/main_window_qian.png"

end_lumora
[ ! -e "$app/vemt.she" ] || fail "vemt.she still there"
echo "ok: screenshots in $out"
