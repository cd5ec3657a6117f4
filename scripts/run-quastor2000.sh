#!/usr/bin/env bash
# Builds Quastor2000 (installing missing Debian packages first) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" --target quastor2000
exec "$root/build/release/bin/quastor2000" "$@"
