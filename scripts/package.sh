#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into build-deb/ (or $LUMORA_PACKAGE_DIR) and checks
# it: lintian with no errors, and the menu entry and the AppStream metadata of
# what `cmake --install` writes. The package is built without the self-updater:
# its updates come from the package manager. Arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMORA_PACKAGE_DIR:-$root/build-deb}
jobs=${LUMORA_JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMORA_SELF_UPDATE=OFF -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=OFF "$@"
cmake --build "$build" --parallel "$jobs"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
DESTDIR="$staging" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$staging/usr/share/applications/lumora.desktop"
appstreamcli validate --no-net "$staging"/usr/share/metainfo/*.metainfo.xml

(cd "$build" && rm -f ./*.deb && cpack -G DEB)
deb=$(ls "$build"/*.deb)
# Errors fail the run; warnings and notes are shown.
lintian --fail-on error "$deb"
echo "Package: $deb"
