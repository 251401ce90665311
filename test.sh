#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# The benchmark programs are ./bench.sh's: no test runs them, so they are not built here.
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_BENCH=OFF
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
