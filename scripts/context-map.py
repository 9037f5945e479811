#!/usr/bin/env python3
"""The map of run-wide state in src/README.md, made from the code so it cannot go stale.

Everything process-wide lives in the app context: single-instance classes (reached through
X::I() or X::ins()) and typed slots (AppContext::Current().Slot<T>()). This lists each with
the file and layer that own it, its lifetime, and the layers that reach it. With --check it
fails when the table in src/README.md differs from the code; without, it rewrites the table.

    scripts/context-map.py BUILD_DIR [--check]
"""
import importlib.util
import os
import re
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.realpath(__file__))
spec = importlib.util.spec_from_file_location("check_layers", os.path.join(HERE, "check-layers.py"))
layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(layers)
SRC, ROOT = layers.SRC, layers.ROOT
README = os.path.join(SRC, "README.md")
BEGIN = "<!-- context-map: begin (scripts/context-map.py writes this table) -->"
END = "<!-- context-map: end -->"

LIFETIME = {
    "Singleton": "made on first use; lives as long as the app context",
    "SceneSingleton": "found or made on first `I()`; lives while its scene object does",
    "ManualSceneSingleton": "the first one made; empty before it and after it is destroyed",
    "UniqueSceneSingleton": "the first one made; any later one destroys itself",
    "slot": "made on first use; lives as long as the app context",
}
SINGLETON = re.compile(
    r"class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(Singleton|SceneSingleton|ManualSceneSingleton|UniqueSceneSingleton)<\1>")
SLOT = re.compile(r"Slot<(\w+)>\(\)")
GENERIC = {"T", "Slot", "SingletonSlot"}


def sources():
    for base, _, files in os.walk(SRC):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield path, f.read()


def short_layer(target):
    return (target or "?").removeprefix("tintora_")


def build_table(build):
    folders = layers.folder_targets(build)
    files = list(sources())
    headers = {os.path.splitext(os.path.basename(p))[0] for p, _ in files if p.endswith(".h")}
    entries = {}  # name -> (kind, owner file, layer)
    for path, text in files:
        rel = os.path.relpath(path, SRC)
        layer = short_layer(layers.target_of(path, folders))
        for name, kind in SINGLETON.findall(text):
            if name != "X":  # the example in a header comment
                entries[name] = (kind, rel, layer)
        for name in SLOT.findall(text):
            if name in GENERIC:
                continue
            # A slot type with a header of its own is named as it is; a type nested in or
            # private to one file (State, Holder, ...) is named after that file.
            owner = os.path.splitext(os.path.basename(path))[0]
            key = name if name in headers else f"{owner}::{name}"
            entries.setdefault(key, ("slot", os.path.relpath(path, SRC), layer))
    users = defaultdict(set)
    for path, text in files:
        layer = short_layer(layers.target_of(path, folders))
        for name in entries:
            if "::" in name:
                owner, plain = name.split("::")
                if os.path.splitext(os.path.basename(path))[0] != owner:
                    continue
                pattern = rf"Slot<{plain}>\(\)"
            else:
                pattern = rf"\b{name}::(?:I|ins|IsInstanceValid|Current)\(|Slot<{name}>\(\)"
            if re.search(pattern, text):
                users[name].add(layer)
    order = [short_layer(t) for t in ("tintora_engine", "tintora_base", "tintora_save", "tintora_catalogue",
                                      "tintora_painting", "tintora_ui", "tintora_services", "tintora_screens",
                                      "tintora_paintdebug", "tintora_app")]
    rank = {name: i for i, name in enumerate(order)}
    rows = ["| name | kind | owner | lifetime | reached from |", "|---|---|---|---|---|"]
    for name in sorted(entries, key=lambda n: (rank.get(entries[n][2], 99), n.lower())):
        kind, owner, layer = entries[name]
        reached = ", ".join(sorted(users[name], key=lambda l: rank.get(l, 99))) or layer
        rows.append(f"| `{name}` | {kind} | `{owner}` ({layer}) | {LIFETIME[kind]} | {reached} |")
    return "\n".join(rows)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        sys.exit(__doc__)
    table = build_table(os.path.realpath(args[0]))
    with open(README, encoding="utf-8") as f:
        text = f.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"context-map: {README} has no table markers")
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    updated = f"{head}{BEGIN}\n{table}\n{END}{tail}"
    if "--check" in sys.argv:
        if updated != text:
            sys.exit("context-map: the run-wide state table in src/README.md is stale; "
                     "run scripts/context-map.py build/release")
        print(f"context-map: {table.count(chr(10)) - 1} entries, table current")
        return
    with open(README, "w", encoding="utf-8") as f:
        f.write(updated)


if __name__ == "__main__":
    main()
