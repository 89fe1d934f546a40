#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora under Xvfb with openbox: Ctrl+F opens 经文检索, a phrase typed there
# lists its hits, Enter opens the chosen hit's hexagram as the primary window
# with the page of that text current, Ctrl+R its study; Ctrl+T opens 六十四卦 and Enter on a cell
# opens that hexagram. Leaves screenshots of both windows in the output
# directory.
#   finding_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail

lumora=$1
database=$2
out=$3
rm -rf "$out"
mkdir -p "$out/run"
cp "$lumora" "$database" "$out/run/"

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/lumora_windows.sh"

start_x_session 1920x1080x24 "$out"

QT_QPA_PLATFORM=xcb LUMORA_BANNER_ADDRESS= "$out/run/Lumora" >"$out/lumora.log" 2>&1 &
pids+=($!)
lumora_pid=$!

main=$(find_window " Lumora工具" 20) || fail "no main window"
focus "$main"
xdotool key --clearmodifiers ctrl+f
concordance=$(find_window "经文检索" 10) || fail "Ctrl+F opened no concordance"
wait_until 10 is_framed "$concordance" || fail "the concordance was not framed"
focus "$concordance"

# The first row of the hit list (client 20,133 400×16), below the two rows of
# scope boxes and the count.
first_row=(20 133 400 16)
# Types a query into the emptied field and waits until its hits are listed.
# xdotool loses a typed Chinese character now and then: type again until the
# hits appear.
query() {
    for attempt in 1 2 3; do
        xdotool key --clearmodifiers ctrl+a BackSpace
        # The emptied field lists nothing: only then can new hits be told from old ones.
        wait_until 3 brighter_than "$concordance" "${first_row[@]}" 0.97 || continue
        xdotool type --delay 100 "$1"
        wait_until 3 darker_than "$concordance" "${first_row[@]}" 0.97 && return 0
    done
    fail "no hits for $1"
}
# The primary window's page area: tab bar and page (client 6,125 352×200).
page() { pixels "$primary" 6 125 352 200; }
# Opens the current hit; the primary window shows 乾.
open_hit() {
    xdotool key Return
    primary=$(find_window "本卦：乾" 10) || fail "the hit did not open 乾 as the primary"
    wait_until 10 is_framed "$primary" || fail "the primary window was not framed"
    # The page once the window has painted it: two readings agree.
    local now last=
    settled() { now=$(page); [ "$now" = "$last" ] && return 0; last=$now; return 1; }
    wait_until 5 settled || fail "the primary window's page does not settle"
    echo "$now"
}

query "飞龙在天"
import -window "$concordance" "$out/concordance.png"
xdotool key Down # the second hit: the small image of 九五
fifth=$(open_hit)
focus "$concordance"
query "见龙在田" # its first hit: 九二
second=$(open_hit)
[ "$second" != "$fifth" ] || fail "the 九二 hit left the page of 九五 current"
focus "$concordance"
query "元亨利贞" # its first hit: 乾's 卦辞
judgement=$(open_hit)
[ "$judgement" != "$fifth" ] && [ "$judgement" != "$second" ] || fail "the 卦辞 hit left a line's page current"
focus "$concordance"
query "飞龙在天"
xdotool key Down
[ "$(open_hit)" = "$fifth" ] || fail "the 九五 hit showed another page the second time"
import -window root "$out/concordance-hit.png"
# 研读 on the hit: the study of its hexagram.
focus "$concordance"
xdotool key --clearmodifiers ctrl+r
find_window "研读：乾" 10 >/dev/null || fail "Ctrl+R on the hit opened no study of 乾"

# The table: from 乾 in its first cell, seven to the right is 否 (天 over 地).
focus "$main"
xdotool key --clearmodifiers ctrl+t
table=$(find_window "六十四卦" 10) || fail "Ctrl+T opened no table"
wait_until 10 is_framed "$table" || fail "the table was not framed"
focus "$table"
import -window "$table" "$out/table.png"
xdotool key Right Right Right Right Right Right Right Return
find_window "本卦：否" 10 >/dev/null || fail "Enter on the table's 否 opened no primary window"

# Escape closes the table; closing the main window ends the program.
focus "$table"
xdotool key Escape
focus "$main"
xdotool key Escape
expect_lumora_ends
echo "PASS"
