#!/usr/bin/env bash
# Checks that every include of the tracked C++ sources and headers goes through the include roots
# of its library (build/include/<library>/), where only the headers of what the library links are
# found. It refuses, naming file and line:
#   - a path with a "." or ".." part or an absolute path ("../checks/feld_regeln.h"): it reaches
#     any folder, whatever the library links;
#   - a quoted path that names a file beside the including file ("data/feld_id.h" in kalvo2001/,
#     "feld_id.h" in kalvo2001/data/): the compiler looks there before the include roots.
# Every include names its header from the source root: "kalvo2001/data/feld_id.h".
#   scripts/check-includes.sh [FILE...]   default: every tracked *.cpp and *.h of the checkout
set -euo pipefail
if (($#)); then
    files=("$@")
else
    cd "$(dirname "$0")/.."
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
    if ((${#files[@]} == 0)); then
        echo "== no C++ files found: the check needs the git checkout of the sources" >&2
        exit 1
    fi
fi

# One line per include: file, line number, the bracket ('"' or '<') and the path.
list_includes() {
    awk '
        match($0, /^[ \t]*#[ \t]*include[ \t]*["<][^">]*[">]/) {
            directive = substr($0, RSTART, RLENGTH)
            sub(/^[ \t]*#[ \t]*include[ \t]*/, "", directive)
            printf "%s\t%d\t%s\t%s\n", FILENAME, FNR, substr(directive, 1, 1), substr(directive, 2, length(directive) - 2)
        }' "$@"
}

# Sets `fault` to why the include escapes the include roots; empty when it does not.
find_fault() { # file bracket path
    local file="$1" bracket="$2" path="$3"
    fault=""
    if [[ "$path" == /* ]]; then
        fault="an absolute path reaches any folder"
    elif [[ "/$path/" == */../* || "/$path/" == */./* ]]; then
        fault="a \"..\" or \".\" part reaches past the include roots"
    elif [[ "$bracket" == '"' && "$file" == */* && -e "${file%/*}/$path" ]]; then
        fault="the compiler finds it beside the including file, past the include roots"
    fi
}

faults=0
while IFS=$'\t' read -r file line bracket path; do
    find_fault "$file" "$bracket" "$path"
    if [[ -n "$fault" ]]; then
        closing='"'
        [[ "$bracket" == '<' ]] && closing='>'
        echo "$file:$line: #include $bracket$path$closing: $fault; name the header from the source root" \
            "(\"kalvo2001/data/feld_id.h\")"
        faults=$((faults + 1))
    fi
done < <(list_includes "${files[@]}")

if ((faults)); then
    echo "== $faults includes of ${#files[@]} files escape the include roots of their library"
    exit 1
fi
echo "== every include of the ${#files[@]} C++ files goes through the include roots"
