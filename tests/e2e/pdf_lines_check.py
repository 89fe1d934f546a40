#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The six line pictures on a page rendered by pdftoppm (a binary PPM).

usage: pdf_lines_check.py PAGE.ppm LINES
LINES: the hexagram's lines top first, 1 for yang and 0 for yin (讼: 111010).
A yang line is one red bar, a yin line a blue bar broken in the middle by a
gap; exits 1, saying what it found, when the page shows anything else.
"""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    assert fields[0] == b"P6", "not a binary PPM"
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def kind(r, g, b):
    if r > 150 and g < 70 and b < 70:
        return "yang"
    if b > 150 and r < 70 and g < 70:
        return "yin"
    return None


def runs(row):
    """Runs of one colour along a row: (kind, start, end)."""
    found, start, current = [], 0, None
    for x, k in enumerate(row + [None]):
        if k != current:
            if current:
                found.append((current, start, x))
            start, current = x, k
    return found


def main():
    path, lines = sys.argv[1], sys.argv[2]
    width, height, pixels = read_ppm(path)
    bars, previous = [], None
    for y in range(height):
        row = [kind(*pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
        # Anti-aliased edges aside, a bar's rows have the same runs.
        found = [r for r in runs(row) if r[2] - r[1] >= 8]
        if found and found != previous:
            bars.append(found)
        previous = found
    shapes = []
    for bar in bars:
        kinds = {r[0] for r in bar}
        if kinds == {"yang"} and len(bar) == 1:
            shapes.append("1")
        elif kinds == {"yin"} and len(bar) == 2:
            left, right = bar
            gap = right[1] - left[2]
            halves_equal = abs((left[2] - left[1]) - (right[2] - right[1])) <= 2
            shapes.append("0" if gap > 0 and halves_equal else "?")
        else:
            shapes.append("?")
    if "".join(shapes) != lines:
        sys.exit(f"FAIL: line pictures read {''.join(shapes)!r}, expected {lines!r}: {bars}")
    widths = {r[2] - r[1] for bar in bars for r in bar}
    print(f"line pictures {''.join(shapes)} (run widths {sorted(widths)} px)")


if __name__ == "__main__":
    main()
