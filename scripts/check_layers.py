#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that the core library stays below the windows: no file compiled into quintrel_core
may include, directly or through another header, a Qt Widgets or Print Support header or a
header of the ui library. A source file sits in a ui/ folder exactly when it is compiled into
quintrel_ui, and the folders under src/ do not include each other in a circle; the folders'
include graph is printed. Reads the compile commands of a configured build folder.

    python3 scripts/check_layers.py BUILD_DIR
"""
import glob
import json
import os
import re
import shlex
import subprocess
import sys

FORBIDDEN_QT = ("/QtWidgets/", "/QtPrintSupport/", "/QtSvgWidgets/", "/QtOpenGLWidgets/")


def target_of(entry):
    output = entry.get("output") or entry["command"].split(" -o ")[1].split()[0]
    for target in ("quintrel_core", "quintrel_ui"):
        if f"/{target}.dir/" in output or output.startswith(f"CMakeFiles/{target}.dir/"):
            return target
    return None


def dependencies(entry):
    args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    kept = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        kept.append(a)
    result = subprocess.run(kept + ["-M", "-MG"], cwd=entry["directory"], capture_output=True,
                            text=True)
    if result.returncode != 0:
        sys.exit(f"check_layers: cannot list the includes of {entry['file']}:\n{result.stderr}")
    text = result.stdout.replace("\\\n", " ")
    return [os.path.realpath(os.path.join(entry["directory"], p))
            for p in text.split(":", 1)[1].split()]


def folder_graph(src):
    """Each folder under src and the folders its files include from."""
    graph = {}
    include = re.compile(r'#include "((?:[a-z_]+/)+)[a-z_0-9]+\.h"')
    for path in glob.glob(os.path.join(src, "**", "*.*"), recursive=True):
        if not path.endswith((".h", ".cpp")):
            continue
        folder = os.path.dirname(os.path.relpath(path, src))
        if not folder:
            continue
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = include.match(line)
                if m and m.group(1).rstrip("/") != folder:
                    graph.setdefault(folder, set()).add(m.group(1).rstrip("/"))
    return graph


def circle(graph):
    """A circle of folders, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    ui_files = set()
    for entry in entries:
        if target_of(entry) == "quintrel_ui":
            source = os.path.realpath(entry["file"])
            ui_files.add(source)
            ui_files.add(os.path.splitext(source)[0] + ".h")
    faults = []
    core = [e for e in entries if target_of(e) == "quintrel_core"]
    if not core:
        sys.exit("check_layers: no core sources found; configure the build first")
    for entry in core:
        for dep in dependencies(entry):
            if any(q in dep for q in FORBIDDEN_QT) or dep in ui_files:
                faults.append(f"{os.path.relpath(entry['file'])} includes {dep}")
    src = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    for entry in entries:
        target = target_of(entry)
        source = os.path.realpath(entry["file"])
        if target is None or not source.startswith(src + os.sep):
            continue
        in_ui = os.path.basename(os.path.dirname(source)) == "ui"
        if in_ui != (target == "quintrel_ui") and os.path.basename(source) != "main.cpp":
            faults.append(f"{os.path.relpath(source, src)} is compiled into {target}")
    graph = folder_graph(src)
    print("folders and what they include:")
    for folder in sorted(graph):
        print(f"  {folder} -> {', '.join(sorted(graph[folder]))}")
    found = circle(graph)
    if found:
        faults.append("folders include each other in a circle: " + " -> ".join(found))
    if faults:
        print("layering faults:\n  " + "\n  ".join(sorted(set(faults))))
        return 1
    print(f"check_layers: {len(core)} core files, none reaches a widget or ui header; every "
          "ui/ folder holds exactly the ui files; no circle of folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
