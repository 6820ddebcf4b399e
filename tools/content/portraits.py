"""The pictures of the heroes and familiars planners, drawn here as small SVG files: a bust of
every hero, a head of every familiar, the frames of the seven pacts and the veil over a hero or
familiar left out of the build. Like pictures.py, only plain SVG Tiny features are used.

A hero's bust is made of parts chosen by its portrait (heroes.HEROES): skin, hair, beard, cloak
and one of the headgears below, over a disc in the colour of its main ability. A familiar's head
is its species' shape in its element's colours. See assets/pictures/README.md for the file names.
"""

from pictures import OUTLINE, _circle, _ellipse, _mix, _polygon, _star, _svg

# Disc behind a bust, by main ability (EnumHeroAbilityType): strength, agility, intelligence.
ABILITY_COLOURS = ["#c8503c", "#4aa05a", "#4a72d8"]

SKINS = {"light": "#f1c9a5", "tan": "#d9a37a", "brown": "#a86b45", "pale": "#e9ddd2",
         "green": "#93b06a", "stone": "#a2a8ae"}
HAIRS = {"brown": "#6b4226", "blonde": "#e2c26a", "black": "#2a2420", "red": "#b5462a",
         "grey": "#9a9a9a", "white": "#f0efe9", "silver": "#c9d1dc", "violet": "#7b4bb5",
         "none": None}
CLOAKS = {"steel": "#8a96a6", "blue": "#3461c0", "crimson": "#a62a35", "fur": "#7a5a3a",
          "earth": "#7a6a45", "bronze": "#b57a35", "black": "#30343c", "green": "#3f7a3a",
          "leather": "#83502b", "gold": "#e0a93a", "night": "#33366a", "sand": "#c9a86a",
          "sea": "#2a7a8a", "ice": "#8fd3f0", "violet": "#6a48c0", "flame": "#d9542a"}
METAL = "#c3ccd6"
GOLD = "#f0c040"
DARK = "#1c2028"


def _path(d, fill, stroke=True, width=1.6, opacity=None, evenodd=False):
    attributes = [f'd="{d}"', f'fill="{fill}"']
    if stroke:
        attributes.append(f'stroke="{OUTLINE}" stroke-width="{width:g}" stroke-linejoin="round" '
                          'stroke-linecap="round"')
    if opacity is not None:
        attributes.append(f'opacity="{opacity:g}"')
    if evenodd:
        attributes.append('fill-rule="evenodd"')
    return f'<path {" ".join(attributes)}/>'


def _line(d, colour=OUTLINE, width=1.4):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


# The head: an oval centred at (32, 31), 23 wide and 27 high.
HEAD = _ellipse(32, 31, 11.5, 13.5)
FACE_TOP = 17.5


def _face(skin, hair):
    """Ears, head, eyes, brows, nose and mouth."""
    brow = hair or _mix(skin, "#000000", 0.45)
    return "\n".join([
        _path(_ellipse(20.5, 32, 2.6, 3.6) + " " + _ellipse(43.5, 32, 2.6, 3.6), skin, width=1.2),
        _path(HEAD, skin),
        _path(_ellipse(27.5, 31.5, 1.7, 2.1) + " " + _ellipse(36.5, 31.5, 1.7, 2.1), DARK,
              stroke=False),
        _line("M24.5 27.5 L30 27 M34 27 L39.5 27.5", brow, 1.6),
        _line("M32 32 L31 36.5 L33 36.5", _mix(skin, "#000000", 0.35), 1.1),
        _line("M29 39.6 C30.8 40.6 33.2 40.6 35 39.6", "#7a3b2e", 1.2),
    ])


def _cloak(colour):
    shade = _mix(colour, "#000000", 0.35)
    return "\n".join([
        _path("M4 64 C5 53 13 47 24 45.5 L40 45.5 C51 47 59 53 60 64 Z", colour),
        _path("M24 45.5 L32 55 L40 45.5 L37 45.5 L32 50 L27 45.5 Z", shade, width=1.2),
    ])


def _neck(skin):
    return _path("M27.5 40 L36.5 40 L37 47 L32 50 L27 47 Z", _mix(skin, "#000000", 0.12),
                 width=1.2)


# Hair behind the head (long styles) and on top of it (the fringe every hairstyle has).
def _hair_back(colour, long):
    if not colour or not long:
        return ""
    return _path("M19 30 C17 18 24 12 32 12 C40 12 47 18 45 30 L47 48 C42 50 38 47 37 44 "
                 "L27 44 C26 47 22 50 17 48 Z", colour)


