#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the .ts files from texts.tsv, the table of every translated text.

texts.tsv has one row a text: context, English source, then German, French, Spanish and Hebrew,
separated by tabs; \\r, \\n, \\t and \\\\ stand for themselves escaped. Lines starting with # and
empty lines are left out. A row's translation replaces what a .ts file held for that context and
source and marks it finished.

    cmake --build build --target update_translations   # lupdate: new texts into the .ts files
    python3 translations/fill_translations.py            # the table's translations into them
    python3 translations/fill_translations.py --missing  # rows to add: context, source, tabs

With --check nothing is written; the exit code says whether a text in a .ts file has no
translation; rows no source matches any more are told, and kept for texts still to be wrapped.
"""
import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
LANGUAGES = ["de", "fr", "es", "he"]


def unescape(cell):
    out, i = [], 0
    while i < len(cell):
        c = cell[i]
        if c == "\\" and i + 1 < len(cell):
            out.append({"r": "\r", "n": "\n", "t": "\t", "\\": "\\"}.get(cell[i + 1], cell[i : i + 2]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t")


def read_table(path):
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 2 + len(LANGUAGES):
            sys.exit(f"{path.name}:{number}: {len(cells)} cells, not {2 + len(LANGUAGES)}")
        key = (cells[0], unescape(cells[1]))
        if key in table:
            sys.exit(f"{path.name}:{number}: {cells[0]} / {cells[1]} twice")
        table[key] = dict(zip(LANGUAGES, (unescape(c) for c in cells[2:])))
    return table


# lupdate writes a carriage return as <byte value="xd"/> inside the text.
def text_of(element):
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def set_text(element, text):
    for child in list(element):
        element.remove(child)
    pieces = text.split("\r")
    element.text = pieces[0]
    for piece in pieces[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = piece


def fill(language, table, write, used):
    path = HERE / f"quintrel_{language}.ts"
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, text_of(message.find("source")))
            translation = message.find("translation")
            row = table.get(key)
            if row is not None and row[language]:
                used.add(key)
                set_text(translation, row[language])
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished" or not text_of(translation):
                missing.append(key)
    if write:
        body = ET.tostring(tree.getroot(), encoding="unicode")
        path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                        encoding="utf-8")
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing, fail on a gap")
    parser.add_argument("--missing", action="store_true", help="print rows for untranslated texts")
    args = parser.parse_args()
    table = read_table(HERE / "texts.tsv")
    used, gaps = set(), {}
    for language in LANGUAGES:
        for key in fill(language, table, not args.check and not args.missing, used):
            gaps.setdefault(key, []).append(language)
    for key, languages in gaps.items():
        if args.missing:
            print("\t".join([key[0], escape(key[1])] + [""] * len(LANGUAGES)))
        else:
            print(f"untranslated in {','.join(languages)}: {key[0]} / {escape(key[1])}")
    unused = [key for key in table if key not in used]
    for key in unused:
        print(f"no source for the row: {key[0]} / {escape(key[1])}", file=sys.stderr)
    return 1 if args.check and gaps else 0


if __name__ == "__main__":
    sys.exit(main())
