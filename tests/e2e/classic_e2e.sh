#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The other wings and the commentaries, as a reader reaches them, under Xvfb
# with openbox on a 1366×768 screen, once in simplified characters and once in
# traditional ones with Legge's English:
# - Ctrl+B in the main window opens the books' contents in 研读; a book's link
#   is followed from the keyboard (find its words, Escape, Enter), then the
#   hexagram that 系辞下 names in 盖取诸离 (find 盖取诸, Escape, Tab to the next
#   link, Enter), and on that hexagram's page the 序卦 link to the next
#   hexagram (find its label, Escape, Tab, Enter);
# - in 经文检索 a phrase of 系辞, a phrase of 王弼注 and one of a 彖传 each open
#   研读 at their text: the page of it, with the marked words in view, and no
#   hexagram window;
# - with English, Legge's English is on the pages (read back from the
#   clipboard, the whole page copied).
# Leaves screenshots in the output directory.
#   classic_e2e.sh <Lumora> <run directory> <output directory>
set -euo pipefail

lumora=$1
run_dir=$2
out=$3
rm -rf "$out"
mkdir -p "$out/run" "$out/config"
# A run directory of its own, with the design fonts (and without the updater
# beside it none is started), and settings of its own.
cp "$lumora" "$run_dir/六十四.db" "$out/run/"
cp -r "$run_dir/fonts" "$out/run/"
export XDG_CONFIG_HOME=$out/config LUMORA_BANNER_ADDRESS=

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/lumora_windows.sh"

start_x_session 1366x768x24 "$out"

start_lumora() {
    QT_QPA_PLATFORM=xcb "$out/run/Lumora" >>"$out/lumora.log" 2>&1 &
    pids+=($!)
    lumora_pid=$!
    main=$(find_window " Lumora工具" 20) || fail "no main window"
}

keys() { # window, keys…
    local w=$1
    shift
    focus "$w"
    xdotool key --clearmodifiers "$@"
}
title_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

# The marked words' colour on a light page: some of it in the window's view.
mark_colour=FFE47A
marked_in_view() { # window
    import -window "$1" -depth 8 -format %c histogram:info:- 2>/dev/null | grep -qi "#$mark_colour"
}

# Finds words on the study view's page with its find bar, closes the bar and
# presses the keys given (the selection is the words found): a link among
# them is followed with Return, the next link with Tab Return. xdotool loses a
# typed Chinese character now and then: the whole is tried again until the
# page's title is the one wanted.
follow() { # study window, words, title it leads to, keys…
    local w=$1 words=$2 title=$3
    shift 3
    for _ in 1 2 3; do
        keys "$w" ctrl+f
        xdotool key --clearmodifiers ctrl+a BackSpace
        xdotool type --delay 80 "$words"
        sleep 0.3
        xdotool key --clearmodifiers Escape "$@"
        wait_until 3 title_is "$w" "$title" && return 0
    done
    fail "following $words in $(xdotool getwindowname "$w") did not show $title"
}

# The page as text: the whole page copied (nothing is selected after a link
# is followed), read back from the clipboard.
page_text() { # study window
    keys "$1" ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}

# Types a query into 经文检索's emptied field, opens its first hit with Enter and
# waits for the study view titled $2 with its marked words in view.
open_hit() { # query, study title
    for _ in 1 2 3; do
        focus "$concordance"
        xdotool key --clearmodifiers ctrl+a BackSpace
        xdotool type --delay 100 "$1"
        sleep 0.5
        xdotool key Return
        if study=$(find_window "$2" 5) && wait_until 5 marked_in_view "$study"; then
            return 0
        fi
    done
    fail "the hit of $1 did not open $2 with its words marked in view"
}

# run NAME BOOKS XICI_LOWER FOUND_WORDS LI NEXT_LABEL XIAN XICI_UPPER QIAN ZHUN
# (the titles and words in the run's script); $lower_title is the title of
# 系辞下传's page, $english words of Legge's on it (none: no English).
run() {
    local name=$1 books=$2 lower=$3 words=$4 li=$5 next=$6 xian=$7 upper=$8 qian=$9 zhun=${10}
    start_lumora
    # The books' contents, from the main window's menu key.
    keys "$main" ctrl+b
    local study
    study=$(window "$books")
    wait_until 10 is_framed "$study" || fail "the study view was not framed"
    import -window root "$out/$name-contents.png"
    follow "$study" "$lower" "$lower_title" Return
    import -window root "$out/$name-book.png"
    if [ -n "$english" ]; then
        page_text "$study" | grep -q "$english" || fail "no Legge's English ($english) in $lower"
    fi
    follow "$study" "$words" "$li" Tab Return
    # 离's page: its place in the order, and the link to the one after it.
    follow "$study" "$next" "$xian" Tab Return
    keys "$study" alt+Left
    wait_until 5 title_is "$study" "$li" || fail "Alt+Left did not go back to $li"
    import -window root "$out/$name-hexagram.png"
    if [ -n "$english" ]; then
        page_text "$study" | grep -q "The Orderly Sequence" || fail "no Legge's English on $li"
    fi

    # 经文检索: a phrase of 系辞, one of 王弼注, one of a 彖传.
    keys "$main" ctrl+f
    concordance=$(find_window "$concordance_title" 10) || fail "Ctrl+F opened no concordance"
    open_hit "一阴一阳之谓道" "$upper"
    import -window root "$out/$name-wing-hit.png"
    open_hit "出潜离隐" "$qian"
    import -window root "$out/$name-note-hit.png"
    open_hit "刚柔始交" "$zhun"
    import -window root "$out/$name-tuan-hit.png"
    no_window "$primary_title" || fail "the 彖传 hit opened a hexagram window"
    keys "$main" Escape
    expect_lumora_ends
}

lower_title="研读：系辞下传" english="" concordance_title="经文检索" primary_title="本卦：屯"
run simplified "研读：十翼" "系辞下传" "盖取诸" "研读：离" "后一卦" "研读：咸" \
    "研读：系辞上传" "研读：乾" "研读：屯"

# The traditional script and Legge's English, as the reader left them.
mkdir -p "$out/config/Lumora"
printf '[text]\ntraditional=true\nenglish=true\n' >"$out/config/Lumora/Lumora.ini"
lower_title="研讀：繫辭下傳" english="Pâo-hsî" concordance_title="经文检索" primary_title="本卦：屯"
run traditional "研讀：十翼" "繫辭下傳" "蓋取諸" "研讀：離" "後一卦" "研讀：咸" \
    "研讀：繫辭上傳" "研讀：乾" "研讀：屯"
echo "PASS"
