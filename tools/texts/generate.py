#!/usr/bin/env python3
"""Writes the app's text tables (assets/Text/<prefix><language id>.txt) from the JSON
sources in tables/.

Each source file holds one text section: its section number, its number of lines and the
entries that are not empty, every entry with all 14 languages side by side. Lines that no
entry names are written empty, so a line number always means the same text in every
language.

The sources are checked before anything is written; on any problem the script lists every
problem it found, writes nothing and exits with status 1. Run with --check to compare the
generated files with the ones on disk instead of writing them (status 1 when they differ).

Python 3 standard library only.
"""

import argparse
import json
import re
import sys
import unicodedata
from pathlib import Path

from table_languages import LANGUAGE_CODES, LANGUAGES

HERE = Path(__file__).resolve().parent
TABLES_DIR = HERE / "tables"
DEFAULT_OUT_DIR = HERE.parent.parent / "assets" / "Text"


# Asset name prefix of each section, by section number.
SECTION_PREFIXES = [
    "words_",
    "academy_",
    "fams_",
    "fam_props_",
    "heroes_",
    "talents_",
    "item_props_",
    "item_types_",
    "item_sets_",
    "items_",
    "jewels_",
]
# Sections whose bars become line breaks when the app loads them; elsewhere a bar would be
# shown as a bar, so the sources may not hold one there.
BAR_SECTIONS = {0, 1, 3}

# A translation in one of these languages must contain at least one letter of its script;
# this catches English text pasted in place of a translation.
SCRIPT_OF_LANGUAGE = {
    "ru": "CYRILLIC",
    "uk": "CYRILLIC",
    "zh_Hant": "CJK UNIFIED IDEOGRAPH",
    "zh_Hans": "CJK UNIFIED IDEOGRAPH",
    "ar": "ARABIC",
}

TABLE_KEYS = {"section", "count", "entries"}
OPTIONAL_TABLE_KEYS = {"unique_names", "max_english_length"}
ENTRY_KEYS = {"id", "note"} | set(LANGUAGE_CODES)
OPTIONAL_ENTRY_KEYS = {"same_as_english"}

# Composite-format placeholders as the app's GetText fills them: {0}, {1}, optionally with an
# alignment or format part ({0:D2}).
PLACEHOLDER = re.compile(r"\{(\d+)(?:[,:][^{}]*)?\}")


class Problems:
    """Collects every problem of a run so that one run reports all of them."""

    def __init__(self):
        self.messages = []

    def add(self, where, message):
        self.messages.append(f"{where}: {message}")


def placeholders(text):
    return sorted(match.group(0) for match in PLACEHOLDER.finditer(text))


def has_stray_brace(text):
    rest = PLACEHOLDER.sub("", text)
    return "{" in rest or "}" in rest


def has_script_letter(text, script):
    return any(
        unicodedata.category(ch).startswith("L") and unicodedata.name(ch, "").startswith(script)
        for ch in text
    )


def control_characters(text):
    return sorted({ch for ch in text if unicodedata.category(ch) == "Cc"})


def describe_controls(chars):
    names = {"\n": "line feed", "\r": "carriage return", "\t": "tab"}
    return ", ".join(names.get(ch, f"U+{ord(ch):04X}") for ch in chars)


def check_text(where, text, english, section, problems):
    """Checks one translation against the English text of the same entry."""
    controls = control_characters(text)
    if controls:
        problems.add(where, f"contains {describe_controls(controls)}; write line breaks as '|'")
    if has_stray_brace(text):
        problems.add(where, "has a brace that is not part of a {n} placeholder")
    if placeholders(text) != placeholders(english):
        problems.add(
            where,
            f"placeholders {placeholders(text)} differ from English {placeholders(english)}",
        )
    if section in BAR_SECTIONS:
        if text.count("|") != english.count("|"):
            problems.add(
                where, f"has {text.count('|')} bars, English has {english.count('|')}"
            )
    elif "|" in text:
        problems.add(where, f"section {section} shows bars as they are; no '|' allowed")
    if text[:1].isspace() != english[:1].isspace():
        problems.add(where, "leading white space differs from English")
    if text[-1:].isspace() != english[-1:].isspace():
        problems.add(where, "trailing white space differs from English")


def check_entry(where, entry, section, problems):
    """Checks one entry; returns its texts by language code, or None when unusable."""
    if not isinstance(entry, dict):
        problems.add(where, "entry is not an object")
        return None
    missing = [code for code in LANGUAGE_CODES if code not in entry]
    for code in missing:
        problems.add(where, f"lacks the language '{code}'")
    unknown = sorted(set(entry) - ENTRY_KEYS - OPTIONAL_ENTRY_KEYS)
    if unknown:
        problems.add(where, f"unknown keys {unknown}")
    note = entry.get("note")
    if not isinstance(note, str) or not note.strip():
        problems.add(where, "needs a 'note' saying where the text is used")
    texts = {code: entry.get(code) for code in LANGUAGE_CODES if code in entry}
    for code, text in texts.items():
        if not isinstance(text, str):
            problems.add(f"{where} ({code})", "text is not a string")
    if missing or not all(isinstance(text, str) for text in texts.values()):
        return None

    same_as_english = entry.get("same_as_english", [])
    if not isinstance(same_as_english, list) or not all(
        code in LANGUAGE_CODES[1:] for code in same_as_english
    ):
        problems.add(where, "'same_as_english' must list language codes other than 'en'")
        same_as_english = []

    english = texts["en"]
    check_text(f"{where} (en)", english, english, section, problems)
    for code in LANGUAGE_CODES[1:]:
        text = texts[code]
        lang_where = f"{where} ({code})"
        if (english == "") != (text == ""):
            problems.add(lang_where, "must be empty exactly when the English text is empty")
            continue
        check_text(lang_where, text, english, section, problems)
        if text and text == english and code not in same_as_english:
            problems.add(
                lang_where,
                "is the English text; translate it or list the language in 'same_as_english'",
            )
        if code in same_as_english and text != english:
            problems.add(lang_where, "is listed in 'same_as_english' but differs from English")
        script = SCRIPT_OF_LANGUAGE.get(code)
        if text and script and code not in same_as_english and not has_script_letter(text, script):
            problems.add(lang_where, f"has no {script.lower()} letter; is it translated?")
    return texts