def _hair_top(colour):
    if not colour:
        return ""
    return _path("M20.5 30 C19 19 25 14.5 32 14.5 C39 14.5 45 19 43.5 30 C42 25 40 22.5 37 21.5 "
                 "C33 24 27 24.5 22.5 23.5 C21.5 25.5 21 27.5 20.5 30 Z", colour)


def _beard(kind, colour):
    colour = colour or "#5a4a3a"
    if kind == "short":
        return _path("M20.8 33 C21.5 42 26 46.5 32 46.5 C38 46.5 42.5 42 43.2 33 C41 38 38 39 "
                     "35.5 38.5 C33.5 38 30.5 38 28.5 38.5 C26 39 23 38 20.8 33 Z", colour)
    if kind == "long":
        return _path("M20.8 33 C21 43 24 47 26 53 L32 58 L38 53 C40 47 43 43 43.2 33 C41 38 38 "
                     "39 35.5 38.5 C33.5 38 30.5 38 28.5 38.5 C26 39 23 38 20.8 33 Z", colour)
    if kind == "moustache":
        return _path("M25 38.8 C27 36 30 36 32 37.2 C34 36 37 36 39 38.8 C36.5 38.2 34 38.6 32 "
                     "39.4 C30 38.6 27.5 38.2 25 38.8 Z", colour, width=1.1)
    return ""


def _helm(accent):
    return "\n".join([
        _path("M18.5 33 C18 19 24 13 32 13 C40 13 46 19 45.5 33 L41 33 L41 26 L23 26 L23 33 Z",
              METAL),
        _path("M18.5 26.5 L45.5 26.5 L45.5 29 L18.5 29 Z", accent, width=1.2),
        _path("M30.6 13.5 L33.4 13.5 L33.4 26 L30.6 26 Z", accent, width=1.1),
    ])


def _winged(accent):
    wing = "M20 23 C14 20 9 14 8 7 C12 11 15 12 18 12 C15 15 16 18 21 19 Z"
    return "\n".join([
        _helm(accent),
        _path(wing, "#f4f4f0", width=1.3),
        _path(wing, "#f4f4f0", width=1.3).replace("/>", ' transform="matrix(-1 0 0 1 64 0)"/>'),
    ])


def _horned(accent):
    horn = "M20 22 C13 20 9 14 10 5 C13 11 17 13 22 15 Z"
    return "\n".join([
        _path(horn, "#efe6cf", width=1.3),
        _path(horn, "#efe6cf", width=1.3).replace("/>", ' transform="matrix(-1 0 0 1 64 0)"/>'),
        _path("M19 28 C18.5 18 24 13.5 32 13.5 C40 13.5 45.5 18 45 28 C39 25.5 25 25.5 19 28 Z",
              "#6f7884"),
        _path("M19 26 C25 23.5 39 23.5 45 26 L45 28.5 C39 26 25 26 19 28.5 Z", accent, width=1.1),
    ])


def _crested(_accent):
    return "\n".join([
        _path("M18 18 C20 6 44 6 46 18 C42 12 22 12 18 18 Z", "#c0392b", width=1.3),
        _path("M18.5 37 C18 21 24 14 32 14 C40 14 46 21 45.5 37 L41.5 37 L41 25 L23 25 L22.5 37 "
              "Z", "#d19a4a"),
        _path("M18.6 24 L45.4 24 L45.4 26.5 L18.6 26.5 Z", "#8a5a1e", width=1.1),
    ])


def _crown(accent):
    return "\n".join([
        _path("M20 22 L19 11 L24.5 16.5 L28 9 L32 15.5 L36 9 L39.5 16.5 L45 11 L44 22 Z", GOLD),
        _path("M20 19.5 L44 19.5 L44 23 L20 23 Z", GOLD, width=1.2),
        _path(_circle(32, 21.2, 1.6), accent, width=0.8),
    ])


def _circlet(accent):
    return "\n".join([
        _path("M20.3 24 C26 21 38 21 43.7 24 L43.6 26.4 C38 23.6 26 23.6 20.4 26.4 Z", GOLD,
              width=1.1),
        _path("M32 19 L34.5 22.8 L32 26.4 L29.5 22.8 Z", accent, width=1),
    ])


def _pointed(accent):
    return "\n".join([
        _path("M33 1 C30 8 27 14 24 21 L40 21 C38 13 36 7 44 5 C39 3 36 2 33 1 Z", accent),
        _path("M13 24 C18 19 46 19 51 24 C46 27 18 27 13 24 Z", _mix(accent, "#000000", 0.25)),
        _path(_star(31.5, 14, 2.6, 1.1, 5), GOLD, stroke=False),
    ])


