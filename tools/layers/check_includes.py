#!/usr/bin/env python3
"""Checks the project's #include lines against the layer table (layers.txt next to this file).

Every folder (directory) of the sources belongs to exactly one layer of the table. Fails when a
source includes one of a later layer (an upward edge), when the server includes app code or the
app includes server code, when two of the app's folders include each other, or when sources
include each other in a circle. A program's main.cpp stands above every layer of its side: it is
where the program is put together. Prints each fault with the include line that makes it.
Usage: check_includes.py [REPO_ROOT]
"""
import fnmatch
import re
import sys
from pathlib import Path, PurePosixPath

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = ("src", "server", "tools/build", "tools/pack")


def read_layers(path):
    patterns = []  # (folder pattern, layer index, layer name)
    names = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, folders = line.split(":", 1)
        names.append(name.strip())
        for folder in folders.split():
            patterns.append((folder.rstrip("/"), len(names) - 1, names[-1]))
    return patterns, names


def layer_of(folder, patterns):
    """The layer whose table names `folder` itself (a pattern's * matches one folder name)."""
    found = [(index, name) for pattern, index, name in patterns
             if len(PurePosixPath(pattern).parts) == len(PurePosixPath(folder).parts)
             and fnmatch.fnmatchcase(folder, pattern)]
    if len(found) > 1 and len(set(found)) > 1:
        raise SystemExit(f"layers.txt names {folder}/ in more than one layer: {found}")
    return found[0] if found else None


def unit_of(path, root):
    # "BuildDefaults.h.in" is the unit BuildDefaults, like the header it becomes.
    relative = path.relative_to(root).as_posix()
    return relative.split(".", 1)[0]


def folder_of(unit):
    return PurePosixPath(unit).parent.as_posix()


def resolve(include, source, root):
    """The unit an include names: from the repository root, src/ or the including folder."""
    for base in (root / "src", root, source.parent):
        candidate = base / include
        if candidate.exists():
            return unit_of(candidate, root)
    return None  # a generated or third-party header


def strongly_connected(graph):
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    patterns, names = read_layers(Path(__file__).with_name("layers.txt"))
    faults = []
    units = {}
    folders = {}  # folder -> {folder it includes: an include line that does}
    for top in SOURCES:
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in (".h", ".cpp", ".in"):
                continue
            unit = unit_of(source, root)
            is_program = source.name == "main.cpp"
            own = layer_of(folder_of(unit), patterns)
            if own is None:
                faults.append(f"{source.relative_to(root)}: its folder is in no layer of layers.txt")
                continue
            for include in INCLUDE.findall(source.read_text(encoding="utf-8")):
                target = resolve(include, source, root)
                if target is None or target == unit:
                    continue
                units.setdefault(unit, set()).add(target)
                theirs = layer_of(folder_of(target), patterns)
                if theirs is None:
                    faults.append(f"{source.relative_to(root)}: includes \"{include}\", "
                                  "whose folder is in no layer")
                    continue
                server_side = own[1] == "server" or theirs[1] == "server"
                crosses = server_side and own[1] != theirs[1] and theirs[1] not in (
                    "protocol", "transport")
                if crosses or (theirs[0] > own[0] and not is_program):
                    faults.append(f"{source.relative_to(root)}: includes \"{include}\": "
                                  f"{own[1]} may not depend on {theirs[1]}")
                if folder_of(target) != folder_of(unit) and top == "src" and not is_program:
                    folders.setdefault(folder_of(unit), {}).setdefault(
                        folder_of(target), f"{source.relative_to(root)} includes \"{include}\"")
    for folder, targets in sorted(folders.items()):
        for target, line in sorted(targets.items()):
            back = folders.get(target, {}).get(folder)
            if back and folder < target:
                faults.append(f"folders {folder}/ and {target}/ include each other: {line}; "
                              f"{back}")
    for component in strongly_connected(units):
        faults.append("units include each other in a circle: " + " -> ".join(component))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering faults (table: tools/layers/layers.txt)")
        return 1
    print(f"{len(folders)} folders follow the layers: " + ", ".join(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())
