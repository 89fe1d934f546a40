#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora under Xvfb with openbox: choose 乾, open its study view from the
# primary window with Ctrl+R, follow links by the keyboard (the 之卦 of the
# bottom line, 姤, then 姤's 互, which is 乾 again), go back and forward with
# Alt+Left and Alt+Right, and open the shown hexagram in the hexagram windows.
# A second run, with the traditional script and Legge's English kept in the
# user's settings, shows 讼 as 訟 in its primary window and its study view.
# Leaves screenshots in the output directory.
#   study_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail

lumora=$1
database=$2
out=$3
rm -rf "$out"
mkdir -p "$out/run" "$out/config"
# A run directory of its own (without the updater beside it none is started)
# and settings of its own.
cp "$lumora" "$database" "$out/run/"
export XDG_CONFIG_HOME=$out/config

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/lumora_windows.sh"

start_x_session 1920x1080x24 "$out"

start_lumora() {
    QT_QPA_PLATFORM=xcb "$out/run/Lumora" >>"$out/lumora.log" 2>&1 &
    pids+=($!)
    lumora_pid=$!
    main=$(find_window " Lumora工具" 20) || fail "no main window"
}

# Keys to a window once it has the focus.
keys() { # window, keys…
    local w=$1
    shift
    focus "$w"
    xdotool key --clearmodifiers "$@"
}
title_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }
expect_title() { # window, title
    wait_until 5 title_is "$1" "$2" || fail "study view shows $(xdotool getwindowname "$1"), not $2"
}
# Tab moves through the page's links in their order: 在卦窗中打开, then 综, ↗,
# 错, ↗, 互, ↗ and the 之卦 of the bottom line.
follow_link() { # study window, place of the link, title it leads to
    local tabs=()
    for _ in $(seq "$2"); do tabs+=(Tab); done
    keys "$1" "${tabs[@]}" Return
    expect_title "$1" "$3"
}

start_lumora
primary=$(choose_hexagram "$main" "本卦：乾" "乾") || fail "choosing 乾 opened no primary window"
wait_until 10 is_framed "$primary" || fail "the primary window was not framed"
keys "$primary" ctrl+r
study=$(window "研读：乾")
wait_until 10 is_framed "$study" || fail "the study view was not framed"
import -window root "$out/study-qian.png"

follow_link "$study" 8 "研读：姤"
follow_link "$study" 6 "研读：乾"
keys "$study" alt+Left
expect_title "$study" "研读：姤"
keys "$study" alt+Left
expect_title "$study" "研读：乾"
keys "$study" alt+Right
expect_title "$study" "研读：姤"
import -window root "$out/study-gou.png"
# 在卦窗中打开: 姤 as the primary hexagram.
keys "$study" ctrl+o
window "本卦：姤" >/dev/null

# Escape closes the study view, then the main window ends the program.
keys "$study" Escape
wait_until 5 no_window "研读：姤" || fail "the study view is still open"
keys "$main" Escape
expect_lumora_ends

# The two settings as the user left them.
mkdir -p "$out/config/Lumora"
printf '[text]\ntraditional=true\nenglish=true\n' >"$out/config/Lumora/Lumora.ini"
start_lumora
primary=$(choose_hexagram "$main" "本卦：訟" "讼") || fail "choosing 讼 opened no traditional primary window"
keys "$primary" ctrl+r
study=$(window "研讀：訟")
wait_until 10 is_framed "$study" || fail "the study view was not framed"
import -window root "$out/study-traditional-english.png"
keys "$main" Escape
expect_lumora_ends
echo "PASS"
