#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing. Quick when all is there.
set -euo pipefail

packages=(
  # build and tests
  build-essential cmake ninja-build pkg-config git python3
  # build speed: compiler cache and a fast linker (the build uses them when present)
  ccache mold
  libgtest-dev libgmock-dev libbenchmark-dev
  # engine core, store, state
  libsqlite3-dev libsqlitecpp-dev nlohmann-json3-dev libglm-dev libzstd-dev
  # engine layers: window, GL, physics, sound, text, images, web, XML
  libsdl2-dev libepoxy-dev libbullet-dev libopenal-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk
  libstb-dev libturbojpeg0-dev libpng-dev libcurl4-openssl-dev libpugixml-dev
  # score server (HTTP server and client of the tests; password hashing and tokens of the social service);
  # libsodium's HMAC-SHA-256 also derives the game's device identifier
  libcpp-httplib-dev libsodium-dev
  # the score server's PostgreSQL store (libpqxx), and the server its tests start in a private cluster
  libpqxx-dev postgresql
  # the services beside the game: the rooms service (Node.js with its npm packages, Redis for scaling
  # out) and the game's rooms client; the geocoding stand-in (Node.js) and device location
  nodejs npm redis-server libboost-dev libmsgpack-cxx-dev libgeoclue-2-dev
  # reminders and recording: sd-bus (and sd-id128 for the machine id), libnotify and FFmpeg's libraries; dbus-daemon and ffprobe for their tests
  libsystemd-dev libnotify-dev libavcodec-dev libavformat-dev libswscale-dev dbus ffmpeg
  # the fuzz targets: Debian's clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-dev
  # offscreen rendering tests: X server and Mesa's software renderer
  xvfb xauth libgl1-mesa-dri
  # the installed game's menu entry and AppStream file, checked by their validators
  desktop-file-utils appstream
  # the web board's browser test (headless, through the npm package playwright-core) and the flags' font
  chromium chromium-driver fonts-noto-color-emoji
  # the listen queue check of the score server tests reads it with ss
  iproute2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# A Node.js from another source (a newer one than Debian's) is kept, with the npm it brings.
drop() {
  local kept=() p
  for p in "${missing[@]}"; do [ "$p" = "$1" ] || kept+=("$p"); done
  missing=("${kept[@]+"${kept[@]}"}")
}
command -v node >/dev/null && drop nodejs
command -v npm >/dev/null && drop npm

install_npm_packages() {
  # Each Node.js folder's npm packages (the services and the browser test), as its package-lock.json
  # pins them; skipped when in place.
  local service stamp
  for service in server/rooms server/geo tests/browser; do
    local name="$service"
    service="$(dirname "$0")/../$service"
    stamp="$service/node_modules/.installed-from-lock"
    if ! cmp -s "$service/package-lock.json" "$stamp" 2>/dev/null; then
      echo "deps: installing the npm packages of $name"
      (cd "$service" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
      cp "$service/package-lock.json" "$stamp"
    fi
  done
}

if [ ${#missing[@]} -eq 0 ]; then
  install_npm_packages
  exit 0
fi

echo "deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# apt's own output goes to a log; it is shown only when the install fails.
log="$(mktemp)"
if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  echo "deps: installing the packages failed" >&2
  exit 1
fi
rm -f "$log"
echo "deps: installed ${#missing[@]} packages"
install_npm_packages
