#!/usr/bin/env bash
# How many replays a second one score server checks, run by hand (never by ./test):
#   bench/replay_server.sh [BUILD_DIR] [COUNT] [WORKERS...]   (default: build, 120 replays, workers 1 and 4)
# Records one bot run of the game, posts its score, then sends the same replay COUNT times to one
# plimbury-score and times from the first send to the last verified answer, for each worker count.
set -euo pipefail

build=${1:-build}
count=${2:-120}
shift $(( $# > 2 ? 2 : $# )) || true
workers=("$@")
(( ${#workers[@]} )) || workers=(1 4)
game=$build/bin/plimbury
server=$build/bin/plimbury-score
[[ -x $game && -x $server ]] || { echo "build first: cmake --build $build --target plimbury plimbury-score" >&2; exit 1; }

work=$(mktemp -d)
server_pid=""
cleanup() {
  [[ -n $server_pid ]] && kill "$server_pid" 2> /dev/null && wait "$server_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Runs that end at their first crash, so the best one is a whole run.
"$game" --headless --autoplay --autoplay-continue no --seed 11 --seconds 60 --data-dir "$work/data" > /dev/null 2>&1
replay=$work/data/replays/best.plrp
[[ -f $replay ]] || { echo "the session recorded no run" >&2; exit 1; }
"$game" --headless --replay "$replay" --replays-dir off --data-dir "$work/play" --report "$work/report.json" > /dev/null 2>&1

for n in "${workers[@]}"; do
  rm -rf "$work/server" && mkdir -p "$work/server"
  "$server" --port 0 --db "$work/server/s.db" --rate-limit 0 --game "$game" --replay-workers "$n" \
    --replay-queue $(( count + 1 )) > "$work/server/out.txt" 2> /dev/null &
  server_pid=$!
  for _ in $(seq 100); do grep -q listening "$work/server/out.txt" 2> /dev/null && break; sleep 0.05; done
  port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/server/out.txt")
  python3 - "$port" "$replay" "$work/report.json" "$count" "$n" <<'PY'
import http.client, json, sys, time, urllib.parse
port, replay, report, count, workers = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
played = json.load(open(report))["replay"]
player, score = played["player"], played["played"]["score"]
body = open(replay, "rb").read()
http_ = http.client.HTTPConnection("127.0.0.1", port)
def ask(method, path, data=None, kind=None):
    http_.request(method, path, data, {"Content-Type": kind} if kind else {})
    answer = http_.getresponse()
    return answer.status, answer.read().decode()
form = urllib.parse.urlencode({"table": "usePlimbury", "idUser": player, "score": score})
assert ask("POST", "/PostScoreQZ.php", form, "application/x-www-form-urlencoded")[1] == "Done"
start = time.monotonic()
ids = []
for _ in range(count):
    status, text = ask("POST", "/replay?idUser=" + urllib.parse.quote(player), body, "application/octet-stream")
    assert status == 202, (status, text)
    ids.append(text)
left = set(ids)
states = {}
while left:
    for id_ in list(left):
        text = ask("GET", "/replay/" + id_)[1]
        if text != "queued":
            states[text] = states.get(text, 0) + 1
            left.discard(id_)
    time.sleep(0.01)
seconds = time.monotonic() - start
print(f"workers {workers}: {count} replays ({len(body)} bytes, {played['played']['frames']} frames, score {score}) "
      f"checked in {seconds:.2f} s: {count / seconds:.1f} replays/s; {states}")
PY
  kill "$server_pid" && wait "$server_pid" 2> /dev/null || true
  server_pid=""
done
