#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The character set of Lumora's Song face: what the font tool takes from the
C++ sources and from the database, and the character map of a face it cuts
from the source collection that LUMORA_SONG_REGULAR names.
usage: make_design_font_test.py TOOLS_FONTS_DIR"""
import os
import pathlib
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
import make_design_font  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402


class StringLiterals(unittest.TestCase):
    CASES = [
        ('x = "乾卦";', ["乾卦"]),
        ('// 注释 "坤"\nx = "屯";', ["屯"]),
        ('/* "蒙" */ y = u"需"_s;', ["需"]),
        ('s = QStringLiteral("讼\\"师\\\\");', ['讼师']),
        ("c = '比'; d = '\\'';", ["比", ""]),
        ('r = R"JS(a "小畜" b)JS"; t = u8R"(履)";', ['a "小畜" b', "履"]),
        ('CHAR R"x" z = "泰";', ["x", "泰"]),
        ('operatorR"(否)"', ['(否)']),
    ]

    def test_table(self):
        for source, expected in self.CASES:
            with self.subTest(source=source):
                self.assertEqual(make_design_font.string_literals(source), expected)


class WantedCharacters(unittest.TestCase):
    def test_every_text_of_every_table_and_the_sources_literals(self):
        """The face loaded at start has every character but what only the later
        tables hold; the later face has those."""
        with tempfile.TemporaryDirectory() as work:
            work = pathlib.Path(work)
            db = work / "texts.db"
            connection = sqlite3.connect(db)
            connection.execute('CREATE TABLE "卦""象" (id INTEGER, 名称 TEXT, 数 REAL)')
            connection.execute('INSERT INTO "卦""象" VALUES (7, \'师\n比\', 1.5)')
            connection.execute("CREATE TABLE 新表 (全文 TEXT)")
            connection.execute("INSERT INTO 新表 VALUES ('「繁體」')")
            connection.execute("CREATE TABLE 注 (简体 TEXT)")
            connection.execute("INSERT INTO 注 VALUES ('师曰题')")
            connection.commit()
            connection.close()
            source = work / "src"
            (source / "ui").mkdir(parents=True)
            (source / "ui" / "Window.cpp").write_text('// 注\nauto t = "标题";', encoding="utf-8")
            (source / "notes.txt").write_text('"忽略"', encoding="utf-8")
            chars, later = make_design_font.wanted_characters(str(db), [str(source)])
            split, only = make_design_font.wanted_characters(str(db), [str(source)], {"注"})
        found = "".join(c for c in chars if ord(c) > 0x7E)
        self.assertEqual(found, "".join(sorted("师比「繁體」标题曰")))
        self.assertEqual(later, [])
        self.assertIn("A", chars)
        self.assertNotIn("\n", chars)
        # 师 and 题 are shown at start too (a table, a literal): only 曰 waits.
        self.assertEqual("".join(c for c in split if ord(c) > 0x7E),
                         "".join(sorted("师比「繁體」标题")))
        self.assertEqual(only, ["曰"])


class CutFace(unittest.TestCase):
    def test_maps_only_the_characters_asked_for(self):
        """The source face draws 水 and the Kangxi radical ⽔ (U+2F54), 曰 and ⽈
        (U+2F48) with one glyph each. A PDF names each glyph by the lowest code
        point that maps to it, so text copied out of a printed page would read
        ⽔ and ⽈ if the cut kept the radicals: it maps only what the texts use."""
        source = os.environ["LUMORA_SONG_REGULAR"]
        face = make_design_font.face_of(source, "Noto Serif CJK SC").getBestCmap()
        self.assertEqual(face[0x6C34], face[0x2F54])
        self.assertEqual(face[0x66F0], face[0x2F48])
        with tempfile.TemporaryDirectory() as work:
            target = pathlib.Path(work) / "cut.otf"
            make_design_font.make_font(source, "Noto Serif CJK SC", "Regular", ["A", "水", "曰"],
                                       target, make_design_font.FAMILY)
            cut = TTFont(str(target))
            self.assertEqual(sorted(cut.getBestCmap()), [0x41, 0x66F0, 0x6C34])
            self.assertEqual(cut["name"].getDebugName(1), "Lumora Song")


if __name__ == "__main__":
    unittest.main()
