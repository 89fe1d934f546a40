#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Lumora under Xvfb and a window manager with a banner page from a local
# server: titled 广告 the strip shows the page, drawn by the banner program inside
# the main window, which stays the one window it was; titled otherwise the strip
# turns white; a banner program that crashes leaves a white strip and a Lumora
# that goes on. Escape ends the program with 0 and the banner with it.
# Screenshots are left in OUT_DIR to look at.
# usage: banner_e2e.sh RUN_DIR OUT_DIR
set -euo pipefail
run_dir=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
source "$here/x_session.sh"
source "$here/main_window.sh"
work=$(mktemp -d)
remove_on_exit+=("$work")

# The program, its database, its font and the banner program; no updater.
app="$work/run"
mkdir -p "$app"
cp -r "$run_dir/Lumora" "$run_dir/LumoraBanner" "$run_dir/fonts" "$run_dir/六十四.db" "$app/"

start_x_session 1024x768x24 "$work"

exec {server_out}< <(exec python3 "$here/banner_pages.py" "$work/loaded.log")
pids+=($!)
read -r -t 10 port <&"$server_out" || fail "page server did not start"

# Mean brightness and mean blue of the strip inside 外形框1 (client 9..465 x 246..322).
strip() {
    import -window root "$1"
    convert "$1" -crop "456x76+$((X + 9))+$((Y + 246))" -format '%[fx:mean] %[fx:mean.b]' info:
}
shown() { awk -v s="$1" 'BEGIN { split(s, v, " "); exit !(v[1] < 0.5 && v[2] > 0.55) }'; }
white() { awk -v s="$1" 'BEGIN { split(s, v, " "); exit !(v[1] > 0.99) }'; }

# settle SHOT TEST: takes screenshots into SHOT until the strip passes TEST
# (shown or white), for at most 10 seconds; the strip is left in $seen.
settle() {
    for _ in $(seq 100); do
        seen=$(strip "$1")
        "$2" "$seen" && return 0
        sleep 0.1
    done
    fail "strip not $2 ($seen)"
}

# The process id of the banner program of this run.
banner_pid() { pgrep -P "$lumora" -f "$app/LumoraBanner" || true; }

# run_banner PATH: starts Lumora on the page PATH and waits for the page.
run_banner() {
    : >"$work/loaded.log"
    LUMORA_BANNER_ADDRESS="http://127.0.0.1:$port$1" "$app/Lumora" >>"$work/lumora.log" 2>&1 &
    lumora=$!
    pids+=($lumora)
    window=$(timeout 10 xdotool search --sync --name "Lumora工具" | head -1) || fail "no main window"
    for _ in $(seq 100); do [ -s "$work/loaded.log" ] && break; sleep 0.1; done
    [ -s "$work/loaded.log" ] || fail "$1 never loaded"
    measure_window
}

# Lumora's windows that the window manager manages.
managed_windows() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qw "$lumora" && echo $((id))
    done
}
# The main window is still the one that was mapped first, and Lumora has no other.
same_window() {
    [ "$(managed_windows)" = "$window" ] || fail "Lumora's windows changed: $(managed_windows)"
}

# Escape ends Lumora with 0, and the banner program goes with it.
end_with_banner() {
    local banner
    banner=$(banner_pid)
    end_lumora
    for _ in $(seq 50); do
        [ -z "$banner" ] || ! kill -0 "$banner" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the banner program outlived Lumora"
}

run_banner /gg
settle "$out/banner_shown.png" shown
# The page is the banner program's window, inside the main window.
xwininfo -tree -id "$window" | grep -q '"LumoraBanner"' ||
    fail "the banner's window is not inside the main window"
same_window
# The start prompt is still selected, drawn in the highlight colour, so that
# typing replaces it.
prompt=$(convert "$out/banner_shown.png" -crop "300x16+$((X + 40))+$((Y + 113))" \
    -format '%[fx:mean.b - mean.r]' info:)
awk -v p="$prompt" 'BEGIN { exit !(p > 0.1) }' || fail "start prompt no longer selected ($prompt)"
# Typing still reaches the search box.
type_qian "$out/banner_shown_typed.png"
same_window
end_with_banner

run_banner /news
settle "$out/banner_hidden.png" white
same_window
end_with_banner

# A banner program that crashes takes only the banner with it.
run_banner /gg
settle "$out/banner_before_crash.png" shown
banner=$(banner_pid)
[ -n "$banner" ] || fail "no banner program"
kill -SEGV "$banner"
settle "$out/banner_crashed.png" white
same_window
type_qian "$out/banner_crashed_typed.png"
end_lumora
echo "ok: screenshots in $out"
