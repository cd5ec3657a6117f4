#!/usr/bin/env bash
# The warning check of the builds (scripts/warning-free.sh) and its use:
# - it fails a command that prints the word "warning" in any case, on either output, and names the
#   line; it passes a clean command and hands on the status of a failing one, with and without
#   --quiet;
# - every configure and build step (cmake --preset, --build, -S/-B ...) of the scripts, the run,
#   test, fuzz and benchmark commands among them, goes through it: a step that does not is named
#   with file and line (shown first on planted lines).
#   tests/skripte/warning_free_test.sh <source folder>
set -uo pipefail
root="$1"
check="$root/scripts/warning-free.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Runs the check on `command` (bash) with and without --quiet: it must end with `expected` and,
# where `named` is given, name that line; a clean command's output is shown unless --quiet.
expect_check() { # expected named command
    local expected="$1" named="$2" command="$3" quiet status
    for quiet in "" --quiet; do
        "$check" $quiet bash -c "$command" >"$scratch/out" 2>"$scratch/err"
        status=$?
        local what="warning-free.sh $quiet on: $command"
        if ((status != expected)); then
            fail "$what: exit status $status, expected $expected"
        fi
        if [ -n "$named" ] && ! grep -Fxq "   $named" "$scratch/err"; then
            fail "$what: the line \"$named\" is not named:$(cat "$scratch/err")"
        fi
        if ((expected == 0)) && [ -s "$scratch/err" ]; then
            fail "$what: a clean command is reported: $(cat "$scratch/err")"
        fi
        if [ -z "$quiet" ] || ((expected != 0 && expected != 1)); then
            grep -q . "$scratch/out" || fail "$what: the command's output is not shown"
        elif ((expected == 0)) && [ -s "$scratch/out" ]; then
            fail "$what: --quiet shows a clean command's output"
        fi
    done
}

expect_check 0 "" 'echo "-- Configuring done"; echo "[2/2] Linking CXX executable bin/forewarnings"'
expect_check 1 "a.cpp:3:5: warning: unused variable 'x' [-Wunused-variable]" \
    "echo '[1/2] Building CXX object a.cpp.o'; echo \"a.cpp:3:5: warning: unused variable 'x' [-Wunused-variable]\""
expect_check 1 "Warning: x" 'echo "Warning: x"'
expect_check 1 "CMake Warning at CMakeLists.txt:3 (message):" \
    'printf "CMake Warning at CMakeLists.txt:3 (message):\n  Manually-specified variables were not used\n"'
expect_check 1 "moc: WARNING on the error output" 'echo "moc: WARNING on the error output" >&2'
expect_check 3 "" 'echo "ninja: build stopped"; exit 3'

# Prints, as file:line: text, every configure or build step of cmake in `file` that does not go
# through the warning check on its line; comment lines are no steps.
unwrapped_steps() { # file
    local file="$1" line n=0 steps wrapped
    local step='cmake[[:space:]]+(--preset|--build|--fresh|--workflow|-S|-B|-G|-D|[."/$])'
    while IFS= read -r line || [ -n "$line" ]; do
        n=$((n + 1))
        [[ "$line" == *cmake* && ! "$line" =~ ^[[:space:]]*# ]] || continue
        steps="$(grep -oE "(^|[^[:alnum:]_./-])$step" <<<"$line" | wc -l)"
        wrapped="$(grep -oE "warning-free\.sh\"?[[:space:]]+(--quiet[[:space:]]+)?$step" <<<"$line" | wc -l)"
        if ((steps > wrapped)); then
            echo "$file:$n: $line"
        fi
    done <"$file"
}

# Planted on line 2 of a script, after a comment: refused (named with file and line) or accepted.
expect_lint() { # refused|accepted line
    local expected="$1" line="$2" found
    printf '%s\n%s\n' "# planted" "$line" >"$scratch/planted.sh"
    found="$(unwrapped_steps "$scratch/planted.sh")"
    if [ "$expected" = refused ] && [ "$found" != "$scratch/planted.sh:2: $line" ]; then
        fail "an unwrapped step is not refused with file and line: $line (${found:-nothing})"
    elif [ "$expected" = accepted ] && [ -n "$found" ]; then
        fail "a wrapped step or no step is refused: $found"
    fi
}
expect_lint refused 'cmake --preset release'
expect_lint refused 'cmake --build --preset release --target kalvo2001'
expect_lint refused 'cmake -S . -B build/test'
expect_lint refused 'cd "$root" && cmake "$root"'
expect_lint refused '(cd "$root" && scripts/warning-free.sh --quiet cmake --preset release && cmake --build --preset release)'
expect_lint accepted '(cd "$root" && scripts/warning-free.sh --quiet cmake --preset release && scripts/warning-free.sh cmake --build --preset release)'
expect_lint accepted '"$root/scripts/warning-free.sh" cmake --build --preset "$preset" -j "$build_jobs"'
expect_lint accepted '    # cmake --preset release in a comment'
expect_lint accepted 'packages=(cmake ninja-build g++)'
expect_lint accepted 'ctest --preset normal -j 4'

# The scripts: no unwrapped step anywhere, and the commands that build have their steps wrapped.
for file in "$root"/scripts/*.sh "$root/.ci/run"; do
    found="$(unwrapped_steps "$file")"
    if [ -n "$found" ]; then
        fail "a configure or build step does not go through scripts/warning-free.sh:"$'\n'"$found"
    fi
done
for script in test.sh fuzz.sh bench.sh check-run-commands.sh run-kalvo2001.sh run-quastor2000.sh; do
    for kind in --preset --build; do
        grep -Eq "warning-free\.sh\"?[[:space:]]+(--quiet[[:space:]]+)?cmake[[:space:]]+$kind" "$root/scripts/$script" ||
            fail "scripts/$script has no cmake $kind step through scripts/warning-free.sh"
    done
done

if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "warning check and its use: all cases pass"
