#!/usr/bin/env python3
"""Runs clang-tidy (the checks in .clang-tidy) on every tracked .cpp file of a build's
compile commands, one process per core, and fails when any file gets a warning.

    scripts/tidy.py build/release [file ...]

With file arguments only those are checked (handy while fixing a warning). Each file's
report is printed whole, so parallel runs do not interleave their lines.
"""

import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TIDY = "clang-tidy-14"


def tracked_sources(root: Path) -> set[Path]:
    out = subprocess.run(["git", "ls-files", "*.cpp"], cwd=root, check=True, capture_output=True, text=True)
    return {(root / line).resolve() for line in out.stdout.splitlines()}


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(__file__).resolve().parent.parent
    build = Path(sys.argv[1]).resolve()
    database = build / "compile_commands.json"
    if not database.is_file():
        print(f"tidy: {database} is missing; configure the build first", file=sys.stderr)
        return 2
    compiled = {Path(e["directory"], e["file"]).resolve() for e in json.loads(database.read_text())}
    if len(sys.argv) > 2:
        wanted = {Path(f).resolve() for f in sys.argv[2:]}
    else:
        wanted = tracked_sources(root)
    files = sorted(wanted & compiled)
    # A tracked source the build does not compile would silently go unchecked.
    skipped = sorted(wanted - compiled)
    for f in skipped:
        print(f"tidy: not in the build's compile commands, not checked: {f.relative_to(root)}")

    def check(path: Path) -> tuple[Path, int, str]:
        # Compiler warnings are GCC's to give (the build treats them as errors); clang knows
        # neither all of GCC's flags nor gives the same warnings, so only the checks speak.
        # Headers count where they are ours, not the build's generated ones (moc output).
        run = subprocess.run([TIDY, "-p", str(build), "--quiet", "--extra-arg=-Wno-everything",
                              f"--header-filter=^{re.escape(str(root))}/(src|tests|bench)/", str(path)],
                             capture_output=True, text=True)
        return path, run.returncode, run.stdout + run.stderr

    failed = []
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for path, code, report in pool.map(check, files):
            if code != 0:
                failed.append(path)
                print(report, end="", flush=True)
    print(f"tidy: {len(files)} files checked, {len(failed)} with warnings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
