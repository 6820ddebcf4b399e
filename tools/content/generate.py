#!/usr/bin/env python3
"""Writes the planners' content of the app from the tables in this folder:

- assets/content/items.json, jewels.json, heroes.json and familiars.json (format:
  assets/content/README.md),
- the text tables of sections 7 to 10, assets/Text/{item_types,item_sets,items,jewels}_<id>.txt
  (the hero, familiar and skill names are text tables of tools/texts),
- the pictures, assets/pictures/*.svg (naming: assets/pictures/README.md); a picture file that
  the tables no longer make is deleted (reported with --check).

The output depends only on the tables (names.py, design.py, pictures.py, heroes.py,
familiars.py, portraits.py), the enum headers under src/planner/model and the English hero and
familiar names of tools/texts/tables, so every run writes the same files. Item ids are positions
in their slot and hero and familiar ids are their lines in the names tables; all of them end up in
saved codes: add new entries at the end, never in between.

Run with --check to compare with the files on disk instead of writing (status 1 on any
difference). Python 3 standard library only.
"""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder free of caches

import academy_content  # noqa: E402 (after the line above)
import design  # noqa: E402
import familiars  # noqa: E402
import heroes  # noqa: E402
import names  # noqa: E402
import pictures  # noqa: E402
import portraits  # noqa: E402
from enums import ITEM_PICTURE_COUNTS, ITEM_SET, ITEM_TYPE, JEWEL_TYPE, SLOT_NAMES  # noqa: E402
from languages import LANGUAGES  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent.parent
ASSETS = ROOT / "assets"
NAME_TABLES = ROOT / "tools" / "texts" / "tables"


def _number(value):
    return json.dumps(value)


def _bonus_list(bonuses):
    return "[" + ", ".join(
        f'{{"property": {bonus["property"]}, "value": {_number(bonus["value"])}}}'
        for bonus in bonuses) + "]"


def _bonus_block(lists, indent):
    pad = " " * indent
    return "[\n" + ",\n".join(pad + "  " + _bonus_list(b) for b in lists) + "\n" + pad + "]"


def items_json(items_by_slot, english_names):
    slots = []
    for slot in SLOT_NAMES:
        entries = []
        for item in items_by_slot[slot]:
            entries.append(
                "        {"
                f'"id": {item["id"]}, "name": {item["name"]}, "set": {item["set"]}, '
                f'"level": {item["level"]}, "donate": {_number(item["donate"])}, '
                f'"picture": {item["picture"]}, '
                f'"note": {json.dumps(english_names[item["name"]], ensure_ascii=False)},\n'
                f'         "bonuses": {_bonus_block(item["bonuses"], 9)}}}')
        slots.append(f'    {{"type": {ITEM_TYPE[slot]}, "items": [\n' + ",\n".join(entries) +
                     "\n    ]}")
    return '{\n  "slots": [\n' + ",\n".join(slots) + "\n  ]\n}\n"


def jewels_json(jewels, english_names):
    entries = []
    for jewel in jewels:
        entries.append(
            "    {"
            f'"kind": {jewel["kind"]}, "name": {jewel["name"]}, '
            f'"donate": {_number(jewel["donate"])}, '
            f'"note": {json.dumps(english_names[jewel["name"]], ensure_ascii=False)},\n'
            f'     "bonuses": {_bonus_block(jewel["bonuses"], 5)}}}')
    return '{\n  "jewels": [\n' + ",\n".join(entries) + "\n  ]\n}\n"


def heroes_json(hero_list):
    entries = []
    for hero in hero_list:
        entries.append(
            "    {"
            f'"id": {hero["id"]}, "ability": {hero["ability"]}, "attack": {hero["attack"]}, '
            f'"donate": {_number(hero["donate"])}, '
            f'"note": {json.dumps(hero["english"], ensure_ascii=False)},\n'
            f'     "bonuses": {_bonus_block(hero["bonuses"], 5)}}}')
    return '{\n  "heroes": [\n' + ",\n".join(entries) + "\n  ]\n}\n"


