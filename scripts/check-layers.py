#!/usr/bin/env python3
"""Fails on an include that reaches a target the includer does not link, or a folder above
the includer's own inside one target.

Every folder of src/ is on the include path of every target, so a header-only include of a
layer above compiles even though the link order forbids it. This check closes that gap: it
reads which target each source folder builds into (the build's compile commands), which
targets each target links (CMake's dependency graph), and then every quoted include of
every file under src/.

Inside a target of several folders the order is the one src/README.md gives in its
"folder-order" table (bottom to top): a folder may include its own folder and the folders
before it. Every folder such a target builds must be placed in its row, so a new folder
cannot slip past the check; a row that names a folder the target does not build is stale and
fails too.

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
README = os.path.join(SRC, "README.md")
ORDER_TABLE = re.compile(r"<!-- folder-order: begin.*?-->(.*?)<!-- folder-order: end -->", re.S)
ORDER_ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|(.*)\|\s*$", re.M)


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


def folder_orders(readme):
    """Target -> its folders bottom to top (paths relative to src/), from src/README.md."""
    with open(readme, encoding="utf-8") as f:
        match = ORDER_TABLE.search(f.read())
    if not match:
        sys.exit(f"check-layers: {os.path.relpath(readme, ROOT)} has no folder-order table")
    orders = {}
    for target, cells in ORDER_ROW.findall(match.group(1)):
        folders = re.findall(r"`([^`]+)`", cells)
        if folders:
            orders[target] = folders
    return orders


def order_faults(orders, folders):
    """A target of several folders without a row, or a row that does not match its folders."""
    built = defaultdict(set)
    for folder, target in folders.items():
        built[target].add(os.path.relpath(folder, SRC))
    faults = []
    for target, own in sorted(built.items()):
        row = orders.get(target)
        if row is None:
            if len(own) > 1:
                faults.append(f"src/README.md: {target} builds {len(own)} folders and has no folder-order row")
            continue
        for folder in sorted(own - set(row)):
            faults.append(f"src/README.md: {target} builds {folder}, which its folder-order row does not place")
        for folder in row:
            if folder not in own:
                faults.append(f"src/README.md: the folder-order row of {target} names {folder}, "
                              f"which {target} does not build")
    for target in sorted(set(orders) - set(built)):
        faults.append(f"src/README.md: the folder-order row names {target}, which the build does not make")
    return faults


def rank_in(path, row):
    """The place of `path`'s folder in `row` (the deepest row folder holding it), or None."""
    folder = os.path.relpath(os.path.dirname(path), SRC)
    while folder not in ("", "."):
        if folder in row:
            return row.index(folder), folder
        folder = os.path.dirname(folder)
    return None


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
    orders = folder_orders(README)
    faults = order_faults(orders, folders)
    upward = 0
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
                elif other == own and own in orders:
                    mine, theirs = rank_in(path, orders[own]), rank_in(found, orders[own])
                    if mine and theirs and theirs[0] > mine[0]:
                        upward += 1
                        faults.append(f"{os.path.relpath(path, ROOT)}: includes {include} of {theirs[1]}, "
                                      f"which src/README.md places above {mine[1]} in {own}")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"check-layers: {len(faults)} fault(s), {upward} of them includes up a target's folder order")
    print(f"check-layers: {len(folders)} folders, every include within its target's links and "
          f"below its folder in the order of {len(orders)} targets' folders")


if __name__ == "__main__":
    main()
