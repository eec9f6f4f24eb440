#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a packager ships: the program, its
# data files, the copyright notice and changelog, the menu entry, the icons, the metainfo and the
# manual page; validates the menu entry and the metainfo; starts the menu entry's command under a
# virtual X server and waits for its window.
#   tests/packaging/install_check.sh BUILD_DIR
# Exits 77 (a skip) when a tool is missing, except under CI=true, where that is a failure.
set -euo pipefail

build=$(cd "${1:?usage: install_check.sh BUILD_DIR}" && pwd)
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for tool in desktop-file-validate appstreamcli xvfb-run xdotool identify; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing (bash scripts/dev.sh test installs it)" >&2
        [ "${CI:-}" = true ] && exit 1
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -x "$prefix/bin/quintrel" ] || fail "bin/quintrel is missing or not executable"
for f in english1.txt all.col quintrel.htm; do
    cmp -s "$source/data/$f" "$prefix/share/quintrel/$f" || fail "share/quintrel/$f differs or is missing"
done
cmp -s "$source/data/english1-COPYING" "$prefix/share/doc/quintrel/copyright" ||
    fail "share/doc/quintrel/copyright differs or is missing"
gzip -t "$prefix/share/doc/quintrel/changelog.gz" 2>/dev/null || fail "no changelog.gz"
gzip -t "$prefix/share/man/man6/quintrel.6.gz" 2>/dev/null || fail "no man6/quintrel.6.gz"
[ -s "$prefix/share/icons/hicolor/scalable/apps/quintrel.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/quintrel.png
    got=$(identify -format '%wx%h' "$png" 2>/dev/null || echo none)
    [ "$got" = "${size}x${size}" ] || fail "icon ${size}x${size} is $got"
done

desktop=$prefix/share/applications/org.example.quintrel.desktop
metainfo=$prefix/share/metainfo/org.example.quintrel.metainfo.xml
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the menu entry is not in Game;LogicGame;"
grep -qx 'Icon=quintrel' "$desktop" || fail "the menu entry does not name the icon"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/as.txt" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/as.txt")"
appstreamcli validate-tree --no-net --pedantic "$work/root" >"$work/as.txt" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/as.txt")"

# The menu entry's command, found on the installed PATH, opens a window on the X server, whatever
# platform the tests around it use. The home folder is a fresh one, so nothing of the caller's
# leaks in.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
command=${exec_line%% *}
[ -x "$prefix/bin/$command" ] || fail "Exec=$exec_line names no installed program"
if [ -x "$prefix/bin/$command" ]; then
    mkdir "$work/home"
    # Under the sanitizer build: libxkbcommon-x11 calls strndup on a length-bounded name, which is
    # sound, but strict string checks take it for an overflow before the game's first window.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
    fi
    cat >"$work/start.sh" <<SCRIPT
HOME='$work/home' XDG_RUNTIME_DIR='$work/home' PATH='$prefix/bin':\$PATH QT_QPA_PLATFORM=xcb \\
    $exec_line 2>/dev/null &
pid=\$!
timeout 30 xdotool search --sync --onlyvisible --name '^Quintrel' >/dev/null
status=\$?
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
exit \$status
SCRIPT
    chmod 700 "$work/home"
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$work/start.sh" ||
        fail "the menu entry's command showed no window within 30 s"
fi

[ "$failures" -eq 0 ] || exit 1
echo "install check passed"
