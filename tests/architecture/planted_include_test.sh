#!/usr/bin/env bash
# The include check must catch a wrong arrow: plant one of each kind in a copy
# of src/ and expect every one of them reported.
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
if out=$(python3 "$here/check_includes.py" "$work/src"); then
    echo "FAIL: the planted includes passed" >&2
    exit 1
fi
for expected in "model may not depend on app" "plain C++ folder database uses no Qt" \
    "hexagram_windows may not depend on main_window" "main_window sees the banner only" \
    "plain C++ folder updater/session uses no Qt" "updater/session may not depend on updater/gui"; do
    grep -q "$expected" <<<"$out" || { echo "FAIL: not reported: $expected" >&2; echo "$out" >&2; exit 1; }
done
echo "every planted include was reported"
