"""The equipment pictures, drawn here as small SVG files: slot silhouettes, empty-slot frames,
quality frames, the empty socket, set emblems and jewels. Only plain SVG Tiny features are used
(paths, gradients, groups, opacity) so that Qt's SVG renderer draws them all.

Every picture is a function of its number; see assets/pictures/README.md for the file names.
"""

OUTLINE = "#161a20"
METAL = "url(#metal)"
GOLD = "url(#gold)"
DARK = "#2b313a"

DEFS = """<defs>
<linearGradient id="metal" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#f3f6f9"/><stop offset="0.5" stop-color="#b4bdc8"/>
<stop offset="1" stop-color="#6f7a88"/></linearGradient>
<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#ffe69a"/><stop offset="0.5" stop-color="#e0a93a"/>
<stop offset="1" stop-color="#9a6a12"/></linearGradient>
</defs>"""


def _svg(size, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{defs}\n{body}\n</svg>\n')


def _shape(d, fill, body=True, transform=None, evenodd=False, stroke_width=2.0, stroked=True,
           opacity=None):
    """One element of a silhouette. Body elements make the outline shown on an empty slot;
    details only appear on the item picture."""
    return {"d": d, "fill": fill, "body": body, "transform": transform, "evenodd": evenodd,
            "stroke_width": stroke_width, "stroked": stroked, "opacity": opacity}


SWORD = "rotate(45 32 32)"

# Silhouettes on a 64 x 64 grid, by slot kind (EnumItemType).
SILHOUETTES = [
    # Helmet: plumed great helm with a brow band, eye slits and a nose guard.
    [
        _shape("M29 12 C28 5 36 1 47 5 C41 6 37 8 35 12 Z", "#c0392b"),
        _shape("M12 42 C12 24 20 11 32 11 C44 11 52 24 52 42 L52 52 C52 55 50 57 47 57 "
               "L40 57 L38 44 L26 44 L24 57 L17 57 C14 57 12 55 12 52 Z", METAL),
        _shape("M13 29 C20 25 44 25 51 29 L51 33 C44 29 20 29 13 33 Z", GOLD, body=False),
        _shape("M17 36 L29 36 L29 40 L17 40 Z M35 36 L47 36 L47 40 L35 40 Z", DARK, body=False),
        _shape("M30 31 L34 31 L34 47 L30 47 Z", METAL, body=False),
        _shape("M20 20 C22 16 26 14 29 14 C27 17 24 19 20 20 Z", "#ffffff", body=False,
               stroked=False, opacity=0.7),
    ],
    # Armour: cuirass with pauldrons and a belt.
    [
        _shape("M22 13 C26 18 38 18 42 13 L48 17 L48 50 C42 57 22 57 16 50 L16 17 Z", METAL),
        _shape("M7 21 C7 13 14 9 22 12 L22 27 C16 24 11 24 7 27 Z", METAL),
        _shape("M57 21 C57 13 50 9 42 12 L42 27 C48 24 53 24 57 27 Z", METAL),
        _shape("M20 29 C26 33 38 33 44 29", "none", body=False, stroke_width=1.5),
        _shape("M32 19 L32 42", "none", body=False, stroke_width=1.5),
        _shape("M16 42 L48 42 L48 47 L16 47 Z", GOLD, body=False),
        _shape("M29 40 L35 40 L35 49 L29 49 Z", DARK, body=False),
        _shape("M10 18 C12 15 15 13 19 13 C17 15 14 17 10 18 Z", "#ffffff", body=False,
               stroked=False, opacity=0.7),
    ],
    # Legs: a pair of greaves with knee guards, toes pointing outwards.
    [
        _shape("M16 7 L29 7 L29 56 L8 56 C5 56 5 50 9 49 L16 46 Z", METAL),
        _shape("M48 7 L35 7 L35 56 L56 56 C59 56 59 50 55 49 L48 46 Z", METAL),
        _shape("M16 7 L29 7 L29 12 L16 12 Z M35 7 L48 7 L48 12 L35 12 Z", GOLD, body=False),
        _shape("M17 25 A5.5 5.5 0 1 0 28 25 A5.5 5.5 0 1 0 17 25 Z "
               "M36 25 A5.5 5.5 0 1 0 47 25 A5.5 5.5 0 1 0 36 25 Z", GOLD, body=False),
        _shape("M8 53 L29 53 L29 56 L8 56 Z M35 53 L56 53 L56 56 L35 56 Z", DARK, body=False),
    ],
    # Main hand: a sword, point up and to the right.
    [
        _shape("M27.5 40 L27.5 9 L32 1 L36.5 9 L36.5 40 Z", METAL, transform=SWORD),
        _shape("M32 10 L32 37", "none", body=False, transform=SWORD, stroke_width=1.2),
        _shape("M18 40 L46 40 L46 45 L18 45 Z", GOLD, transform=SWORD),
        _shape("M29.5 45 L34.5 45 L34.5 56 L29.5 56 Z", "#6b4226", transform=SWORD),
        _shape("M28 59.5 A4 4 0 1 0 36 59.5 A4 4 0 1 0 28 59.5 Z", GOLD, transform=SWORD),
    ],
    # Off hand: a heater shield with a chevron.
    [
        _shape("M11 9 L53 9 L53 28 C53 43 45 53 32 59 C19 53 11 43 11 28 Z", METAL),
        _shape("M17 15 L47 15 L47 28 C47 39 41 47 32 52 C23 47 17 39 17 28 Z", "#2f4f86",
               body=False),
        _shape("M20 24 L32 34 L44 24 L44 30 L32 40 L20 30 Z", GOLD, body=False),
    ],
    # Accessory: a ring with a set stone.
    [
        _shape("M13 40 A19 19 0 1 0 51 40 A19 19 0 1 0 13 40 Z "
               "M19 40 A13 13 0 1 1 45 40 A13 13 0 1 1 19 40 Z", GOLD, evenodd=True),
        _shape("M25 17 L39 17 L37 24 L27 24 Z", GOLD),
        _shape("M32 3 L42 12 L32 21 L22 12 Z", "#cfeeff"),
        _shape("M32 3 L42 12 L32 12 Z M22 12 L32 21 L32 12 Z", "#8fc9ea", body=False,
               stroked=False),
    ],
]


def _element(shape, fill=None, stroked=None):
    """The SVG path of a silhouette element, optionally in another fill and without stroke."""
    attributes = [f'd="{shape["d"]}"', f'fill="{shape["fill"] if fill is None else fill}"']
    if shape["stroked"] if stroked is None else stroked:
        attributes.append(f'stroke="{OUTLINE}" stroke-width="{shape["stroke_width"]:g}" '
                          'stroke-linejoin="round" stroke-linecap="round"')
    if shape["evenodd"]:
        attributes.append('fill-rule="evenodd"')
    if shape["opacity"] is not None:
        attributes.append(f'opacity="{shape["opacity"]:g}"')
    if shape["transform"]:
        attributes.append(f'transform="{shape["transform"]}"')
    return f'<path {" ".join(attributes)}/>'


def slot_picture(slot):
    """The silhouette of slot kind `slot` on a transparent ground."""
    body = "\n".join(_element(shape) for shape in SILHOUETTES[slot])
    return _svg(64, body, DEFS)


def _frame_ground(border, ground_inner, ground_outer, dashed=False):
    dash = ' stroke-dasharray="6 4"' if dashed else ""
    return (
        '<defs><radialGradient id="ground" cx="0.5" cy="0.45" r="0.7">'
        f'<stop offset="0" stop-color="{ground_inner}"/>'
        f'<stop offset="1" stop-color="{ground_outer}"/></radialGradient></defs>\n'
        f'<rect x="2" y="2" width="60" height="60" rx="9" fill="url(#ground)" '
        f'stroke="{border}" stroke-width="3"{dash}/>')


def empty_slot_picture(slot):
    """The frame of an empty slot: a dark, dashed frame with a faint outline of what goes in."""
    shapes = "\n".join(_element(shape, fill="#9aa5b6", stroked=False)
                       for shape in SILHOUETTES[slot] if shape["body"])
    body = (_frame_ground("#566072", "#2a303a", "#171a20", dashed=True) +
            f'\n<g opacity="0.3" transform="translate(10 10) scale(0.6875)">\n{shapes}\n</g>')
    return _svg(64, body)


# Quality colours, white .. orange.
QUALITY_COLOURS = ["#d3d9e0", "#4cb050", "#3a86e0", "#d94444", "#e8b622", "#f2801b"]


def _mix(colour, other, amount):
    """`colour` blended towards `other` by `amount` (0..1)."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def frame_picture(quality):
    """The frame behind an item or jewel of `quality`: a dark ground tinted by the quality
    colour, with a border in that colour and studs in the corners for red and above."""
    colour = QUALITY_COLOURS[quality]
    body = _frame_ground(colour, _mix(colour, "#14171c", 0.55), _mix(colour, "#0e1014", 0.85))
    body += (f'\n<rect x="6" y="6" width="52" height="52" rx="6" fill="none" '
             f'stroke="{_mix(colour, "#ffffff", 0.35)}" stroke-width="1" opacity="0.6"/>')
    if quality >= 3:
        for x, y in ((8, 8), (56, 8), (8, 56), (56, 56)):
            body += (f'\n<path d="M{x} {y - 4} L{x + 4} {y} L{x} {y + 4} L{x - 4} {y} Z" '
                     f'fill="{_mix(colour, "#ffffff", 0.3)}" stroke="{OUTLINE}" '
                     'stroke-width="1"/>')
    return _svg(64, body)


def empty_socket_picture():
    """An empty jewel socket."""
    body = ('<circle cx="16" cy="16" r="13.5" fill="#15181e" stroke="#5d6677" stroke-width="2"/>\n'
            '<circle cx="16" cy="16" r="8.5" fill="none" stroke="#3c4352" stroke-width="1.5" '
            'stroke-dasharray="3 2.5"/>')
    return _svg(32, body)


# Set emblems on a 32 x 32 grid: a badge shape in a colour. Set n (1..28) takes colour
# (n - 1) % 7 and shape (n - 1) // 7, so no two sets share both.
EMBLEM_COLOURS = ["#d63b3b", "#f07f1a", "#f2c418", "#3ea64e", "#1aa9ac", "#3466d8", "#9046cc"]
EMBLEM_SHAPES = [
    # round medallion
    "M16 2.5 A13.5 13.5 0 1 0 16 29.5 A13.5 13.5 0 1 0 16 2.5 Z",
    # shield
    "M4 4 L28 4 L28 15 C28 23 23 27.5 16 30 C9 27.5 4 23 4 15 Z",
    # diamond
    "M16 1.5 L30.5 16 L16 30.5 L1.5 16 Z",
    # swallow-tailed banner
    "M5 3 L27 3 L27 29 L16 22.5 L5 29 Z",
]
EMBLEM_MARKS = [
    "M16 9 A7 7 0 1 0 16 23 A7 7 0 1 0 16 9 Z M16 12.5 A3.5 3.5 0 1 1 16 19.5 A3.5 3.5 0 1 1 16 12.5 Z",
    "M9 12 L23 12 L23 16 L9 16 Z",
    "M16 10 L22 16 L16 22 L10 16 Z",
    "M16 8 L18 13 L23 13 L19 16.5 L20.5 21.5 L16 18.5 L11.5 21.5 L13 16.5 L9 13 L14 13 Z",
]


def set_emblem_picture(set_id, donate):
    """The emblem of set `set_id` (1..28); donate sets wear a golden rim."""
    index = set_id - 1
    colour = EMBLEM_COLOURS[index % len(EMBLEM_COLOURS)]
    shape = index // len(EMBLEM_COLOURS)
    rim = "#ffd54a" if donate else "#f4f6f8"
    body = (
        '<defs><linearGradient id="badge" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{_mix(colour, "#ffffff", 0.25)}"/>'
        f'<stop offset="1" stop-color="{_mix(colour, "#000000", 0.25)}"/>'
        '</linearGradient></defs>\n'
        f'<path d="{EMBLEM_SHAPES[shape]}" fill="url(#badge)" stroke="{OUTLINE}" '
        'stroke-width="3" stroke-linejoin="round"/>\n'
        f'<path d="{EMBLEM_SHAPES[shape]}" fill="none" stroke="{rim}" stroke-width="1.3" '
        'stroke-linejoin="round" transform="translate(16 16) scale(0.8) translate(-16 -16)"/>\n'
        f'<path d="{EMBLEM_MARKS[shape]}" fill="#ffffff" fill-rule="evenodd" opacity="0.9"/>')
    return _svg(32, body)


# Jewel colours by stone: (body, light facet, dark facet).
STONE_COLOURS = {
    "EMBER": ("#d7263d", "#ff7585", "#85101f"),
    "AMBER": ("#f08a24", "#ffc583", "#9c4f0a"),
    "SUN": ("#f4d000", "#fff38a", "#a38800"),
    "MOSS": ("#2fa84f", "#86e6a0", "#166229"),
    "TIDE": ("#14a3a3", "#78e3df", "#095c5d"),
    "FROST": ("#6fd6ff", "#d4f4ff", "#2586bd"),
    "STORM": ("#2a5bd7", "#86a8ff", "#132d7d"),
    "DUSK": ("#7d3cc8", "#bf93f2", "#431879"),
    "DAWN": ("#f06aa8", "#ffbada", "#a02c63"),
    "ASH": ("#cfd1d4", "#ffffff", "#7c7f85"),
    "NIGHT": ("#3b3b4a", "#8a8aa3", "#0b0b10"),
}

# Cuts on a 32 x 32 grid: the outline, then facets as (polygon, "light" or "dark").
CUT_SHAPES = {
    "SHARD": ("M16 1 L24 9 L22 25 L16 31 L10 25 L8 9 Z",
              [("M16 1 L24 9 L16 13 Z", "light"), ("M16 1 L8 9 L16 13 Z", "body"),
               ("M24 9 L22 25 L16 31 L16 13 Z", "dark"), ("M8 9 L16 13 L16 31 L10 25 Z", "light")]),
    "PRISM": ("M9 4 L23 4 L28 9 L28 23 L23 28 L9 28 L4 23 L4 9 Z",
              [("M9 4 L23 4 L20 10 L12 10 Z", "light"), ("M4 9 L12 10 L12 22 L4 23 Z", "light"),
               ("M28 9 L28 23 L20 22 L20 10 Z", "dark"), ("M9 28 L23 28 L20 22 L12 22 Z", "dark"),
               ("M12 10 L20 10 L20 22 L12 22 Z", "body")]),
    "HEART": ("M16 29 C6 22 2.5 16 2.5 10.5 C2.5 6 6 3 10 3 C13 3 15 5 16 7.5 "
              "C17 5 19 3 22 3 C26 3 29.5 6 29.5 10.5 C29.5 16 26 22 16 29 Z",
              [("M16 7.5 L16 29 C6 22 2.5 16 2.5 10.5 C2.5 6 6 3 10 3 C13 3 15 5 16 7.5 Z",
                "light"),
               ("M16 12 L24 10 L22 19 L16 25 Z", "dark"), ("M16 12 L8 10 L10 19 L16 25 Z", "body")]),
}

SPARKLE = ('<path d="M9 5 L10 8 L13 9 L10 10 L9 13 L8 10 L5 9 L8 8 Z" fill="#ffffff" '
           'opacity="0.9"/>')


def jewel_picture(stone, cut):
    """The jewel of `stone` (its colours) and `cut` (its shape)."""
    body_colour, light, dark = STONE_COLOURS[stone]
    outline, facets = CUT_SHAPES[cut]
    colours = {"body": body_colour, "light": light, "dark": dark}
    parts = [f'<path d="{outline}" fill="{body_colour}"/>']
    parts += [f'<path d="{d}" fill="{colours[tone]}"/>' for d, tone in facets]
    parts.append(f'<path d="{outline}" fill="none" stroke="{OUTLINE}" stroke-width="1.5" '
                 'stroke-linejoin="round"/>')
    parts.append(SPARKLE)
    return _svg(32, "\n".join(parts))
