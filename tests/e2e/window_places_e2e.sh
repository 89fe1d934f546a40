#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where Lumora's own windows open, under Xvfb and openbox on a 1366×768 and a
# 1600×1000 screen: 研读 (from the primary window), 经文检索, 六十四卦, 起卦
# and 占卜记录 each lie wholly on the screen and leave the main window free;
# 研读 keeps the place it was left at when it opens again; and a place left on
# the larger screen is not restored off the smaller one. The places are
# written to places-*.txt beside the screenshots.
#   window_places_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail
lumora=$1
database=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/run" "$out/config" "$out/data"
cp "$lumora" "$database" "$out/run/"
export XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/data LUMORA_BANNER_ADDRESS=
source "$here/x_session.sh"
source "$here/lumora_windows.sh"

# The frame of a window: x y width height.
frame_of() {
    local x y w h l r t b
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
open_from() { # window, keys, title of the window they open
    local id
    for _ in 1 2 3; do
        focus "$1"
        xdotool key --clearmodifiers "$2"
        id=$(find_window "$3" 5) && { wait_until 5 is_framed "$id"; echo "$id"; return 0; }
    done
    fail "$2 opened no window $3"
}
start_lumora() {
    QT_QPA_PLATFORM=xcb "$out/run/Lumora" 乾 >>"$out/lumora.log" 2>&1 &
    pids+=($!)
    lumora_pid=$!
    main=$(find_window " Lumora工具" 20) || fail "no main window"
    primary=$(find_window "本卦：乾" 20) || fail "乾 did not open"
    wait_until 10 is_framed "$primary" || fail "the primary window was not framed"
}
quit_lumora() {
    focus "$main"
    xdotool key --clearmodifiers ctrl+q
    wait_until 10 bash -c "! kill -0 $lumora_pid 2>/dev/null" || fail "Lumora did not end"
}
# on_screen W H x y w h; apart x y w h x y w h
on_screen() { [ "$3" -ge 0 ] && [ "$4" -ge 0 ] && [ $(($3 + $5)) -le "$1" ] && [ $(($4 + $6)) -le "$2" ]; }
apart() { [ $(($1 + $3)) -le "$5" ] || [ $(($5 + $7)) -le "$1" ] || [ $(($2 + $4)) -le "$6" ] || [ $(($6 + $8)) -le "$2" ]; }

run_on() { # screen width, height
    local width=$1 height=$2 places=$out/places-$1x$2.txt study title id
    start_x_session "${width}x${height}x24" "$out"
    rm -rf "$out/config/Lumora"
    start_lumora
    study=$(open_from "$primary" ctrl+r "研读：乾")
    open_from "$main" ctrl+f "经文检索" >/dev/null
    open_from "$main" ctrl+t "六十四卦" >/dev/null
    open_from "$main" ctrl+n "起卦" >/dev/null
    open_from "$main" ctrl+j "占卜记录" >/dev/null
    sleep 0.3
    import -window root "$out/screen-${width}x${height}.png"
    read -r mx my mw mh < <(frame_of "$main")
    echo "Lumora工具 $mx $my $mw $mh" >"$places"
    for title in "研读：乾" "经文检索" "六十四卦" "起卦" "占卜记录"; do
        id=$(window "$title")
        read -r x y w h < <(frame_of "$id")
        echo "$title $x $y $w $h" >>"$places"
        on_screen "$width" "$height" "$x" "$y" "$w" "$h" ||
            fail "$title lies off the ${width}×${height} screen: $x $y $w $h"
        apart "$x" "$y" "$w" "$h" "$mx" "$my" "$mw" "$mh" ||
            fail "$title lies over the main window: $x $y $w $h"
    done
    # 研读 opens again where it was left.
    xdotool windowmove "$study" 40 0
    sleep 0.3
    local left
    left=$(frame_of "$study")
    focus "$study"
    xdotool key Escape
    wait_until 5 no_window "研读：乾" || fail "the study view did not close"
    study=$(open_from "$primary" ctrl+r "研读：乾")
    [ "$(frame_of "$study")" = "$left" ] ||
        fail "研读 opened at $(frame_of "$study"), not where it was left ($left)"
    cat "$places"
}

run_on 1366 768
quit_lumora
end_session
pids=()
run_on 1600 1000
# Left at the right of the larger screen, 研读 is not restored off the smaller one.
study=$(window "研读：乾")
xdotool windowmove "$study" 820 60
sleep 0.3
quit_lumora
end_session
pids=()
start_x_session 1366x768x24 "$out"
start_lumora
study=$(open_from "$primary" ctrl+r "研读：乾")
read -r x y w h < <(frame_of "$study")
on_screen 1366 768 "$x" "$y" "$w" "$h" || fail "研读 restored off the screen: $x $y $w $h"
quit_lumora
echo "PASS"
