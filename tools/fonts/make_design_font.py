#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Lumora's design font: subsets of an open Song face holding every
character that Lumora shows on its own.

    make_design_font.py --database 六十四.db --sources SRC_DIR [--sources FILE …]
        [--later-table TABLE …]
        --regular REGULAR.ttc --bold BOLD.ttc --face "Noto Serif CJK SC"
        --licence OFL.txt --out-dir RUN_DIR/fonts --record CHARS_FILE

The characters are those of every text value in every table of the database,
of every string literal in the C++ sources (files below each SRC_DIR ending in
.cpp, .h or .in, or single files), and printable ASCII. They go into two faces:
"Lumora Song", Regular and Bold, which Lumora loads at start, with every
character but those that only the tables named by --later-table hold; and
"Lumora Song Classics", Regular, with those, which Lumora loads when a window
first shows those texts. Both are cut from the collections' face named --face
and renamed, so that they never stand in for the complete face where that is
installed. OFL.txt is written beside them: the source face's own copyright
notice, then the licence.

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
LATER_FAMILY = "Lumora Song Classics"
SOURCE_SUFFIXES = (".cpp", ".h", ".in")
# R"delim( … )delim", also after an encoding prefix, not ending an identifier.
RAW_PREFIX = re.compile(r"(?<![A-Za-z0-9_])(?:u8|u|U|L)?R\Z")
RAW_OPEN = re.compile(r'"([^ ()\\\t\n]{0,16})\(')
# Bumped whenever the way the fonts are made changes, so that they are made anew.
RECIPE = "2"


def database_characters(path, later_tables=()):
    """Every character of every text value in every table of the database: of
    the tables not named in later_tables, and of those."""
    chars, later = set(), set()
    connection = sqlite3.connect("file:%s?mode=ro" % pathlib.Path(path).resolve().as_posix(),
                                 uri=True)
    try:
        tables = [row[0] for row in
                  connection.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
        for table in tables:
            into = later if table in later_tables else chars
            quoted = '"' + table.replace('"', '""') + '"'
            for row in connection.execute("SELECT * FROM " + quoted):
                for value in row:
                    if isinstance(value, str):
                        into.update(value)
    finally:
        connection.close()
    return chars, later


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


def shown(chars):
    # Line breaks and other controls have no glyph.
    return sorted(c for c in chars if ord(c) >= 0x20 and c not in "\x7f\u2028\u2029")


def wanted_characters(database, sources, later_tables=()):
    """The characters of the face loaded at start, and those of the later face:
    what only the later tables hold."""
    chars, later = database_characters(database, later_tables)
    chars |= source_characters(sources)
    chars.update(chr(c) for c in range(0x20, 0x7F))
    return shown(chars), shown(later - chars)


def face_of(collection_path, face):
    collection = TTCollection(collection_path, lazy=True)
    for font in collection.fonts:
        if font["name"].getDebugName(1) == face:
            return font
    sys.exit("%s holds no face named %r" % (collection_path, face))


def rename(font, style, family):
    """Our own family name, the source's copyright, trademark and licence kept."""
    names = font["name"]
    kept = {0: names.getDebugName(0), 7: names.getDebugName(7), 13: names.getDebugName(13),
            14: names.getDebugName(14)}
    version = names.getDebugName(5) or ""
    postscript = family.replace(" ", "") + "-" + style
    names.names = []
    own = {1: family, 2: style, 3: "%s;%s" % (postscript, version), 4: "%s %s" % (family, style),
           5: version, 6: postscript}
    for name_id, value in sorted({**kept, **own}.items()):
        if value:
            names.setName(value, name_id, 3, 1, 0x409)
            names.setName(value, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for key, value in (("FullName", "%s %s" % (family, style)), ("FamilyName", family)):
            if hasattr(top, key):
                setattr(top, key, value)


def make_font(collection_path, face, style, chars, target, family):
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
    rename(font, style, family)
    partial = target.with_name(target.name + ".part")
    font.recalcTimestamp = False  # the same characters make the same file
    font.save(str(partial))
    os.replace(partial, target)
    return font["name"]


def write_licence(names, licence, target):
    notice = ("Lumora Song (Regular and Bold) and Lumora Song Classics (Regular) are subsets of "
              "%s, renamed.\n" % names["face"])
    notice += "".join(line + "\n" for line in (names["copyright"], names["trademark"]) if line)
    partial = target.with_name(target.name + ".part")
    partial.write_text(notice + "\n" + pathlib.Path(licence).read_text(encoding="utf-8"),
                       encoding="utf-8")
    os.replace(partial, target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--database", required=True)
    parser.add_argument("--sources", action="append", required=True)
    parser.add_argument("--later-table", action="append", default=[])
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("--face", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("--record", required=True)
    args = parser.parse_args()

    chars, later = wanted_characters(args.database, args.sources, set(args.later_table))
    out = pathlib.Path(args.out_dir)
    out.mkdir(parents=True, exist_ok=True)
    # Family, style, collection, characters, file.
    faces = [(FAMILY, "Regular", args.regular, chars, out / "LumoraSong-Regular.otf"),
             (FAMILY, "Bold", args.bold, chars, out / "LumoraSong-Bold.otf"),
             (LATER_FAMILY, "Regular", args.regular, later,
              out / "LumoraSongClassics-Regular.otf")]
    licence = out / "OFL.txt"
    record = pathlib.Path(args.record)
    wanted = "%s\n%s\n%s\n%s\n" % (RECIPE, args.face, "".join(chars), "".join(later))
    done = (record.exists() and record.read_text(encoding="utf-8") == wanted
            and all(face[4].exists() for face in faces) and licence.exists())
    if not done:
        name_table = None
        for family, style, collection, face_chars, target in faces:
            name_table = make_font(collection, args.face, style, face_chars, target, family)
        write_licence({"face": args.face, "copyright": name_table.getDebugName(0),
                       "trademark": name_table.getDebugName(7)}, args.licence, licence)
        print("design font: %d characters at start, %d later" % (len(chars), len(later)))
    partial = record.with_name(record.name + ".part")
    partial.write_text(wanted, encoding="utf-8")
    os.replace(partial, record)


if __name__ == "__main__":
    main()