def _hood(accent):
    return "\n".join([
        _path("M13 47 C12 30 16 11 32 9 C48 11 52 30 51 47 L44 44 C45 38 45.5 32 44.5 27 "
              "C42 19 37 17 32 17 C27 17 22 19 19.5 27 C18.5 32 19 38 20 44 Z", accent),
        _line("M32 9.5 C29 12 27 15 26 18", _mix(accent, "#000000", 0.4), 1.1),
    ])


def _beast_hood(fur, ears):
    """The head of a beast worn as a hood (bear or wolf)."""
    shade = _mix(fur, "#000000", 0.3)
    parts = [_path(ears, fur, width=1.3),
             _path("M14 46 C12 30 16 13 32 11 C48 13 52 30 50 46 L44.5 43 C45.5 36 45 30 "
                   "44 26 C41 20 37 19 32 19 C27 19 23 20 20 26 C19 30 18.5 36 19.5 43 Z", fur),
             _path("M24 19 C27 14 37 14 40 19 C37 17.5 27 17.5 24 19 Z", shade, stroke=False),
             _path(_ellipse(26, 16.5, 1.3, 1) + " " + _ellipse(38, 16.5, 1.3, 1), "#ffcf5a",
                   width=0.6)]
    return "\n".join(parts)


def _bearhood(_accent):
    return _beast_hood("#7a5232", _circle(20, 13, 4.5) + " " + _circle(44, 13, 4.5))


def _wolfhood(_accent):
    return _beast_hood("#8a8d96", "M17 17 L19 4 L26 12 Z M47 17 L45 4 L38 12 Z")


def _veil(accent):
    return "\n".join([
        _path("M15 50 C13 34 16 14 32 12 C48 14 51 34 49 50 C46 44 45 36 44 28 C42 21 37 19 32 19 "
              "C27 19 22 21 20 28 C19 36 18 44 15 50 Z", accent, opacity=0.92),
        _path("M20.5 24.5 C26 21.5 38 21.5 43.5 24.5 L43.4 26.5 C38 23.8 26 23.8 20.6 26.5 Z",
              GOLD, width=1),
        _path(_circle(32, 23.3, 1.5), "#e23a50", width=0.7),
    ])


def _turban(accent):
    return "\n".join([
        _path("M18.5 27 C16 15 23 9 32 9 C41 9 48 15 45.5 27 C40 23.5 24 23.5 18.5 27 Z", accent),
        _line("M21 22 C27 15 37 13 44 18 M20 25 C27 18 38 17 45 22",
              _mix(accent, "#000000", 0.3), 1.1),
        _path(_ellipse(32, 17, 2.4, 3), "#3fb6c8", width=0.9),
    ])


def _bandana(accent):
    return "\n".join([
        _path("M20 26 C19 18 25 14 32 14 C39 14 45 18 44 26 C38 23.5 26 23.5 20 26 Z", accent),
        _path("M43 23 L50 20 L49 27 Z M43.5 24 L51 27.5 L46 30 Z", accent, width=1.1),
        _path(_circle(27, 19, 1) + " " + _circle(33, 18, 1) + " " + _circle(38.5, 19.5, 1),
              "#f4f4f0", stroke=False),
    ])


def _headband(accent):
    return "\n".join([
        _path("M20.4 24.2 C26 21.5 38 21.5 43.6 24.2 L43.5 27.3 C38 24.6 26 24.6 20.5 27.3 Z",
              accent, width=1.1),
        _path("M43 25 L49 29 L47.5 31 Z", accent, width=1),
    ])


def _feather(accent):
    return "\n".join([
        _path("M18 25 C18 17 24 13.5 32 13.5 C40 13.5 46 17 46 25 C40 22 24 22 18 25 Z", "#4d7a3a"),
        _path("M15.5 25 C20 21.5 44 21.5 48.5 25 C44 26.8 20 26.8 15.5 25 Z", "#3a5d2c", width=1.2),
        _path("M41 20 C45 12 50 6 56 4 C53 10 49 16 43 21 Z", accent, width=1.1),
        _line("M42 20.5 C46 14 50 9 55 5", _mix(accent, "#000000", 0.4), 0.8),
    ])


def _plume(accent):
    return "\n".join([
        _path("M16 26 C15 20 22 16 32 16 C42 16 49 20 48 26 C41 23.5 23 23.5 16 26 Z", "#2b2f36"),
        _path("M40 19 C42 10 48 6 55 7 C50 9 47 12 46 18 C48 14 52 13 55 14 C51 16 47 18 44 21 Z",
              accent, width=1.1),
    ])


