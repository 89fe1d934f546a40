# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: an Xvfb display of their own with openbox,
# and on exit the processes they started are ended, the newest first.
# start_x_session SCREEN [LOG_DIR]   e.g. start_x_session 1024x768x24 "$work"

pids=()
remove_on_exit=()
end_session() {
    local i dir
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    for dir in "${remove_on_exit[@]}"; do rm -rf "$dir"; done
}
trap end_session EXIT

# fontconfig keeps a font folder's cache in the first cache folder it may
# write, for root the system's: the copies of the fonts folder that a run makes
# get a cache folder of the run's own, removed with it.
session_fonts=$(mktemp -d)
remove_on_exit+=("$session_fonts")
cat >"$session_fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$session_fonts/cache</cachedir>
  <include ignore_missing="yes">${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
</fontconfig>
CONF
export FONTCONFIG_FILE="$session_fonts/fonts.conf"

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_until SECONDS COMMAND [ARGS…]: runs the command until it succeeds, for
# at most about SECONDS; fails when it never does.
wait_until() {
    local i tries=$(($1 * 20))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# A window that the window manager has mapped and framed.
is_framed() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' &&
        xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}

start_x_session() {
    local fd display _ xvfb_log=/dev/null openbox_log=/dev/null
    if [ -n "${2:-}" ]; then
        xvfb_log=$2/xvfb.log
        openbox_log=$2/openbox.log
    fi
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp >"$xvfb_log" 2>&1 &
    pids+=($!)
    read -r -t 10 display <&"$fd" || fail "Xvfb did not start"
    exec {fd}>&-
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    openbox --sm-disable >"$openbox_log" 2>&1 &
    pids+=($!)
    # Windows mapped before the window manager runs get no frame.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
}
