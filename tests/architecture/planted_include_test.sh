#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The architecture check must catch a wrong arrow: plant one of each kind (a
# quoted include, an angled include of a project header, a link between two
# targets) in a copy of src/ and expect every one of them reported.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src" "$work/src"
echo '#include "app/BackgroundTasks.h"' >>"$work/src/model/HexagramCode.cpp"
echo '#include <QString>' >>"$work/src/database/HexagramDatabase.cpp"
echo '#include "main_window/MainWindow.h"' >>"$work/src/hexagram_windows/HexagramWindow.cpp"
echo '#include "banner/BannerController.h"' >>"$work/src/main_window/MainWindow.cpp"
echo '#include <QWidget>' >>"$work/src/updater/session/UpdateSession.cpp"
echo '#include "updater/gui/UpdateProgressWindow.h"' >>"$work/src/updater/session/UpdateSession.cpp"
echo '#include <journal_window/JournalWindow.h>' >>"$work/src/casting/CastInput.cpp"
echo '#include <banner/BannerChannel.h>' >>"$work/src/study_window/StudyPage.cpp"
echo 'target_link_libraries(lumora_search PUBLIC lumora_table_window)' >>"$work/src/search/CMakeLists.txt"
echo 'target_link_libraries(lumora_concordance_window PUBLIC lumora_banner)' \
    >>"$work/src/concordance_window/CMakeLists.txt"
echo 'target_link_libraries(lumora_reading PRIVATE Qt6::Core)' >>"$work/src/reading/CMakeLists.txt"
if out=$(python3 "$here/check_includes.py" "$work/src"); then
    echo "FAIL: the planted arrows passed" >&2
    exit 1
fi
for expected in "model may not depend on app" "plain C++ folder database uses no Qt" \
    "hexagram_windows may not depend on main_window" "main_window sees the banner only" \
    "plain C++ folder updater/session uses no Qt" "updater/session may not depend on updater/gui" \
    "#include <journal_window/JournalWindow.h>: casting may not depend on journal_window" \
    "#include <banner/BannerChannel.h>: study_window sees the banner only" \
    "lumora_search links lumora_table_window: search may not depend on table_window" \
    "lumora_concordance_window links lumora_banner: concordance_window sees the banner only" \
    "plain C++ folder reading links no Qt"; do
    grep -qF "$expected" <<<"$out" || { echo "FAIL: not reported: $expected" >&2; echo "$out" >&2; exit 1; }
done
echo "every planted arrow was reported"