def familiars_json(familiar_list):
    entries = []
    for familiar in familiar_list:
        war = familiar["war_bonus"]
        entries.append(
            "    {"
            f'"id": {familiar["id"]}, "pact": {familiar["pact"]}, '
            f'"donate": {_number(familiar["donate"])}, '
            f'"note": {json.dumps(familiar["english"], ensure_ascii=False)},\n'
            f'     "bonuses": {_bonus_list(familiar["bonuses"])},\n'
            f'     "skills": {json.dumps(familiar["skills"])}, '
            f'"war_skill": {familiar["war_skill"]}, '
            f'"war_bonus": {{"property": {war["property"]}, "value": {_number(war["value"])}}}}}')
    return '{\n  "familiars": [\n' + ",\n".join(entries) + "\n  ]\n}\n"


def check_names(table_file, entries):
    """The names table of tools/texts must name every entry, line = id, with the English name
    the content tables give it."""
    table = json.loads((NAME_TABLES / table_file).read_text(encoding="utf-8"))
    english = {entry["id"]: entry["en"] for entry in table["entries"]}
    problems = []
    if table["count"] != len(entries):
        problems.append(f"{table_file}: count {table['count']}, the content has {len(entries)}")
    for entry in entries:
        if english.get(entry["id"]) != entry["english"]:
            problems.append(f"{table_file}: line {entry['id']} is {english.get(entry['id'])!r}, "
                            f"the content calls it {entry['english']!r}")
    return problems


def _owner_names(owner):
    kind, key = owner
    return (names.SETS if kind == "set" else names.TIERS)[key]


def text_tables(items_by_slot, jewels):
    """{file name: lines} of sections 7 to 10 in every language. Name ids are assigned here:
    items in slot order then id order, jewels by kind."""
    item_lines = {code: [] for code, _ in LANGUAGES}
    name_id = 0
    for slot in SLOT_NAMES:
        for item in items_by_slot[slot]:
            item["name"] = name_id
            name_id += 1
            for code, _ in LANGUAGES:
                item_lines[code].append(
                    names.item_name(code, names.NOUNS[item["noun"]], _owner_names(item["owner"])))
    jewel_lines = {code: [] for code, _ in LANGUAGES}
    for jewel in jewels:
        jewel["name"] = jewel["kind"]
        for code, _ in LANGUAGES:
            jewel_lines[code].append(
                names.jewel_name(code, names.STONES[jewel["stone"]], names.CUTS[jewel["cut"]]))
    set_order = sorted((value, key) for key, value in ITEM_SET.items() if key != "NONE")
    tables = {}
    for code, language_id in LANGUAGES:
        tables[f"item_types_{language_id}.txt"] = [entry[code] for entry in names.ITEM_TYPES]
        tables[f"item_sets_{language_id}.txt"] = [names.NO_SET[code]] + [
            names.SETS[key]["name"][code] for _, key in set_order]
        tables[f"items_{language_id}.txt"] = item_lines[code]
        tables[f"jewels_{language_id}.txt"] = jewel_lines[code]
    return tables


def check_tables(tables):
    """Problems a table must never have: line breaks or bars inside an entry, empty or
    duplicated names."""
    problems = []
    for file_name, lines in tables.items():
        seen = set()
        for number, line in enumerate(lines):
            if file_name.startswith("item_sets_") and number == 0:
                continue
            if not line or "\n" in line or "\r" in line or "|" in line:
                problems.append(f"{file_name}: line {number} is empty or holds a break or bar")
            if line in seen:
                problems.append(f"{file_name}: line {number} repeats {line!r}")
            seen.add(line)
    return problems


