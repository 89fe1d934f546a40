#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora on a desktop, under Xvfb and openbox with a session bus and AT-SPI:
# `Lumora 讼` opens 讼 as the primary window; a screen reader finds every
# control by name and role and presses the logo; F1, Ctrl+W, Enter and Ctrl+Q
# work; `Lumora xyz` keeps the text with the list hidden; a run directory
# updates itself while a copy its user cannot write starts no updater and
# writes nothing. Screenshots are left in OUT_DIR to look at.
# usage: dbus-run-session -- desktop_e2e.sh RUN_DIR OUT_DIR
set -euo pipefail
run_dir=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
source "$here/x_session.sh"
check() { /usr/bin/python3 "$here/accessibility_check.py" "$@"; }
work=$(mktemp -d)
remove_on_exit+=("$work")
chmod 755 "$work"

# A run directory whose updater only says that it was started.
make_run_dir() {
    mkdir -p "$1"
    cp "$run_dir/Lumora" "$run_dir/六十四.db" "$1/"
    printf '#!/bin/sh\ntouch "%s/updater-started"\n' "$1/.." >"$1/update"
    chmod 755 "$1/update"
}
make_run_dir "$work/portable/run"

start_x_session 1024x768x24 "$work"
export LUMORA_BANNER_ADDRESS= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

window_named() { xdotool search --name "$1" 2>/dev/null | head -1; }
gone() { [ -z "$(window_named "$1")" ]; }
framed() { local id; id=$(window_named "$1") && [ -n "$id" ] && is_framed "$id"; }
lumora_ended() { ! kill -0 "$lumora" 2>/dev/null; }
quit_with_ctrl_q() {
    xdotool windowactivate --sync "$(window_named 'Lumora工具')" key ctrl+q
    wait_until 10 lumora_ended || fail "Ctrl+Q did not end Lumora"
    wait "$lumora" || fail "Lumora ended with $?"
}

# A name on the command line opens it as 确定 would.
"$work/portable/run/Lumora" 讼 >"$work/lumora.log" 2>&1 &
lumora=$!
pids+=($lumora)
wait_until 10 framed '本卦：讼' || fail "讼 did not open"
check windows
check about
import -window root "$out/desktop_song.png"

# The run directory updates itself: update.ini and the updater's start.
[ -f "$work/portable/run/update.ini" ] || fail "no update.ini in the run directory"
wait_until 10 test -e "$work/portable/updater-started" || fail "the updater was not started"

# The fixed-size windows offer neither resizing nor maximising to the window
# manager (openbox still draws its maximise button, which then does nothing).
for title in 'Lumora工具' '本卦：讼'; do
    actions=$(xprop -id "$(window_named "$title")" _NET_WM_ALLOWED_ACTIONS)
    if grep -qE 'RESIZE|MAXIMIZE' <<<"$actions"; then fail "$title: $actions"; fi
done

# Keys: Ctrl+W closes the hexagram window, F1 shows the about box, Enter in
# the search box opens the selected hexagram.
xdotool windowactivate --sync "$(window_named '本卦：讼')" key ctrl+w
wait_until 10 gone '本卦：讼' || fail "Ctrl+W did not close the hexagram window"
main=$(window_named 'Lumora工具')
xdotool windowactivate --sync "$main" key F1
wait_until 10 framed '关于：' || fail "F1 showed no about box"
xdotool windowactivate --sync "$(window_named '关于：')" key Return
wait_until 10 gone '关于：' || fail "the about box stayed"
# A press in the search box empties it and lists every hexagram, 乾 first.
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}')"
xdotool windowactivate --sync "$main" mousemove $((x + 100)) $((y + 120)) click 1
xdotool key Return
wait_until 10 framed '本卦：乾' || fail "Enter did not open 乾"
quit_with_ctrl_q

# A name that matches nothing stays in the search box, the list hidden.
"$work/portable/run/Lumora" xyz >"$work/lumora-xyz.log" 2>&1 &
lumora=$!
pids+=($lumora)
check unmatched xyz
import -window root "$out/desktop_xyz.png"
quit_with_ctrl_q

# A copy its user cannot write: the package manager brings its updates.
make_run_dir "$work/system/run"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R root:root "$work/system"
    mkdir -p "$work/nobody-config" && chown nobody "$work/nobody-config"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env XDG_CONFIG_HOME="$work/nobody-config" HOME="$work/nobody-config")
fi
chmod -R a-w "$work/system/run"
version=$("${as_user[@]}" "$work/system/run/Lumora" --version)
grep -q '软件包管理器' <<<"$version" || fail "--version does not name the package manager: $version"
"${as_user[@]}" "$work/system/run/Lumora" >"$work/lumora-system.log" 2>&1 &
lumora=$!
pids+=($lumora)
main=$(timeout 10 xdotool search --sync --name 'Lumora工具' | head -1) || fail "no main window"
wait_until 10 is_framed "$main" || fail "main window not framed"
# The about box comes after every step of the start, the updater's included.
xdotool windowactivate --sync "$main" key F1
wait_until 10 framed '关于：' || fail "F1 showed no about box"
xdotool windowactivate --sync "$(window_named '关于：')" key Return
[ ! -e "$work/system/run/update.ini" ] || fail "update.ini written beside an installed copy"
[ ! -e "$work/system/updater-started" ] || fail "the updater started beside an installed copy"
quit_with_ctrl_q
echo "desktop_e2e: passed"