def _tricorn(accent):
    return "\n".join([
        _path("M12 25 C17 13 25 14 32 12 C39 14 47 13 52 25 C45 21 38 21.5 32 24 C26 21.5 19 21 "
              "12 25 Z", "#2b2f36"),
        _line("M14 23.5 C19 20 26 20 32 22.5 C38 20 45 20 50 23.5", accent, 1.2),
    ])


def _widehat(accent):
    return "\n".join([
        _path("M8 25 C14 21.5 50 21.5 56 25 C50 28 14 28 8 25 Z", "#6b4a2b"),
        _path("M21 24 C21 15 25 11 32 11 C39 11 43 15 43 24 C37 22.5 27 22.5 21 24 Z", "#7d5a36"),
        _path("M21.3 21 C27 19.5 37 19.5 42.7 21 L42.9 23.6 C37 22.2 27 22.2 21.1 23.6 Z", accent,
              width=1),
    ])


def _tophat(accent):
    return "\n".join([
        _path("M13 23.5 C18 21 46 21 51 23.5 C46 26 18 26 13 23.5 Z", "#20242b"),
        _path("M22 22.5 L23.5 5 L40.5 5 L42 22.5 C36 21.5 28 21.5 22 22.5 Z", "#2b2f36"),
        _path("M23 17 L41 17 L41.5 21 L22.5 21 Z", accent, width=1),
    ])


def _cap(accent):
    return "\n".join([
        _path("M19.5 25 C19 16 25 12.5 32 12.5 C39 12.5 45 16 44.5 25 C38 23 26 23 19.5 25 Z",
              accent),
        _path("M30 24 C36 22 46 22 50 25.5 C45 27 36 27 30 26 Z", _mix(accent, "#000000", 0.3),
              width=1.2),
    ])


def _furcap(accent):
    return "\n".join([
        _path("M19.5 24 C18 14 25 9 32 9 C39 9 46 14 44.5 24 Z", accent),
        _path("M17 26.5 C17 22 22 20.5 32 20.5 C42 20.5 47 22 47 26.5 C41 25 23 25 17 26.5 Z",
              "#e8dcc8", width=1.2),
        _path("M44 23 C49 27 50 35 47 41 C45 35 44.5 30 43.5 26 Z", "#e8dcc8", width=1.1),
    ])


def _goggles(accent):
    return "\n".join([
        _path("M20.2 24 C26 21 38 21 43.8 24 L43.7 27 C38 24 26 24 20.3 27 Z", "#4a3a2a",
              width=1),
        _path(_circle(27, 22.5, 3.6) + " " + _circle(37, 22.5, 3.6), accent, width=1.3),
        _path(_circle(27, 22.5, 2.2) + " " + _circle(37, 22.5, 2.2), "#bfe8ff", stroke=False,
              opacity=0.85),
    ])


def _mask(accent):
    return _path("M21 29 C25 26.5 30 27 32 28.5 C34 27 39 26.5 43 29 L42 34 C38 35 34.5 34 32 32.5 "
                 "C29.5 34 26 35 22 34 Z M25.5 31 A1.9 1.6 0 1 0 29.3 31 A1.9 1.6 0 1 0 25.5 31 Z "
                 "M34.7 31 A1.9 1.6 0 1 0 38.5 31 A1.9 1.6 0 1 0 34.7 31 Z", accent, width=1.1,
                 evenodd=True)


def _skull(_accent):
    bone = "#ece6d6"
    return "\n".join([
        _path("M18.5 27 C18 16 24 10.5 32 10.5 C40 10.5 46 16 45.5 27 C41 24 23 24 18.5 27 Z",
              bone),
        _path(_ellipse(27.5, 20, 2.6, 2.3) + " " + _ellipse(36.5, 20, 2.6, 2.3), DARK,
              stroke=False),
        _path("M31 22.5 L33 22.5 L32 25 Z", DARK, stroke=False),
    ])


def _antlers(accent):
    antler = "M22 19 C18 14 17 9 18 4 L20 9 L22 5 L22.5 11 C23.5 13 24.5 15 25 17.5 Z"
    mirrored = ' transform="matrix(-1 0 0 1 64 0)"/>'
    return "\n".join([
        _path(antler, "#c9a06a", width=1.2),
        _path(antler, "#c9a06a", width=1.2).replace("/>", mirrored),
        _headband(accent),
    ])


def _wreath(accent):
    leaves = " ".join(_ellipse(x, y, 2.6, 1.4) for x, y in
                      ((21, 25), (23, 21.5), (26.5, 19), (30.5, 18), (33.5, 18), (37.5, 19),
                       (41, 21.5), (43, 25)))
    return _path(leaves, accent, width=0.9)


