#!/usr/bin/env bash
# Builds the benchmark programs in Release and prints one figure a line.
# The start-up figures and the wait of a lesson are measured under a real X
# server (Xvfb), as a user would see them; the others offscreen.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF -DCORVANTA_BENCH=ON
bench=build-bench/bench
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xserver=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")

# The seed sweeps run one after another on one core; their total follows
# the per-lesson figures.
sweeps=$(mktemp)
for b in "$bench"/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  case "$(basename "$b")" in
    bench_lesson_wait) "${xserver[@]}" "$b" ;;
    bench_seed_sweep_*) QT_QPA_PLATFORM=offscreen "$b" | tee -a "$sweeps" ;;
    *) QT_QPA_PLATFORM=offscreen "$b" ;;
  esac
done
awk '/^seed_sweep_s\./ { total += $2; n++ }
     END { if (n) printf "seed_sweep_total_s: %.3f s\n", total }' "$sweeps"
rm -f "$sweeps"

# Start-up: the program runs from a folder of its own with a one-student
# roster, so that it shows the logo, the sign-in and the menu.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build-bench/app/corvanta "$work/corvanta"
printf '%-21s%-2s99' "Pat Sample" 1 >"$work/STUDENTS.DAT"
"${xserver[@]}" "$bench/startup/startup_watch" "$work/corvanta" "$bench/startup/startup_floor" 15
