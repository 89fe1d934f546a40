#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The chart of a cast under Xvfb and openbox, with a session bus and AT-SPI:
# over a journal that an older Lumora wrote, Ctrl+N opens 起卦, 卜筮正宗's
# worked example is typed in by hand with the moment it was cast at, and its
# 排盘 page shows the chart, which a screen reader reads cell by cell; in
# 占卜记录 the older reading cast by hand asks for its time and, given it,
# shows its chart; the program's own export carries both charts. Leaves
# screenshots in OUT_DIR to look at.
# usage: dbus-run-session -- chart_e2e.sh RUN_DIR JOURNAL_OF_THE_FIRST_SCHEMA OUT_DIR
set -euo pipefail
run_dir=$1
older_journal=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/run" "$out/data/Lumora"
cp "$run_dir/Lumora" "$run_dir/六十四.db" "$out/run/"
cp "$older_journal" "$out/data/Lumora/journal.db"
# Shanghai kept summer time in 1988: its clocks said 11:00 at 10:00 in Beijing.
export XDG_DATA_HOME=$out/data XDG_CONFIG_HOME=$out/config TZ=Asia/Shanghai
export LUMORA_BANNER_ADDRESS= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
check() { /usr/bin/python3 "$here/accessibility_check.py" "$@"; }

source "$here/x_session.sh"
source "$here/lumora_windows.sh"

start_x_session 1366x768x24 "$out"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)

QT_QPA_PLATFORM=xcb "$out/run/Lumora" >"$out/lumora.log" 2>&1 &
pids+=($!)
lumora_pid=$!

main=$(find_window " Lumora工具" 20) || fail "no main window"
cast=
for attempt in 1 2 3; do
    focus "$main"
    xdotool key --clearmodifiers ctrl+n
    cast=$(find_window "起卦" 5) && break
done
[ -n "$cast" ] || fail "Ctrl+N opened no cast window"
focus "$cast"
# The question, the method (手动输入 is the last), 另定时间 and its date and
# hour, then the values.
xdotool type --delay 50 "问行人"
xdotool key Tab End Tab space Tab
xdotool type --delay 80 "198805011100"
xdotool key Tab
xdotool type --delay 50 "867987"
xdotool key Return
find_window "本卦：旅" 20 >/dev/null || fail "no primary window for 旅"

check press "起卦" "page tab" "排盘"
check cells "起卦" "排盘" "初六 伏神：父母 己卯 木，飞神 丙辰" "初六 卦象：阴爻，世" \
    "六二 卦象：阴爻，老阴动" "六二 变卦 山风蛊：变阳爻，官鬼 辛亥 水" "九四 卦象：阳爻，应，老阳动" \
    "上九 六神：青龙"
focus "$cast"
import -window root "$out/cast_chart.png"

# The reading that the older journal kept of a cast by hand (问行人, the
# oldest) has no time: its 排盘 page asks, and the time given draws it.
focus "$main"
xdotool key --clearmodifiers ctrl+j
journal=$(find_window "占卜记录" 20) || fail "Ctrl+J opened no journal window"
focus "$journal"
xdotool key Tab Down Down Down Down
check press "占卜记录" "page tab" "排盘"
check press "占卜记录" "push button" "排盘"
check cells "占卜记录" "排盘" "初六 伏神：父母 己卯 木，飞神 丙辰"
focus "$journal"
import -window root "$out/journal_chart.png"

# The program's own export: five readings, both casts by hand with charts.
"$out/run/Lumora" --export-journal "$out/journal.md" >"$out/export.log" 2>&1 ||
    fail "export ended with $? ($(cat "$out/export.log"))"
[ "$(grep -c '^## ' "$out/journal.md")" -eq 5 ] || fail "the export does not hold five readings"
[ "$(grep -c '离宫一世' "$out/journal.md")" -eq 2 ] || fail "the export lacks a chart of 旅"
grep -qF "  北京时间 1988-05-01 10:00:00　农历戊辰年三月十六" "$out/journal.md" ||
    fail "the export lacks the worked example's moment"
if grep -q "未记起卦时间" "$out/journal.md"; then fail "a reading is still without its time"; fi

for id in "$journal" "$cast"; do
    focus "$id"
    xdotool key Escape
done
focus "$main"
xdotool key Escape
expect_lumora_ends
echo "PASS"
