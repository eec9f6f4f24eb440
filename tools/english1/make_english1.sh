#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates data/english1.txt from Debian's wamerican word list: every line
# of exactly four letters a to z (so no proper nouns, apostrophes or accents),
# minus the words in exclude.txt, in capitals, sorted, one per CR LF line.
#
# Usage: make_english1.sh [word-list] [output]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
src=${1:-/usr/share/dict/american-english}
out=${2:-$here/../../data/english1.txt}

# Byte-wise matching keeps accented letters out of [a-z] and fixes the sort order.
LC_ALL=C
export LC_ALL

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tr -d '\r' <"$src" | grep -E '^[a-z]{4}$' | sort -u >"$tmp/candidates"
grep -v '^#' "$here/exclude.txt" | grep -E '^[a-z]{4}$' | sort -u >"$tmp/excluded"

# An exclusion that matches nothing usually means a typo or a changed source.
stale=$(comm -13 "$tmp/candidates" "$tmp/excluded")
if [ -n "$stale" ]; then
    echo "exclude.txt names words not in $src: $(echo "$stale" | tr '\n' ' ')" >&2
fi

comm -23 "$tmp/candidates" "$tmp/excluded" |
    awk '{ printf "%s\r\n", toupper($0) }' >"$tmp/english1.txt"
mv "$tmp/english1.txt" "$out"
echo "$(wc -l <"$out") words written to $out" >&2
