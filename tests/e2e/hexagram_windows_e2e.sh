#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora under Xvfb with openbox: choose 屯, open all six hexagram windows with
# mouse clicks, check where the window manager put them, drag the primary
# window by its title bar and check that its companions follow. Leaves
# screenshots in the output directory.
#   hexagram_windows_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail

lumora=$1
database=$2
out=$3
rm -rf "$out"
mkdir -p "$out/run"
# A run directory of its own: Lumora writes update.ini there, and without the
# updater beside it no updater is started.
cp "$lumora" "$database" "$out/run/"

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/lumora_windows.sh"

start_x_session 1920x1080x24 "$out"

QT_QPA_PLATFORM=xcb "$out/run/Lumora" >"$out/lumora.log" 2>&1 &
pids+=($!)
lumora_pid=$!

# Outer top-left corner of a window: its client corner less the frame.
corner() {
    local x y left top
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
    echo "$((x - left)) $((y - top))"
}

at_corner() { [ "$(corner "$1")" = "$2" ]; }

main=$(find_window " Lumora工具" 20) || fail "no main window"
primary=$(choose_hexagram "$main" "本卦：屯" "屯") || true
[ -n "$primary" ] || fail "choosing 屯 opened no primary window"
wait_until 10 is_framed "$primary" || fail "the primary window was not framed"
click "$primary" 257 60 # 综卦
inverse=$(window "综卦：蒙") || exit 1
click "$primary" 257 92 # 错卦
complement=$(window "错卦：鼎") || exit 1
# The bottom check box's place, before and after each click: it appears, then
# its check mark darkens it.
box() { brightness "$primary" 192 93 16 16; }
less() { awk -v b="$1" 'BEGIN { print b - 0.005 }'; }
hidden=$(box)
click "$primary" 257 28 # 动爻: the check boxes appear
wait_until 5 darker_than "$primary" 192 93 16 16 "$(less "$hidden")" || fail "no moving-line boxes"
unchecked=$(box)
click "$primary" 200 101 # 选择框6, the bottom line
wait_until 5 darker_than "$primary" 192 93 16 16 "$(less "$unchecked")" || fail "the bottom box was not checked"
click "$primary" 257 28 # 确定
changed=$(window "变卦：比") || exit 1
wait_until 10 is_framed "$changed" || fail "the changed window was not framed"
click "$changed" 257 44 # 综卦 of the changed hexagram
changed_inverse=$(window "变卦的综卦：师") || exit 1
click "$changed" 257 76 # 错卦 of the changed hexagram
changed_complement=$(window "变卦的错卦：大有") || exit 1
for w in "$inverse" "$complement" "$changed_inverse" "$changed_complement"; do
    wait_until 10 is_framed "$w" || fail "window $w was not framed"
done

read -r px py < <(corner "$primary")
[ "$(corner "$main")" = "0 0" ] || fail "main window at $(corner "$main")"
[ "$py" = 360 ] || fail "primary window top $py"
expect() { # window name, window, expected corner; the window manager may still be placing it
    wait_until 5 at_corner "$2" "$3" || fail "$1 at $(corner "$2"), expected $3"
}
expect inverse "$inverse" "$((px - 370)) $py"
expect complement "$complement" "$((px + 370)) $py"
expect changed "$changed" "$px 0"
expect changed-inverse "$changed_inverse" "$((px - 370)) 0"
expect changed-complement "$changed_complement" "$((px + 370)) 0"
import -window root "$out/six-windows.png"
# Outer size as designed, frame included.
WIDTH=$(xwininfo -id "$primary" | sed -n 's/.*Width: *//p')
HEIGHT=$(xwininfo -id "$primary" | sed -n 's/.*Height: *//p')
read -r left right top bottom < <(xprop -id "$primary" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
[ "$((WIDTH + left + right))x$((HEIGHT + top + bottom))" = 370x360 ] ||
    fail "outer size $((WIDTH + left + right))x$((HEIGHT + top + bottom))"

# Drag the primary window by its title bar through the window manager.
xdotool mousemove --window "$primary" 150 -$((top / 2)) mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove_relative -- -10 6
    sleep 0.05
done
xdotool mouseup 1
# Moved, and where the window manager left it: two readings agree.
last=
moved() {
    local now
    now=$(corner "$primary")
    [ "$now" != "$px $py" ] && [ "$now" = "$last" ] && return 0
    last=$now
    return 1
}
wait_until 5 moved || fail "the drag did not move the primary window"
read -r nx ny < <(corner "$primary")
expect inverse-after-drag "$inverse" "$((nx - 370)) $ny"
expect complement-after-drag "$complement" "$((nx + 370)) $ny"
expect changed-after-drag "$changed" "$px 0"
import -window root "$out/after-drag.png"

# Escape closes the changed window and returns the moving lines to idle.
xdotool windowactivate --sync "$changed"
xdotool key Escape
wait_until 5 no_window "变卦：比" || fail "changed window still open"

# Closing the main window ends the program with every hexagram window.
xdotool windowactivate --sync "$main"
xdotool key Escape
expect_lumora_ends
echo "PASS"
