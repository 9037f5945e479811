#!/usr/bin/env python3
"""Runs clang-tidy (the checks in .clang-tidy) on every tracked .cpp file of a build's
compile commands, one process per core, and fails when any file gets a warning.

    scripts/tidy.py build/release [file ...]

With file arguments only those are checked (handy while fixing a warning). Each file's
report is printed whole, so parallel runs do not interleave their lines.

A file found clean is remembered (in $XDG_CACHE_HOME/tintora-tidy, else ~/.cache/tintora-tidy)
under a key made of clang-tidy's version, .clang-tidy, the file and every header the build's
dependency file lists for it (contents, paths taken relative to the checkout): checking it
again with nothing of that changed gives the same answer, so it is not run again, as ccache
does for the compiler. TINTORA_TIDY_CACHE=0 turns the cache off.
"""

import hashlib
import json
import os
import shlex
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TIDY = "clang-tidy-14"


def tracked_sources(root: Path) -> set[Path]:
    out = subprocess.run(["git", "ls-files", "*.cpp"], cwd=root, check=True, capture_output=True, text=True)
    return {(root / line).resolve() for line in out.stdout.splitlines()}


class CleanCache:
    """The keys of files clang-tidy found clean before, as empty files named by their key."""

    def __init__(self, root: Path, build: Path, database: list[dict]):
        base = os.environ.get("XDG_CACHE_HOME") or str(Path.home() / ".cache")
        self.folder = Path(base) / "tintora-tidy"
        self.enabled = os.environ.get("TINTORA_TIDY_CACHE", "1") != "0"
        self.root = root
        self.hashes: dict[Path, str] = {}
        version = subprocess.run([TIDY, "--version"], capture_output=True, text=True).stdout
        config = (root / ".clang-tidy").read_bytes() if (root / ".clang-tidy").is_file() else b""
        self.salt = hashlib.sha256(version.encode() + config + Path(__file__).read_bytes()).hexdigest()
        # Each source's object file, and the headers ninja recorded for each object.
        self.objects: dict[Path, Path] = {}
        for entry in database:
            args = entry.get("arguments") or shlex.split(entry.get("command", ""))
            if "-o" in args:
                source = Path(entry["directory"], entry["file"]).resolve()
                self.objects[source] = Path(os.path.normpath(os.path.join(entry["directory"], args[args.index("-o") + 1])))
        # Paths as ninja gives them (relative to the build folder), normalised without touching
        # the disk: a listing has a few hundred thousand lines.
        self.deps: dict[str, list[str]] = {}
        if self.enabled:
            listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True)
            current: list[str] | None = None
            for line in listing.stdout.splitlines():
                if line and not line[0].isspace():
                    current = None
                    if line.rstrip().endswith("(VALID)"):
                        current = self.deps.setdefault(os.path.normpath(os.path.join(build, line.split(":", 1)[0])), [])
                elif current is not None and line.strip():
                    current.append(os.path.normpath(os.path.join(build, line.strip())))

    def _hash(self, path: Path) -> str:
        if path not in self.hashes:
            try:
                self.hashes[path] = hashlib.sha256(path.read_bytes()).hexdigest()
            except OSError:
                self.hashes[path] = "missing"
        return self.hashes[path]

    def _name(self, path: Path) -> str:
        try:
            return str(path.relative_to(self.root))
        except ValueError:
            return str(path)

    def key(self, source: Path) -> str | None:
        listed = self.deps.get(os.path.normpath(str(self.objects.get(source, ""))))
        if not self.enabled or listed is None:
            return None
        # Named relative to the checkout and sorted by those names: the same key wherever the
        # checkout lies.
        named = sorted({(self._name(Path(d)), Path(d)) for d in listed} | {(self._name(source), source)})
        digest = hashlib.sha256(self.salt.encode())
        for name, dep in named:
            digest.update(f"{name}={self._hash(dep)};".encode())
        return digest.hexdigest()

    def clean(self, key: str | None) -> bool:
        return key is not None and (self.folder / key).is_file()

    def remember(self, key: str | None) -> None:
        if key is None:
            return
        self.folder.mkdir(parents=True, exist_ok=True)
        (self.folder / key).touch()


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
    entries = json.loads(database.read_text())
    compiled = {Path(e["directory"], e["file"]).resolve() for e in entries}
    cache = CleanCache(root, build, entries)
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
        key = cache.key(path)
        if cache.clean(key):
            return path, 0, ""
        code, report = run_tidy(path)
        if code == 0:
            cache.remember(key)
        return path, code, report

    def run_tidy(path: Path) -> tuple[int, str]:
        # Compiler warnings are GCC's to give (the build treats them as errors); clang knows
        # neither all of GCC's flags nor gives the same warnings, so only the checks speak.
        # Headers count where they are ours, not the build's generated ones (moc output).
        run = subprocess.run([TIDY, "-p", str(build), "--quiet", "--extra-arg=-Wno-everything",
                              f"--header-filter=^{re.escape(str(root))}/(src|tests|bench)/", str(path)],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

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