def picture_files():
    counts = [len(drawn) for drawn in pictures.ITEM_PICTURES]
    if counts != ITEM_PICTURE_COUNTS:
        raise SystemExit(f"pictures.py draws {counts} item pictures per slot kind, the app counts "
                         f"{ITEM_PICTURE_COUNTS} (src/planner/content/PictureNames.cpp)")
    files = {}
    for slot in SLOT_NAMES:
        k = ITEM_TYPE[slot]
        for number in range(len(pictures.ITEM_PICTURES[k])):
            files[f"item_{k}_{number}.svg"] = pictures.item_picture(k, number)
        files[f"slot_empty_{k}.svg"] = pictures.empty_slot_picture(k)
    for quality in range(len(pictures.QUALITY_COLOURS)):
        files[f"frame_{quality}.svg"] = pictures.frame_picture(quality)
    files["socket_empty.svg"] = pictures.empty_socket_picture()
    for key, set_id in ITEM_SET.items():
        if key != "NONE":
            files[f"set_{set_id}.svg"] = pictures.set_emblem_picture(set_id, set_id in (1, 2))
    for key, kind in JEWEL_TYPE.items():
        if key != "COUNT":
            stone, cut = key.rsplit("_", 1)
            files[f"jewel_{kind}.svg"] = pictures.jewel_picture(stone, cut)
    return files


def roster_picture_files(hero_list, familiar_list):
    files = {f"hero_{hero['id']}.svg": portraits.hero_portrait(hero["ability"], hero["portrait"])
             for hero in hero_list}
    for familiar in familiar_list:
        files[f"fam_{familiar['id']}.svg"] = portraits.familiar_picture(familiar["element"],
                                                                        familiar["species"])
    for pact in range(len(portraits.PACT_COLOURS)):
        files[f"pact_{pact}.svg"] = portraits.pact_frame_picture(pact)
    files["excluded.svg"] = portraits.excluded_picture()
    return files


def outputs():
    """{path: text} of every generated file."""
    items_by_slot = design.build_items()
    jewels = design.build_jewels()
    for slot in SLOT_NAMES:
        for position, item in enumerate(items_by_slot[slot]):
            item["id"] = position
            item["picture"] = pictures.item_picture_number(ITEM_TYPE[slot], item["noun"])
    hero_list = heroes.build_heroes()
    familiar_list = familiars.build_familiars()
    tables = text_tables(items_by_slot, jewels)
    problems = (check_tables(tables) + check_names("heroes.json", hero_list) +
                check_names("fams.json", familiar_list))
    if problems:
        raise SystemExit("\n".join(problems))
    result = {
        ASSETS / "content" / "items.json": items_json(items_by_slot, tables["items_10.txt"]),
        ASSETS / "content" / "jewels.json": jewels_json(jewels, tables["jewels_10.txt"]),
        ASSETS / "content" / "heroes.json": heroes_json(hero_list),
        ASSETS / "content" / "familiars.json": familiars_json(familiar_list),
    }
    for file_name, lines in tables.items():
        result[ASSETS / "Text" / file_name] = "\n".join(lines)  # no final line feed
    for file_name, text in {**picture_files(),
                            **roster_picture_files(hero_list, familiar_list)}.items():
        result[ASSETS / "pictures" / file_name] = text
    result.update(academy_content.outputs(ASSETS))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the files on disk instead of writing them")
    args = parser.parse_args()
    differing = []
    files = outputs()
    for path, text in files.items():
        data = text.encode("utf-8")
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                differing.append(path.relative_to(ROOT))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    # Every picture is made here, so a picture the tables no longer make is a leftover.
    on_disk = set((ASSETS / "pictures").glob("*.svg")) | set(
        academy_content.pictures_folder(ASSETS).glob("*.svg"))
    leftovers = sorted(on_disk - set(files))
    for path in leftovers:
        if not args.check:
            path.unlink()
    if args.check and leftovers:
        print("no longer made: " + ", ".join(str(path.relative_to(ROOT)) for path in leftovers),
              file=sys.stderr)
    if differing:
        print("out of date: " + ", ".join(str(path) for path in differing), file=sys.stderr)
    return 1 if args.check and (differing or leftovers) else 0


if __name__ == "__main__":
    sys.exit(main())
