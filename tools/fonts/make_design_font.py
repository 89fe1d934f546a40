#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Lumora's design font: a subset of an open Song face holding every
character that Lumora shows on its own.

    make_design_font.py --database 六十四.db --sources SRC_DIR [--sources FILE …]
        --regular REGULAR.ttc --bold BOLD.ttc --face "Noto Serif CJK SC"
        --licence OFL.txt --out-dir RUN_DIR/fonts --record CHARS_FILE

The characters are those of every text value in every table of the database,
of every string literal in the C++ sources (files below each SRC_DIR ending in
.cpp, .h or .in, or single files), and printable ASCII. Regular and Bold are
cut from the collections' face named --face and renamed "Lumora Song", so that
they never stand in for the complete face where that is installed. OFL.txt is
written beside them: the source face's own copyright notice, then the licence.

The subsetting takes seconds; it is skipped when the character set recorded in
CHARS_FILE is the one found now and the fonts are there. CHARS_FILE is written
every time, so that the build sees the step as done.
"""
import argparse
import os
import pathlib
import re
import sqlite3
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FAMILY = "Lumora Song"
SOURCE_SUFFIXES = (".cpp", ".h", ".in")
# R"delim( … )delim", also after an encoding prefix, not ending an identifier.
RAW_PREFIX = re.compile(r"(?<![A-Za-z0-9_])(?:u8|u|U|L)?R\Z")
RAW_OPEN = re.compile(r'"([^ ()\\\t\n]{0,16})\(')
# Bumped whenever the way the fonts are made changes, so that they are made anew.
RECIPE = "1"


def database_characters(path):
    """Every character of every text value in every table of the database."""
    chars = set()
    connection = sqlite3.connect("file:%s?mode=ro" % pathlib.Path(path).resolve().as_posix(),
                                 uri=True)
    try:
        tables = [row[0] for row in
                  connection.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
        for table in tables:
            quoted = '"' + table.replace('"', '""') + '"'
            for row in connection.execute("SELECT * FROM " + quoted):
                for value in row:
                    if isinstance(value, str):
                        chars.update(value)
    finally:
        connection.close()
    return chars


def string_literals(text):
    """The contents of the string and character literals of C++ source text,
    comments skipped; escapes are left out (the texts are written as they are)."""
    literals = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif text[i] == '"' and RAW_PREFIX.search(text, max(0, i - 3), i) and RAW_OPEN.match(text, i):
            delimiter = RAW_OPEN.match(text, i).group(1)
            start = i + len(delimiter) + 2
            close = text.find(")" + delimiter + '"', start)
            close = n if close < 0 else close
            literals.append(text[start:close])
            i = close + len(delimiter) + 2
        elif text[i] in "\"'":
            quote, j, body = text[i], i + 1, []
            while j < n and text[j] not in (quote, "\n"):
                if text[j] == "\\":
                    j += 2
                    continue
                body.append(text[j])
                j += 1
            literals.append("".join(body))
            i = j + 1
        else:
            i += 1
    return literals


def source_characters(paths):
    chars = set()
    for root in paths:
        root = pathlib.Path(root)
        files = [root] if root.is_file() else sorted(
            p for p in root.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES)
        for path in files:
            for literal in string_literals(path.read_text(encoding="utf-8")):
                chars.update(literal)
    return chars


def wanted_characters(database, sources):
    chars = database_characters(database) | source_characters(sources)
    chars.update(chr(c) for c in range(0x20, 0x7F))
    # Line breaks and other controls have no glyph.
    return sorted(c for c in chars if ord(c) >= 0x20 and c not in "\x7f\u2028\u2029")


def face_of(collection_path, face):
    collection = TTCollection(collection_path, lazy=True)
    for font in collection.fonts:
        if font["name"].getDebugName(1) == face:
            return font
    sys.exit("%s holds no face named %r" % (collection_path, face))


def rename(font, style):
    """Our own family name, the source's copyright, trademark and licence kept."""
    names = font["name"]
    kept = {0: names.getDebugName(0), 7: names.getDebugName(7), 13: names.getDebugName(13),
            14: names.getDebugName(14)}
    version = names.getDebugName(5) or ""
    postscript = FAMILY.replace(" ", "") + "-" + style
    names.names = []
    own = {1: FAMILY, 2: style, 3: "%s;%s" % (postscript, version), 4: "%s %s" % (FAMILY, style),
           5: version, 6: postscript}
    for name_id, value in sorted({**kept, **own}.items()):
        if value:
            names.setName(value, name_id, 3, 1, 0x409)
            names.setName(value, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for key, value in (("FullName", "%s %s" % (FAMILY, style)), ("FamilyName", FAMILY)):
            if hasattr(top, key):
                setattr(top, key, value)


def make_font(collection_path, face, style, chars, target):
    font = face_of(collection_path, face)
    missing = "".join(c for c in chars if ord(c) not in font.getBestCmap())
    if missing:
        # Shown from the system's fonts, where they have them.
        print("design font: %s %s lacks %s; the system's fonts show them" % (face, style, missing),
              file=sys.stderr)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = [0x409]
    options.notdef_outline = True
    options.layout_features = ["*"]
    # Lumora sets its texts horizontally.
    options.drop_tables += ["vhea", "vmtx", "VORG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    rename(font, style)
    partial = target.with_name(target.name + ".part")
    font.recalcTimestamp = False  # the same characters make the same file
    font.save(str(partial))
    os.replace(partial, target)
    return font["name"]


def write_licence(names, licence, target):
    notice = "Lumora Song is a subset of %s (Regular and Bold), renamed.\n" % names["face"]
    notice += "".join(line + "\n" for line in (names["copyright"], names["trademark"]) if line)
    partial = target.with_name(target.name + ".part")
    partial.write_text(notice + "\n" + pathlib.Path(licence).read_text(encoding="utf-8"),
                       encoding="utf-8")
    os.replace(partial, target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--database", required=True)
    parser.add_argument("--sources", action="append", required=True)
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("--face", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("--record", required=True)
    args = parser.parse_args()

    chars = wanted_characters(args.database, args.sources)
    out = pathlib.Path(args.out_dir)
    out.mkdir(parents=True, exist_ok=True)
    targets = {"Regular": out / "LumoraSong-Regular.otf", "Bold": out / "LumoraSong-Bold.otf"}
    licence = out / "OFL.txt"
    record = pathlib.Path(args.record)
    wanted = "%s\n%s\n%s\n" % (RECIPE, args.face, "".join(chars))
    done = (record.exists() and record.read_text(encoding="utf-8") == wanted
            and all(t.exists() for t in targets.values()) and licence.exists())
    if not done:
        name_table = None
        for style, collection in (("Regular", args.regular), ("Bold", args.bold)):
            name_table = make_font(collection, args.face, style, chars, targets[style])
        write_licence({"face": args.face, "copyright": name_table.getDebugName(0),
                       "trademark": name_table.getDebugName(7)}, args.licence, licence)
        print("design font: %d characters" % len(chars))
    partial = record.with_name(record.name + ".part")
    partial.write_text(wanted, encoding="utf-8")
    os.replace(partial, record)


if __name__ == "__main__":
    main()
