#!/usr/bin/env bash
# Builds Quastor2000 (installing missing Debian packages first) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The presets are read from the source folder; the program itself starts where the caller is.
(cd "$root" && scripts/warning-free.sh --quiet cmake --preset release && scripts/warning-free.sh cmake --build --preset release --target quastor2000)
exec "$root/build/release/bin/quastor2000" "$@"
