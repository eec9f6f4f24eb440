#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adds the copyright and licence lines to every source file of the repository that has none.

Run it from anywhere inside the work tree; it changes only files that git knows and that lack the
licence line, so a second run changes nothing. Files that cannot carry a comment (pictures, data,
translations) are described in .reuse/dep5 instead and are left alone here.

    python3 scripts/spdx_headers.py          # add the missing lines
    python3 scripts/spdx_headers.py --check  # list the files that lack them; exit 1 if any do
"""

import subprocess
import sys
from pathlib import Path

COPYRIGHT = "2026 The Quintrel developers"
LICENCE = "GPL-3.0-or-later"
# The AppStream metadata carries the licence it declares as its metadata_license.
LICENCE_OF = {"packaging/org.example.quintrel.metainfo.xml": "FSFAP"}

# Spelt in two pieces so that licence scanners do not read this script's own text as its header.
TAG = "SPDX" + "-"
COPYRIGHT_TAG = TAG + "FileCopyrightText: "
LICENCE_TAG = TAG + "License-Identifier: "

HASH = ("# ", "")
SLASHES = ("// ", "")
ROFF = ('.\\" ', "")
MARKUP = ("<!-- ", " -->")

BY_SUFFIX = {
    ".cpp": SLASHES, ".h": SLASHES,
    ".cmake": HASH, ".sh": HASH, ".py": HASH, ".desktop": HASH, ".supp": HASH,
    ".6": ROFF,
    ".xml": MARKUP,
}
BY_NAME = {"CMakeLists.txt": HASH, ".clang-format": HASH, ".gitignore": HASH}
# Files without a telling name that hold a shell script.
SCRIPTS = {".ci/run"}


def comment_style(path):
    if path in SCRIPTS:
        return HASH
    name = Path(path).name
    if name in BY_NAME:
        return BY_NAME[name]
    return BY_SUFFIX.get(Path(path).suffix)


def has_header(text):
    return LICENCE_TAG in "\n".join(text.splitlines()[:20])


def with_header(path, text, style):
    opening, closing = style
    licence = LICENCE_OF.get(path, LICENCE)
    header = "".join(f"{opening}{line}{closing}\n"
                     for line in (COPYRIGHT_TAG + COPYRIGHT, LICENCE_TAG + licence))
    lines = text.splitlines(keepends=True)
    # A shebang or an XML declaration has to stay the first line.
    keep = 1 if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")) else 0
    head = "".join(lines[:keep])
    if head and not head.endswith("\n"):
        head += "\n"
    # A blank line keeps the licence apart from the file's own opening comment or code.
    spacer = "\n" if lines[keep:] else ""
    return head + header + spacer + "".join(lines[keep:])


def tracked_files(root):
    out = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True,
                         capture_output=True).stdout
    return [p for p in out.decode().split("\0") if p]


def main(argv):
    check = "--check" in argv[1:]
    root = Path(subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True,
                               capture_output=True, text=True,
                               cwd=Path(__file__).parent).stdout.strip())
    missing = []
    for path in tracked_files(root):
        style = comment_style(path)
        file = root / path
        if style is None or not file.is_file():
            continue
        text = file.read_text(encoding="utf-8")
        if has_header(text):
            continue
        missing.append(path)
        if not check:
            file.write_text(with_header(path, text, style), encoding="utf-8")
    for path in missing:
        print(("lacks a licence line: " if check else "added: ") + path)
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
