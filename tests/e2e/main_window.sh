# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts that drive Lumora's main window; they set
# window (its id) and lumora (the program's process id), then call measure_window.

# Sets X, Y (the client area's place on the screen), WIDTH and HEIGHT.
measure_window() {
    local info
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Mean brightness of the first suggestion row (client 40..370 x 133..147) in a screenshot.
list_row() {
    convert "$1" -crop "330x14+$((X + 40))+$((Y + 133))" -colorspace gray -format '%[fx:mean]' info:
}

# Types 乾 and waits for the suggestion list, leaving the screenshot in $1.
type_qian() {
    local _attempt _ row=
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    # xdotool binds a spare key to 乾 just before pressing it; a busy program
    # may read the key before the binding, so type again while nothing came.
    for _attempt in 1 2 3; do
        xdotool type --delay 50 "乾"
        for _ in $(seq 8); do
            sleep 0.25
            import -window root "$1"
            row=$(list_row "$1")
            if awk -v r="$row" 'BEGIN { exit !(r < 0.95) }'; then
                echo "list shown after typing attempt $_attempt"
                return 0
            fi
        done
    done
    fail "typing does not reach the search box ($row)"
}

# Escape reaches the window and ends the program with 0.
end_lumora() {
    local _ status=0
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key Escape
    for _ in $(seq 50); do kill -0 "$lumora" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$lumora" 2>/dev/null && fail "Escape did not end Lumora"
    wait "$lumora" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}
