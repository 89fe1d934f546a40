#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The English catalogue holds every text of src/ and says each in English.

lupdate reads src/ into a copy of i18n/lumora_en.ts, as the build's
update-translations target does; the copy must hold the same texts as the
catalogue (none new, none gone), each with a finished English translation
whose %1 … %9 are those of its source.

usage: translation_catalogue_test.py LUPDATE SOURCE_DIR     exit 0 when it does
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(ts):
    """(context, source) → (translation, finished) for every message of ts."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")]
            text = "|".join(forms) if forms else (translation.text or "")
            finished = translation.get("type") not in ("unfinished", "vanished", "obsolete")
            found[(name, message.findtext("source"))] = (text, finished and text != "")
    return found


def main():
    lupdate, source_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    catalogue = source_dir / "i18n" / "lumora_en.ts"
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / "lumora_en.ts"
        shutil.copy(catalogue, copy)
        subprocess.run(
            [lupdate, "-silent", "-locations", "none", "-no-obsolete", "-no-ui-lines",
             "-source-language", "zh_CN", "-target-language", "en", "-extensions", "cpp,h",
             str(source_dir / "src"), "-ts", str(copy)],
            check=True, stdout=subprocess.DEVNULL)
        kept, read = messages(catalogue), messages(copy)
    problems = []
    for key in sorted(read.keys() - kept.keys()):
        problems.append("new in src/, not in the catalogue: %s / %r" % key)
    for key in sorted(kept.keys() - read.keys()):
        problems.append("in the catalogue, gone from src/: %s / %r" % key)
    for key in sorted(read.keys() & kept.keys()):
        text, finished = kept[key]
        if not finished:
            problems.append("no English for: %s / %r" % key)
        elif sorted(set(re.findall(r"%\d", key[1]))) != sorted(set(re.findall(r"%\d", text))):
            problems.append("the English of %s / %r has other %%-places: %r" % (key + (text,)))
    for problem in problems:
        print(problem)
    if problems:
        print("Run `cmake --build build --target update-translations` and give each new text "
              "its English in i18n/lumora_en.ts (Qt Linguist, or any text editor).")
        return 1
    print("every text of src/ has its English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
