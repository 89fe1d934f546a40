#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lumora on a system without any CJK font shows its texts in its own Song face.
# Lumora runs under Xvfb with openbox three times: with the system's fonts, with
# a fontconfig that knows DejaVu only, and that way again without its fonts
# folder. Each time 乾 is typed and opened; the search box and the hexagram
# window must look the same in the first two runs, pixel for pixel, and the
# third run, which can only show boxes, must not. Screenshots stay in OUT_DIR.
# usage: design_font_e2e.sh RUN_DIR OUT_DIR
set -euo pipefail
run_dir=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
source "$here/x_session.sh"
source "$here/lumora_windows.sh"
work=$(mktemp -d)
remove_on_exit+=("$work")

start_x_session 1920x1080x24 "$work"
export LUMORA_BANNER_ADDRESS= XDG_CONFIG_HOME="$work/config"

# The system's font configuration with the DejaVu faces and no other: its
# rules (hinting, aliases) as they are, its font folders left out.
cat >"$work/no-cjk.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
[ -n "$(FONTCONFIG_FILE="$work/no-cjk.conf" fc-list)" ] || fail "the configuration has no fonts"
[ -z "$(FONTCONFIG_FILE="$work/no-cjk.conf" fc-list :lang=zh)" ] ||
    fail "the configuration still has a Chinese font"

# run_lumora NAME [with-fonts|without-fonts] [ENV…]: opens 乾 in a copy of the
# run directory, leaves the screenshots NAME-*.png and the checksums of the
# search box and of the hexagram window in $box and $panel.
run_lumora() {
    local name=$1 fonts=$2 main primary
    shift 2
    local app="$work/$name"
    mkdir -p "$app"
    cp "$run_dir/Lumora" "$run_dir/六十四.db" "$app/"
    [ "$fonts" = with-fonts ] && cp -r "$run_dir/fonts" "$app/"
    env "$@" QT_QPA_PLATFORM=xcb "$app/Lumora" >"$work/$name.log" 2>&1 &
    lumora_pid=$!
    pids+=($lumora_pid)
    main=$(find_window " Lumora工具" 20) || fail "$name: no main window"
    primary=$(choose_hexagram "$main" "本卦：乾" "乾") || fail "$name: 乾 opened no window"
    wait_until 10 is_framed "$primary" || fail "$name: the hexagram window was not framed"
    # The hexagram window has the focus: no cursor blinks in the search box.
    wait_until 5 focused "$primary" || fail "$name: the hexagram window has no focus"
    import -window "$main" "$out/$name-main.png"
    import -window "$primary" "$out/$name-hexagram.png"
    box=$(pixels "$main" 37 111 341 20)
    panel=$(pixels "$primary" 0 0 360 320)
    focus "$main"
    xdotool key Escape
    expect_lumora_ends
}

run_lumora system with-fonts
system_box=$box system_panel=$panel
run_lumora no-cjk with-fonts FONTCONFIG_FILE="$work/no-cjk.conf"
[ "$box" = "$system_box" ] || fail "the search box differs without CJK fonts"
[ "$panel" = "$system_panel" ] || fail "the hexagram window differs without CJK fonts"
run_lumora no-cjk-no-face without-fonts FONTCONFIG_FILE="$work/no-cjk.conf"
[ "$box" != "$system_box" ] || fail "without its face and CJK fonts the search box still looks the same"
echo "ok: screenshots in $out"
