#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window of Lumora as a screen reader finds it, under Xvfb and openbox
# with a session bus and AT-SPI: the main window, the primary window of 讼,
# 研读, 经文检索, 六十四卦, 起卦 and 占卜记录 are frames whose controls all
# have a name and a role that says what they are; 六十四卦's cells are
# buttons named "1 乾 乾为天" that a press opens; 动爻's name follows its
# caption; 研读's page reads without the document's marks and its links are
# found and pressed.
# usage: dbus-run-session -- accessibility_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail
lumora=$1
database=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/run" "$out/config" "$out/data"
cp "$lumora" "$database" "$out/run/"
export XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/data LUMORA_BANNER_ADDRESS=
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
source "$here/x_session.sh"
source "$here/lumora_windows.sh"
check() { /usr/bin/python3 "$here/accessibility_check.py" "$@"; }

start_x_session 1600x1000x24 "$out"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb "$out/run/Lumora" 讼 >"$out/lumora.log" 2>&1 &
pids+=($!)
lumora_pid=$!
main=$(find_window " Lumora工具" 20) || fail "no main window"
primary=$(find_window "本卦：讼" 20) || fail "讼 did not open"
check moving "本卦：讼" || fail "the name of 动爻"

open_from() { # window, keys, title of the window they open
    local id
    for _ in 1 2 3; do
        focus "$1"
        xdotool key --clearmodifiers "$2"
        id=$(find_window "$3" 5) && { echo "$id"; return 0; }
    done
    fail "$2 opened no window $3"
}
open_from "$primary" ctrl+r "研读：讼" >/dev/null
open_from "$main" ctrl+f "经文检索" >/dev/null
open_from "$main" ctrl+t "六十四卦" >/dev/null
cast=$(open_from "$main" ctrl+n "起卦")
# A cast by hand, so that the reading and the journal hold something (past
# 另定时间: a cast without a moment, whose 排盘 page asks for one).
focus "$cast"
xdotool type --delay 50 "此行如何"
xdotool key Tab End Tab Tab
xdotool type --delay 50 "789968"
xdotool key Return
find_window "本卦：丰" 20 >/dev/null || fail "the cast opened no primary window"
open_from "$main" ctrl+j "占卜记录" >/dev/null
import -window root "$out/windows.png"

check walk "Lumora工具" "本卦：丰" "研读：讼" "经文检索" "六十四卦" "起卦" "占卜记录" ||
    fail "the accessible tree"
check table || fail "the cells of 六十四卦"
check study "研读：讼" || fail "the page of 研读"
echo "PASS"
