"""The content of the talents and academy planner: assets/content/talents.json and the talent
pictures. The trees come from talents.py, the names from the text tables of tools/texts (found by
their English text), the pictures from node_pictures.py."""

import json
from pathlib import Path

import node_pictures
import talents

TEXT_TABLES = Path(__file__).resolve().parent.parent / "texts" / "tables"


def pictures_folder(assets):
    """The folder of the talent and research pictures, apart from the equipment's."""
    return assets / "pictures" / "academy"


# Ground colours of the two talent trees.
TREE_COLOURS = ["#9a3a30", "#3f7f4a"]


def name_ids(table):
    """{English text: line} of a names table of tools/texts/tables."""
    entries = json.loads((TEXT_TABLES / table).read_text(encoding="utf-8"))["entries"]
    return {entry["en"]: entry["id"] for entry in entries}


def _line_of(names, english, what):
    if english not in names:
        raise SystemExit(f"{what} {english!r} has no line in its names table")
    return names[english]


def talents_json(entries):
    lines = []
    for talent in entries:
        lines.append(
            "    {"
            f'"id": {talent["id"]}, "name": {talent["name"]}, "picture": {talent["id"]}, '
            f'"property": {talent["property"]}, "parent": {talent["parent"]}, '
            f'"parent_level": {talent["parent_level"]}, "levels": {len(talent["values"])}, '
            f'"note": {json.dumps(talent["name_en"])},\n'
            f'     "values": {json.dumps(talent["values"])}}}')
    return '{\n  "talents": [\n' + ",\n".join(lines) + "\n  ]\n}\n"


def talent_outputs(assets):
    names = name_ids("talents.json")
    entries = talents.build_talents()
    files = {}
    tree = -1
    for talent in entries:
        talent["name"] = _line_of(names, talent["name_en"], "talent")
        tree += 1 if talent["parent"] < 0 else 0
        files[pictures_folder(assets) / f"talent_{talent['id']}.svg"] = node_pictures.node_emblem(
            talent["property"], TREE_COLOURS[tree])
    files[assets / "content" / "talents.json"] = talents_json(entries)
    return files


def outputs(assets):
    """{path: text} of every file of the talents and academy content."""
    files = talent_outputs(assets)
    pictures = [text for path, text in files.items() if path.suffix == ".svg"]
    if len(set(pictures)) != len(pictures):
        raise SystemExit("two talents or research nodes have the same picture")
    return files