def check_table(path, table, problems):
    """Checks one source file; returns (section, lines by language code) or None."""
    where = path.name
    if not isinstance(table, dict):
        problems.add(where, "top level must be an object")
        return None
    for key in sorted(TABLE_KEYS - set(table)):
        problems.add(where, f"lacks '{key}'")
    unknown = sorted(set(table) - TABLE_KEYS - OPTIONAL_TABLE_KEYS)
    if unknown:
        problems.add(where, f"unknown keys {unknown}")
    section, count, entries = table.get("section"), table.get("count"), table.get("entries")
    if not isinstance(section, int) or not 0 <= section < len(SECTION_PREFIXES):
        problems.add(where, f"'section' must be 0..{len(SECTION_PREFIXES) - 1}")
        return None
    if not isinstance(count, int) or count < 1:
        problems.add(where, "'count' must be a whole number of at least 1")
        return None
    if not isinstance(entries, list):
        problems.add(where, "'entries' must be a list")
        return None

    lines = {code: [""] * count for code in LANGUAGE_CODES}
    previous_id = -1
    for position, entry in enumerate(entries):
        entry_id = entry.get("id") if isinstance(entry, dict) else None
        entry_where = f"{where} entry {entry_id if entry_id is not None else f'#{position}'}"
        if not isinstance(entry_id, int) or not 0 <= entry_id < count:
            problems.add(entry_where, f"'id' must be 0..{count - 1}")
            continue
        if entry_id <= previous_id:
            problems.add(entry_where, "ids must be unique and in ascending order")
        previous_id = max(previous_id, entry_id)
        texts = check_entry(entry_where, entry, section, problems)
        if texts:
            for code, text in texts.items():
                lines[code][entry_id] = text

    max_length = table.get("max_english_length")
    if max_length is not None:
        for line_id, text in enumerate(lines["en"]):
            if len(text) > max_length:
                problems.add(
                    f"{where} entry {line_id} (en)",
                    f"is {len(text)} characters, at most {max_length} allowed",
                )
    if table.get("unique_names"):
        for code in LANGUAGE_CODES:
            seen = {}
            for line_id, text in enumerate(lines[code]):
                if text and text in seen:
                    problems.add(
                        f"{where} entry {line_id} ({code})",
                        f"repeats the text of entry {seen[text]}: {text!r}",
                    )
                seen.setdefault(text, line_id)
    return section, lines


def load_tables(tables_dir, problems):
    """Reads and checks every source; returns {section: lines by language code}."""
    results = {}
    paths = sorted(tables_dir.glob("*.json"))
    if not paths:
        problems.add(str(tables_dir), "holds no table sources")
    for path in paths:
        try:
            table = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
            problems.add(path.name, f"cannot be read: {error}")
            continue
        checked = check_table(path, table, problems)
        if checked is None:
            continue
        section, lines = checked
        if section in results:
            problems.add(path.name, f"section {section} is already given by another file")
            continue
        results[section] = lines
    return results


def rendered_files(tables, out_dir):
    """The files to write: {path: bytes}. Lines joined by LF, no final LF (it would add an
    empty last entry), no byte-order mark."""
    files = {}
    for section, lines in sorted(tables.items()):
        for code, language_id in LANGUAGES:
            path = out_dir / f"{SECTION_PREFIXES[section]}{language_id}.txt"
            files[path] = "\n".join(lines[code]).encode("utf-8")
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument(
        "--check",
        action="store_true",
        help="compare with the files on disk instead of writing; exit 1 when any differs",
    )
    parser.add_argument(
        "--tables", type=Path, default=TABLES_DIR, help=f"source folder (default {TABLES_DIR})"
    )
    parser.add_argument(
        "--out", type=Path, default=DEFAULT_OUT_DIR, help=f"output folder (default {DEFAULT_OUT_DIR})"
    )
    args = parser.parse_args()

    problems = Problems()
    tables = load_tables(args.tables, problems)
    if problems.messages:
        for message in problems.messages:
            print(f"error: {message}", file=sys.stderr)
        print(f"{len(problems.messages)} problem(s); nothing written.", file=sys.stderr)
        return 1

    files = rendered_files(tables, args.out)
    if args.check:
        stale = [path for path, data in files.items() if not path.is_file() or path.read_bytes() != data]
        for path in stale:
            print(f"stale: {path}", file=sys.stderr)
        if stale:
            print(f"{len(stale)} file(s) out of date; run {Path(__file__).name}.", file=sys.stderr)
            return 1
        print(f"{len(files)} files up to date.")
        return 0

    args.out.mkdir(parents=True, exist_ok=True)
    written = 0
    for path, data in files.items():
        if not path.is_file() or path.read_bytes() != data:
            path.write_bytes(data)
            written += 1
    print(f"{len(files)} files generated, {written} changed.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
