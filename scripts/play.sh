#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: a window where a display exists, otherwise a
# headless run that plays by itself and prints what happens. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DGB_BUILD_TESTS=OFF -DGB_BUILD_BENCH=OFF
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build-release/src/app/gearbrawl "$@"
fi
echo "play: no display found, running headless"
exec ./build-release/src/app/gearbrawl --headless --autoplay 20 "$@"