def _beak(_accent):
    return "\n".join([
        _path("M21 25 C21 16 26 12.5 32 12.5 C38 12.5 43 16 43 25 Z", "#2b2f36"),
        _path("M10 25.5 C16 22.5 48 22.5 54 25.5 C48 28 16 28 10 25.5 Z", "#20242b"),
        _path(_circle(27.5, 31.5, 3.2) + " " + _circle(36.5, 31.5, 3.2), "#d9c27a", width=1.2),
        _path("M29 36 C31 35 33 35 35 36 L33 49 C32.5 50.5 31.5 50.5 31 49 Z", "#f0e6d2",
              width=1.2),
    ])


def _bald(_accent):
    return _path("M24 19 C26 16.5 29 15.5 31 15.5 C28.5 17 26.5 18.5 25 20.5 Z", "#ffffff",
                 stroke=False, opacity=0.45)


def _bare(_accent):
    return ""


# Headgears by name: the parts drawn over the head, and whether the face's own hair shows.
HEADGEAR = {
    "helm": (_helm, False), "winged": (_winged, False), "horned": (_horned, False),
    "crested": (_crested, False), "crown": (_crown, True), "circlet": (_circlet, True),
    "pointed": (_pointed, True), "hood": (_hood, False), "bearhood": (_bearhood, False),
    "wolfhood": (_wolfhood, False), "veil": (_veil, False), "turban": (_turban, False),
    "bandana": (_bandana, True), "headband": (_headband, True), "feather": (_feather, False),
    "plume": (_plume, True), "tricorn": (_tricorn, True), "widehat": (_widehat, True),
    "tophat": (_tophat, True), "cap": (_cap, True), "furcap": (_furcap, False),
    "goggles": (_goggles, True), "mask": (_mask, True), "skull": (_skull, False),
    "antlers": (_antlers, True), "wreath": (_wreath, True), "beak": (_beak, False),
    "bald": (_bald, False), "bare": (_bare, True),
}


def hero_portrait(ability, portrait):
    """The bust of a hero of main ability `ability` and portrait (headgear, hair, skin, beard,
    cloak)."""
    headgear, hair_name, skin_name, beard, cloak_name = portrait
    skin, hair, cloak = SKINS[skin_name], HAIRS[hair_name], CLOAKS[cloak_name]
    draw, hair_shows = HEADGEAR[headgear]
    ground = ABILITY_COLOURS[ability]
    parts = [
        _path(_circle(32, 30, 27), ground, stroke=False, opacity=0.45),
        _hair_back(hair, hair_shows and beard == "none"),
        _cloak(cloak),
        _neck(skin),
        _face(skin, hair),
        _beard(beard, hair),
        _hair_top(hair) if hair_shows else "",
        draw(CLOAKS[cloak_name] if cloak_name not in ("black", "fur") else "#b83a3a"),
    ]
    return _svg(64, "\n".join(part for part in parts if part))


# Familiars: element colours (body, light, dark) and species heads on a 64 x 64 grid.
ELEMENT_COLOURS = {
    "Moss": ("#5fa848", "#a9dc7a", "#2f5e24"),
    "Ember": ("#e0642a", "#ffb06a", "#8a2c12"),
    "Frost": ("#7cc8ec", "#dff4ff", "#2f7aa8"),
    "Storm": ("#7b5fd6", "#bfaeff", "#3b2a86"),
    "Shadow": ("#5a5470", "#9a92b8", "#25213a"),
    "Sun": ("#f0bf2a", "#fff0a0", "#9a6a0a"),
}
ELEMENT_MARKS = {
    # A small sign of the element under the chin: a leaf, a flame, a snowflake, a bolt, a crescent,
    # a sun.
    "Moss": "M32 54 C36 50 40 51 42 53 C39 57 35 58 32 54 Z",
    "Ember": "M37 59 C33 59 32 55 34 52 C34.5 54 36 54.5 36.5 53 C36 51 37 49 39 48 C38.5 51 "
             "41 52.5 40.5 55.5 C40 57.5 38.5 59 37 59 Z",
    "Frost": "M37 48 L37 60 M32 51 L42 57 M32 57 L42 51",
    "Storm": "M38 47 L33 54 L37 54 L35 60 L41 52 L37 52 Z",
    "Shadow": "M39 48 C34 49 33 57 39 59 C36 60 31 58 31 53.5 C31 49 35 47 39 48 Z",
    "Sun": _star(37, 54, 5.5, 3, 8),
}


