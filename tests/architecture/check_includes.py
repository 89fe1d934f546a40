#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the arrows between the folders of src/: every #include of a project
header, quoted or angled, and every target_link_libraries between the targets
the folders define.

Every folder has a floor; a file may include only from its own folder or from a
folder on a lower floor:

    app                                  composition root: entry, start-up, exit
    windows (main_window, hexagram_windows, the reader's new windows, updater/gui)
    program                              both programs' start and fatal stop
    ui, banner, settings, chart_view     shared Qt layer
    services (search, journal, reading, updater/session)
                                         plain C++ over several core folders
    core (database, casting, chart, updater/core, updater/install)
    vocabulary (model, calendar)         the words every core folder shares
    base                                 what both programs' folders may use

Windows never include one another: the app wires them together. Base, vocabulary,
core and service folders use no Qt at all, and windows see the banner only through
banner/Banner.h (and its target lumora_banner_interface).

usage: check_includes.py [SRC_DIR]     exit 0 when every arrow points down
"""
import pathlib
import re
import sys

BASE, VOCABULARY, CORE, SERVICES, SHARED, PROGRAM, WINDOWS, APP = range(8)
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
    "chart_view": SHARED,
    "program": PROGRAM,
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
BANNER_INTERFACE_TARGET = "lumora_banner_interface"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """The longest folder of FLOORS that path (relative to src/) lies in."""
    best = None
    for folder in FLOORS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def arrow_problem(own, other, banner_part, banner_interface):
    """Why an arrow from folder own to folder other may not be; None when it may."""
    if other == own:
        return None
    if FLOORS[other] >= FLOORS[own]:
        return f"{own} may not depend on {other}"
    if other == "banner" and own != "app" and banner_part != banner_interface:
        return f"{own} sees the banner only through {banner_interface}"
    return None


def check_includes(src, problems):
    """Every #include, quoted or angled, of a header under src/."""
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
            close = ">" if bracket == "<" else '"'
            where = f"{rel}:{number}: #include {bracket}{target}{close}"
            if target.startswith(GENERATED):
                continue
            other = folder_of(target)
            if bracket == "<":
                if FLOORS[own] in WITHOUT_QT and re.match(r"Q[A-Za-z]|qt", target):
                    problems.append(f"{where}: plain C++ folder {own} uses no Qt")
                # A system header unless it is one of ours.
                if other is None or not (src / target).is_file():
                    continue
            elif other is None:
                problems.append(f"{where}: names no folder of src/")
                continue
            problem = arrow_problem(own, other, target, BANNER_INTERFACE)
            if problem:
                problems.append(f"{where}: {problem}")


CMAKE_COMMENT = re.compile(r"#[^\n]*")
CMAKE_TARGET = re.compile(r"\badd_(?:library|executable)\s*\(\s*([A-Za-z0-9_]+)")
CMAKE_LINKS = re.compile(r"\btarget_link_libraries\s*\(\s*([A-Za-z0-9_]+)([^)]*)\)")


def cmake_files(src):
    """Each CMakeLists.txt under src/ with its folder and its text without comments."""
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        rel = cmake.parent.relative_to(src).as_posix()
        yield rel, folder_of(rel), CMAKE_COMMENT.sub("", cmake.read_text(encoding="utf-8"))


def check_links(src, problems):
    """Every target_link_libraries between targets that folders of src/ define."""
    folder_of_target = {}
    for _, folder, text in cmake_files(src):
        if folder is not None:
            for target in CMAKE_TARGET.findall(text):
                folder_of_target[target] = folder
    for rel, own, text in cmake_files(src):
        if own is None:
            continue
        if FLOORS[own] in WITHOUT_QT and "Qt6::" in text:
            problems.append(f"{rel}/CMakeLists.txt: plain C++ folder {own} links no Qt")
        for target, linked in CMAKE_LINKS.findall(text):
            for other_target in linked.split():
                other = folder_of_target.get(other_target)
                if other is None:
                    continue
                problem = arrow_problem(own, other, other_target, BANNER_INTERFACE_TARGET)
                if problem:
                    problems.append(
                        f"{rel}/CMakeLists.txt: {target} links {other_target}: {problem}")


def check(src):
    problems = []
    check_includes(src, problems)
    check_links(src, problems)
    return problems


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = check(src)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
