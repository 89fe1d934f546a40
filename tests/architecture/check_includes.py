#!/usr/bin/env python3
"""Checks the arrows between the folders of src/ from their #include lines.

Every folder has a floor; a file may include only from its own folder or from a
folder on a lower floor:

    app                                  composition root: entry, start-up, exit
    windows (main_window, hexagram_windows, the reader's new windows, updater/gui)
    ui, banner, settings                 shared Qt layer
    services (search, journal, reading, updater/session)
                                         plain C++ over several core folders
    core (database, casting, chart, updater/core, updater/install)
    vocabulary (model, calendar)         the words every core folder shares
    base                                 what both programs' folders may use

Windows never include one another: the app wires them together. Base, vocabulary,
core and service folders use no Qt at all, and windows see the banner only through banner/Banner.h.

usage: check_includes.py [SRC_DIR]     exit 0 when every arrow points down
"""
import pathlib
import re
import sys

BASE, VOCABULARY, CORE, SERVICES, SHARED, WINDOWS, APP = range(7)
# Floors whose code is plain C++: no Qt includes, no Qt libraries.
WITHOUT_QT = (BASE, VOCABULARY, CORE, SERVICES)
FLOORS = {
    "base": BASE,
    "model": VOCABULARY,
    "calendar": VOCABULARY,
    "database": CORE,
    "casting": CORE,
    "chart": CORE,
    "updater/core": CORE,
    "updater/install": CORE,
    "search": SERVICES,
    "journal": SERVICES,
    "reading": SERVICES,
    "updater/session": SERVICES,
    "ui": SHARED,
    "banner": SHARED,
    "settings": SHARED,
    "main_window": WINDOWS,
    "hexagram_windows": WINDOWS,
    "concordance_window": WINDOWS,
    "table_window": WINDOWS,
    "cast_window": WINDOWS,
    "journal_window": WINDOWS,
    "study_window": WINDOWS,
    "updater/gui": WINDOWS,
    "app": APP,
}
# Headers the build generates; anyone may include them.
GENERATED = ("lumora/",)
BANNER_INTERFACE = "banner/Banner.h"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """The longest folder of FLOORS that path (relative to src/) lies in."""
    best = None
    for folder in FLOORS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(src):
    problems = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".cpp", ".h") or not file.is_file():
            continue
        rel = file.relative_to(src).as_posix()
        own = folder_of(rel)
        if own is None:
            if "/" in rel:
                problems.append(f"{rel}: lies in no known folder; give it a floor")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, target = match.groups()
            where = f"{rel}:{number}: #include {bracket}{target}"
            if bracket == "<":
                if FLOORS[own] in WITHOUT_QT and re.match(r"Q[A-Za-z]|qt", target):
                    problems.append(f"{where}: plain C++ folder {own} uses no Qt")
                continue
            if target.startswith(GENERATED):
                continue
            other = folder_of(target)
            if other is None:
                problems.append(f"{where}: names no folder of src/")
                continue
            if other == own:
                continue
            if FLOORS[other] >= FLOORS[own]:
                problems.append(f"{where}: {own} may not depend on {other}")
            elif other == "banner" and own != "app" and target != BANNER_INTERFACE:
                problems.append(f"{where}: {own} sees the banner only through {BANNER_INTERFACE}")
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        rel = cmake.parent.relative_to(src).as_posix()
        if FLOORS.get(rel) in WITHOUT_QT and "Qt6::" in cmake.read_text(encoding="utf-8"):
            problems.append(f"{rel}/CMakeLists.txt: plain C++ folder {rel} links no Qt")
    return problems


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = check(src)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
