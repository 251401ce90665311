#!/usr/bin/env bash
# Configures and builds in the given folder: tools/build.sh DIR [cmake options...]
# CMake 3.25 with Ninja does not always run moc again for a class header that
# was added after the folder was first configured; when a build fails, the moc
# output is thrown away and the build is tried once more.
set -euo pipefail
dir=$1
shift
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
if ! cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" 2>&1; then
  find "$dir" -type d -name '*_autogen' -prune -exec rm -rf {} +
  if ! cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" 2>&1; then
    cat "$dir/build.log"
    exit 1
  fi
fi
