#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Lumora need;
# with --fuzz, also those of the fuzz build (scripts/fuzz.sh).
# Only what is missing is installed; nothing happens when all are present.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config clang-format
    # libraries
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
    libqt6webenginecore6-bin libgl-dev
    libsqlite3-dev libcurl4-openssl-dev libssl-dev libpugixml-dev libminizip-dev zlib1g-dev
    libsodium-dev libsimpleini-dev libxcb1-dev libfontconfig-dev nlohmann-json3-dev
    liberfa-dev libnova-dev libhowardhinnant-date-dev
    # the interface's catalogues: lupdate and lrelease, OpenCC for the
    # traditional script's
    qt6-l10n-tools qt6-tools-dev libopencc-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    xvfb xauth xdotool xclip openbox x11-utils imagemagick
    # a dark palette for the contrast check
    qt6ct
    # the study view's PDF rendered and read back
    poppler-utils
    nginx-light aria2 curl unzip zip python3 time
    # Chinese text on screen and the source of Lumora's own Song face, Qt's own
    # strings in Chinese
    fonts-noto-cjk python3-fonttools qt6-translations-l10n
    # the Debian package and its checks (Debian's build flags, hardening-check
    # from devscripts); the icon sizes rendered from the SVG
    dpkg-dev file binutils fakeroot lintian devscripts desktop-file-utils appstream librsvg2-bin
    # the accessibility check under Xvfb
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
)

if [ "${1:-}" = "--fuzz" ]; then
    # clang with libFuzzer and the sanitizer runtimes, and the symbolizer for
    # readable reports.
    packages+=(clang libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
