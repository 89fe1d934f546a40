# Sourced by the end-to-end scripts that type into Lumora's search box; they set
# window (the main window's id) and X, Y (its client area's place on the screen).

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
