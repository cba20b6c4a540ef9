#!/usr/bin/env bash
# The replays' benchmark, run by hand (never by ./test):
#   bench/replay.sh [BUILD_DIR] [SEED]      (default: build, the release preset; seed 11)
# Records a bot session of the game, takes its longest recorded run, and times playing it back
# headless (one process, one core): the CPU seconds, the run's game minutes, and the playbacks a
# second one process gives. The target is under 1 s of one core for 5 minutes of run.
set -euo pipefail

build=${1:-build}
seed=${2:-11}
game=$build/bin/plimbury
[[ -x $game ]] || { echo "build first: cmake --build $build --target plimbury" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The bot keeps its continues, so a session of ten minutes holds runs of several minutes.
"$game" --headless --autoplay --seed "$seed" --seconds 600 --data-dir "$work/data" > /dev/null 2>&1
longest=""
longest_frames=0
for replay in "$work"/data/replays/run-*.plrp; do
  "$game" --headless --replay "$replay" --data-dir "$work/play" --report "$work/report.json" > /dev/null 2>&1 || true
  frames=$(python3 -c "import json; print(json.load(open('$work/report.json'))['replay']['recorded']['frames'])")
  if (( frames > longest_frames )); then longest_frames=$frames; longest=$replay; fi
done
[[ -n $longest ]] || { echo "the session recorded no run" >&2; exit 1; }

# CPU seconds of a whole playback (boot, menu wait and run), best of three.
best=""
for _ in 1 2 3; do
  seconds=$(python3 -c "import subprocess,resource,sys
r0 = resource.getrusage(resource.RUSAGE_CHILDREN)
subprocess.run(['$game', '--headless', '--replay', '$longest', '--data-dir', '$work/play', '--report', '$work/report.json'],
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
r1 = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f'{(r1.ru_utime + r1.ru_stime) - (r0.ru_utime + r0.ru_stime):.3f}')")
  if [[ -z $best ]] || python3 -c "import sys; sys.exit(0 if $seconds < $best else 1)"; then best=$seconds; fi
done
matches=$(python3 -c "import json; print(json.load(open('$work/report.json'))['replay']['matches'])")
minutes=$(python3 -c "print(f'{$longest_frames / 60 / 60:.2f}')")
python3 - "$best" "$minutes" "$matches" <<'PY'
import sys
cpu, minutes, matches = float(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
print(f"longest run: {minutes:.2f} min of game time; played back the same: {matches}")
print(f"playback: {cpu:.3f} s of CPU (boot and menu wait included)")
print(f"per 5 minutes of run: {cpu * 5 / minutes:.3f} s of one core (target < 1 s)")
print(f"playbacks a second, one process: {1 / cpu:.2f}")
PY
