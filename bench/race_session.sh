#!/usr/bin/env bash
# The race's benchmark, run by hand (never by ./test):
#   bench/race_session.sh [BUILD_DIR] [SECONDS]      (defaults: build, the release preset; 60)
# Two headless game programs race each other through the rooms service on loopback for SECONDS, the
# bot steering both; then one program runs alone with the same seed for the same time, kept to the
# same frame clock (--paced; a race always is, so both frames start equally cold). Prints each
# one's mean work per frame (the wait for the frame's slot left out), the racers' ratio to the lone
# run (target: at most 1.2), and the bytes each racer sent per second of race (target: under 40 KB/s).
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
bin=$build/bin
[[ -x $bin/plimbury && -x $bin/plimbury-rooms ]] || { echo "build first: cmake --build --preset release" >&2; exit 1; }

work=$(mktemp -d)
rooms_pid=""
cleanup() {
  [[ -n $rooms_pid ]] && kill "$rooms_pid" 2> /dev/null && wait "$rooms_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$bin/plimbury-rooms" --port 0 > "$work/rooms.out" 2> "$work/rooms.err" &
rooms_pid=$!
for _ in $(seq 50); do grep -q "listening on" "$work/rooms.out" 2> /dev/null && break; sleep 0.1; done
port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/rooms.out")
[[ -n $port ]] || { echo "the rooms service did not start" >&2; cat "$work/rooms.err" >&2; exit 1; }

run() {  # name seed seconds [extra flags...]
  local name=$1 seed=$2 length=$3
  shift 3
  mkdir -p "$work/$name"
  "$bin/plimbury" --headless --autoplay --autoplay-lapses 0 --seed "$seed" --fixed-dt 0.0166667 --seconds "$length" \
    --data-dir "$work/$name" --report "$work/$name/report.json" "$@" 2> "$work/$name/err.txt"
}

echo "== racing: two programs for ${seconds} s"
run racerA 1 $((seconds + 2)) --autoplay-online quick --rooms-server "http://127.0.0.1:$port/" &
racer_a=$!
sleep 1.5
run racerB 1 "$seconds" --autoplay-online quick --rooms-server "http://127.0.0.1:$port/"
wait "$racer_a"
echo "== alone: the same seed for ${seconds} s"
run alone 1 "$seconds" --paced

python3 - "$work" << 'PY'
import json, sys
work = sys.argv[1]
read = lambda name: json.load(open(f"{work}/{name}/report.json"))
alone = read("alone")
print(f"alone     frame work {alone['frameWorkMsMean']:.3f} ms")
for name in ("racerA", "racerB"):
    r = read(name)
    ratio = r["frameWorkMsMean"] / alone["frameWorkMsMean"] if alone["frameWorkMsMean"] else float("nan")
    rate = r["raceBytesSent"] / r["raceSeconds"] / 1024 if r["raceSeconds"] else 0
    print(f"{name}    frame work {r['frameWorkMsMean']:.3f} ms ({ratio:.2f}x alone), raced {r['raceSeconds']:.1f} s, "
          f"sent {rate:.2f} KB/s, pictures sent {r['picturesSent']} shown {r['picturesReceived']}, "
          f"won {r['racesWon']} lost {r['racesLost']} broken {r['racesFailed']}")
PY
