#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Corvanta.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF -DCORVANTA_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is set. To run Corvanta on a virtual display:"
  echo "  xvfb-run -s '-screen 0 1024x768x24' ./build-release/app/corvanta"
  exit 1
fi
exec ./build-release/app/corvanta "$@"
