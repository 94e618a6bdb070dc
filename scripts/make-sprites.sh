#!/usr/bin/env bash
# Remakes every sprite under assets/sprites and its CATALOGUE.md.
# Usage: scripts/make-sprites.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target cragwight_artgen
"$build/tools/artgen/cragwight_artgen" "$root/assets/sprites"
