#!/usr/bin/env bash
# Installs what is missing, builds in Release, installs the program into its
# own folder outside the build tree and starts it from there, so that the
# roster and the records beside it survive a clean build.
#
#   ./run.sh [program options]
#   CORVANTA_HOME=/some/folder ./run.sh     # another program folder
#
# The program folder is $CORVANTA_HOME, by default $HOME/corvanta. Only the
# program file and its print module are replaced there; data files (STUDENTS.DAT, RECORDS.DAT,
# Diag.dat, corvanta.ini, ...) are never overwritten.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

build=build-release
home=${CORVANTA_HOME:-$HOME/corvanta}

# The build, with Ninja's [n/N] progress on one line. A first build compiles
# about 200 files: roughly 5 to 10 minutes on 4 cores; later builds only what
# changed.
echo "Building Corvanta in $build/ (a first build takes roughly 5 to 10 minutes on 4 cores) ..."
mkdir -p "$build"
log=$build/build.log
: >"$log"
start=$SECONDS
tools/build.sh "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF -DCORVANTA_BENCH=OFF &
builder=$!
if [ -t 1 ]; then end=$'\r'; else end=$'\n'; fi
shown=
while kill -0 "$builder" 2>/dev/null; do
  step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" 2>/dev/null | tail -n 1 || true)
  if [ -n "$step" ] && [ "$step" != "$shown" ]; then
    printf '  %s files compiled and linked, %ds%s' "$step" $((SECONDS - start)) "$end"
    shown=$step
  fi
  sleep 1
done
status=0
wait "$builder" || status=$?
[ -t 1 ] && [ -n "$shown" ] && echo
if [ "$status" -ne 0 ]; then
  echo "The build failed (the log is $log)."
  exit "$status"
fi
echo "Built in $((SECONDS - start))s."

# Install: the program file is replaced whole (a copy under a temporary name,
# then renamed), data files are left as they are. Data a start from the build
# folder left beside the old program are moved over when the program folder
# has none of its own.
mkdir -p "$home"
# The print module (loaded when the first document is printed) goes beside it.
for file in libcorvanta_printing.so corvanta; do
  install -m 755 "$build/app/$file" "$home/.$file.new"
  mv -f "$home/.$file.new" "$home/$file"
done
for old in "$build"/app/*.DAT "$build"/app/*.dat "$build"/app/corvanta.ini; do
  [ -f "$old" ] || continue
  name=$(basename "$old")
  if [ -z "$(find "$home" -maxdepth 1 -iname "$name" -print -quit)" ]; then
    cp -p "$old" "$home/$name"
    echo "Kept $name from $build/app/ in $home/."
  fi
done
echo "Corvanta is installed in $home/ (its data files are kept there)."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is set. To run Corvanta on a virtual display:"
  echo "  xvfb-run -s '-screen 0 1024x768x24' $home/corvanta"
  exit 1
fi
cd "$home"
exec ./corvanta "$@"
