#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes data/LANGUAGE1.txt and its copyright notice data/LANGUAGE1-COPYING from Debian's word
lists (wngerman, wfrench; for Spanish wspanish with the spelling dictionaries ispanish and
hunspell-es), the same way every time.

A word is kept when, after NFC, it is exactly four letters of one code point each (so four
grapheme clusters: no marks, digits, apostrophes or hyphens), is not an abbreviation or proper
name, and is not in LANGUAGE-exclude.txt beside this script. Lists whose proper names and
abbreviations start with a capital (French, Spanish) keep only words written in lower case; the
German list writes its nouns with a capital, so there only words with more than one capital
(abbreviations such as "ADAC" or "APIs") go, and the proper names are in german-exclude.txt.

wspanish holds only the dictionary form of each word (no plurals, no verb forms but the
infinitive), and nearly every Spanish four-letter word of that kind alternates consonant and
vowel; five such words can never cross on the star (its five lines make an odd ring), so that
list alone makes few puzzles. Spanish therefore also takes every form that the spelling
dictionaries ispanish (expanded by ispell) and hunspell-es (expanded by unmunch) make from their
roots and affixes, and keeps a word that at least two of the three sources hold: each source's
own oddities (wspanish's archaisms and names written small, a form the affix rules of only one
dictionary make, hunspell-es's abbreviations) then stay out.

Every word is written in capitals, as english1.txt is: German's sharp s as the capital sharp s
U+1E9E, so that a word keeps its four letters. The list is sorted by code point, one word per
CR LF line, in UTF-8 without a byte-order mark.

    make_wordlist.py LANGUAGE [WORD-LIST [DATA-FOLDER]]
    make_wordlist.py --check LANGUAGE...

WORD-LIST, when given, takes the place of the first source. --check makes the lists in a
temporary folder and fails when one differs from the shipped one; it exits 77 (skipped) when a
source is not installed, and fails then too when CI is "true".
"""

import gzip
import os
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

HERE = Path(__file__).resolve().parent
ISPELL_ROOTS = "/usr/share/ispell/espa~nol.mwl.gz"
HUNSPELL_DICTIONARY = "/usr/share/hunspell/es_ES"


def plain_list(path):
    return Path(path).read_text(encoding="utf-8").split()


def ispell_forms(path=ISPELL_ROOTS):
    # "ispell -e" writes each root with every form its affix flags make; the dictionary is Latin-1.
    roots = gzip.decompress(Path(path).read_bytes())
    run = subprocess.run(["ispell", "-d", "espa~nol", "-e"], input=roots, capture_output=True,
                         check=True)
    return run.stdout.decode("latin-1").split()


def hunspell_forms(path=HUNSPELL_DICTIONARY):
    run = subprocess.run(["unmunch", path + ".dic", path + ".aff"], capture_output=True,
                         check=True)
    return run.stdout.decode("utf-8").split()


def hunspell_es_notice(text):
    # The package's copyright file covers every dictionary it was built with; the Spanish one's
    # part is the header, the paragraph of its files and the licences that paragraph names.
    paragraphs = text.split("\n\n")
    spanish = next(p for p in paragraphs if p.startswith("Files: dictionaries/es/*\n"))
    named = spanish.split("License: ", 1)[1].split(" or ")
    licences = [p for p in paragraphs if p.split("\n", 1)[0] in {f"License: {n}" for n in named}]
    return "\n\n".join([paragraphs[0], spanish] + licences) + "\n"


# A source: (Debian package, how its words are read, the part of its copyright file that covers them)
def source(package, read, notice=lambda text: text):
    return package, read, notice


LANGUAGES = {
    # language: (whether nouns keep a capital, sources, how many sources must hold a word)
    "german": (True, [source("wngerman", lambda: plain_list("/usr/share/dict/ngerman"))], 1),
    "french": (False, [source("wfrench", lambda: plain_list("/usr/share/dict/french"))], 1),
    "spanish": (False, [source("wspanish", lambda: plain_list("/usr/share/dict/spanish")),
                        source("ispanish", ispell_forms),
                        source("hunspell-es", hunspell_forms, hunspell_es_notice)], 2),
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


def candidates_of(words, nouns_capitalised):
    found = set()
    for word in words:
        word = unicodedata.normalize("NFC", word.strip())
        if four_letters(word) and not is_name_or_abbreviation(word, nouns_capitalised):
            found.add(word)
    return found


def make(language, data, word_list=None):
    nouns_capitalised, sources, needed = LANGUAGES[language]
    if word_list:
        package, _, notice = sources[0]
        sources = [source(package, lambda: plain_list(word_list), notice)] + sources[1:]

    votes = {}
    for _, read, _ in sources:
        for word in candidates_of(read(), nouns_capitalised):
            votes[word] = votes.get(word, 0) + 1
    candidates = {word for word, count in votes.items() if count >= needed}
    excluded = read_excluded(language)
    # An exclusion that matches nothing usually means a typo or a changed source.
    stale = sorted(excluded - candidates)
    if stale:
        print(f"{language}-exclude.txt names words not in the sources: {' '.join(stale)}",
              file=sys.stderr)
    words = sorted({in_capitals(w) for w in candidates - excluded})

    out = data / f"{language}1.txt"
    out.write_bytes("".join(w + "\r\n" for w in words).encode("utf-8"))
    packages = [package for package, _, _ in sources]
    if len(sources) == 1:
        intro = (f"{out.name} is derived from the word list in Debian's {packages[0]} package; "
                 f"that package's copyright and licence text follows.\n")
    else:
        intro = (f"{out.name} is derived from the word lists in Debian's "
                 f"{', '.join(packages[:-1])} and {packages[-1]} packages: it holds the words "
                 f"that at least {needed} of them hold. Each package's copyright and licence "
                 f"text follows.\n")
    notices = []
    for package, _, notice in sources:
        text = Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8")
        notices.append(text if len(sources) == 1 else f"=== {package} ===\n\n{notice(text)}")
    (data / f"{language}1-COPYING").write_text(intro + "\n" + "\n".join(notices),
                                               encoding="utf-8")
    print(f"{len(words)} words written to {out}", file=sys.stderr)


def check(languages):
    # The shipped lists are what this script makes: no hand edit, and the same output every time.
    data = HERE.parent.parent / "data"
    differing = []
    with tempfile.TemporaryDirectory() as made:
        for language in languages:
            try:
                make(language, Path(made))
            except FileNotFoundError as missing:
                print(f"a source of {language} is not installed ({missing}); "
                      f"'bash scripts/dev.sh wordlists' installs them", file=sys.stderr)
                return 1 if os.environ.get("CI") == "true" else 77
            for name in (f"{language}1.txt", f"{language}1-COPYING"):
                if (Path(made) / name).read_bytes() != (data / name).read_bytes():
                    differing.append(name)
    if differing:
        print(f"not what make_wordlist.py makes: {' '.join(differing)}", file=sys.stderr)
        return 1
    return 0


def main(argv):
    if len(argv) > 2 and argv[1] == "--check" and set(argv[2:]) <= set(LANGUAGES):
        sys.exit(check(argv[2:]))
    if len(argv) < 2 or argv[1] not in LANGUAGES:
        sys.exit(f"usage: {argv[0]} {'|'.join(LANGUAGES)} [WORD-LIST [DATA-FOLDER]]\n"
                 f"       {argv[0]} --check LANGUAGE...")
    data = Path(argv[3] if len(argv) > 3 else HERE.parent.parent / "data")
    make(argv[1], data, argv[2] if len(argv) > 2 else None)


if __name__ == "__main__":
    main(sys.argv)
