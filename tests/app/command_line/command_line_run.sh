#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs' command lines, run for real without a display and on Qt's
# offscreen platform: --help, --version and a wrong option answer at once with
# the usual exit codes, open no window and start nothing; a start without a
# display is one line on standard error and exit code 1, not an abort.
# usage: command_line_run.sh RUN_DIR
set -uo pipefail
run_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$run_dir/Lumora" "$run_dir/update" "$run_dir/六十四.db" "$work/"
export XDG_CONFIG_HOME="$work/config" LUMORA_BANNER_ADDRESS=
failures=0

# program | arguments | expected exit code | stdout has | stderr has ('' = empty)
cases=(
    "Lumora|--help|0|Usage: lumora [options] [卦名]|"
    "Lumora|-v|0|Lumora 1.0.0.1|"
    "Lumora|--version 讼|0|Lumora 1.0.0.1|"
    "Lumora|--bogus|1||lumora: Unknown option 'bogus'."
    "Lumora|-platform offscreen --help|0|Usage: lumora|"
    "Lumora|讼|1||Lumora: 无法打开窗口"
    "update|--help|0|Usage: update [options]|"
    "update|--version|0|update 1.0.0.1|"
    "update|-x|1||update: Unknown option 'x'."
    "update|now|1||update: 不接受参数 'now'。"
    "update||1||update: 无法打开窗口"
)

for platform in none offscreen; do
    for entry in "${cases[@]}"; do
        IFS='|' read -r program arguments code out err <<<"$entry"
        # Only the start itself differs between the platforms: offscreen it
        # would run, so those cases are for no display alone.
        if [ "$platform" = offscreen ] && [[ "$err" == *无法打开窗口* ]]; then continue; fi
        read -ra args <<<"$arguments"
        if [ "$platform" = none ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/$program" "${args[@]}" \
                >"$work/out" 2>"$work/err"
        else
            QT_QPA_PLATFORM=offscreen "$work/$program" "${args[@]}" >"$work/out" 2>"$work/err"
        fi
        status=$?
        problem=
        [ "$status" -eq "$code" ] || problem="exit $status, not $code"
        if [ -n "$out" ]; then grep -qF -- "$out" "$work/out" || problem+=" stdout lacks '$out'"; fi
        if [ -n "$err" ]; then
            grep -qF -- "$err" "$work/err" || problem+=" stderr lacks '$err'"
            if [[ "$err" == *无法打开窗口* ]] && [ "$(wc -l <"$work/err")" -ne 1 ]; then
                problem+=" not one line: $(head -c 300 "$work/err")"
            fi
        else
            [ ! -s "$work/err" ] || problem+=" stderr: $(head -c 300 "$work/err")"
        fi
        [ ! -e "$work/update.ini" ] || problem+=" update.ini written"
        if [ -n "$problem" ]; then
            echo "FAIL [$platform] $program $arguments:$problem"
            failures=$((failures + 1))
        fi
        rm -f "$work/update.ini"
    done
done
# A journal command on a hostile file ends with its reason and exit code 2,
# never an abort.
printf '[1e400]' >"$work/number.json"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" \
    "$work/Lumora" --import-journal "$work/number.json" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 2 ] || ! grep -qF "未导入任何记录：文件中有超出范围的数" "$work/err"; then
    echo "FAIL --import-journal [1e400]: exit $status: $(head -c 300 "$work/err")"
    failures=$((failures + 1))
fi

# A wrong --cast of 100 KB with escape sequences: one short line of it, its
# control characters shown, nothing raw reaches the terminal.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/Lumora" \
    --cast "$(printf '\033[2J\033]0;x\007')$(head -c 100000 /dev/zero | tr '\0' x)" \
    >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 1 ] || [ "$(wc -c <"$work/err")" -gt 400 ] ||
    LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$work/err" ||
    ! grep -qF "␛[2J" "$work/err"; then
    echo "FAIL --cast flood: exit $status, $(wc -c <"$work/err") bytes: $(head -c 300 "$work/err" | cat -v)"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "command lines: all cases hold"
