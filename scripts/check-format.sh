#!/usr/bin/env bash
# Checks that every tracked C++ source and header is formatted by .clang-format; lists those that are
# not and fails then (clang-format -i <file> formats one).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ((${#files[@]} == 0)); then
    # Without files clang-format would wait for a source on its input.
    echo "== no C++ files found: the check needs the git checkout of the sources" >&2
    exit 1
fi
report="$(clang-format --dry-run --Werror "${files[@]}" 2>&1)" && status=0 || status=$?
if ((status)); then
    mapfile -t unformatted < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$report" |
        cut -d: -f1 | sort -u)
    if ((${#unformatted[@]} == 0)); then
        echo "$report" # clang-format failed for another reason
        exit "$status"
    fi
    echo "== not formatted by .clang-format (${#unformatted[@]} of ${#files[@]} files):"
    printf '   %s\n' "${unformatted[@]}"
    exit 1
fi
echo "== all ${#files[@]} C++ files are formatted"
