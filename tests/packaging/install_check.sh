#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and checks what a packager ships: the program, its
# data files, the copyright notice and changelog, the menu entry, the icons, the metainfo and the
# manual page; validates the menu entry, the metainfo and the manual page, which must name every
# option the program lists; starts the menu entry's command under a virtual X server and waits for
# its window. Then, with the installed folders read-only, plays the installed game as a user
# without any rights there: changes the colour scheme, leaves through File > Exit, starts again
# and finds the change kept in that user's own folders, with nothing under the prefix changed.
#   tests/packaging/install_check.sh BUILD_DIR
# Exits 77 (a skip) when a tool is missing, except under CI=true, where that is a failure.
set -euo pipefail

build=$(cd "${1:?usage: install_check.sh BUILD_DIR}" && pwd)
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for tool in desktop-file-validate appstreamcli groff xvfb-run xdotool identify import setpriv; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing (bash scripts/dev.sh test installs it)" >&2
        [ "${CI:-}" = true ] && exit 1
        exit 77
    fi
done

work=$(mktemp -d)
# The installed folders are made read-only below; they must be writable again to be removed.
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/tree/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -x "$prefix/games/quintrel" ] || fail "games/quintrel is missing or not executable"
for f in english1.txt german1.txt french1.txt spanish1.txt all.col quintrel.htm \
    quintrel_de.htm quintrel_fr.htm quintrel_es.htm quintrel_he.htm; do
    cmp -s "$source/data/$f" "$prefix/share/quintrel/$f" || fail "share/quintrel/$f differs or is missing"
done
cmp -s "$source/packaging/copyright" "$prefix/share/doc/quintrel/copyright" ||
    fail "share/doc/quintrel/copyright differs or is missing"
gzip -t "$prefix/share/doc/quintrel/changelog.gz" 2>/dev/null || fail "no changelog.gz"
man_page=$prefix/share/man/man6/quintrel.6.gz
if gzip -t "$man_page" 2>/dev/null; then
    # Well-formed, and naming every option the program itself lists.
    warnings=$(zcat "$man_page" | groff -man -Wall -z 2>&1) || fail "groff cannot read the manual page"
    [ -z "$warnings" ] || fail "the manual page: $warnings"
    man_source=$(zcat "$man_page" | sed 's/\\-/-/g')
    listed=$(QT_QPA_PLATFORM=offscreen "$prefix/games/quintrel" --help 2>/dev/null |
        grep -oE -- '(^| )--?[a-z][a-z-]*' | tr -d ' ' | sort -u || true)
    [ -n "$listed" ] || fail "quintrel --help lists no options"
    for option in $listed; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$man_source" ||
            fail "the manual page does not name $option"
    done
else
    fail "no man6/quintrel.6.gz"
fi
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
appstreamcli validate-tree --no-net --pedantic "$work/tree" >"$work/as.txt" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/as.txt")"

# The menu entry's command, found on the installed PATH, opens a window on the X server, whatever
# platform the tests around it use. The home folder is a fresh one, so nothing of the caller's
# leaks in.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
command=${exec_line%% *}
[ -x "$prefix/games/$command" ] || fail "Exec=$exec_line names no installed program"
if [ -x "$prefix/games/$command" ]; then
    mkdir "$work/home"
    # Under the sanitizer build: libxkbcommon-x11 calls strndup on a length-bounded name, which is
    # sound, but strict string checks take it for an overflow before the game's first window.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
    fi
    cat >"$work/start.sh" <<SCRIPT
HOME='$work/home' XDG_RUNTIME_DIR='$work/home' PATH='$prefix/games':\$PATH QT_QPA_PLATFORM=xcb \\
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

# The installed game played by a user who cannot write where it is installed. As root (as in CI)
# that is nobody, whom setpriv becomes; any other user is such a user already.
chmod -R a-w "$work/tree"
snapshot() {
    (cd "$work/tree" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort &&
        find . -type f -exec sha256sum {} + | LC_ALL=C sort -k 2)
}
snapshot >"$work/prefix-before"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    id nobody >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin nobody
    as_player=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
fi
player_home=$work/player
played=$work/played
mkdir -m 700 "$player_home"
mkdir "$played"
install -m 755 "$source/tests/packaging/play_installed.sh" "$work/play_installed.sh"
chmod 755 "$work"
if [ "$(id -u)" -eq 0 ]; then
    chown "$(id -u nobody):$(id -g nobody)" "$player_home" "$played"
fi
# Only the fresh home decides where the player's files go.
"${as_player[@]}" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    -u XAUTHORITY -u DISPLAY HOME="$player_home" XDG_RUNTIME_DIR="$player_home" \
    QT_QPA_PLATFORM=xcb TMPDIR=/tmp \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$work/play_installed.sh" "$prefix/games/quintrel" "$played" ||
    fail "playing the installed game: $(cat "$played/game.log" 2>/dev/null)"

shipped_col=$prefix/share/quintrel/all.col
config=$player_home/.config/Quintrel
# The first scheme of the options window's list, which is sorted without regard to case.
picked=$(sed -n 's/\r$//; s/\.col.*$//p' "$shipped_col" | LC_ALL=C sort -f | head -n 1)
# The background colour of a scheme block: its third colour line, as "r,g,b".
background_of() {
    grep -A 3 -x "$1.col"$'\r\\?' "$2" | sed -n '4{s/\r//; s/ //g; s/;/,/g; p}'
}
[ -n "$picked" ] || fail "no scheme in the shipped all.col"
[ "$(sed -n '2{s/\r$//; p}' "$config/quintrel.cfg" 2>/dev/null)" = "$picked.col" ] ||
    fail "quintrel.cfg in the player's folder does not name $picked.col"
[ -s "$config/all.col" ] || fail "no all.col in the player's folder"
cmp -s "$config/all.col" "$shipped_col" && fail "the replaced scheme did not reach the player's all.col"
[ "$(grep -c '\.col' "$config/all.col" 2>/dev/null)" = "$(grep -c '\.col' "$shipped_col")" ] ||
    fail "the player's all.col does not hold the shipped schemes"
[ -s "$config/newall.cox" ] || fail "no newall.cox beside the player's all.col"
before=$(cat "$played/colour-before" 2>/dev/null)
after=$(cat "$played/colour-after" 2>/dev/null)
again=$(cat "$played/colour-again" 2>/dev/null)
wanted=$(background_of "$picked" "$config/all.col")
[ -n "$wanted" ] && [ "$after" = "$wanted" ] ||
    fail "after Apply the board shows '$after', not $picked's background '$wanted'"
[ "$again" = "$after" ] || fail "started again, the board shows '$again', not '$after'"
[ "$before" != "$after" ] || fail "the board looked the same before the change"
snapshot >"$work/prefix-after"
diff "$work/prefix-before" "$work/prefix-after" >"$work/prefix-diff" ||
    fail "the game changed files under the prefix: $(cat "$work/prefix-diff")"

[ "$failures" -eq 0 ] || exit 1
echo "install check passed"