def _eyes(y, spread, colour="#ffe27a", size=2.4):
    return _path(_ellipse(32 - spread, y, size, size * 1.05) + " " +
                 _ellipse(32 + spread, y, size, size * 1.05), colour, width=1) + "\n" + _path(
        _ellipse(32 - spread, y, size * 0.45, size * 0.8) + " " +
        _ellipse(32 + spread, y, size * 0.45, size * 0.8), DARK, stroke=False)


def _fox(body, light, dark):
    return [_path("M11 3 L28 18 L15 27 Z M53 3 L36 18 L49 27 Z", body),
            _path("M14 9 L24 18 L16.5 23 Z M50 9 L40 18 L47.5 23 Z", dark, stroke=False),
            _path("M12 28 C14 19 22 17 32 17 C42 17 50 19 52 28 C50 37 42 45 32 52 C22 45 14 37 12 "
                  "28 Z", body),
            _path("M20 36 C25 38 29 42 32 52 C35 42 39 38 44 36 C40 33 36 33 32 35 C28 33 24 33 20 "
                  "36 Z", light, stroke=False),
            _path(_ellipse(32, 49.5, 2.6, 2), DARK, width=1),
            _eyes(30, 8)]


def _owl(body, light, dark):
    return [_path("M14 16 L20 8 L24 18 Z M50 16 L44 8 L40 18 Z", dark),
            _path("M12 34 C12 20 20 14 32 14 C44 14 52 20 52 34 C52 48 43 56 32 56 C21 56 12 48 12 "
                  "34 Z", body),
            _path(_circle(24.5, 30, 8) + " " + _circle(39.5, 30, 8), light, width=1.2),
            _path("M29 36 L35 36 L32 44 Z", "#e8a93a", width=1.1),
            _line("M22 46 L25 48 L28 46 M30 48 L33 50 L36 48 M38 46 L41 48 L44 46", dark, 1.1),
            _eyes(30, 7.5, "#ffcf3a", 3.4)]


def _wolf(body, light, dark):
    return [_path("M15 24 L18 6 L28 17 Z M49 24 L46 6 L36 17 Z", body),
            _path("M17.5 18 L19 10 L24.5 16 Z M46.5 18 L45 10 L39.5 16 Z", dark, stroke=False),
            _path("M12 30 C12 20 20 15 32 15 C44 15 52 20 52 30 C52 40 46 44 42 48 L38 56 L26 56 "
                  "L22 48 C18 44 12 40 12 30 Z", body),
            _path("M24 40 C27 38 37 38 40 40 L38 55 L26 55 Z", light, stroke=False),
            _path(_ellipse(32, 44.5, 3.4, 2.4), DARK, width=1),
            _line("M28 50 C30 52 34 52 36 50", DARK, 1.1),
            _eyes(29, 8.5, "#ffe27a", 2.2)]


def _bear(body, light, dark):
    return [_path(_circle(16, 17, 7) + " " + _circle(48, 17, 7), body),
            _path(_circle(16, 17, 3.5) + " " + _circle(48, 17, 3.5), dark, stroke=False),
            _path("M10 34 C10 20 20 14 32 14 C44 14 54 20 54 34 C54 47 44 56 32 56 C20 56 10 47 10 "
                  "34 Z", body),
            _path(_ellipse(32, 43, 10, 8), light, width=1.2),
            _path(_ellipse(32, 39.5, 3.6, 2.6), DARK, width=1),
            _line("M32 42 L32 45.5 M28.5 47 C30.5 48.5 33.5 48.5 35.5 47", DARK, 1.1),
            _eyes(30, 9, "#2b1a10", 2.2)]


def _stag(body, light, dark):
    antler = "M20 20 C14 16 11 10 12 3 L14.5 9 L17 3 L17.5 10 C19 13 21 15 24 17 Z"
    return [_path(antler, "#e6d2a8", width=1.3),
            _path(antler, "#e6d2a8", width=1.3).replace("/>",
                                                          ' transform="matrix(-1 0 0 1 64 0)"/>'),
            _path("M13 24 C10 22 8 24 9 27 C11 29 14 29 17 28 Z M51 24 C54 22 56 24 55 27 C53 29 "
                  "50 29 47 28 Z", body, width=1.3),
            _path("M17 28 C17 20 24 16 32 16 C40 16 47 20 47 28 C47 36 42 42 39 50 C37 55 27 55 25 "
                  "50 C22 42 17 36 17 28 Z", body),
            _path("M26 44 C28 42 36 42 38 44 C37.5 50 35 53 32 53 C29 53 26.5 50 26 44 Z", light,
                  stroke=False),
            _path(_ellipse(32, 49, 3, 2.2), DARK, width=1),
            _path(_circle(32, 22, 2.2), light, stroke=False),
            _eyes(30, 8, "#2b1a10", 2.2)]


