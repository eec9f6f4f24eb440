#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine for Quintrel, builds it, then plays or tests.
#   bash scripts/dev.sh play    build and start the game
#   bash scripts/dev.sh test    build and run every test headless (installing the fuzz tools too)
#   bash scripts/dev.sh package build the Debian package in the build folder and run lintian on it
#   bash scripts/dev.sh wordlists  make the shipped word lists in data/ again from Debian's lists
# Packages are installed only when missing; as a normal user apt runs through sudo.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUINTREL_BUILD_DIR:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)

# qt6-l10n-tools (with its CMake part in qt6-tools-dev) compiles the translations into the program;
# qt6-translations-l10n holds Qt's own.
packages=(cmake g++ make pkg-config python3 qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libcups2-dev fonts-liberation2
          fonts-liberation libbenchmark-dev libx11-dev libxtst-dev librsvg2-bin xvfb xauth xdotool imagemagick
          openbox x11-utils)
# What the tests run: poppler-utils reads the printed page back; cups and its PDF printer give the
# print test a queue of its own; desktop-file-utils, appstream and groff-base validate the installed
# menu entry, metainfo and manual page; reuse checks that every file states its licence; for the
# fuzz targets (scripts/fuzz.sh) clang, its sanitizer runtimes and the symbolizer; wspanish, a word
# list other than the shipped one, for the grades.
check_packages=(poppler-utils cups printer-driver-cups-pdf desktop-file-utils appstream groff-base reuse
                clang libclang-rt-14-dev llvm-14 wspanish)
# The word lists the tools in tools/ cut the shipped lists from; the build never needs them. Spanish
# also takes the forms of the spelling dictionaries ispanish and hunspell-es, which ispell and
# unmunch (hunspell-tools) expand.
wordlist_packages=(wamerican wngerman wfrench wspanish ispell ispanish hunspell-es hunspell-tools
                   python3)
# CPack's Debian generator finds the shared-library dependencies with dpkg-shlibdeps and file.
package_packages=(dpkg-dev file lintian)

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
    # The word list sources too: a test makes the shipped lists again and compares.
    install_missing "${packages[@]}" "${check_packages[@]}" "${wordlist_packages[@]}"
    configure_and_build
    # The JUnit file keeps every test's whole output, so the skipped cases can be listed after.
    status=0
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs" \
        --output-junit "$build/ctest-results.xml" --test-output-size-passed 100000000 \
        --test-output-size-failed 100000000 || status=$?
    skipped=$(grep -E '^SKIP +: ' "$build/ctest-results.xml" || true)
    echo "Skipped test cases: $(grep -c . <<<"$skipped" || true)"
    [ -n "$skipped" ] && sed 's/^/  /' <<<"$skipped"
    # Every file names its copyright and licence, in its header or in .reuse/dep5.
    reuse --root "$here" lint >"$build/reuse-lint.txt" 2>&1 || {
        cat "$build/reuse-lint.txt"
        status=1
    }
    exit "$status"
    ;;
package)
    install_missing "${packages[@]}" "${package_packages[@]}"
    configure_and_build
    (cd "$build" && cpack -G DEB)
    deb=$(ls -t "$build"/quintrel_*.deb | head -n 1)
    echo "Package: $deb"
    lintian --info "$deb" || true
    ;;
wordlists)
    install_missing "${wordlist_packages[@]}"
    sh "$here/tools/english1/make_english1.sh"
    for language in german french spanish; do
        python3 "$here/tools/wordlists/make_wordlist.py" "$language"
    done
    ;;
*)
    echo "usage: $0 play|test|package|wordlists" >&2
    exit 2
    ;;
esac
