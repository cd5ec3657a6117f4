#!/usr/bin/env bash
# Runs a build command (configure or build) and fails when it fails or when anything it prints has
# a line with the word "warning" in any case: the compiler's, CMake's and those of Qt's generators. The
# builds treat the compiler's warnings as errors; this also catches the warnings of the tools
# around it, which would otherwise scroll by unseen. The lines are named.
#   scripts/warning-free.sh [--quiet] <command> [<argument>...]
# --quiet prints the command's output only when the command fails.
set -uo pipefail
quiet=0
if [ "${1:-}" = --quiet ]; then
    quiet=1
    shift
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ((quiet)); then
    "$@" >"$log" 2>&1
    status=$?
else
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
fi
if ((status != 0)); then
    if ((quiet)); then
        cat "$log"
    fi
    exit "$status"
fi
if grep -qiw 'warning' "$log"; then
    echo "== a build printed a warning (the build is not clean):" >&2
    grep -iw 'warning' "$log" | sed 's/^/   /' >&2
    exit 1
fi
