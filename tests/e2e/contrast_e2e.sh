#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora's own windows take their colours from the desktop's palette: under
# Xvfb and openbox, once with the default light palette and once with qt6ct's
# "darker" scheme in Fusion, 六十四卦 and 讼's 研读 are screenshot and the
# contrast of their texts measured from the pixels (contrast_check.py). The
# screenshots and the figures are left in the output directory.
# usage: dbus-run-session -- contrast_e2e.sh <Lumora> <六十四.db> <output directory>
set -euo pipefail
lumora=$1
database=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/run"
cp "$lumora" "$database" "$out/run/"
export LUMORA_BANNER_ADDRESS= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
source "$here/x_session.sh"
source "$here/lumora_windows.sh"

start_x_session 1600x1000x24 "$out"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)

open_from() { # window, keys, title of the window they open
    local id
    for _ in 1 2 3; do
        focus "$1"
        xdotool key --clearmodifiers "$2"
        id=$(find_window "$3" 5) && { echo "$id"; return 0; }
    done
    fail "$2 opened no window $3"
}

run() { # light | dark
    export XDG_CONFIG_HOME=$out/$1/config
    mkdir -p "$XDG_CONFIG_HOME"
    if [ "$1" = dark ]; then
        mkdir -p "$XDG_CONFIG_HOME/qt6ct"
        printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
            >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
        export QT_QPA_PLATFORMTHEME=qt6ct
    else
        unset QT_QPA_PLATFORMTHEME
    fi
    QT_QPA_PLATFORM=xcb "$out/run/Lumora" 讼 >"$out/$1/lumora.log" 2>&1 &
    pids+=($!)
    lumora_pid=$!
    main=$(find_window " Lumora工具" 20) || fail "no main window"
    primary=$(find_window "本卦：讼" 20) || fail "讼 did not open"
    study=$(open_from "$primary" ctrl+r "研读：讼")
    table=$(open_from "$main" ctrl+t "六十四卦")
    # Side by side, nothing over the texts measured.
    xdotool windowmove "$table" 0 0 windowmove "$study" 730 0
    sleep 0.5
    import -window root "$out/$1/screen.png"
    convert "$out/$1/screen.png" "$out/$1/screen.ppm"
    /usr/bin/python3 "$here/contrast_check.py" "$out/$1/screen.ppm" "研读：讼" |
        tee "$out/$1/contrast.txt" || fail "$1: text that does not read"
    rm "$out/$1/screen.ppm"
    focus "$main"
    xdotool key --clearmodifiers ctrl+q
    wait_until 10 bash -c "! kill -0 $lumora_pid 2>/dev/null" || fail "Lumora did not end"
}

run light
run dark
echo "PASS"
