#!/usr/bin/env python3
"""Checks that the core library stays below the windows: no file compiled into quintrel_core
may include, directly or through another header, a Qt Widgets or Print Support header or a
header of the ui library. Reads the compile commands of a configured build folder.

    python3 scripts/check_layers.py BUILD_DIR
"""
import json
import os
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
    if faults:
        print("core files that reach the windows:\n  " + "\n  ".join(sorted(set(faults))))
        return 1
    print(f"check_layers: {len(core)} core files, none reaches a widget or ui header")
    return 0


if __name__ == "__main__":
    sys.exit(main())
