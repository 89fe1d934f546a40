#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/hexagrams.tsv, the text source of the shipped database, from the
verified hexagram texts (hexagrams.json).

Usage: make_hexagram_source.py HEXAGRAMS_JSON OUTPUT_TSV

One row per hexagram in King Wen order. Inside a field a line break is written
as \\n, a tab as \\t and a backslash as \\\\. A line statement is the line text,
a line break, then its small image; 用九 and 用六 follow the top line of 乾 and
坤 the same way, headed by their label.
"""
import json
import sys

COLUMNS = ["id", "名称", "编码", "卦辞", "卦象",
           "上爻爻辞", "五爻爻辞", "四爻爻辞", "三爻爻辞", "二爻爻辞", "初爻爻辞"]


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def statement(line, label=None):
    head = f"{label}：" if label else ""
    return f"{head}{line['text']}\n{line['small_image']}"


def row(h):
    lines = [statement(l) for l in h["lines"]]
    if h.get("extra"):
        lines[5] += "\n" + statement(h["extra"], h["extra"]["label"])
    code = h["code"]
    if len(code) != 6 or set(code) - {"0", "1"} or len(lines) != 6:
        raise SystemExit(f"bad hexagram {h['number']}")
    return [str(h["number"]), h["name"], code, h["judgement"], h["image"]] + lines[::-1]


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        hexagrams = sorted(json.load(f), key=lambda h: h["number"])
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(COLUMNS) + "\n")
        for h in hexagrams:
            out.write("\t".join(escape(v) for v in row(h)) + "\n")


if __name__ == "__main__":
    main()
