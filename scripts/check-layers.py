#!/usr/bin/env python3
"""Fails on an include that reaches a target the includer does not link.

Every folder of src/ is on the include path of every target, so a header-only include of a
layer above compiles even though the link order forbids it. This check closes that gap: it
reads which target each source folder builds into (the build's compile commands), which
targets each target links (CMake's dependency graph), and then every quoted include of
every file under src/.

    scripts/check-layers.py BUILD_DIR
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
TARGET_OF_OBJECT = re.compile(r"CMakeFiles/([^/]+)\.dir/")


def folder_targets(build):
    """Source folder -> the target its .cpp files build into."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    folders = {}
    for entry in commands:
        path = os.path.realpath(entry["file"])
        if not path.startswith(SRC + os.sep):
            continue
        match = TARGET_OF_OBJECT.search(entry.get("command", "") or " ".join(entry.get("arguments", [])))
        if match:
            folders.setdefault(os.path.dirname(path), match.group(1))
    return folders


def link_graph(build):
    """Target -> the targets it links directly, from CMake's graphviz output."""
    with tempfile.TemporaryDirectory() as tmp:
        dot = os.path.join(tmp, "deps.dot")
        subprocess.run(["cmake", f"--graphviz={dot}", build], check=True, stdout=subprocess.DEVNULL)
        with open(dot) as f:
            text = f.read()
    names = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
    graph = defaultdict(set)
    for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        graph[names[a]].add(names[b])
    return graph


def closure(graph, target):
    seen, stack = {target}, [target]
    while stack:
        for dep in graph.get(stack.pop(), ()):
            if dep not in seen:
                seen.add(dep)
                stack.append(dep)
    return seen


def target_of(path, folders):
    folder = os.path.dirname(path)
    while folder.startswith(SRC):
        if folder in folders:
            return folders[folder]
        folder = os.path.dirname(folder)
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.realpath(sys.argv[1])
    folders = folder_targets(build)
    graph = link_graph(build)
    faults = []
    for base, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            own = target_of(path, folders)
            if own is None:
                continue
            allowed = closure(graph, own)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for include in INCLUDE.findall(text):
                candidates = [os.path.join(base, include), os.path.join(SRC, include)]
                found = next((os.path.realpath(c) for c in candidates if os.path.exists(c)), None)
                if found is None:
                    continue  # generated (moc, ui) or a system header in quotes
                other = target_of(found, folders)
                if other is not None and other not in allowed:
                    faults.append(f"{os.path.relpath(path, ROOT)}: includes {include} of {other}, "
                                  f"which {own} does not link")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"check-layers: {len(faults)} include(s) across the layers")
    print(f"check-layers: {len(folders)} folders, every include within its target's links")


if __name__ == "__main__":
    main()
