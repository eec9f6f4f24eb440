#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Counts how many puzzles the game makes from a freshly loaded word list before it finds none:
the puzzles of one pass. Each pass orders the list as a load does (every word beside its reversed
entry with a trailing "*", the words in a random order, seeded so that runs repeat), hands the
entries to the built quintrel-gen and counts its puzzles up to its first FAIL.

    puzzles_per_pass.py BUILD-FOLDER WORD-LIST... [--passes N] [--at-least MEAN]

With --at-least it fails when a list's mean is below MEAN: a shipped list that makes few puzzles
sends the player to the "Unable to create a puzzle" box again and again.
"""

import argparse
import random
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path


def entries(words, seed):
    order = list(words)
    random.Random(seed).shuffle(order)
    out = []
    for word in order:
        # A word and its reversed twin share one key; the load then orders them by text.
        out.extend(sorted((word, word[::-1] + "*"), key=str.casefold))
    return out


def one_pass(gen, words, seed):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as f:
        f.write("".join(e + "\n" for e in entries(words, seed)))
        f.flush()
        # One search per root at most; stop at the first search that finds nothing.
        with subprocess.Popen([gen, f.name, str(2 * len(words) + 1)], stdout=subprocess.PIPE,
                              text=True, encoding="utf-8") as proc:
            made = 0
            for line in proc.stdout:
                if line.strip() == "FAIL":
                    break
                made += 1
            proc.kill()
    return made


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("lists", nargs="+")
    parser.add_argument("--passes", type=int, default=10)
    parser.add_argument("--at-least", type=float, default=0)
    args = parser.parse_args()
    too_few = []
    gen = str(Path(args.build) / "quintrel-gen")
    for path in args.lists:
        words = [line.strip() for line in Path(path).read_text(encoding="utf-8").splitlines()
                 if line.strip()]
        counts = [one_pass(gen, words, seed) for seed in range(1, args.passes + 1)]
        print(f"{Path(path).name}: {len(words)} words, puzzles per pass mean "
              f"{statistics.mean(counts):.1f} (min {min(counts)}, max {max(counts)}; "
              f"{args.passes} passes: {' '.join(map(str, counts))})")
        sys.stdout.flush()
        if statistics.mean(counts) < args.at_least:
            too_few.append(Path(path).name)
    if too_few:
        sys.exit(f"fewer than {args.at_least:g} puzzles per pass: {' '.join(too_few)}")


if __name__ == "__main__":
    main()
