#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's command line with no display at all: the help and the version print and exit 0, a
# mistyped option is told on standard error and exits 1, and the toolkit's own options are no
# mistake.
#   command_line.sh GAME VERSION
set -u
game=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: quintrel $*" >&2
    failures=$((failures + 1))
}

# expect STATUS OUT ERR ARGS...: the exit status, a line standard output must hold and a line
# standard error must hold ("" for nothing at all). The game runs in English unless speak names
# the language settings to run it with.
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    # shellcheck disable=SC2086 # speak is a list of settings
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        -u LANG XDG_RUNTIME_DIR="$work" ${speak:-LANG=C.UTF-8} \
        timeout 20 "$game" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$*: exit status $got, not $status; $(head -c 400 "$work/err")"
    if [ -z "$out" ]; then
        [ ! -s "$work/out" ] || fail "$*: wrote to standard output: $(head -c 200 "$work/out")"
    else
        grep -qxF -- "$out" "$work/out" || fail "$*: no line '$out' in: $(head -c 400 "$work/out")"
    fi
    if [ -z "$err" ]; then
        [ ! -s "$work/err" ] || fail "$*: wrote to standard error: $(head -c 400 "$work/err")"
    else
        grep -qxF -- "$err" "$work/err" || fail "$*: no line '$err' in: $(head -c 400 "$work/err")"
    fi
}

usage="Usage: $game [options]"
puzzle="  --puzzle <CODE>    Start with the puzzle this code holds."
language="  --language <CODE>  Speak the language CODE names, not the system's."
expect 0 "$usage" "" --help
expect 0 "$puzzle" "" -h
expect 0 "$language" "" -h
expect 0 "Quintrel $version" "" --version
expect 0 "Quintrel $version" "" -v
expect 0 "$usage" "" --help-all
grep -q -- '--platform <platformName\[:options\]>' "$work/out" ||
    fail "--help-all: the toolkit's options are not listed"
expect 1 "" "Quintrel: Unknown option 'bogus'." --bogus
expect 1 "" "Quintrel: Unknown option 'x'." -x
expect 1 "" "Quintrel: Missing value after '--puzzle'." --puzzle
expect 1 "" "Quintrel: Missing value after '--language'." --language
# A language is taken as asked; one without a translation is no mistake either, it gives English.
expect 0 "Quintrel $version" "" --language de --version
expect 0 "Quintrel $version" "" --language=xx -v
expect 1 "" "Quintrel: Unknown option 'bogus'." --help --bogus
expect 1 "" "Quintrel: Unexpected value after '--version'." --version=2
# The help and the mistakes in the system's language, or in the one --language names.
speak="LANGUAGE=de LANG=de_DE.UTF-8" expect 0 \
    "  --puzzle <CODE>    Mit dem Rätsel beginnen, das dieser Code enthält." "" --help
speak="LANGUAGE=de LANG=de_DE.UTF-8" expect 0 "Aufruf: $game [Optionen]" "" -h
expect 0 "  --puzzle <CODE>    Commencer par la grille que contient ce code." "" --language fr -h
speak="LANGUAGE=de" expect 0 \
    "  -h, --help         Afficher l’aide sur les options de la ligne de commande." "" \
    --help --language=fr
expect 0 "  --language <CODE>  להשתמש בשפה ש-CODE מציין במקום בשפת המערכת." "" -language he --help
expect 1 "" "Quintrel: אפשרות לא מוכרת 'bogus'." --language he --bogus
expect 0 "שימוש: $game [אפשרויות]" "" --help-all --language he
speak="LANG=es_ES.UTF-8" expect 1 "" "Quintrel: Falta valor tras «--puzzle»." --puzzle
speak="LANGUAGE=de" expect 0 "Quintrel $version" "" --language he --version
# Qt's application object takes these out of the arguments; the game never sees them.
expect 0 "Quintrel $version" "" -platform offscreen -style fusion -reverse --version
expect 0 "Quintrel $version" "" --platform xcb -display :1 -name quintrel -v
expect 1 "" "Quintrel: Unknown option 'bogus'." -platform offscreen --bogus

[ "$failures" -eq 0 ] || exit 1
echo "command line: all answered without a display"
