#!/usr/bin/env bash
# Builds the benchmarks in the optimised build of the programs (build/release), runs every benchmark with
# repetitions, the repetitions of all benchmarks of a program in a random order, and prints one table of
# medians, each beside its yardstick from the same run.
#   KALVENTORIANUM_BENCH_REPETITIONS  repetitions per benchmark (default 5)
#   KALVENTORIANUM_BENCH_MIN_TIME     least seconds of one repetition (default 0.1; 0 runs each once)
#   KALVENTORIANUM_BENCH_FILTER       only the benchmarks whose name matches this regular expression
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
if ! command -v python3 >/dev/null; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends python3
fi
build="$root/build/release"
cd "$root"
"$root/scripts/warning-free.sh" --quiet cmake --preset release
"$root/scripts/warning-free.sh" cmake --build --preset bench
export QT_QPA_PLATFORM=offscreen
results="$build/ergebnisse"
mkdir -p "$results"
rm -f "$results"/*.json
for program in kalvo_bench quastor_bench start_bench; do
    echo "== $program" >&2
    "$build/bin/$program" \
        --benchmark_repetitions="${KALVENTORIANUM_BENCH_REPETITIONS:-5}" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true \
        --benchmark_min_time="${KALVENTORIANUM_BENCH_MIN_TIME:-0.1}" \
        --benchmark_filter="${KALVENTORIANUM_BENCH_FILTER:-.}" \
        --benchmark_out="$results/$program.json" --benchmark_out_format=json >"$results/$program.log" 2>&1 ||
        {
            echo "== $program failed; end of its log ($results/$program.log):" >&2
            tail -n 40 "$results/$program.log" >&2
            exit 1
        }
    if [ ! -s "$results/$program.json" ]; then
        rm -f "$results/$program.json" # nothing measured (a filter that matches none of its benchmarks)
        grep -v '^QStandardPaths' "$results/$program.log" >&2 || true
    fi
done
if ! compgen -G "$results/*.json" >/dev/null; then
    echo "no benchmark measured" >&2
    exit 1
fi
echo "Gemessen am $(date +%Y-%m-%d) auf $(nproc) Kernen (Median aus ${KALVENTORIANUM_BENCH_REPETITIONS:-5} Wiederholungen)"
echo
python3 "$root/bench/tabelle.py" "$results"/*.json
