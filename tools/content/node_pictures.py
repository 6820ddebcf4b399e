"""The pictures of the talents and research nodes, and of the research costs, drawn here as small
SVG files. A node's picture is an emblem: a ground in the colour of its tree or academy section,
the large symbol of what it raises (a helmet for infantry, a bow for ranged, wheat for food...),
a round badge with the kind of bonus (a sword for attack, a shield for defence, an hourglass for
speed...) and, where one page has two nodes of one kind, one or two pips. So nodes that do the same
on different pages differ by colour, and no two nodes of one page look alike.

Symbols are drawn on the 64 x 64 grid of the item pictures, whose shapes some of them reuse.
"""

import math

import pictures
from pictures import GOLD, IRON, LEATHER, METAL, OUTLINE, WOOD, _circle, _element, _ellipse, \
    _polygon, _shape, _star, _svg

RED = "#d64541"
GREEN = "#49b25d"
PAPER = "#efe3c2"


def _s(d, fill, **options):
    return _shape(d, fill, **options)


HEART = [
    _s("M32 57 C14 44 6 34 6 22 C6 13 13 7 21 7 C26 7 30 10 32 14 C34 10 38 7 43 7 "
       "C51 7 58 13 58 22 C58 34 50 44 32 57 Z", "#d94452"),
    _s("M16 18 C17 14 20 12 24 12 C21 15 19 18 18 22 Z", "#ffffff", stroked=False, opacity=0.6),
]
WHEAT = [
    _s("M31 60 L33 60 L33 18 L31 18 Z", "#c9a23a", stroke_width=1.2),
] + [
    _s(_ellipse(0, 0, 4.2, 8.5), "#e8c25a", transform=f"translate({32 + dx} {y}) rotate({a})",
       stroke_width=1.2)
    for y in (14, 23, 32, 41) for dx, a in ((-5.5, -28), (5.5, 28))
] + [_s(_ellipse(32, 8, 3.6, 7), "#e8c25a", stroke_width=1.2)]
STONE = [
    _s("M8 48 L14 26 L30 18 L50 22 L58 40 L50 56 L20 58 Z", "url(#stone)"),
    _s("M14 26 L28 32 L30 18 M28 32 L50 40 L58 40 M28 32 L20 58", "none", stroke_width=1.5),
    _s("M17 28 L27 23 L26 29 Z", "#ffffff", stroked=False, opacity=0.35),
]
LOG = [
    _s("M10 26 L46 14 L54 38 L18 50 Z", WOOD),
    _s(_ellipse(50, 26, 8, 12.6), "#d9b07a", transform="rotate(-18 50 26)"),
    _s(_ellipse(50, 26, 4.5, 7.4) + " " + _ellipse(50, 26, 1.6, 2.8), "none",
       transform="rotate(-18 50 26)", stroke_width=1.2),
    _s("M18 32 L40 25 M22 41 L44 34", "none", stroke_width=1.2, opacity=0.7),
]
ORE = [
    _s(_polygon([(12, 44), (18, 24), (34, 14), (52, 22), (56, 42), (42, 56), (22, 56)]),
       "url(#iron)"),
    _s(_polygon([(24, 30), (30, 24), (36, 30), (30, 36)]) + " " +
       _polygon([(38, 40), (43, 35), (48, 40), (43, 45)]), "#7fd4ff", stroke_width=1.2),
    _s(_polygon([(20, 44), (24, 40), (28, 44), (24, 48)]), "#e8b54a", stroke_width=1.2),
]
COIN = [
    _s(_ellipse(32, 46, 22, 8), GOLD),
    _s("M10 38 L54 38 L54 46 L10 46 Z", GOLD, stroked=False),
    _s(_ellipse(32, 38, 22, 8), GOLD),
    _s(_ellipse(32, 28, 20, 7.5), GOLD),
    _s("M12 20 L52 20 L52 28 L12 28 Z", GOLD, stroked=False),
    _s(_ellipse(32, 20, 20, 7.5), GOLD),
    _s(_ellipse(32, 20, 11, 3.8), "none", stroke_width=1.2),
]
GEM = [
    _s("M14 24 L24 10 L40 10 L50 24 L32 56 Z", "#4fc3e8"),
    _s("M14 24 L50 24 M24 10 L28 24 L32 56 L36 24 L40 10", "none", stroke_width=1.2),
    _s("M24 10 L28 24 L14 24 Z", "#b8ecff", stroked=False, opacity=0.8),
]
HORSESHOE = [
    _s("M14 12 L26 12 L26 34 C26 41 38 41 38 34 L38 12 L50 12 L50 34 C50 58 14 58 14 34 Z",
       METAL),
    _s(" ".join(_circle(x, y, 2) for x, y in ((20, 18), (20, 28), (44, 18), (44, 28), (24, 44),
                                                (40, 44))), OUTLINE, stroked=False),
]
CATAPULT = [
    _s("M8 50 L56 50 L56 56 L8 56 Z", WOOD),
    _s("M16 50 L26 30 L30 30 L22 50 Z M48 50 L38 30 L34 30 L42 50 Z", WOOD),
    _s("M31 34 L54 10 L57 13 L34 37 Z", WOOD),
    _s(_circle(54, 10, 6.5), "url(#stone)"),
    _s(_circle(14, 56, 5) + " " + _circle(50, 56, 5), IRON),
]
SPIKES = [
    _s("M6 54 L58 54 L58 60 L6 60 Z", IRON),
    _s(" ".join(_polygon([(x - 5, 54), (x, 20 + (x % 3) * 6), (x + 5, 54)])
                for x in (13, 25, 37, 49)), METAL),
    _s("M22 40 L46 40", "none", stroke_width=2.5),
]
HOURGLASS = [
    _s("M14 6 L50 6 L50 12 L14 12 Z M14 52 L50 52 L50 58 L14 58 Z", WOOD),
    _s("M18 12 L46 12 C46 24 36 28 36 32 C36 36 46 40 46 52 L18 52 C18 40 28 36 28 32 "
       "C28 28 18 24 18 12 Z", "#d8eef7"),
    _s("M22 18 L42 18 C40 24 34 27 32 30 C30 27 24 24 22 18 Z M22 50 C24 44 30 42 32 40 "
       "C34 42 40 44 42 50 Z", "#e8c25a", stroked=False),
]
CHEST = [
    _s("M8 30 L56 30 L56 56 L8 56 Z", WOOD),
    _s("M8 30 C8 14 56 14 56 30 Z", "#a06a36"),
    _s("M8 30 L56 30 L56 35 L8 35 Z M8 50 L56 50 L56 55 L8 55 Z", GOLD, stroke_width=1.2),
    _s("M27 31 L37 31 L37 43 L27 43 Z", GOLD),
    _s(_circle(32, 37, 2), OUTLINE, stroked=False),
]
CART = [
    _s("M6 20 L58 20 L52 42 L12 42 Z", WOOD),
    _s("M10 28 L55 28 M12 35 L53 35", "none", stroke_width=1.2),
    _s(_circle(20, 48, 9) + " " + _circle(20, 48, 3), IRON, evenodd=True),
    _s(_circle(46, 48, 9) + " " + _circle(46, 48, 3), IRON, evenodd=True),
    _s("M16 20 C16 10 28 8 30 20 Z M32 20 C34 6 48 8 48 20 Z", "#e8c25a", stroke_width=1.2),
]
TENT = [
    _s("M4 56 L32 10 L60 56 Z", "url(#banner)"),
    _s("M32 10 L32 56 M24 56 L32 36 L40 56 Z", "#3b1414", stroke_width=1.5),
    _s("M32 10 L32 2 L42 5 L32 8", GOLD, stroke_width=1.2),
]
CROSS = [
    _s("M24 6 L40 6 L40 24 L58 24 L58 40 L40 40 L40 58 L24 58 L24 40 L6 40 L6 24 L24 24 Z",
       "#f2f2ee"),
    _s("M28 10 L36 10 L36 28 L54 28 L54 36 L36 36 L36 54 L28 54 L28 36 L10 36 L10 28 L28 28 Z",
       RED, stroked=False),
]
PAW = [
    _s("M32 58 C20 58 14 50 18 42 C22 34 28 32 32 32 C36 32 42 34 46 42 C50 50 44 58 32 58 Z",
       "#8a5a3a"),
    _s(_ellipse(14, 28, 6, 8) + " " + _ellipse(26, 16, 6, 8.5) + " " + _ellipse(38, 16, 6, 8.5) +
       " " + _ellipse(50, 28, 6, 8), "#8a5a3a"),
]
CLAW = [
    _s(" ".join(f"M{x} 58 C{x - 2} 40 {x + 4} 18 {x + 14} 6 C{x + 10} 20 {x + 8} 38 {x + 10} 58 Z"
                for x in (8, 24, 40)), "#e9e4d6"),
    _s("M6 58 L58 58", "none", stroke_width=2.5),
]
ANVIL = [
    _s("M6 18 L50 18 C50 26 56 28 60 28 L60 32 L44 32 C40 36 40 40 42 44 L48 52 L16 52 "
       "L22 44 C24 40 24 36 20 32 L14 32 C10 28 6 24 6 18 Z", "url(#iron)"),
    _s("M12 52 L52 52 L52 58 L12 58 Z", IRON),
    _s("M12 20 L44 20 L44 22 L12 22 Z", "#ffffff", stroked=False, opacity=0.4),
]
TOWER = [
    _s("M18 20 L46 20 L50 58 L14 58 Z", "url(#stone)"),
    _s("M14 8 L20 8 L20 13 L26 13 L26 8 L38 8 L38 13 L44 13 L44 8 L50 8 L50 20 L14 20 Z",
       "url(#stone)"),
    _s("M27 58 L27 46 C27 40 37 40 37 46 L37 58 Z", "#2b1e12"),
    _s("M30 26 L34 26 L34 34 L30 34 Z", "#f7d88a"),
]
WALL = [
    _s("M4 22 L12 22 L12 16 L20 16 L20 22 L28 22 L28 16 L36 16 L36 22 L44 22 L44 16 L52 16 "
       "L52 22 L60 22 L60 58 L4 58 Z", "url(#stone)"),
    _s("M4 34 L60 34 M4 46 L60 46 M16 22 L16 34 M32 22 L32 34 M48 22 L48 34 M24 34 L24 46 "
       "M40 34 L40 46 M16 46 L16 58 M32 46 L32 58 M48 46 L48 58", "none", stroke_width=1.2),
]
STAR = [
    _s(_star(32, 33, 27, 11, 5), GOLD),
    _s(_star(32, 33, 13, 5.5, 5), "#fff4c2", stroked=False),
]
BOLT = [
    _s("M38 2 L12 36 L28 36 L22 62 L52 24 L35 24 Z", "#f2c418"),
    _s("M36 8 L18 33 L24 33 Z", "#fff7c8", stroked=False, opacity=0.7),
]
MOON = [
    _s("M40 6 C20 8 8 24 10 38 C12 52 26 60 40 58 C28 52 22 42 22 32 C22 20 30 10 40 6 Z",
       "#b9c7ff"),
    _s(_star(46, 20, 6, 2.4, 4) + " " + _star(50, 40, 4, 1.6, 4), "#ffffff", stroke_width=1),
]
FLAME = [
    _s("M32 60 C16 60 10 48 14 36 C18 26 26 22 26 8 C36 14 46 24 48 36 C52 50 44 60 32 60 Z",
       "#3fd0c9"),
    _s("M32 56 C24 56 21 49 23 43 C25 38 30 35 31 28 C37 33 42 39 42 46 C42 52 38 56 32 56 Z",
       "#c9fff9", stroked=False),
]
COG = [
    _s(_star(32, 32, 27, 20, 9, turn=0) + " " + _circle(32, 32, 8), "url(#iron)", evenodd=True),
    _s(_circle(32, 32, 15) + " " + _circle(32, 32, 8), "none", evenodd=True, stroke_width=1.2),
]
FIST = [
    _s("M14 30 C14 22 20 20 24 22 C24 16 30 14 34 18 C36 14 42 14 44 20 C48 18 52 22 52 28 "
       "L52 42 C52 52 44 58 34 58 L26 58 C18 58 14 50 14 42 Z", "#e0a877"),
    _s("M24 22 L24 34 M34 18 L34 34 M44 20 L44 34 M14 38 C20 34 26 36 28 42", "none",
       stroke_width=1.5),
]
SCROLL = [
    _s("M14 12 L50 12 L50 52 L14 52 Z", PAPER),
    _s(_ellipse(14, 32, 5, 20) + " " + _ellipse(50, 32, 5, 20), "#d8c79a"),
    _s("M22 22 L42 22 M22 30 L42 30 M22 38 L36 38", "none", stroke_width=1.5),
]
KEY = [
    _s(_circle(20, 24, 14) + " " + _circle(20, 24, 6), GOLD, evenodd=True),
    _s("M30 32 L58 56 L52 60 L48 56 L44 58 L40 54 L44 50 L26 36 Z", GOLD),
]
FLASK = [
    _s("M26 6 L38 6 L38 22 L54 52 C56 56 53 60 49 60 L15 60 C11 60 8 56 10 52 L26 22 Z",
       "#d8eef7"),
    _s("M17 44 L47 44 L52 54 C53 56 51 58 49 58 L15 58 C13 58 11 56 12 54 Z", "#b071e8",
       stroked=False),
    _s("M24 4 L40 4 L40 9 L24 9 Z", WOOD, stroke_width=1.2),
]
ARROW_UP = [_s("M32 4 L58 32 L42 32 L42 60 L22 60 L22 32 L6 32 Z", GREEN)]
ARROW_DOWN = [_s("M32 60 L58 32 L42 32 L42 4 L22 4 L22 32 L6 32 Z", RED)]
PLUS = [_s("M24 6 L40 6 L40 24 L58 24 L58 40 L40 40 L40 58 L24 58 L24 40 L6 40 L6 24 L24 24 Z",
           GREEN)]

