#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether a build asks for its banner before the reader has chosen: Lumora under
# Xvfb with a banner page on a local server that records every request. With
# no settings file the build's default holds (on: the page is asked for; off,
# a distribution's build: no request at all); a reader who turned 显示广告 off
# gets no request, one who turned it on gets the page.
# usage: banner_consent_e2e.sh RUN_DIR on|off OUT_DIR
set -euo pipefail
run_dir=$1
default=$2
out=$3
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
exec {server_out}< <(exec python3 "$here/banner_pages.py" "$work/loaded.log" "$work/requests.log")
pids+=($!)
read -r -t 10 port <&"$server_out" || fail "page server did not start"

requests() { [ -f "$work/requests.log" ] && wc -l <"$work/requests.log" || echo 0; }
asked() { [ "$(requests)" -gt 0 ]; }

# run_with SETTINGS SHOT: starts Lumora with that settings file content (empty:
# no file), waits for its window and then for the page or for three seconds.
run_with() {
    local config="$work/config-$2"
    mkdir -p "$config/Lumora"
    [ -z "$1" ] || printf '%s\n' "$1" >"$config/Lumora/Lumora.ini"
    : >"$work/requests.log"
    XDG_CONFIG_HOME="$config" LUMORA_BANNER_ADDRESS="http://127.0.0.1:$port/gg" \
        "$app/Lumora" >>"$work/lumora.log" 2>&1 &
    lumora=$!
    pids+=($lumora)
    window=$(timeout 10 xdotool search --sync --name "Lumora工具" | head -1) || fail "no main window"
    wait_until 3 asked || true
    import -window root "$out/$2.png"
    end_lumora
}

run_with "" default
if [ "$default" = on ]; then
    asked || fail "the build's default did not ask for the banner"
else
    asked && fail "asked for the banner before the reader chose it: $(tr '\n' ' ' <"$work/requests.log")"
fi
run_with $'[banner]\nenabled=false' off
asked && fail "asked for the banner with 显示广告 off"
run_with $'[banner]\nenabled=true' on
asked || fail "显示广告 on did not ask for the banner"
echo "ok: default $default; screenshots in $out"
