#!/usr/bin/env bash
# Builds the benchmark programs in Release and prints one figure a line.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] && QT_QPA_PLATFORM=offscreen "$b"
done