# Every symbol by name; the item pictures lend theirs.
SYMBOLS = {
    "heart": HEART, "wheat": WHEAT, "stone": STONE, "log": LOG, "ore": ORE, "coin": COIN,
    "gem": GEM, "horseshoe": HORSESHOE, "catapult": CATAPULT, "spikes": SPIKES,
    "hourglass": HOURGLASS, "chest": CHEST, "cart": CART, "tent": TENT, "cross": CROSS,
    "paw": PAW, "claw": CLAW, "anvil": ANVIL, "tower": TOWER, "wall": WALL, "star": STAR,
    "bolt": BOLT, "moon": MOON, "flame": FLAME, "cog": COG, "fist": FIST, "scroll": SCROLL,
    "key": KEY, "flask": FLASK, "up": ARROW_UP, "down": ARROW_DOWN, "plus": PLUS,
    "sword": pictures.SWORD, "shield": pictures.SHIELD, "helm": pictures.HELM,
    "bow": pictures.BOW, "boots": pictures.BOOTS, "hammer": pictures.HAMMER,
    "tome": pictures.TOME, "banner": pictures.BANNER, "crown": pictures.CROWN,
    "seal": pictures.SEAL, "talisman": pictures.TALISMAN, "amulet": pictures.AMULET,
    "lantern": pictures.LANTERN, "ring": pictures.RING, "staff": pictures.STAFF,
}

