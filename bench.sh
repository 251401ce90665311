#!/usr/bin/env bash
# Builds the benchmark programs in Release and prints one figure a line.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF
for b in build-bench/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then QT_QPA_PLATFORM=offscreen "$b"; fi
done
