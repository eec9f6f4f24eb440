#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quintrel, builds it, then plays or tests.
#   bash scripts/dev.sh play    build and start the game
#   bash scripts/dev.sh test    build and run every test headless (installing the fuzz tools too)
# Packages are installed only when missing; as a normal user apt runs through sudo.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUINTREL_BUILD_DIR:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake g++ make pkg-config python3 qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6
          fonts-liberation2
          fonts-liberation libbenchmark-dev xvfb xauth xdotool imagemagick)
# For the fuzz targets (scripts/fuzz.sh): clang, its sanitizer runtimes, the symbolizer.
check_packages=(clang libclang-rt-14-dev llvm-14)

install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j "$jobs"
}

case "${1:-}" in
play)
    install_missing "${packages[@]}"
    configure_and_build
    exec "$build/quintrel"
    ;;
test)
    install_missing "${packages[@]}" "${check_packages[@]}"
    configure_and_build
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
