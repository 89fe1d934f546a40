#!/usr/bin/env bash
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
fail() {
    echo "FAIL: $*" >&2
    import -display "${DISPLAY:-}" -window root "$out/failure.png" 2>/dev/null || true
    exit 1
}

start_x_session 1920x1080x24 "$out"

QT_QPA_PLATFORM=xcb "$out/run/Lumora" >"$out/lumora.log" 2>&1 &
pids+=($!)
lumora_pid=$!

# One shown window of Lumora by its exact title, waiting up to about $2 seconds.
find_window() {
    local id tries=$(((${2:-10}) * 20))
    for ((try = 0; try < tries; try++)); do
        for id in $(xdotool search --onlyvisible --pid "$lumora_pid" 2>/dev/null || true); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
        done
        kill -0 "$lumora_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

focused() { # window: waits until it has the keyboard focus
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

main=$(find_window " Lumora工具" 20) || fail "no main window"
cast=
for attempt in 1 2 3; do
    focused "$main" || continue
    xdotool key --clearmodifiers ctrl+n
    cast=$(find_window "起卦" 5) && break
done
[ -n "$cast" ] || fail "Ctrl+N opened no cast window"
focused "$cast" || fail "the cast window takes no keys"
# The question first, then the method (手动输入 is the last), then the values.
xdotool type --delay 50 "此行如何"
xdotool key Tab End Tab
xdotool type --delay 50 "789968"
xdotool key Return
primary=$(find_window "本卦：丰" 20) || fail "no primary window for 丰"
changed=$(find_window "变卦：屯" 20) || fail "no changed window for 屯"
# Both windows are drawn before the picture is taken.
for _ in $(seq 40); do
    [ "$(xwininfo -id "$changed" | sed -n 's/.*Map State: *//p')" = IsViewable ] && break
    sleep 0.05
done
import -window root "$out/cast.png"

focused "$main" || fail "the main window takes no keys"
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
    focused "$id" || fail "window $id takes no keys"
    xdotool key Escape
done
for _ in $(seq 100); do
    [ -z "$(find_window "起卦" 0 || true)" ] && [ -z "$(find_window "占卜记录" 0 || true)" ] && break
    sleep 0.05
done
find_window "起卦" 0 >/dev/null && fail "Escape left the cast window open"
focused "$main" || fail "the main window takes no keys"
xdotool key Escape
for _ in $(seq 100); do
    kill -0 "$lumora_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$lumora_pid" 2>/dev/null && fail "Lumora still runs after its main window closed"
wait "$lumora_pid" || fail "Lumora ended with $?"
echo "PASS"
