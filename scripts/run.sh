#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game; arguments go to it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build" >/dev/null
exec "$build/app/cragwight" "$@"
