#!/usr/bin/env bash
# The score server's benchmark, run by hand (never by ./test):
#   bench/score_server.sh [BUILD_DIR]      (default: build, the release preset)
# 1. bench_score_server: a million players, median and p99 of a 30-row country board and of a post.
# 2. The board rate under wrk -c 64, against nginx serving the same 30-row body as a static file.
# Everything listens on 127.0.0.1 and stops by itself. Needs wrk and nginx.
set -euo pipefail

build=${1:-build}
bin=$build/bin
for tool in wrk nginx; do
  command -v "$tool" > /dev/null || { echo "needs $tool (apt-get install -y $tool)" >&2; exit 1; }
done
[[ -x $bin/plimbury-score && -x $bin/bench_score_server ]] || {
  echo "build first: cmake --build $build --target plimbury-score bench_score_server" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"  # nginx workers read the static file as an unprivileged user
server_pid=""
nginx_pid=""
cleanup() {
  [[ -n $server_pid ]] && kill "$server_pid" 2> /dev/null && wait "$server_pid" 2> /dev/null || true
  [[ -n $nginx_pid ]] && kill "$nginx_pid" 2> /dev/null && wait "$nginx_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== latency (median and p99, whole HTTP exchange on loopback)"
PLIMBURY_BENCH_SCORE_DB=$work/scores.db "$bin/bench_score_server" --benchmark_counters_tabular=true

echo "== board rate, wrk -c 64 for 10 s each"
"$bin/plimbury-score" --port 0 --db "$work/scores.db" --rate-limit 0 > "$work/server.out" 2> /dev/null &
server_pid=$!
for _ in $(seq 50); do grep -q listening "$work/server.out" 2> /dev/null && break; sleep 0.1; done
server_port=$(sed -n 's/^listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$work/server.out")
[[ -n $server_port ]] || { echo "the server did not start" >&2; exit 1; }

form="table=usePlimbury&limit=30&country=VN"
mkdir -p "$work/www"
curl -s --data "$form" "http://127.0.0.1:$server_port/GetScoreCountryQZ.php" > "$work/www/board.txt"
rows=$(grep -c . "$work/www/board.txt" || true)
[[ $rows == 30 ]] || { echo "expected a 30-row board, got $rows rows" >&2; exit 1; }

nginx_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$work/nginx"
cat > "$work/nginx/nginx.conf" << CONF
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  default_type text/plain;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
  }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
nginx_pid=$!
for _ in $(seq 50); do curl -sf "http://127.0.0.1:$nginx_port/board.txt" > /dev/null && break; sleep 0.1; done

cat > "$work/board.lua" << LUA
wrk.method = "POST"
wrk.body = "$form"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

rate() { sed -n 's/^Requests\/sec: *\([0-9.]*\)/\1/p'; }
server_out=$(wrk -t 4 -c 64 -d 10s -s "$work/board.lua" "http://127.0.0.1:$server_port/GetScoreCountryQZ.php")
echo "$server_out"
nginx_out=$(wrk -t 4 -c 64 -d 10s "http://127.0.0.1:$nginx_port/board.txt")
echo "$nginx_out"
server_rate=$(echo "$server_out" | rate)
nginx_rate=$(echo "$nginx_out" | rate)
python3 - "$server_rate" "$nginx_rate" << 'PY'
import sys
server, nginx = float(sys.argv[1]), float(sys.argv[2])
ratio = server / nginx
print(f"board rate {server:.0f}/s, nginx static {nginx:.0f}/s, ratio {ratio:.2f} (target >= 0.25): "
      + ("met" if ratio >= 0.25 else "NOT met"))
PY
