#!/usr/bin/env bash
# Checks what the run and benchmark commands build: both programs in the release build, each
# started once on the headless platform until its main window has been painted, and the benchmarks
# in the same build, every benchmark run once, briefly, by scripts/bench.sh (each benchmark program
# first checks its declarations and fails when they are not clean).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cd "$root"
bin="$root/build/release/bin"

start=$(date +%s)
"$root/scripts/warning-free.sh" --quiet cmake --preset release
# The programs as the run commands build them, and the library that ends a program after its first
# painted main window (the start benchmark's).
"$root/scripts/warning-free.sh" cmake --build --preset release --target kalvo2001 quastor2000 bench_erste_zeichnung
echo "== release build took $(($(date +%s) - start)) s"

# Starts one program headless in an empty folder with an empty configuration; it passes when the
# preloaded library reports its painted main window and the program ends with 0. The time limit
# only keeps a hanging program from holding the run for ever.
start_program() { # program
    local program="$1" dir status=0
    dir="$(mktemp -d)"
    (cd "$dir" && env QT_QPA_PLATFORM=offscreen HOME="$dir" XDG_CONFIG_HOME="$dir/config" \
        LD_PRELOAD="$bin/libbench_erste_zeichnung.so" BENCH_MELDUNG_FD=3 \
        timeout 600 "$bin/$program" 3>"$dir/painted") || status=$?
    if ((status != 0)) || [ ! -s "$dir/painted" ]; then
        echo "== $program did not come up: exit status $status, painted main window: $(cat "$dir/painted")" >&2
        rm -rf "$dir"
        return 1
    fi
    rm -rf "$dir"
    echo "== $program started and painted its main window"
}
start_program kalvo2001
start_program quastor2000

start=$(date +%s)
KALVENTORIANUM_BENCH_REPETITIONS=1 KALVENTORIANUM_BENCH_MIN_TIME=0 "$root/scripts/bench.sh"
echo "== benchmark build and run took $(($(date +%s) - start)) s"
