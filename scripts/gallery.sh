#!/usr/bin/env bash
# Builds the game and renders the screenshot gallery: every screen and panel of both modes in Chinese, English
# and Korean as OUTDIR/<language>/<entry>.png (default OUTDIR: gallery), under a virtual X display like the
# screenshot smoke test. Prints each label that overflows its rectangle or shows no text, and exits non-zero
# when there is one. Extra arguments go to the game (--languages zh,en --only merge-shop,road-store).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-gallery}
[ $# -gt 0 ] && shift
bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DGB_BUILD_TESTS=OFF -DGB_BUILD_BENCH=OFF
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} exec xvfb-run -a ./build-release/src/app/gearbrawl --gallery "$out" "$@"