def _serpent(body, light, dark):
    return [_path("M44 58 C56 54 58 42 50 36 C56 44 50 52 40 52 Z", body, width=1.4),
            _path("M14 30 C14 19 22 13 32 13 C42 13 50 19 50 30 C50 39 44 45 38 48 L32 52 L26 48 "
                  "C20 45 14 39 14 30 Z", body),
            _path("M24 18 C28 16 36 16 40 18 L37 24 L27 24 Z", dark, stroke=False),
            _path("M32 52 L31 58 L29 61 M32 52 L33 58 L35 61", "#e23a50", width=1.2),
            _path("M26 38 C29 40 35 40 38 38 C37 43 35 46 32 47 C29 46 27 43 26 38 Z", light,
                  stroke=False),
            _eyes(30, 9, "#ffe27a", 2.6)]


def _drake(body, light, dark):
    horn = "M19 20 C14 14 12 8 13 2 C16 8 20 11 25 15 Z"
    return [_path(horn, light, width=1.3),
            _path(horn, light, width=1.3).replace("/>", ' transform="matrix(-1 0 0 1 64 0)"/>'),
            _path("M8 30 L16 26 L15 34 Z M56 30 L48 26 L49 34 Z", dark, width=1.2),
            _path("M14 30 C14 19 22 14 32 14 C42 14 50 19 50 30 C50 38 46 43 44 50 C42 56 22 56 20 "
                  "50 C18 43 14 38 14 30 Z", body),
            _path("M22 44 C26 41 38 41 42 44 C41 51 37 54 32 54 C27 54 23 51 22 44 Z", light,
                  stroke=False),
            _path(_ellipse(28, 47, 1.3, 1) + " " + _ellipse(36, 47, 1.3, 1), DARK, stroke=False),
            _line("M24 22 L28 26 M40 22 L36 26", dark, 1.6),
            _eyes(30, 8, "#ff6a3a", 2.4)]


def _lynx(body, light, dark):
    return [_path("M14 22 L17 5 L27 16 Z M50 22 L47 5 L37 16 Z", body),
            _path("M17 5 L16 1 M47 5 L48 1", DARK, width=2),
            _path("M10 34 C10 22 20 16 32 16 C44 16 54 22 54 34 L58 42 L50 40 C47 49 40 54 32 54 "
                  "C24 54 17 49 14 40 L6 42 Z", body),
            _path("M24 40 C27 37 37 37 40 40 C40 47 36 51 32 51 C28 51 24 47 24 40 Z", light,
                  stroke=False),
            _path("M29.5 40 L34.5 40 L32 43 Z", "#e07a8a", width=0.9),
            _line("M20 24 L22 30 M44 24 L42 30 M32 20 L32 26", dark, 1.3),
            _eyes(32, 8, "#b8f06a", 2.4)]


def _toad(body, light, dark):
    return [_path("M8 38 C8 26 18 20 32 20 C46 20 56 26 56 38 C56 49 46 55 32 55 C18 55 8 49 8 38 "
                  "Z", body),
            _path(_circle(21, 22, 7.5) + " " + _circle(43, 22, 7.5), body),
            _path("M16 44 C24 49 40 49 48 44 C44 52 38 54 32 54 C26 54 20 52 16 44 Z", light,
                  stroke=False),
            _line("M14 41 C22 47 42 47 50 41", DARK, 1.5),
            _path(_circle(26, 34, 1.8) + " " + _circle(40, 36, 2.2) + " " + _circle(33, 30, 1.5),
                  dark, stroke=False),
            _eyes(22, 11, "#ffd23a", 3.6)]


def _boar(body, light, dark):
    return [_path("M13 18 L19 8 L25 18 Z M51 18 L45 8 L39 18 Z", dark),
            _path("M10 32 C10 20 20 15 32 15 C44 15 54 20 54 32 C54 42 48 48 44 52 L20 52 C16 48 "
                  "10 42 10 32 Z", body),
            _path("M22 16 L32 10 L42 16 L32 19 Z", dark, width=1.1),
            _path(_ellipse(32, 44, 9, 6.5), light, width=1.2),
            _path(_ellipse(29, 44, 1.5, 2) + " " + _ellipse(35, 44, 1.5, 2), DARK, stroke=False),
            _path("M21 45 C17 43 15 38 16 34 C18 38 20 40 23 41 Z M43 45 C47 43 49 38 48 34 C46 38 "
                  "44 40 41 41 Z", "#f4ecd8", width=1.1),
            _eyes(30, 9, "#ff8a3a", 2.1)]


