#!/usr/bin/env bash
# Builds Kalvo2001 (installing missing Debian packages first) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The presets are read from the source folder; the program itself starts where the caller is.
(cd "$root" && scripts/warning-free.sh --quiet cmake --preset release && scripts/warning-free.sh cmake --build --preset release --target kalvo2001)
exec "$root/build/release/bin/kalvo2001" "$@"
