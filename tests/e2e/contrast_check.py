#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The contrast of Lumora's text as a person sees it, from a screenshot.

usage: contrast_check.py SCREENSHOT.ppm STUDY_TITLE
Finds, through AT-SPI, where the texts stand on the screen: 六十四卦's choices
and trigram headings, and the study page, whose every group of text on the
screen is measured (its pinyin, the lines' labels, the trigram table's header,
the headings …). In each place the background is
the commonest colour and the text the pixel that stands out most from it; the
contrast of the two (as the web's accessibility guidelines reckon it) must be
at least 4.5. Prints every figure; exits 1 when one is lower.
"""
import collections
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from accessibility_check import descendants, frame  # noqa: E402
from pdf_lines_check import read_ppm  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class Screen:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_ppm(path)

    def at(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def contrast_in(self, x, y, w, h):
        colours = []
        for row in range(max(0, y), min(self.height, y + h)):
            for col in range(max(0, x), min(self.width, x + w)):
                at = (row * self.width + col) * 3
                colours.append(tuple(self.pixels[at:at + 3]))
        if not colours:
            return None
        background = collections.Counter(colours).most_common(1)[0][0]
        text = max(colours, key=lambda c: contrast(c, background))
        return contrast(text, background), background, text


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def places(study_title):
    found = []
    table = frame("六十四卦")
    if table is None:
        sys.exit("FAIL: no window 六十四卦")
    for node in descendants(table):
        role = node.get_role_name()
        if role == "radio button" or (role == "label" and node.get_name()):
            found.append((f"六十四卦 {role} {node.get_name()}", extents(node)))
    return found


def study_groups(screen, study_title):
    """The study page's texts as groups of ink: the rows that hold ink, cut
    where a gap of 10 background columns stands. A group mostly ink is a
    picture (the line figures), not text, and is left out."""
    study = frame(study_title)
    if study is None:
        sys.exit(f"FAIL: no window {study_title}")
    page = next(n for n in descendants(study) if n.get_name() == "研读")
    x0, y0, w, h = extents(page)
    w -= 24  # the scroll bar
    rows = [[screen.at(x0 + x, y0 + y) for x in range(w)] for y in range(h)]
    background = collections.Counter(c for row in rows for c in row).most_common(1)[0][0]
    ink = {}

    def is_ink(c):
        if c not in ink:
            ink[c] = contrast(c, background) > 1.3
        return ink[c]

    groups, band = [], []
    for y in range(h + 1):
        inked = y < h and any(is_ink(c) for c in rows[y])
        if inked:
            band.append(y)
            continue
        if band:
            columns = [x for x in range(w) if any(is_ink(rows[r][x]) for r in band)]
            start = prev = None
            for x in columns + [None]:
                if x is not None and prev is not None and x - prev < 10:
                    prev = x
                    continue
                if start is not None:
                    groups.append((start, band[0], prev - start + 1, len(band)))
                start = prev = x
            band = []
    found = []
    for gx, gy, gw, gh in groups:
        cells = [rows[gy + r][gx + c] for r in range(gh) for c in range(gw)]
        if sum(map(is_ink, cells)) > 0.6 * len(cells):
            continue
        found.append((f"研读 text at {x0 + gx},{y0 + gy}", (x0 + gx, y0 + gy, gw, gh)))
    return found


def main():
    screen = Screen(sys.argv[1])
    low = []
    measured_places = places(sys.argv[2]) + study_groups(screen, sys.argv[2])
    for what, (x, y, w, h) in measured_places:
        measured = screen.contrast_in(x, y, w, h)
        if measured is None:
            low.append(f"{what}: off the screen")
            continue
        ratio, background, text = measured
        print(f"{what}: {ratio:.1f}:1 (text #{bytes(text).hex()} on #{bytes(background).hex()})")
        if ratio < 4.5:
            low.append(what)
    if low:
        sys.exit(f"FAIL: contrast under 4.5:1: {low}")


if __name__ == "__main__":
    main()
