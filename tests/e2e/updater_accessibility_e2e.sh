#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The updater's windows as a screen reader finds them, under Xvfb and openbox
# with a session bus and AT-SPI: against a local server that offers a newer
# version, the prompt (更新信息:), the progress window (更新) while the
# download goes on, and the notice (更新提示:) after Escape cancels it; every
# control has a name and a role that says what it is, and the old version is
# kept.
# usage: dbus-run-session -- updater_accessibility_e2e.sh <update> <output directory>
set -euo pipefail
updater=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/run" "$out/config" "$out/data"
cp "$updater" "$out/run/update"
export XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/data
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ACCESSIBLE_APPLICATION=update
source "$here/x_session.sh"
check() { /usr/bin/python3 "$here/accessibility_check.py" "$@"; }

exec {server_out}< <(exec /usr/bin/python3 -u "$here/update_server.py" 99.0.0.1)
pids+=($!)
read -r -t 10 address <&"$server_out" || fail "the update server did not start"
printf '[更新]\n地址=%s/update/\n版本号=1.0.0.1\n' "$address" >"$out/run/update.ini"

start_x_session 1024x768x24 "$out"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb "$out/run/update" >"$out/update.log" 2>&1 &
pids+=($!)
updater_pid=$!

check dialogs "更新信息:" || fail "the prompt"
import -window root "$out/prompt.png"
check press "更新信息:" "push button" "确定" || fail "the prompt's 确定"
# Walked while the download goes on: the caption gives its speed by then.
wait_until 15 xdotool search --onlyvisible --name '^下载速度' >/dev/null ||
    fail "the download did not start"
check dialogs "更新" || fail "the progress window"
import -window root "$out/progress.png"
xdotool key --clearmodifiers Escape
check dialogs "更新提示:" || fail "the notice"
import -window root "$out/notice.png"
check press "更新提示:" "push button" "确定" || fail "the notice's 确定"
wait_until 15 bash -c "! kill -0 $updater_pid 2>/dev/null" || fail "the updater did not end"
[ ! -e "$out/run/temp.zip" ] || fail "the cancelled download was left"
echo "PASS"
