#!/usr/bin/env bash
# Configures and builds in the given folder: tools/build.sh DIR [cmake options...]
# Compiles through ccache when it is installed (CCACHE_DISABLE=1 turns it off);
# CORVANTA_JOBS caps the parallel jobs (all cores by default).
set -euo pipefail
dir=$1
shift
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
if ! cmake --build "$dir" -j "${CORVANTA_JOBS:-$(nproc)}" >"$dir/build.log" 2>&1; then
  cat "$dir/build.log"
  exit 1
fi
