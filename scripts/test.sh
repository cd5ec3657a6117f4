#!/usr/bin/env bash
# Builds everything and runs every test twice: in a normal build, then in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target for a short time
# (KALVENTORIANUM_FUZZ_SECONDS, default 30). KALVENTORIANUM_SKIP_SANITIZER=1 skips the second
# build, KALVENTORIANUM_SKIP_FUZZ=1 the fuzzing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

run_build() { # folder, extra cmake options...
    local dir="$1"
    shift
    local start
    start=$(date +%s)
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    echo "== build of $(basename "$dir") took $(($(date +%s) - start)) s"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== normal build and tests"
run_build "$root/build/test"
if [ "${KALVENTORIANUM_SKIP_SANITIZER:-0}" != 1 ]; then
    echo "== sanitizer build and tests"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    run_build "$root/build/sanitize" -DKALVENTORIANUM_SANITIZE=ON
fi
if [ "${KALVENTORIANUM_SKIP_FUZZ:-0}" != 1 ]; then
    echo "== fuzz targets"
    "$root/scripts/fuzz.sh" "${KALVENTORIANUM_FUZZ_SECONDS:-30}"
fi
