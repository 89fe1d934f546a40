#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the updater icon (a globe with a downward arrow at its lower right) as
# assets/icons/update-{48,32,16}.png. Needs ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Drawn once at 192 px and scaled down, so the small sizes stay smooth.
convert -size 192x192 xc:none \
    -fill '#1e6fd0' -stroke '#0d3f82' -strokewidth 4 -draw 'circle 84,84 84,8' \
    "$work/sea.png"
convert -size 192x192 xc:none -fill '#3aa845' -stroke none \
    -draw 'polygon 40,40 70,24 100,30 96,56 76,70 80,96 60,112 44,92 30,64' \
    -draw 'polygon 112,44 140,52 150,80 132,96 118,80 108,62' \
    -draw 'polygon 92,118 120,112 136,128 120,150 98,148' \
    "$work/land.png"
# Land only where there is sea.
convert "$work/land.png" "$work/sea.png" -compose DstIn -composite "$work/land-in.png"
convert -size 192x192 xc:none -fill '#f5a623' -stroke '#b86b00' -strokewidth 4 \
    -draw 'polygon 130,100 166,100 166,140 186,140 148,184 110,140 130,140' \
    "$work/arrow.png"
convert "$work/sea.png" "$work/land-in.png" -composite "$work/arrow.png" -composite \
    "$work/icon.png"

for size in 48 32 16; do
    convert "$work/icon.png" -filter Lanczos -resize "${size}x${size}" \
        -strip -define png:color-type=6 "$root/assets/icons/update-$size.png"
done
