#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git ccache
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev librsvg2-dev
    nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev
    libpq-dev postgresql nginx-light openssl wrk
    libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev libstb-dev
    clang libclang-rt-dev
    xvfb xauth fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "install-deps: installing ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
