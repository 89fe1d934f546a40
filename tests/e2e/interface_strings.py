#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every string the running Lumora shows, through AT-SPI, and checks of them.

usage: interface_strings.py frames N            wait until Lumora shows N windows
       interface_strings.py press TITLE NAME    presses the page tab named NAME in
                                                the window titled TITLE
       interface_strings.py dump FILE           every window's strings into FILE
       interface_strings.py english FILE DB CATALOGUE
                                                fails on a CJK character outside the
                                                texts and the names of DB, the 干支
                                                and the Chinese that the catalogue's
                                                English keeps beside its words
       interface_strings.py traditional FILE DB CATALOGUE
                                                fails on a simplified-only character
                                                outside the designs' own texts

A window's strings are its title and, for every object in it, its name, its
description (a tooltip when it has no other) and its text, one per line of
FILE as "window<TAB>role<TAB>what<TAB>string" (line breaks written as \\n).
"""
import re
import sqlite3
import sys
import time
import warnings
import xml.etree.ElementTree as ET

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)


def lumora():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Lumora":
            return app
    return None


def windows():
    app = lumora()
    if app is None:
        return []
    found = []
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_state_set().contains(Atspi.StateType.SHOWING):
            found.append(window)
    return found


def strings_of(node, window, out, depth=0):
    role = node.get_role_name()
    if depth > 0 and not node.get_state_set().contains(Atspi.StateType.SHOWING) \
            and role not in ("page tab", "menu item"):
        return
    for what, value in (("name", node.get_name()), ("description", node.get_description())):
        if value:
            out.append((window, role, what, value))
    text = node.get_text_iface() if hasattr(node, "get_text_iface") else None
    if text is not None:
        content = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
        if content and content != node.get_name():
            out.append((window, role, "text", content))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            strings_of(child, window, out, depth + 1)


def dump(file):
    found = []
    for window in windows():
        strings_of(window, window.get_name(), found)
    with open(file, "w", encoding="utf-8") as out:
        for row in found:
            out.write("\t".join(part.replace("\n", "\\n").replace("\t", " ") for part in row))
            out.write("\n")


def read_dump(file):
    rows = []
    for line in open(file, encoding="utf-8"):
        window, role, what, value = line.rstrip("\n").split("\t", 3)
        rows.append((window, role, what, value.replace("\\n", "\n")))
    return rows


CJK = re.compile(r"[\u2e80-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef\U00020000-\U0003ffff]+")


def corpus(db):
    """Every text and name of the database, and the lines' names, one text."""
    texts = []
    con = sqlite3.connect(db)
    for (table,) in con.execute("SELECT name FROM sqlite_master WHERE type = 'table'"):
        for row in con.execute(f'SELECT * FROM "{table}"'):
            texts.extend(v for v in row if isinstance(v, str))
    texts += [f"{p}{n}" for p in "初二三四五上" for n in "九六"]
    texts += [f"{n}{p}" for p in "二三四五" for n in "九六"] + ["用九", "用六"]
    return "\n".join(texts)


GANZHI = re.compile(r"[甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥]+")


def kept_beside(catalogue):
    """The Chinese that the English catalogue keeps beside its words ("Parents 父母"),
    and the English of each text of the catalogue, by its Chinese."""
    kept, english_of = set(), {}
    for message in ET.parse(catalogue).getroot().iter("message"):
        english = message.findtext("translation") or ""
        if re.search(r"[A-Za-z]", english):
            kept.update(CJK.findall(english))
            english_of.setdefault(message.findtext("source"), set()).add(english)
    return kept, english_of


def check_english(file, db, catalogue):
    known = corpus(db)
    beside, english_of = kept_beside(catalogue)
    problems = []
    for window, role, what, value in read_dump(file):
        for run in CJK.findall(value):
            # A language is named in its own language: 界面语言's 中文. The 干支
            # of a chart are names, written as they are. A heading's Chinese
            # name stands beside its English ("Judgement 卦辞").
            named = any(english in value for english in english_of.get(run, ()))
            if run not in known and run not in beside and not GANZHI.fullmatch(run) \
                    and not named and run != "中文":
                problems.append(f"{window} / {role} {what}: {run!r} in {value[:80]!r}")
    report(problems, "no CJK outside the texts and the names")


def check_traditional(file, db, catalogue):
    con = sqlite3.connect(db)
    simplified, traditional = set(), set()
    for sql in ("SELECT 简体, 繁体 FROM 经文", "SELECT 名称, 繁体名称 FROM 卦名",
                "SELECT 全名, 繁体全名 FROM 卦名", "SELECT 简体, 繁体 FROM 传文"):
        for s, t in con.execute(sql):
            simplified.update(s or "")
            traditional.update(t or "")
    only_simplified = simplified - traditional
    # The designs' own texts keep their characters; what they hold (%1 …) does not.
    designs = []
    for context in ET.parse(catalogue).getroot().iter("context"):
        if context.findtext("name").endswith("Text"):
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            parts = re.split(r"%\d", source)
            designs.append(re.compile("(.*?)".join(re.escape(p) for p in parts) + r"\Z", re.S))
    def wrong_in(text):
        return sorted({c for c in text if c in only_simplified})

    problems = []
    for window, role, what, value in read_dump(file):
        wrong = wrong_in(value)
        if not wrong:
            continue
        # A design's own text passes when what it holds is traditional.
        if any(match and not any(wrong_in(g) for g in match.groups())
               for match in (design.match(value) for design in designs)):
            continue
        problems.append(f"{window} / {role} {what}: {''.join(wrong)} in {value[:80]!r}")
    report(problems, "no simplified-only character outside the designs' own texts")


def press(title, name):
    for window in windows():
        if window.get_name() != title:
            continue
        found = find_named(window, name)
        if found is not None:
            actions = [found.get_action_name(i) for i in range(found.get_n_actions())]
            Atspi.Action.do_action(found, actions.index("Press") if "Press" in actions else 0)
            return
    sys.exit(f"FAIL: no page tab {name!r} to press in {title!r}")


def find_named(node, name):
    if node.get_name() == name and node.get_role_name() == "page tab":
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found = find_named(child, name)
            if found is not None:
                return found
    return None


def report(problems, passed):
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        sys.exit(1)
    print(passed)


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "frames":
        deadline = time.monotonic() + 20
        while len(windows()) < int(sys.argv[2]):
            if time.monotonic() > deadline:
                sys.exit(f"FAIL: {len(windows())} windows, not {sys.argv[2]}: "
                         f"{[w.get_name() for w in windows()]}")
            time.sleep(0.1)
    elif command == "press":
        press(sys.argv[2], sys.argv[3])
    elif command == "dump":
        dump(sys.argv[2])
    elif command == "english":
        check_english(sys.argv[2], sys.argv[3], sys.argv[4])
    elif command == "traditional":
        check_traditional(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.exit(__doc__)
