#!/usr/bin/env bash
# The score server's benchmark, run by hand (never by ./test):
#   bench/score_server.sh [BUILD_DIR]      (default: build, the release preset)
# 1. bench_score_server: a million players, median and p99 of a 30-row country board and of a post,
#    on SQLite and on PostgreSQL (a private cluster in a temporary folder) in the same run.
# 2. The board rate under wrk -c 64, against nginx serving the same 30-row body as a static file.
# 3. Board and post rates of one and of two plimbury-score processes sharing the PostgreSQL database.
# Everything listens on 127.0.0.1 (PostgreSQL on a socket in the folder) and stops by itself.
# Needs wrk, nginx and Debian's postgresql.
set -euo pipefail

build=${1:-build}
bin=$build/bin
for tool in wrk nginx; do
  command -v "$tool" > /dev/null || { echo "needs $tool (apt-get install -y $tool)" >&2; exit 1; }
done
[[ -x $bin/plimbury-score && -x $bin/bench_score_server ]] || {
  echo "build first: cmake --build $build --target plimbury-score bench_score_server" >&2; exit 1; }

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2> /dev/null | sort -V | tail -1)
[[ -x $pg_bin/pg_ctl ]] || { echo "needs postgresql (apt-get install -y postgresql)" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"  # nginx workers read the static file as an unprivileged user
server_pid=""
nginx_pid=""
pg_started=""
extra_pids=()
# The PostgreSQL server refuses to run as root: then it runs as the postgres user.
as_pg() { if [[ $(id -u) == 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi; }
cleanup() {
  for pid in "${extra_pids[@]+"${extra_pids[@]}"}"; do kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null || true; done
  [[ -n $pg_started ]] && as_pg "$pg_bin/pg_ctl" -D "$work/pg/data" -m fast -w stop > /dev/null || true
  [[ -n $server_pid ]] && kill "$server_pid" 2> /dev/null && wait "$server_pid" 2> /dev/null || true
  [[ -n $nginx_pid ]] && kill "$nginx_pid" 2> /dev/null && wait "$nginx_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

mkdir -p "$work/pg"
[[ $(id -u) == 0 ]] && chown postgres: "$work/pg"
pg_port=$(free_port)
as_pg "$pg_bin/initdb" -D "$work/pg/data" -U plimbury -A trust -E UTF8 --locale=C > "$work/pg/initdb.log"
# Defaults as an operator would run it (durable commits), a socket only, enough connections for two servers.
as_pg "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/server.log" -w start \
  -o "-p $pg_port -k $work/pg -c listen_addresses= -c max_connections=300 -c shared_buffers=512MB" > /dev/null
pg_started=1
pg_db="postgresql://plimbury@/postgres?host=$work/pg&port=$pg_port"

echo "== latency (median and p99, whole HTTP exchange on loopback), /postgres:0 SQLite, /postgres:1 PostgreSQL"
PLIMBURY_BENCH_SCORE_DB=$work/scores.db PLIMBURY_BENCH_SCORE_PG=$pg_db \
  "$bin/bench_score_server" --benchmark_counters_tabular=true

echo "== board rate, wrk -c 64 for 10 s each"
# wrk's 64 kept-alive connections all come from 127.0.0.1: the cap per address is raised for it.
serve_flags=(--rate-limit 0 --post-rate 0 --connections-per-address 1000 --quiet)
"$bin/plimbury-score" --port 0 --db "$work/scores.db" "${serve_flags[@]}" > "$work/server.out" 2> /dev/null &
server_pid=$!
for _ in $(seq 50); do grep -q listening "$work/server.out" 2> /dev/null && break; sleep 0.1; done
server_port=$(sed -n 's/^listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$work/server.out")
[[ -n $server_port ]] || { echo "the server did not start" >&2; exit 1; }

form="table=usePlimbury&limit=30&country=VN"
mkdir -p "$work/www"
curl -s --data "$form" "http://127.0.0.1:$server_port/GetScoreCountryQZ.php" > "$work/www/board.txt"
rows=$(grep -c . "$work/www/board.txt" || true)
[[ $rows == 30 ]] || { echo "expected a 30-row board, got $rows rows" >&2; exit 1; }

nginx_port=$(free_port)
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
print(f"board rate {server:.0f}/s, nginx static {nginx:.0f}/s, ratio {ratio:.2f} (target >= 0.5): "
      + ("met" if ratio >= 0.5 else "NOT met"))
PY

# Posts to random players of the million, so two servers do not simply queue on one row.
cat > "$work/post.lua" << 'LUA'
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
request = function()
  local id = math.random(0, 999999)
  return wrk.format(nil, nil, nil, "table=usePlimbury&idUser=device-" .. id .. "&name=Player" .. id ..
    "&avatar=Null&score=" .. math.random(0, 1999999) .. "&country=VN&win=1&lose=0&fail=0")
end
LUA

start_server() {  # db, output file; prints the port
  "$bin/plimbury-score" --port 0 --db "$1" "${serve_flags[@]}" --db-pool 32 > "$2" 2> /dev/null &
  extra_pids+=($!)
  for _ in $(seq 100); do grep -q listening "$2" 2> /dev/null && break; sleep 0.1; done
  sed -n 's/^listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$2"
}
pg_one=$(start_server "$pg_db" "$work/pg1.out")
pg_two=$(start_server "$pg_db" "$work/pg2.out")
[[ -n $pg_one && -n $pg_two ]] || { echo "the PostgreSQL servers did not start" >&2; exit 1; }

# The summed rate of wrk runs side by side, one per port given, 64 connections split among them.
summed_rate() {  # script path, connections per server, ports...
  local script=$1 connections=$2; shift 2
  local outs=() port
  for port in "$@"; do
    wrk -t 2 -c "$connections" -d 10s -s "$script" "http://127.0.0.1:$port/$path" > "$work/wrk-$port.out" &
    outs+=($!)
  done
  wait "${outs[@]}"
  for port in "$@"; do rate < "$work/wrk-$port.out"; done | python3 -c 'import sys; print(f"{sum(float(x) for x in sys.stdin):.0f}")'
}

echo "== one and two servers on one PostgreSQL, wrk -c 64 in all for 10 s each"
path=GetScoreCountryQZ.php
sqlite_board=$(summed_rate "$work/board.lua" 64 "$server_port")
one_board=$(summed_rate "$work/board.lua" 64 "$pg_one")
two_board=$(summed_rate "$work/board.lua" 32 "$pg_one" "$pg_two")
path=PostScoreQZ.php
sqlite_post=$(summed_rate "$work/post.lua" 64 "$server_port")
one_post=$(summed_rate "$work/post.lua" 64 "$pg_one")
two_post=$(summed_rate "$work/post.lua" 32 "$pg_one" "$pg_two")
echo "boards/s: SQLite one server $sqlite_board, PostgreSQL one server $one_board, two servers $two_board"
echo "posts/s:  SQLite one server $sqlite_post, PostgreSQL one server $one_post, two servers $two_post"
