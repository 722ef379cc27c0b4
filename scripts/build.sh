#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [cmake options...]
# A unity build unless the options say -DGB_UNITY_BUILD=OFF: the quickest full build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
source scripts/compiler-cache.sh
cmake -S . -B "$dir" -G "Unix Makefiles" "${launcher[@]}" -DGB_UNITY_BUILD=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
