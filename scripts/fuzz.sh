#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (in build/fuzz) and runs each for a while.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 30 seconds, every target
# KALVENTORIANUM_FUZZ_JOBS sets how many targets run at once (default: the number of processors).
# New inputs are kept in build/fuzz/corpus/<target>, so a later run goes on from there; an input
# that fails a target is saved in build/fuzz/artifacts/ and its log shown. Each target's log
# (build/fuzz/logs/<target>.log) ends with its executions and coverage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
shift || true
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    # libFuzzer would take any other text as no limit and run for ever.
    echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]  (SECONDS a whole number above 0, not \"$seconds\")" >&2
    exit 2
fi
"$root/scripts/install-deps.sh"

build="$root/build/fuzz"
cd "$root"
"$root/scripts/warning-free.sh" --quiet cmake --preset fuzz
if (($#)); then
    targets=("$@")
else
    mapfile -t targets <"$build/tests/fuzz/fuzz_targets.txt"
fi
"$root/scripts/warning-free.sh" cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"
jobs="${KALVENTORIANUM_FUZZ_JOBS:-$(nproc)}"
mkdir -p "$build/logs" "$build/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

scratch="$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/kalventorianum-fuzz-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

run_target() { # target
    local t="$1"
    mkdir -p "$build/corpus/$t"
    KALVENTORIANUM_FUZZ_ORDNER="$scratch/$t" "$build/bin/$t" "$build/corpus/$t" "$build/tests/fuzz/seeds/$t" \
        -max_total_time="$seconds" -timeout=20 -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" \
        >"$build/logs/$t.log" 2>&1
}

echo "== fuzzing ${#targets[@]} targets for $seconds s each, $jobs at once"
declare -A running=() # process id -> target
failed=()
wait_one() { # until one running target has ended
    local pid
    wait -n -p pid "${!running[@]}" || failed+=("${running[$pid]}")
    unset "running[$pid]"
}
for t in "${targets[@]}"; do
    while ((${#running[@]} >= jobs)); do wait_one; done
    run_target "$t" &
    running[$!]="$t"
done
while ((${#running[@]})); do wait_one; done

for t in "${targets[@]}"; do
    runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || echo "?")"
    done_line="$(grep -E '#[0-9]+[[:space:]]+DONE' "$build/logs/$t.log" | tail -1 || true)"
    cov="$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' <<<"$done_line" || echo "cov: ?")"
    printf '%-24s executions: %-10s %s\n' "$t" "$runs" "$cov"
done
if ((${#failed[@]})); then
    for t in "${failed[@]}"; do
        echo "== $t FAILED; the input is in $build/artifacts/; end of its log:"
        tail -n 40 "$build/logs/$t.log"
    done
    exit 1
fi
