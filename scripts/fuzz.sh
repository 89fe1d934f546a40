#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and its sanitizers into build-fuzz/ (or
# $LUMORA_FUZZ_BUILD_DIR) and runs each on its seed corpus for a fixed time
# ($LUMORA_FUZZ_SECONDS, 35 by default). Any crash, leak or sanitizer report
# fails the run; the input that caused it is kept in the build directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --fuzz
build=${LUMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${LUMORA_FUZZ_SECONDS:-35}
cmake -S "$root" -B "$build" -G Ninja -DLUMORA_FUZZ=ON -DLUMORA_BUILD_TESTS=OFF \
    -DLUMORA_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" --parallel "${LUMORA_FUZZ_JOBS:-$(nproc)}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
passed=0
failed=0
for corpus in "$root"/tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    # New inputs go to a scratch folder; the committed corpus is only read.
    work="$build/fuzz-work/$name"
    rm -rf "$work"
    mkdir -p "$work/new" "$work/found"
    echo "== fuzz_$name: ${seconds} s on $(find "$corpus" -type f | wc -l) seed inputs"
    if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/found/" "$work/new" "$corpus" \
        >"$work/log" 2>&1; then
        passed=$((passed + 1))
        grep -E "^stat::number_of_executed_units|^Done" "$work/log" || true
    else
        failed=$((failed + 1))
        tail -n 60 "$work/log"
        echo "fuzz_$name failed; the input is in $work/found/"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
