# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for end-to-end runs of Lumora, sourced after x_session.sh. They need
# $out (where a failure leaves its screenshot) and $lumora_pid (the running
# Lumora).

fail() {
    echo "FAIL: $*" >&2
    import -display "${DISPLAY:-}" -window root "$out/failure.png" 2>/dev/null || true
    exit 1
}

# One shown window of Lumora by its exact title (compared here: xdotool's own
# name patterns do not take Chinese reliably), waiting up to about $2 seconds.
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

# Mean brightness (0 black … 1 white) of a rectangle of a window's client area.
brightness() { # window, x, y, width, height
    import -window "$1" -crop "$4x$5+$2+$3" -colorspace gray -format '%[fx:mean]' info: 2>/dev/null
}
darker_than() { # window, x, y, width, height, level
    local b
    b=$(brightness "$1" "$2" "$3" "$4" "$5") || return 1
    awk -v b="$b" -v l="$6" 'BEGIN { exit !(b < l) }'
}
brighter_than() { # window, x, y, width, height, level
    local b
    b=$(brightness "$1" "$2" "$3" "$4" "$5") || return 1
    awk -v b="$b" -v l="$6" 'BEGIN { exit !(b >= l) }'
}

# The pixels of a rectangle of a window's client area, as a checksum.
pixels() { # window, x, y, width, height
    import -window "$1" -crop "$4x$5+$2+$3" +repage rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# Activates a window and waits until it has the keyboard focus.
focus() {
    xdotool windowactivate --sync "$1"
    wait_until 5 focused "$1" || fail "window $1 did not take the focus"
}
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Closing the main window ends the program, with 0.
expect_lumora_ends() {
    for _ in $(seq 100); do
        kill -0 "$lumora_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$lumora_pid" 2>/dev/null && fail "Lumora still runs after its main window closed"
    wait "$lumora_pid" || fail "Lumora ended with $?"
}

window() {
    find_window "$1" 20 || fail "no window titled $1"
}

no_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$lumora_pid" 2>/dev/null || true); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && return 1
    done
    return 0
}

click() { # window, x, y in the window's client area
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Types a name into the main window's search box and presses 确定; echoes the
# primary window, titled $2. Keys typed before the search box has the focus
# are lost on a busy machine: type again until 确定 opens the hexagram.
choose_hexagram() { # main window, primary window's title, name to type
    local primary
    for _ in 1 2 3; do
        focus "$1"
        xdotool key --clearmodifiers ctrl+a
        xdotool type --delay 50 "$3"
        # The suggestion list shows its first row (client 40..370 x 133..147).
        wait_until 3 darker_than "$1" 40 133 330 14 0.95 || continue
        click "$1" 420 120 # 确定
        primary=$(find_window "$2" 5) && { echo "$primary"; return 0; }
    done
    return 1
}
