#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora under Xvfb with openbox: Ctrl+N opens 起卦, a question and six values
# by hand are typed and cast, the primary and changed windows open with the
# cast hexagrams, Ctrl+J shows the reading in 占卜记录, and the program's own
# export of the journal holds it. Leaves screenshots in the output directory.
#   casting_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail

lumora=$1
database=$2
out=$3
rm -rf "$out"
mkdir -p "$out/run" "$out/data"
cp "$lumora" "$database" "$out/run/"
export XDG_DATA_HOME=$out/data XDG_CONFIG_HOME=$out/config
# No banner: the web engine is not what this run looks at.
export LUMORA_BANNER_ADDRESS=

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/lumora_windows.sh"

start_x_session 1920x1080x24 "$out"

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
# The question first, then the method (手动输入 is the last), past 另定时间
# (a cast of now), then the values.
xdotool type --delay 50 "此行如何"
xdotool key Tab End Tab Tab
xdotool type --delay 50 "789968"
xdotool key Return
primary=$(find_window "本卦：丰" 20) || fail "no primary window for 丰"
changed=$(find_window "变卦：屯" 20) || fail "no changed window for 屯"
# Both windows are drawn before the picture is taken.
viewable() { [ "$(xwininfo -id "$1" | sed -n 's/.*Map State: *//p')" = IsViewable ]; }
wait_until 2 viewable "$changed" || fail "the changed window is not drawn"
import -window root "$out/cast.png"

focus "$main"
xdotool key --clearmodifiers ctrl+j
journal=$(find_window "占卜记录" 20) || fail "Ctrl+J opened no journal window"
import -window root "$out/journal.png"

# The reading is in the journal file, as the program's own export shows.
"$out/run/Lumora" --export-journal "$out/journal.md" >"$out/export.log" 2>&1 ||
    fail "export ended with $? ($(cat "$out/export.log"))"
grep -q "所问：此行如何" "$out/journal.md" || fail "the export lacks the question"
grep -q "本卦：第55卦 丰 → 之卦：第3卦 屯" "$out/journal.md" || fail "the export lacks the hexagrams"
grep -q "动爻：九三、九四、六五" "$out/journal.md" || fail "the export lacks the moving lines"

# Escape closes the journal and the cast window; the main window ends Lumora.
for id in "$journal" "$cast"; do
    focus "$id"
    xdotool key Escape
done
# find_window looks for about a second before it gives up.
gone() { ! find_window "$1" 1 >/dev/null; }
wait_until 5 gone "起卦" || fail "Escape left the cast window open"
wait_until 5 gone "占卜记录" || fail "Escape left the journal window open"
focus "$main"
xdotool key Escape
expect_lumora_ends
echo "PASS"