def _hawk(body, light, dark):
    return [_path("M12 30 C12 18 21 12 32 12 C43 12 52 18 52 30 C52 42 44 52 32 56 C20 52 12 42 12 "
                  "30 Z", body),
            _path("M22 38 C26 36 38 36 42 38 C40 47 36 52 32 54 C28 52 24 47 22 38 Z", light,
                  stroke=False),
            _path("M16 26 C20 22 26 22 30 26 M34 26 C38 22 44 22 48 26", dark, width=1.5),
            _path("M27 33 C29 31 35 31 37 33 C37 38 35 42 32 46 C30 43 28 39 27 33 Z", "#f0c040",
                  width=1.2),
            _line("M32 40 L32 44.5", DARK, 1.1),
            _eyes(28, 8.5, "#ffcf3a", 2.6)]


def _turtle(body, light, dark):
    shell = _polygon([(32, 28), (40, 32), (40, 41), (32, 45), (24, 41), (24, 32)])
    return [_path("M6 50 C6 36 18 26 32 26 C46 26 58 36 58 50 Z", dark),
            _path(shell, body, width=1.3),
            _path(_polygon([(17, 36), (24, 32), (24, 41), (16, 46), (10, 46)]) + " " +
                  _polygon([(47, 36), (40, 32), (40, 41), (48, 46), (54, 46)]), body, width=1.2),
            _path("M25 16 C25 9 39 9 39 16 L38 26 L26 26 Z", light),
            _path("M4 50 L60 50 L58 55 L6 55 Z", body, width=1.3),
            _eyes(17, 4.5, "#2b1a10", 1.8)]


SPECIES_DRAWINGS = {"Fox": _fox, "Owl": _owl, "Wolf": _wolf, "Bear": _bear, "Stag": _stag,
                    "Serpent": _serpent, "Drake": _drake, "Lynx": _lynx, "Toad": _toad,
                    "Boar": _boar, "Hawk": _hawk, "Turtle": _turtle}


def familiar_picture(element, species):
    """The head of a familiar of `species` in the colours of `element`, with the element's sign."""
    body, light, dark = ELEMENT_COLOURS[element]
    mark = ELEMENT_MARKS[element]
    sign = (_line(mark, light, 2.2) if element == "Frost"
            else _path(mark, light, width=1.1))
    parts = [_path(_circle(32, 33, 29), _mix(body, "#0e1014", 0.55), stroke=False, opacity=0.6)]
    parts += SPECIES_DRAWINGS[species](body, light, dark)
    parts.append(sign)
    return _svg(64, "\n".join(parts))


# Pact frames (EnumFamType): the colour of each pact, from the first pacts' greens and blues to
# the violet and red of the high pacts and the gold of the donate familiars.
PACT_COLOURS = ["#62b86a", "#3aa59a", "#4a8ee0", "#6a6ae8", "#a05ad8", "#d8506a", "#e8b622"]


def pact_frame_picture(pact):
    """The frame behind a familiar of `pact`: a dark ground tinted by the pact's colour with a
    border in it, doubled for the high pacts, with a gold star for the donate pact."""
    colour = PACT_COLOURS[pact]
    body = (
        '<defs><radialGradient id="ground" cx="0.5" cy="0.45" r="0.7">'
        f'<stop offset="0" stop-color="{_mix(colour, "#14171c", 0.6)}"/>'
        f'<stop offset="1" stop-color="{_mix(colour, "#0e1014", 0.88)}"/></radialGradient></defs>\n'
        f'<rect x="2" y="2" width="60" height="60" rx="14" fill="url(#ground)" stroke="{colour}" '
        'stroke-width="3"/>')
    if pact >= 4:
        body += (f'\n<rect x="6.5" y="6.5" width="51" height="51" rx="10" fill="none" '
                 f'stroke="{_mix(colour, "#ffffff", 0.3)}" stroke-width="1.2" opacity="0.8"/>')
    if pact == 6:
        body += "\n" + _path(_star(9, 55, 5, 2.2, 5), GOLD, width=0.8)
    return _svg(64, body)


def excluded_picture():
    """The veil over a hero or familiar left out of the build: the picture darkened, with a
    crossed-out circle in the middle."""
    body = "\n".join([
        '<rect x="0" y="0" width="64" height="64" rx="8" fill="#0b0d11" opacity="0.62"/>',
        _path(_circle(32, 32, 13) + " " + _circle(32, 32, 9.5), "#e8e2d8", width=1.4,
              evenodd=True),
        _path("M22.5 38.8 L38.8 22.5 L41.5 25.2 L25.2 41.5 Z", "#e8e2d8", width=1.4),
    ])
    return _svg(64, body)