TROOPS = ["helm", "bow", "horseshoe", "catapult", "spikes"]  # infantry, ranged, cavalry, siege, trap
# In maximum health the troops run infantry, cavalry, ranged, siege, trap.
HEALTH_TROOPS = ["helm", "horseshoe", "bow", "catapult", "spikes"]


def _emblems():
    """(symbol, badge) by property number, for the properties the trees and sections use."""
    table = {}
    for k, troop in enumerate(TROOPS):
        table[12 + k] = (troop, "sword")
        table[17 + k] = (troop, "shield")
    for k, troop in enumerate(HEALTH_TROOPS):
        table[22 + k] = (troop, "heart")
    table.update({27: ("banner", "sword"), 28: ("banner", "shield"), 29: ("banner", "heart")})
    # The enemy's losses, 87 on (ranged, infantry, cavalry), carry a red arrow down.
    for k, troop in enumerate(["bow", "helm", "horseshoe"]):
        table[87 + 3 * k] = (troop, "shield", True)
        table[88 + 3 * k] = (troop, "heart", True)
        table[89 + 3 * k] = (troop, "sword", True)
    table.update({
        70: ("banner", "shield", True), 71: ("banner", "heart", True),
        72: ("banner", "sword", True),
        0: ("hammer", "hourglass"), 1: ("tome", "hourglass"), 2: ("wheat", "up"),
        3: ("coin", "up"), 4: ("cart", "hourglass"), 5: ("stone", "up"), 6: ("log", "up"),
        7: ("ore", "up"), 8: ("star", "up"), 9: ("helm", "hourglass"), 10: ("wheat", "down"),
        11: ("wall", "shield"), 30: ("tent", "plus"), 31: ("banner", "shield", True),
        32: ("banner", "heart", True), 33: ("boots", "hourglass"), 34: ("bolt", "down"),
        35: ("bolt", "chest"), 36: ("claw", "sword"), 37: ("claw", "bolt"), 38: ("claw", "boots"),
        39: ("spikes", "hourglass"), 40: ("paw", "cog"), 41: ("paw", "star"), 42: ("paw", "tome"),
        43: ("gem", "cog"), 44: ("anvil", "hourglass"), 45: ("bolt", "up"), 46: ("chest", "key"),
        47: ("gem", "hourglass"), 48: ("wall", "heart"), 49: ("claw", "plus"),
        50: ("claw", "heart"), 51: ("claw", "cross"), 52: ("wall", "hammer"),
        53: ("cross", "hourglass"), 54: ("tent", "helm"), 58: ("cart", "boots"),
        59: ("cross", "tent"), 60: ("coin", "chest"), 61: ("wheat", "chest"),
        62: ("stone", "chest"), 63: ("log", "chest"), 64: ("ore", "chest"), 66: ("cart", "chest"),
        67: ("seal", "down"), 68: ("chest", "boots"), 69: ("cart", "plus"), 73: ("fist", "bolt"),
        75: ("flask", "hourglass"), 76: ("flame", "up"), 77: ("flame", "chest"),
        78: ("paw", "hourglass"), 80: ("banner", "boots"), 81: ("talisman", "hourglass"),
        83: ("banner", "tent"), 84: ("paw", "ring"), 86: ("tower", "tent"), 96: ("crown", "sword"),
        98: ("cog", "hourglass"), 99: ("moon", "up"), 100: ("moon", "chest"),
        101: ("cog", "chest"), 102: ("tower", "boots"),
        103: ("helm", "bow"), 104: ("bow", "horseshoe"), 105: ("horseshoe", "helm"),
        56: ("cog", "bolt"), 57: ("banner", "plus"), 65: ("coin", "key"), 74: ("tent", "shield"),
        79: ("chest", "plus"), 85: ("crown", "boots"),
    })
    return table


