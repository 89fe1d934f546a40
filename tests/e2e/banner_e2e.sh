#!/usr/bin/env bash
# The real Lumora under Xvfb and a window manager with a banner page from a local
# server: titled 广告 the strip shows the page, titled otherwise it turns white;
# either way the window keeps working and Escape ends the program with 0.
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

# The program, its database and the banner's engine module; no updater.
app="$work/run"
mkdir -p "$app"
cp "$run_dir/Lumora" "$run_dir/LumoraBanner.so" "$run_dir/六十四.db" "$app/"

start_x_session 1024x768x24 "$work"

exec {server_out}< <(exec python3 "$here/banner_pages.py" "$work/loaded.log")
pids+=($!)
read -r -t 10 port <&"$server_out" || fail "page server did not start"
sleep 0.5

# Mean brightness and mean blue of the strip inside 外形框1 (client 9..465 x 246..322).
strip() {
    convert "$1" -crop "456x76+$((X + 9))+$((Y + 246))" -format '%[fx:mean] %[fx:mean.b]' info:
}

# run_banner PATH SHOT: starts Lumora on the page PATH, waits for the page and
# for the strip to settle, leaves the screenshot in SHOT and the strip in $seen.
run_banner() {
    : >"$work/loaded.log"
    LUMORA_BANNER_ADDRESS="http://127.0.0.1:$port$1" "$app/Lumora" >>"$work/lumora.log" 2>&1 &
    lumora=$!
    pids+=($lumora)
    window=$(timeout 10 xdotool search --sync --name "Lumora工具" | head -1) || fail "no main window"
    for _ in $(seq 100); do [ -s "$work/loaded.log" ] && break; sleep 0.1; done
    [ -s "$work/loaded.log" ] || fail "$1 never loaded"
    sleep 1 # the decision and the next paint
    measure_window
    import -window root "$2"
    seen=$(strip "$2")
}

run_banner /gg "$out/banner_shown.png"
read -r brightness blue <<<"$seen"
# The page's blue (#2050a0) fills the strip up to its edges.
awk -v m="$brightness" -v b="$blue" 'BEGIN { exit !(m < 0.5 && b > 0.55) }' ||
    fail "banner titled 广告 not shown (strip $seen)"
# The start prompt is still selected, drawn in the highlight colour, so that
# typing replaces it.
prompt=$(convert "$out/banner_shown.png" -crop "300x16+$((X + 40))+$((Y + 113))" \
    -format '%[fx:mean.b - mean.r]' info:)
awk -v p="$prompt" 'BEGIN { exit !(p > 0.1) }' || fail "start prompt no longer selected ($prompt)"
# Typing still reaches the search box.
type_qian "$out/banner_shown_typed.png"
end_lumora

run_banner /news "$out/banner_hidden.png"
read -r brightness blue <<<"$seen"
awk -v m="$brightness" 'BEGIN { exit !(m > 0.99) }' ||
    fail "banner titled 新闻 not hidden (strip $seen)"
end_lumora
echo "ok: screenshots in $out"
