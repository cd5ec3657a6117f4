#!/usr/bin/env bash
# Builds Kalvo2001 (installing missing Debian packages first) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" --target kalvo2001
exec "$root/build/release/bin/kalvo2001" "$@"
