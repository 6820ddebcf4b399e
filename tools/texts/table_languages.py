"""The 14 languages of the text tables, shared by every generator of tables.

Language code used in the sources, engine language id used in the asset name. The order is the app's
language order; English comes first because every check compares with it."""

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
