#!/usr/bin/env python3
"""Checks that every C++ source of the project is as the project's .clang-format writes it.

Prints each file that differs (run `make format` to fix them) and exits with status 1.
Usage: check_format.py [REPO_ROOT]
"""
import shutil
import subprocess
import sys
from pathlib import Path

FOLDERS = ("src", "server", "tests", "tools", "bench", "fuzz")


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    clang_format = shutil.which("clang-format")
    if not clang_format:
        print("clang-format is not installed (scripts/setup.sh installs it)")
        return 1
    files = sorted(str(path) for folder in FOLDERS if (root / folder).is_dir()
                   for path in (root / folder).rglob("*") if path.suffix in (".h", ".cpp"))
    unformatted = []
    for start in range(0, len(files), 200):
        batch = files[start:start + 200]
        result = subprocess.run([clang_format, "--dry-run", "-Werror", *batch],
                                capture_output=True, text=True)
        if result.returncode != 0:
            unformatted += sorted({line.split(":", 1)[0] for line in result.stderr.splitlines()
                                   if ": error:" in line})
    for path in unformatted:
        print(f"{Path(path).relative_to(root)}: not formatted (make format)")
    print(f"{len(files) - len(unformatted)} of {len(files)} sources formatted")
    return 1 if unformatted else 0


if __name__ == "__main__":
    sys.exit(main())
