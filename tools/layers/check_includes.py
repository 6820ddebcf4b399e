#!/usr/bin/env python3
"""Checks the project's #include lines against the layer table (layers.txt next to this file).

Fails when a unit includes a unit of a later layer (an upward edge), when the server includes
app code or the app includes server code, or when units include each other in a circle.
Prints each fault with the include line that makes it. Usage: check_includes.py [REPO_ROOT]
"""
import fnmatch
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = ("src", "server", "tools/build")


def read_layers(path):
    entries = []  # (prefix, is_folder, layer index, layer name)
    names = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, paths = line.split(":", 1)
        names.append(name.strip())
        for entry in paths.split():
            entries.append((entry, entry.endswith("/"), len(names) - 1, names[-1]))
    # The longest entry wins, so a unit named on its own beats its folder.
    entries.sort(key=lambda e: len(e[0]), reverse=True)
    return entries, names


def layer_of(unit, entries):
    for prefix, is_folder, index, name in entries:
        if (is_folder and fnmatch.fnmatchcase(unit, prefix + "*")) or unit == prefix:
            return index, name
    return None


def unit_of(path, root):
    # "BuildDefaults.h.in" is the unit BuildDefaults, like the header it becomes.
    relative = path.relative_to(root).as_posix()
    return relative.split(".", 1)[0]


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
    entries, names = read_layers(Path(__file__).with_name("layers.txt"))
    faults = []
    graph = {}
    for folder in SOURCES:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp", ".in") or "build" in source.parts[:1]:
                continue
            unit = unit_of(source, root)
            own = layer_of(unit, entries)
            if own is None:
                faults.append(f"{source.relative_to(root)}: not in any layer of layers.txt")
                continue
            for include in INCLUDE.findall(source.read_text(encoding="utf-8")):
                target = resolve(include, source, root)
                if target is None or target == unit:
                    continue
                graph.setdefault(unit, set()).add(target)
                theirs = layer_of(target, entries)
                if theirs is None:
                    faults.append(f"{source.relative_to(root)}: includes \"{include}\", "
                                  "which is in no layer")
                    continue
                server_side = own[1] == "server" or theirs[1] == "server"
                crosses = server_side and own[1] != theirs[1] and theirs[1] not in (
                    "protocol", "transport")
                if theirs[0] > own[0] or crosses:
                    faults.append(f"{source.relative_to(root)}: includes \"{include}\": "
                                  f"{own[1]} may not depend on {theirs[1]}")
    for component in strongly_connected(graph):
        faults.append("units include each other in a circle: " + " -> ".join(component))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering faults (table: tools/layers/layers.txt)")
        return 1
    print(f"{len(graph)} units follow the layers: " + ", ".join(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())
