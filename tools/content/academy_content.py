"""The content of the talents and academy planner: assets/content/talents.json and
assets/content/academy.json with the pictures of their nodes and the research costs' icons. The
trees come from talents.py, the research from academy.py, the names from the text tables of
tools/texts (found by their English text), the pictures from node_pictures.py."""

import json
from pathlib import Path

import academy
import node_pictures
import talents

TEXT_TABLES = Path(__file__).resolve().parent.parent / "texts" / "tables"


def pictures_folder(assets):
    """The folder of the talent and research pictures, apart from the equipment's."""
    return assets / "pictures" / "academy"


# Ground colours of the two talent trees.
TREE_COLOURS = ["#9a3a30", "#3f7f4a"]


def name_ids(table, note_start=""):
    """{English text: line} of a names table of tools/texts/tables, of the entries whose note
    starts with `note_start`."""
    entries = json.loads((TEXT_TABLES / table).read_text(encoding="utf-8"))["entries"]
    return {entry["en"]: entry["id"] for entry in entries if entry["note"].startswith(note_start)}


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


# The symbol of each research that raises no listed bonus.
NONE_SYMBOLS = {"Watchtowers": "tower", "Tier Four Troops": "crown", "Beast Lore": "claw",
                "Tier Five Troops": "crown", "Sigil Lore": "talisman", "Tinkering": "hammer"}
RESEARCH_LEVEL_FIELDS = ["academy", "food", "stone", "wood", "ore", "gold", "might", "time",
                         "anima", "tomes", "technolabes"]


def _research_level(level):
    counts = ", ".join(f'"{name}": {level[name]}' for name in RESEARCH_LEVEL_FIELDS)
    needs = ", ".join(f'{{"node": {node}, "level": {at}}}' for node, at in level["needs"])
    return f'{{"value": {json.dumps(level["value"])}, {counts}, "needs": [{needs}]}}'


def academy_json(sections, nodes):
    blocks = []
    for index, section in enumerate(sections):
        lines = []
        for node in (n for n in nodes if n["section"] == index):
            levels = ",\n".join("        " + _research_level(level) for level in node["levels"])
            lines.append(
                "      {"
                f'"id": {node["id"]}, "name": {node["name"]}, "picture": {node["id"]}, '
                f'"property": {node["property"]}, "children": {json.dumps(node["children"])}, '
                f'"note": {json.dumps(node["name_en"])},\n       "levels": [\n{levels}]}}')
        blocks.append(
            f'    {{"page": {section["page"]}, "title": {section["title"]}, '
            f'"note": {json.dumps(section["title_en"])}, "top": {json.dumps(section["top"])}, '
            '"nodes": [\n' + ",\n".join(lines) + "]}")
    return '{\n  "sections": [\n' + ",\n".join(blocks) + "\n  ]\n}\n"


def research_outputs(assets):
    names = name_ids("academy.json")
    titles = name_ids("words.json", "Title of the academy section page")
    sections, nodes = academy.build_research()
    files = {}
    for section in sections:
        section["title"] = _line_of(titles, section["title_en"], "academy section")
    seen = {}
    for node in nodes:
        node["name"] = _line_of(names, node["name_en"], "research")
        section = sections[node["section"]]
        symbol = NONE_SYMBOLS.get(node["name_en"])
        if node["property"] == academy.NONE and not symbol:
            raise SystemExit(f"academy_content.py: {node['name_en']!r} needs a symbol")
        # A second node of a page that looks like an earlier one wears a pip.
        look = (node["section"], node["property"], symbol)
        pips = seen.get(look, 0)
        seen[look] = pips + 1
        files[pictures_folder(assets) / f"research_{node['id']}.svg"] = node_pictures.node_emblem(
            node["property"], section["colour"], pips, "tile", symbol)
    for name, symbol in node_pictures.COSTS:
        files[pictures_folder(assets) / f"cost_{name}.svg"] = node_pictures.cost_picture(symbol)
    files[assets / "content" / "academy.json"] = academy_json(sections, nodes)
    return files


def outputs(assets):
    """{path: text} of every file of the talents and academy content."""
    files = talent_outputs(assets)
    files.update(research_outputs(assets))
    pictures = [text for path, text in files.items()
                if path.suffix == ".svg" and not path.name.startswith("cost_")]
    if len(set(pictures)) != len(pictures):
        raise SystemExit("two talents or research nodes have the same picture")
    return files
