"""The 14 languages of the text tables: the code used in these sources and the engine language
id used in the asset names, in the app's language order."""

import sys
from pathlib import Path

# One list of languages for every table: the text tables' own.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "texts"))
from table_languages import LANGUAGE_CODES, LANGUAGES  # noqa: E402,F401


def texts(**by_language):
    """One text in every language, keyed by language code. All 14 must be given, so a missing
    translation is an error here rather than an empty line in a table."""
    missing = [code for code in LANGUAGE_CODES if code not in by_language]
    unknown = [code for code in by_language if code not in LANGUAGE_CODES]
    if missing or unknown:
        raise ValueError(f"texts: missing {missing}, unknown {unknown} in {by_language}")
    return dict(by_language)
