#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into build-deb/ (or $LUMORA_PACKAGE_DIR) and checks
# it: the menu entry and the AppStream metadata of what `cmake --install`
# writes; hardening-check on every program in it; lintian with no error or
# warning; and that this build asks for no banner before the reader turns it
# on. The package is built without the self-updater: its updates come from the
# package manager. Arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMORA_PACKAGE_DIR:-$root/build-deb}
jobs=${LUMORA_JOBS:-$(nproc)}
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMORA_SELF_UPDATE=OFF -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=OFF "$@"
cmake --build "$build" --parallel "$jobs"

staging=$(mktemp -d)
unpacked=$(mktemp -d)
trap 'rm -rf "$staging" "$unpacked"' EXIT
DESTDIR="$staging" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$staging"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$staging"/usr/share/metainfo/*.metainfo.xml

(cd "$build" && rm -f ./*.deb && cpack -G DEB)
deb=$(ls "$build"/*.deb)

# Every program as it ships. Control-flow protection is compiled in, but Debian
# 12's C library start files carry no CET marks, so no program linked against
# them can be marked: that one check is left out. The banner program is built
# with _FORTIFY_SOURCE as every program is, but each call it makes that could
# be checked is proven safe when it is compiled, so none is left to check at
# run time and the check cannot see the flag.
dpkg-deb -x "$deb" "$unpacked"
mapfile -t programs < <(find "$unpacked" -type f -exec file -F '|' {} + |
    sed -n 's/| *ELF .*//p')
[ ${#programs[@]} -gt 0 ] || { echo "no programs in $deb" >&2; exit 1; }
for program in "${programs[@]}"; do
    case $program in
    */LumoraBanner) hardening-check --nocfprotection --nofortify "$program" ;;
    *) hardening-check --nocfprotection "$program" ;;
    esac
done

# Errors and warnings fail the run; notes are shown.
lintian --fail-on error,warning --info "$deb"

"$root/tests/e2e/banner_consent_e2e.sh" "$build/run" off "$build/banner_consent"
echo "Package: $deb"
