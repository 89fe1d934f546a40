#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lets you watch a whole update in real windows: builds this version and the
# next one with their update address on 127.0.0.1, packs and signs the next
# one with a demo key, serves it with its manifest (GBK) from nginx, and
# prepares a run directory of this version that finds it.
#
#   scripts/demo-update-server.sh [port]      (default 8642; Ctrl-C stops it)
#
# Then start <build>/demo-update/run/Lumora: the updater offers the next
# version, downloads it, installs it and starts it. Everything lives below
# <build>/demo-update; nothing outside the build tree is touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMORA_BUILD_DIR:-$root/build}
port=${1:-8642}
demo=$build/demo-update
address=http://127.0.0.1:$port

[[ $port =~ ^[0-9]+$ ]] || { echo "usage: $0 [port]" >&2; exit 2; }
mkdir -p "$demo"

# The signing tool from the normal build.
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target lumora-sign >/dev/null
sign=$build/tools/package_signer/lumora-sign

# The demo's own key pair; the secret key never leaves the build tree.
key=$demo/update-secret.key
[ -f "$key" ] || "$sign" keygen "$key" >/dev/null
public=$("$sign" public-key "$key")

version=$(sed -n 's/^project(Lumora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
next=${version%.*}.$((${version##*.} + 1))

# Both builds trust the demo key and ask the local server; the next one only
# differs in its version.
echo "set(PROJECT_VERSION $next)" >"$demo/next-version.cmake"
configure() {
    cmake -S "$root" -B "$demo/$1" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=OFF \
        -DLUMORA_UPDATE_ADDRESS="$address/update/" -DLUMORA_UPDATE_PUBLIC_KEY="$public" \
        "${@:2}" >/dev/null
    echo "Building $1 ..."
    cmake --build "$demo/$1" --target Lumora update >/dev/null
}
configure current
configure next -DCMAKE_PROJECT_Lumora_INCLUDE="$demo/next-version.cmake"

# The package mirrors the run directory: the two programs at its top.
serve=$demo/serve
rm -rf "$serve" && mkdir -p "$serve/update"
package=Lumora-$next.zip
(cd "$demo/next/run" && zip -q "$serve/$package" Lumora update)
signature=$("$sign" sign "$key" "$serve/$package")
cat <<XML | iconv -f UTF-8 -t GB18030 >"$serve/update/index.html"
<?xml version="1.0" encoding="GB2312"?>
<最新版本>
  <版本信息 下载地址="$address/$package" 版本号="$next" 升级说明="演示版本 $next\r\由 demo-update-server.sh 生成并签名。" 签名="$signature"/>
</最新版本>
XML

# A fresh run directory of the current version.
rm -rf "$demo/run"
cp -a "$demo/current/run" "$demo/run"

# nginx answers range requests, which the downloader's connections use.
cat >"$demo/nginx.conf" <<CONF
worker_processes 1;
pid $demo/nginx.pid;
error_log $demo/nginx-error.log;
events { worker_connections 64; }
http {
    access_log $demo/nginx-access.log;
    types { text/xml html; application/zip zip; }
    server {
        listen 127.0.0.1:$port;
        root $serve;
        index index.html;
    }
}
CONF
nginx -p "$demo" -c "$demo/nginx.conf" -g 'daemon off;' &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null' EXIT INT TERM

echo
echo "Serving version $next at $address/update/ (Ctrl-C stops)."
echo "Start version $version:  $demo/run/Lumora"
wait "$server"
