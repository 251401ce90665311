#!/usr/bin/env bash
# Remakes app/startup_order.txt: the functions of the program that run from
# exec to the painted menu, which the program's link lays out side by side
# (a page of the program file that start-up touches brings its neighbours
# into memory with it). Run it after a change to what start-up runs, from a
# Release build of the benchmarks (./bench.sh makes one):
#
#   bench/startup/startup_order.sh [BUILD_DIR]    (build-bench by default)
#
# The program runs once under valgrind's call counter on an X server (Xvfb),
# driven to its menu as the start-up figures drive it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-bench}
command -v valgrind >/dev/null || { echo "startup_order.sh needs valgrind (apt-get install valgrind)" >&2; exit 1; }
for f in app/corvanta bench/startup/startup_watch bench/startup/startup_floor; do
  [ -x "$build/$f" ] || { echo "startup_order.sh: $build/$f is missing; build the benchmarks first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/app/corvanta" "$work/corvanta"
printf '%-21s%-2s99' "Pat Sample" 1 >"$work/STUDENTS.DAT"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

# The watcher starts the program through this script and ends the script once
# the menu is painted; the counted program goes on until its counts are saved.
cat >"$work/counted.sh" <<EOF
#!/usr/bin/env bash
cd "$work"
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/counts" ./corvanta >/dev/null 2>&1 &
echo \$! >"$work/pid"
wait
EOF
cat >"$work/session.sh" <<EOF
#!/usr/bin/env bash
STARTUP_WATCH_WAIT_S=120 "$PWD/$build/bench/startup/startup_watch" "$work/counted.sh" "$PWD/$build/bench/startup/startup_floor" 0
status=\$?
callgrind_control --dump "\$(cat "$work/pid")" >/dev/null 2>&1
kill "\$(cat "$work/pid")"
exit \$status
EOF
chmod +x "$work/counted.sh" "$work/session.sh"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$work/session.sh"

# Every function the counts show as run ("fn=" lines; a name is given at its
# first mention, in "fn=" or "cfn=" lines) that the program itself defines.
nm --defined-only "$work/corvanta" | awk '$2 ~ /^[tTwW]$/ {print $3}' | sort -u >"$work/defined"
awk '/^c?fn=\(/ {
       id = $1; sub(/^c?fn=/, "", id)
       if (NF > 1) name[id] = $2
       if ($1 ~ /^fn=/) ran[id] = 1
     }
     END { for (id in ran) { n = name[id]; sub(/'"'"'[0-9]+$/, "", n); print n } }' "$work"/counts.* |
  sort -u >"$work/ran"
{
  echo "# The functions start-up runs, laid out side by side by the program's link"
  echo "# (app/CMakeLists.txt). Made by bench/startup/startup_order.sh; a name that"
  echo "# no longer exists is skipped, one missing here only costs memory."
  comm -12 "$work/ran" "$work/defined"
} >app/startup_order.txt
echo "app/startup_order.txt: $(grep -vc '^#' app/startup_order.txt) functions"
