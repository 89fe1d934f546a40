#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The character set of Lumora's Song face: what the font tool takes from the
C++ sources and from the database. usage: make_design_font_test.py TOOLS_FONTS_DIR"""
import os
import pathlib
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
import make_design_font  # noqa: E402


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


if __name__ == "__main__":
    unittest.main()
