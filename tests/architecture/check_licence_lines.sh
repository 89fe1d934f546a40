#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in one of its first three lines.
set -euo pipefail
root=$1
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files)
else
    files=$(find . -type f -not -path './build*' -printf '%P\n')
fi
missing=0
while IFS= read -r file; do
    case "$file" in
    *.cpp | *.h | *.hpp | *.c | *.py | *.sh | *.cmake | *.h.in | CMakeLists.txt | */CMakeLists.txt | .ci/run) ;;
    *) continue ;;
    esac
    [ -f "$file" ] || continue
    if ! head -n 3 "$file" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later"; then
        echo "$file: no SPDX-License-Identifier line" >&2
        missing=1
    fi
done <<<"$files"
exit "$missing"
