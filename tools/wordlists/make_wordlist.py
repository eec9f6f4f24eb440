#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes data/LANGUAGE1.txt and its copyright notice data/LANGUAGE1-COPYING from one of Debian's
word lists (wngerman, wfrench, wspanish), the same way every time.

A word is kept when, after NFC, it is exactly four letters of one code point each (so four
grapheme clusters: no marks, digits, apostrophes or hyphens), is not an abbreviation or proper
name, and is not in LANGUAGE-exclude.txt beside this script. Lists whose proper names and
abbreviations start with a capital (French, Spanish) keep only words written in lower case; the
German list writes its nouns with a capital, so there only words with more than one capital
(abbreviations such as "ADAC" or "APIs") go, and the proper names are in german-exclude.txt.
Every word is written in capitals, as english1.txt is: German's sharp s as the capital sharp s
U+1E9E, so that a word keeps its four letters. The list is sorted by code point, one word per
CR LF line, in UTF-8 without a byte-order mark.

    make_wordlist.py LANGUAGE [WORD-LIST [DATA-FOLDER]]
"""

import sys
import unicodedata
from pathlib import Path

HERE = Path(__file__).resolve().parent
LANGUAGES = {
    # language: (Debian package, its word list, whether nouns keep a capital)
    "german": ("wngerman", "/usr/share/dict/ngerman", True),
    "french": ("wfrench", "/usr/share/dict/french", False),
    "spanish": ("wspanish", "/usr/share/dict/spanish", False),
}


def four_letters(word):
    return len(word) == 4 and all(unicodedata.category(c) in ("Ll", "Lu") for c in word)


def is_name_or_abbreviation(word, nouns_capitalised):
    capitals = sum(c.isupper() for c in word)
    if nouns_capitalised:
        return capitals > 1 or (capitals == 1 and not word[0].isupper())
    return capitals > 0


def in_capitals(word):
    upper = word.replace("ß", "\u1e9e").upper()
    if len(upper) != len(word):
        raise ValueError(f"{word!r} changes its length in capitals")
    return upper


def read_excluded(language):
    path = HERE / f"{language}-exclude.txt"
    lines = path.read_text(encoding="utf-8").splitlines()
    return {unicodedata.normalize("NFC", line.strip()) for line in lines
            if line.strip() and not line.startswith("#")}


def main(argv):
    if len(argv) < 2 or argv[1] not in LANGUAGES:
        sys.exit(f"usage: {argv[0]} {'|'.join(LANGUAGES)} [WORD-LIST [DATA-FOLDER]]")
    language = argv[1]
    package, source, nouns_capitalised = LANGUAGES[language]
    source = Path(argv[2] if len(argv) > 2 else source)
    data = Path(argv[3] if len(argv) > 3 else HERE.parent.parent / "data")

    candidates = set()
    for line in source.read_text(encoding="utf-8").splitlines():
        word = unicodedata.normalize("NFC", line.strip())
        if four_letters(word) and not is_name_or_abbreviation(word, nouns_capitalised):
            candidates.add(word)
    excluded = read_excluded(language)
    # An exclusion that matches nothing usually means a typo or a changed source.
    stale = sorted(excluded - candidates)
    if stale:
        print(f"{language}-exclude.txt names words not in {source}: {' '.join(stale)}",
              file=sys.stderr)
    words = sorted({in_capitals(w) for w in candidates - excluded})

    out = data / f"{language}1.txt"
    out.write_bytes("".join(w + "\r\n" for w in words).encode("utf-8"))
    notice = Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8")
    (data / f"{language}1-COPYING").write_text(
        f"{out.name} is derived from the word list in Debian's {package} package; that "
        f"package's copyright and licence text follows.\n\n" + notice, encoding="utf-8")
    print(f"{len(words)} words written to {out}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