EMBLEMS = _emblems()


def _mix(colour, other, amount):
    return pictures._mix(colour, other, amount)


def _symbol(name, transform):
    shapes = SYMBOLS[name]
    inner = "\n".join(_element(shape) for shape in shapes)
    return f'<g transform="{transform}">\n{inner}\n</g>'


GROUNDS = {
    # a talent is round, a research node a shield-shaped tile
    "round": _circle(32, 32, 29.5),
    "tile": "M6 4 L58 4 L58 40 C58 50 46 58 32 61 C18 58 6 50 6 40 Z",
}


def emblem_picture(colour, symbol, badge, pips=0, shape="round", loss=False):
    """An emblem: `symbol` large on a ground of `colour`, `badge` in a round badge at the lower
    right (none when empty), `pips` small diamonds at the lower left and, for a loss of the enemy,
    a red arrow down at the upper right."""
    ground = GROUNDS[shape]
    parts = [
        '<defs><radialGradient id="ground" cx="0.45" cy="0.35" r="0.75">'
        f'<stop offset="0" stop-color="{_mix(colour, "#ffffff", 0.25)}"/>'
        f'<stop offset="1" stop-color="{_mix(colour, "#000000", 0.45)}"/>'
        '</radialGradient></defs>',
        f'<path d="{ground}" fill="url(#ground)" stroke="{OUTLINE}" stroke-width="2.5"/>',
        f'<path d="{ground}" fill="none" stroke="{_mix(colour, "#ffffff", 0.55)}" '
        'stroke-width="1.2" opacity="0.7" transform="translate(32 32) scale(0.88) '
        'translate(-32 -32)"/>',
        _symbol(symbol, "translate(11 8) scale(0.62)"),
    ]
    if badge:
        parts.append(f'<circle cx="49" cy="49" r="12.5" fill="#1b2130" stroke="{OUTLINE}" '
                     f'stroke-width="1.5"/>')
        parts.append(f'<circle cx="49" cy="49" r="11" fill="none" stroke="{_mix(colour, "#ffffff", 0.4)}" '
                     'stroke-width="1.2"/>')
        parts.append(_symbol(badge, "translate(39.4 39.4) scale(0.3)"))
    if loss:
        parts.append(f'<path d="M50 20 L58 11 L53 11 L53 3 L47 3 L47 11 L42 11 Z" fill="{RED}" '
                     f'stroke="{OUTLINE}" stroke-width="1.2" stroke-linejoin="round"/>')
    for k in range(pips):
        x = 10 + 9 * k
        parts.append(f'<path d="M{x} 51 L{x + 4} 55 L{x} 59 L{x - 4} 55 Z" fill="#f7d88a" '
                     f'stroke="{OUTLINE}" stroke-width="1.2"/>')
    body = "\n".join(parts)
    return _svg(64, body, pictures._defs(body))


def node_emblem(prop, colour, pips=0, shape="round", symbol=None):
    """The emblem of a node raising `prop`; `symbol` (a symbol name) stands in for nodes that
    raise no listed bonus."""
    if symbol:
        return emblem_picture(colour, symbol, "key", pips, shape)
    if prop not in EMBLEMS:
        raise SystemExit(f"node_pictures.py has no emblem for property {prop}")
    main, badge, *loss = EMBLEMS[prop]
    return emblem_picture(colour, main, badge, pips, shape, bool(loss))


# The research costs in the order of the detail page and totals panel, with their symbols.
COSTS = [("food", "wheat"), ("stone", "stone"), ("wood", "log"), ("ore", "ore"),
         ("gold", "coin"), ("anima", "flame"), ("might", "fist"), ("tome", "tome"),
         ("technolabe", "cog"), ("time", "hourglass"), ("academy", "tower")]


def cost_picture(symbol):
    """A research cost's icon: its symbol alone, 32 x 32."""
    inner = "\n".join(_element(shape) for shape in SYMBOLS[symbol])
    body = f'<g transform="scale(0.5)">\n{inner}\n</g>'
    return _svg(32, body, pictures._defs(body))
