#!/usr/bin/env bash
# Builds everything and runs every test twice: in a normal build, then in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target for a short time
# (KALVENTORIANUM_FUZZ_SECONDS, default 30). KALVENTORIANUM_SKIP_SANITIZER=1 skips the second
# build, KALVENTORIANUM_SKIP_FUZZ=1 the fuzzing. The builds are the presets of CMakePresets.json
# (warnings are errors, and a build that prints a warning of any tool fails: scripts/warning-free.sh);
# the test presets set the tests' environment.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Compiling keeps two more jobs than processors going (as ninja does by default), so that a job
# waiting for the disk leaves no processor idle; the tests run one per processor.
build_jobs=$(($(nproc) + 2))
test_jobs="$(nproc)"
cd "$root"

run_build() { # preset
    local preset="$1"
    local start
    start=$(date +%s)
    "$root/scripts/warning-free.sh" --quiet cmake --preset "$preset"
    "$root/scripts/warning-free.sh" cmake --build --preset "$preset" -j "$build_jobs"
    echo "== build of $preset took $(($(date +%s) - start)) s"
    ctest --preset "$preset" -j "$test_jobs"
}

echo "== normal build and tests"
run_build normal
if [ "${KALVENTORIANUM_SKIP_SANITIZER:-0}" != 1 ]; then
    echo "== sanitizer build and tests"
    run_build sanitizer
fi
if [ "${KALVENTORIANUM_SKIP_FUZZ:-0}" != 1 ]; then
    echo "== fuzz targets"
    "$root/scripts/fuzz.sh" "${KALVENTORIANUM_FUZZ_SECONDS:-30}"
fi
