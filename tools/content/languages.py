"""The 14 languages of the text tables: the code used in these sources and the engine language
id used in the asset names, in the app's language order."""

LANGUAGES = [
    ("en", 10),
    ("ru", 30),
    ("es", 34),
    ("it", 21),
    ("de", 15),
    ("vi", 39),
    ("pt", 28),
    ("fr", 14),
    ("uk", 38),
    ("zh_Hant", 41),
    ("zh_Hans", 40),
    ("tr", 37),
    ("ar", 1),
    ("pl", 27),
]
LANGUAGE_CODES = [code for code, _ in LANGUAGES]


def texts(**by_language):
    """One text in every language, keyed by language code. All 14 must be given, so a missing
    translation is an error here rather than an empty line in a table."""
    missing = [code for code in LANGUAGE_CODES if code not in by_language]
    unknown = [code for code in by_language if code not in LANGUAGE_CODES]
    if missing or unknown:
        raise ValueError(f"texts: missing {missing}, unknown {unknown} in {by_language}")
    return dict(by_language)
