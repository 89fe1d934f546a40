#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window of Lumora in one reader's language and script, under Xvfb and
# openbox with AT-SPI: a cast by hand from the command line opens 起卦 with its
# reading and the hexagram windows (丰 → 屯; in English at a moment, so that
# 起卦's 排盘 page shows its chart; the chart keeps its classical notation
# with 繁體), then 占卜记录, 六十四卦, 经文检索 with a query and 研读 open from
# the keyboard, and every string that the windows and the main window's menu
# show is read through the accessibility tree.
#   en           the English interface: no CJK character outside the texts and
#                the names, --help and --cast's output included
#   traditional  繁體: no simplified-only character outside the designs' own
#                menus, buttons and titles, --cast's output included
#   zh           the designs' Chinese: the strings are only written down
# Leaves the strings (strings.tsv) and screenshots of each window in OUT_DIR.
# usage: dbus-run-session -- reader_interface_e2e.sh RUN_DIR OUT_DIR en|traditional|zh
set -euo pipefail
run_dir=$1
out=$2
mode=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/run" "$out/config/Lumora" "$out/data"
cp "$run_dir/Lumora" "$run_dir/六十四.db" "$out/run/"
cp -r "$run_dir/fonts" "$out/run/" 2>/dev/null || true
database=$out/run/六十四.db
strings() { /usr/bin/python3 "$here/interface_strings.py" "$@"; }

source "$here/x_session.sh"
source "$here/lumora_windows.sh"

export LUMORA_BANNER_ADDRESS= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/data
arguments=()
cast=(--cast hand:789968)
question="出行如何"
# What the search box is given, and an item its list must show.
typed=乾
listed=乾
case $mode in
en)
    arguments=(--language en)
    cast=(--cast hand:789968 --at "2027-01-03 14:30 +08:00")
    question="Shall I travel?"
    main_title=" Lumora"
    typed=Khien
    listed="乾 qián · Khien"
    ;;
traditional)
    printf '[text]\ntraditional=true\n' >"$out/config/Lumora/Lumora.ini"
    main_title=" Lumora工具"
    typed=訟
    listed=訟
    ;;
zh) main_title=" Lumora工具" ;;
*) fail "no mode $mode" ;;
esac

# What the terminal shows: --help within 80 columns, and the cast's reading.
"$out/run/Lumora" "${arguments[@]}" --help >"$out/help.txt"
/usr/bin/python3 - "$out/help.txt" <<'PY'
import sys, unicodedata
bad = 0
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.rstrip("\n")
    columns = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
    if columns > 80:
        print(f"FAIL: --help line of {columns} columns: {line}")
        bad = 1
sys.exit(bad)
PY
"$out/run/Lumora" "${arguments[@]}" --cast hand:789968 --question "$question" -platform offscreen \
    >"$out/cast.txt" 2>"$out/cast.log" &
cast_pid=$!
pids+=($cast_pid)
wait_until 20 test -s "$out/cast.txt" || fail "--cast wrote no reading"
kill "$cast_pid" 2>/dev/null || true
wait "$cast_pid" 2>/dev/null || true
# --help is the interface's, which keeps the designs' characters with 繁體;
# the reading --cast prints follows the script.
terminal_dump=$out/terminal.tsv
{
    [ "$mode" = traditional ] || sed 's/\t/ /g; s/^/terminal\thelp\ttext\t/' "$out/help.txt"
    sed 's/\t/ /g; s/^/terminal\t--cast\ttext\t/' "$out/cast.txt"
} >"$terminal_dump"

start_x_session 1920x1080x24 "$out"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)

QT_QPA_PLATFORM=xcb "$out/run/Lumora" "${arguments[@]}" "${cast[@]}" \
    --question "$question" >"$out/lumora.log" 2>&1 &
lumora_pid=$!
pids+=($lumora_pid)
main=$(find_window "$main_title" 20) || fail "no main window"
# The cast window, the primary and the changed window.
strings frames 4
# The cast's chart, where it has one.
if [ "$mode" = en ]; then
    strings press Cast Chart
    sleep 0.5
fi

# Ctrl+J, Ctrl+T and Ctrl+F from the main window, Ctrl+R from the primary one.
keys_to() { # window id, keys…
    local w=$1
    shift
    focus "$w"
    xdotool key --clearmodifiers "$@"
}
newest_window() { xdotool search --onlyvisible --pid "$lumora_pid" 2>/dev/null | tail -1; }
keys_to "$main" ctrl+j
strings frames 5
keys_to "$main" ctrl+t
strings frames 6
keys_to "$main" ctrl+f
strings frames 7
sleep 0.5
xdotool type --delay 80 "元亨"
sleep 1
primary=
for id in $(xdotool search --onlyvisible --pid "$lumora_pid" 2>/dev/null); do
    case "$(xdotool getwindowname "$id")" in
    "本卦："* | "Primary: "*) primary=$id ;;
    esac
done
[ -n "$primary" ] || fail "no primary window"
keys_to "$primary" ctrl+r
strings frames 8
# The search box, cleared by a click, lists names in the reader's script and
# language.
focus "$main"
xdotool mousemove --window "$main" 100 121 click 1
xdotool type --delay 80 "$typed"
sleep 1
import -window root "$out/windows.png"
# Each window raised for its picture.
for id in $(xdotool search --onlyvisible --pid "$lumora_pid" 2>/dev/null); do
    name=$(xdotool getwindowname "$id" | tr -c '[:alnum:]' '_')
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.3
    import -window "$id" "$out/window-$name-$id.png" 2>/dev/null || true
done
strings dump "$out/windows.tsv"

# The main window's menu, open.
focus "$main"
xdotool mousemove --window "$main" 240 200 click 3
sleep 1
import -window root "$out/menu.png"
strings dump "$out/menu.tsv"
xdotool key Escape

cat "$terminal_dump" "$out/windows.tsv" "$out/menu.tsv" | sort -u >"$out/strings.tsv"
grep -qF "	list item	name	$listed" "$out/strings.tsv" ||
    fail "the search for $typed lists no $listed"
case $mode in
en)
    grep -qF "Spirit 六神" "$out/strings.tsv" || fail "the chart page was not walked"
    strings english "$out/strings.tsv" "$database" "$here/../../i18n/lumora_en.ts"
    ;;
traditional) strings traditional "$out/strings.tsv" "$database" "$here/../../i18n/lumora_en.ts" ;;
zh) ;;
esac
echo "PASS"
