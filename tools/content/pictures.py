"""The equipment pictures, drawn here as small SVG files: item pictures (several per slot kind, one
for each kind of item: a bow, a staff, a hood...), empty-slot frames, quality frames, the empty
socket, set emblems and jewels. Only plain SVG Tiny features are used (paths, gradients, groups,
opacity) so that Qt's SVG renderer draws them all.

Every picture is a function of its numbers; see assets/pictures/README.md for the file names.
"""

import math

OUTLINE = "#161a20"
DARK = "#2b313a"
MIRROR = "matrix(-1 0 0 1 64 0)"  # the right one of a pair is the left one mirrored
DIAGONAL = "rotate(45 32 32)"  # hand-held items are drawn upright, then tilted point up-right

# Gradients by id; a picture carries the ones it uses. Linear ones run from the top left (light)
# to the bottom right (shade), radial ones from a bright core outwards.
GRADIENTS = {
    "metal": ("linear", ["#f3f6f9", "#b4bdc8", "#6f7a88"]),
    "gold": ("linear", ["#ffe69a", "#e0a93a", "#9a6a12"]),
    "iron": ("linear", ["#8a93a0", "#4d5561", "#272c34"]),
    "mail": ("linear", ["#d3d9e0", "#8e98a5", "#4f5866"]),
    "bronze": ("linear", ["#f6cf8a", "#c58b3c", "#74461a"]),
    "wood": ("linear", ["#c08a50", "#8a5a2b", "#4f3116"]),
    "leather": ("linear", ["#b8794a", "#83502b", "#4a2a14"]),
    "robe": ("linear", ["#a58af0", "#6a48c0", "#33206e"]),
    "hood": ("linear", ["#7fae62", "#4d7a3a", "#253f1c"]),
    "cloth": ("linear", ["#72b3a5", "#3f7a6e", "#1d4038"]),
    "banner": ("linear", ["#f06a5e", "#c62f2f", "#6e1414"]),
    "tome": ("linear", ["#b4523e", "#7e2e24", "#421611"]),
    "stone": ("linear", ["#8fa3ab", "#55676f", "#283236"]),
    "ribbon": ("linear", ["#6f9cf0", "#3461c0", "#1a3270"]),
    "orb": ("radial", ["#ffffff", "#8fe3ff", "#2079c7"]),
    "glow": ("radial", ["#fffbe0", "#ffd45c", "#e07a12"]),
    "wax": ("radial", ["#f2646a", "#c21f2c", "#6e0c14"]),
    "emerald": ("radial", ["#d8ffe6", "#37c46b", "#0d5a2c"]),
}


def _gradient(gradient_id):
    kind, colours = GRADIENTS[gradient_id]
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):g}" stop-color="{c}"/>'
                    for i, c in enumerate(colours))
    if kind == "radial":
        return (f'<radialGradient id="{gradient_id}" cx="0.38" cy="0.35" r="0.7">{stops}'
                '</radialGradient>')
    return (f'<linearGradient id="{gradient_id}" x1="0" y1="0" x2="1" y2="1">{stops}'
            '</linearGradient>')


def _defs(body):
    """The <defs> of the gradients `body` refers to."""
    used = [gradient_id for gradient_id in GRADIENTS if f"url(#{gradient_id})" in body]
    return "<defs>\n" + "\n".join(_gradient(gradient_id) for gradient_id in used) + "\n</defs>"


METAL, GOLD, IRON, WOOD, LEATHER = (f"url(#{g})" for g in ("metal", "gold", "iron", "wood",
                                                            "leather"))


def _svg(size, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{defs}\n{body}\n</svg>\n')


def _shape(d, fill, body=True, transform=None, evenodd=False, stroke_width=2.0, stroked=True,
           opacity=None):
    """One element of an item picture. Body elements make the outline shown on an empty slot;
    details only appear on the item picture."""
    return {"d": d, "fill": fill, "body": body, "transform": transform, "evenodd": evenodd,
            "stroke_width": stroke_width, "stroked": stroked, "opacity": opacity}


def _tilted(shapes):
    """`shapes` drawn upright, tilted like every hand-held item."""
    return [dict(shape, transform=DIAGONAL) for shape in shapes]


def _pair(shapes):
    """`shapes` of the left one of a pair, and the right one mirrored."""
    return shapes + [dict(shape, transform=MIRROR) for shape in shapes]


def _circle(cx, cy, r):
    return f"M{cx - r:g} {cy:g} A{r:g} {r:g} 0 1 0 {cx + r:g} {cy:g} A{r:g} {r:g} 0 1 0 {cx - r:g} {cy:g} Z"


def _ellipse(cx, cy, rx, ry):
    return (f"M{cx - rx:g} {cy:g} A{rx:g} {ry:g} 0 1 0 {cx + rx:g} {cy:g} "
            f"A{rx:g} {ry:g} 0 1 0 {cx - rx:g} {cy:g} Z")


def _polygon(points):
    return "M" + " L".join(f"{x:g} {y:g}" for x, y in points) + " Z"


def _star(cx, cy, outer, inner, points, turn=-90.0):
    """A star of `points` points (alternating radii `outer` and `inner`)."""
    corners = []
    for i in range(points * 2):
        angle = math.radians(turn + i * 180.0 / points)
        radius = outer if i % 2 == 0 else inner
        corners.append((round(cx + radius * math.cos(angle), 2),
                        round(cy + radius * math.sin(angle), 2)))
    return _polygon(corners)


def _inside(point, polygon):
    """Whether `point` lies inside `polygon` (a list of corners), by ray casting."""
    x, y = point
    inside = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def _rings(polygon, step=4.0, margin=2.5):
    """Rows of small arcs, the look of chain mail, wherever they fit inside `polygon`."""
    arcs = []
    row = 0
    y = min(py for _, py in polygon) + margin + 1
    while y < max(py for _, py in polygon) - margin:
        x = min(px for px, _ in polygon) + margin + (step / 2 if row % 2 else 0)
        while x < max(px for px, _ in polygon) - margin:
            if all(_inside((x + dx, y + dy), polygon)
                   for dx, dy in ((-margin, 0), (margin + step / 2, 0), (0, margin))):
                arcs.append(f"M{x:g} {y:g} A{step / 2:g} {step / 2:g} 0 0 0 {x + step:g} {y:g}")
            x += step
        y += step * 0.75
        row += 1
    return " ".join(arcs)


GLINT = "#ffffff"

# Helmets.
HELM = [
    _shape("M29 12 C28 5 36 1 47 5 C41 6 37 8 35 12 Z", "#c0392b"),
    _shape("M12 42 C12 24 20 11 32 11 C44 11 52 24 52 42 L52 52 C52 55 50 57 47 57 "
           "L40 57 L38 44 L26 44 L24 57 L17 57 C14 57 12 55 12 52 Z", METAL),
    _shape("M13 29 C20 25 44 25 51 29 L51 33 C44 29 20 29 13 33 Z", GOLD, body=False),
    _shape("M17 36 L29 36 L29 40 L17 40 Z M35 36 L47 36 L47 40 L35 40 Z", DARK, body=False),
    _shape("M30 31 L34 31 L34 47 L30 47 Z", METAL, body=False),
    _shape("M20 20 C22 16 26 14 29 14 C27 17 24 19 20 20 Z", GLINT, body=False, stroked=False,
           opacity=0.7),
]
HOOD = [
    _shape("M33 3 C45 6 52 17 53 31 C54 42 56 50 61 58 L3 58 C8 50 10 42 11 31 C12 18 20 7 33 3 Z",
           "url(#hood)"),
    _shape("M33 4 C30 9 27 14 25 21", "none", body=False, stroke_width=1.5),
    _shape("M20 35 C20 23 44 23 44 35 L44 43 C44 50 38 55 32 55 C26 55 20 50 20 43 Z", "#0e1115",
           body=False),
    _shape(_ellipse(27, 39, 2.6, 1.7) + " " + _ellipse(37, 39, 2.6, 1.7), "#ffd36b", body=False,
           stroked=False),
    _shape("M8 55 C18 58 46 58 56 55 L58 58 L6 58 Z", GOLD, body=False, stroke_width=1.2),
    _shape("M17 21 C20 14 25 9 30 7 C27 11 22 16 17 21 Z", GLINT, body=False, stroked=False,
           opacity=0.45),
]
CIRCLET = [
    _shape(_ellipse(32, 38, 27, 13.5) + " " + _ellipse(32, 38, 21.5, 8.5), GOLD, evenodd=True),
    _shape("M32 18 L40 36 L32 53 L24 36 Z", GOLD),
    _shape("M32 26 L36.5 36.5 L32 46 L27.5 36.5 Z", "#e0344a", body=False, stroke_width=1.2),
    _shape(_circle(13.5, 45, 2.6) + " " + _circle(50.5, 45, 2.6), "#4fb3f5", body=False,
           stroke_width=1.2),
    _shape("M30 29 L32 26 L33.2 31 Z", GLINT, body=False, stroked=False, opacity=0.8),
]
CROWN = [
    _shape("M9 50 L6 19 L19 31 L25 11 L32 27 L39 11 L45 31 L58 19 L55 50 Z", GOLD),
    _shape("M8 41 L56 41 L55 54 L9 54 Z", GOLD),
    _shape(_circle(6, 18, 3.2) + " " + _circle(25, 10, 3.2) + " " + _circle(39, 10, 3.2) + " " +
           _circle(58, 18, 3.2), "#f5f1e4", stroke_width=1.5),
    _shape(_circle(32, 47.5, 3.6), "#d7263d", body=False, stroke_width=1.2),
    _shape(_circle(19, 47.5, 2.6) + " " + _circle(45, 47.5, 2.6), "#2f7de0", body=False,
           stroke_width=1.2),
    _shape("M12 43 L24 43 L14 52 Z", GLINT, body=False, stroked=False, opacity=0.35),
]

# Armour.
PLATE = [
    _shape("M22 13 C26 18 38 18 42 13 L48 17 L48 50 C42 57 22 57 16 50 L16 17 Z", METAL),
    _shape("M7 21 C7 13 14 9 22 12 L22 27 C16 24 11 24 7 27 Z", METAL),
    _shape("M57 21 C57 13 50 9 42 12 L42 27 C48 24 53 24 57 27 Z", METAL),
    _shape("M20 29 C26 33 38 33 44 29", "none", body=False, stroke_width=1.5),
    _shape("M32 19 L32 42", "none", body=False, stroke_width=1.5),
    _shape("M16 42 L48 42 L48 47 L16 47 Z", GOLD, body=False),
    _shape("M29 40 L35 40 L35 49 L29 49 Z", DARK, body=False),
    _shape("M10 18 C12 15 15 13 19 13 C17 15 14 17 10 18 Z", GLINT, body=False, stroked=False,
           opacity=0.7),
]
ROBE = [
    _shape("M23 6 L41 6 L51 12 L61 36 L53 40 L46 26 L49 59 L15 59 L18 26 L11 40 L3 36 L13 12 Z",
           "url(#robe)"),
    _shape("M25 6 L32 19 L39 6 Z", "#1d1430", body=False, stroke_width=1.5),
    _shape("M30.5 19 L33.5 19 L34 59 L30 59 Z", GOLD, body=False, stroke_width=1.2),
    _shape("M17.5 31 C26 35 38 35 46.5 31 L46.8 36 C38 40 26 40 17.2 36 Z", GOLD, body=False,
           stroke_width=1.5),
    _shape("M15.3 54 L48.7 54 L49 59 L15 59 Z", GOLD, body=False, stroke_width=1.2),
    _shape("M15 13 C17 11 20 9 23 8 C21 11 18 13 15 16 Z", GLINT, body=False, stroked=False,
           opacity=0.5),
]
CUIRASS = [
    _shape(" ".join(f"M{x:g} 40 L{x + 5.5:g} 40 L{x + 5.5:g} 55 C{x + 5.5:g} 58 {x:g} 58 {x:g} 55 Z"
                    for x in (15, 21.5, 28, 34.5, 41)), LEATHER, stroke_width=1.5),
    _shape("M20 7 C24 13 40 13 44 7 L53 11 C48 17 48 24 50 30 C50.5 35 50.5 39 51 43 "
           "C40 47 24 47 13 43 C13.5 39 13.5 35 14 30 C16 24 16 17 11 11 Z", "url(#bronze)"),
    _shape("M18 22 C22 28 29 28 31 22 M33 22 C35 28 42 28 46 22", "none", body=False,
           stroke_width=1.5),
    _shape("M32 29 L32 40", "none", body=False, stroke_width=1.2),
    _shape("M13.4 39 C26 42.5 38 42.5 50.6 39 L51 43 C40 47 24 47 13 43 Z", "#4a2a14", body=False,
           stroke_width=1.2),
    _shape("M15 14 C17 12 20 11 23 11.5 C20 13 18 15 16 18 Z", GLINT, body=False, stroked=False,
           opacity=0.6),
]
MAIL_OUTLINE = [(22, 7), (42, 7), (55, 13), (61, 33), (51, 36), (47.5, 25), (48, 57), (16, 57),
                (16.5, 25), (13, 36), (3, 33), (9, 13)]
MAIL = [
    _shape(_polygon(MAIL_OUTLINE), "url(#mail)"),
    _shape(_rings(MAIL_OUTLINE), "none", body=False, stroke_width=0.8, opacity=0.6),
    _shape("M24 7 C28 12 36 12 40 7 Z", DARK, body=False, stroke_width=1.2),
    _shape("M16.2 41 L47.8 41 L47.9 45.5 L16.1 45.5 Z", LEATHER, body=False, stroke_width=1.2),
    _shape("M29.5 40 L34.5 40 L34.5 46.5 L29.5 46.5 Z", GOLD, body=False, stroke_width=1),
]

# Legs: pairs, toes pointing outwards.
GREAVES = [
    _shape("M16 7 L29 7 L29 56 L8 56 C5 56 5 50 9 49 L16 46 Z", METAL),
    _shape("M48 7 L35 7 L35 56 L56 56 C59 56 59 50 55 49 L48 46 Z", METAL),
    _shape("M16 7 L29 7 L29 12 L16 12 Z M35 7 L48 7 L48 12 L35 12 Z", GOLD, body=False),
    _shape("M17 25 A5.5 5.5 0 1 0 28 25 A5.5 5.5 0 1 0 17 25 Z "
           "M36 25 A5.5 5.5 0 1 0 47 25 A5.5 5.5 0 1 0 36 25 Z", GOLD, body=False),
    _shape("M8 53 L29 53 L29 56 L8 56 Z M35 53 L56 53 L56 56 L35 56 Z", DARK, body=False),
]
BOOTS = _pair([
    _shape("M13 18 L29 18 L29 46 C31 48 31.5 51 31.5 55 L31.5 58 L8 58 C3.5 58 3.5 51 8.5 50 "
           "L13 47.5 Z", LEATHER),
    _shape("M10.5 11 L31 11 L30.5 21 L11.5 21 Z", "#6b3d1e"),
    _shape("M8 55 L31.5 55 L31.5 58 L8 58 C6.5 58 6 57 6 56 Z", "#2a1a0e", body=False,
           stroke_width=1.2),
    _shape("M14 33 L28 33 L28 37 L14 37 Z", GOLD, body=False, stroke_width=1.2),
    _shape("M14.5 13 L18 13 L17.5 19.5 L15 19.5 Z", GLINT, body=False, stroked=False,
           opacity=0.35),
])
LEGGINGS = [
    _shape("M14 7 L50 7 L53.5 58 L37 58 L32 27 L27 58 L10.5 58 Z", "url(#cloth)"),
    _shape("M14 7 L50 7 L50.4 13.5 L13.6 13.5 Z", LEATHER, body=False, stroke_width=1.5),
    _shape("M29.5 6.5 L34.5 6.5 L34.5 14 L29.5 14 Z", GOLD, body=False, stroke_width=1.2),
    _shape(_ellipse(20, 37, 5.5, 7) + " " + _ellipse(44, 37, 5.5, 7), METAL, body=False,
           stroke_width=1.5),
    _shape("M21 15 L19 27 M43 15 L45 27", "none", body=False, stroke_width=1),
]
SANDALS = _pair([
    _shape("M5 54.5 C5 51.5 8 50 11 50 L30 50 L31 55.5 L31 58 L8 58 C6 58 5 57 5 54.5 Z",
           LEATHER),
    _shape(" ".join(_polygon([(15, y), (19, y), (30, y + 7), (26, y + 7)]) + " " +
                    _polygon([(26, y), (30, y), (19, y + 7), (15, y + 7)])
                    for y in (20, 27, 34, 41)), "#b0703e", stroke_width=1.2),
    _shape("M14 14.5 L31 14.5 L31 20 L14 20 Z", "#b0703e", stroke_width=1.2),
    _shape("M7 50.5 C8.5 43.5 18 42.5 21 50 Z", "#b0703e", stroke_width=1.2),
    _shape(_circle(22.5, 17.5, 1.8), GOLD, body=False, stroke_width=0.8),
])

# Main hand: upright, then tilted.
SWORD = _tilted([
    _shape("M27.5 40 L27.5 9 L32 1 L36.5 9 L36.5 40 Z", METAL),
    _shape("M32 10 L32 37", "none", body=False, stroke_width=1.2),
    _shape("M18 40 L46 40 L46 45 L18 45 Z", GOLD),
    _shape("M29.5 45 L34.5 45 L34.5 56 L29.5 56 Z", "#6b4226"),
    _shape("M28 59.5 A4 4 0 1 0 36 59.5 A4 4 0 1 0 28 59.5 Z", GOLD),
])
STAFF = _tilted([
    _shape("M29.8 17 L34.2 17 L34.7 66 C34.7 68 29.3 68 29.3 66 Z", WOOD),
    _shape("M29.2 31 L34.8 31 L34.8 35 L29.2 35 Z", GOLD, stroke_width=1.5),
    _shape("M23 6 C22.5 16 27 20.5 32 20.5 C37 20.5 41.5 16 41 6 L37.5 9 C37 14 35 16.5 32 16.5 "
           "C29 16.5 27 14 26.5 9 Z", GOLD, stroke_width=1.5),
    _shape(_circle(32, 6, 8), "url(#orb)", stroke_width=1.5),
    _shape("M28 2.5 L29.2 5.2 L32 6.2 L29.2 7.2 L28 10 L26.8 7.2 L24 6.2 L26.8 5.2 Z", GLINT,
           body=False, stroked=False, opacity=0.9),
])
MACE = _tilted([
    _shape("M29.5 25 L34.5 25 L34.5 58 L29.5 58 Z", WOOD),
    _shape("M29.5 46 L34.5 46 L34.5 58 L29.5 58 Z", "#6b4226", body=False, stroke_width=1.5),
    _shape(_circle(32, 61, 3.8), GOLD, stroke_width=1.5),
    _shape(_star(32, 15, 14.5, 8, 8, turn=-90), METAL),
    _shape(_circle(32, 15, 5), GOLD, body=False, stroke_width=1.5),
    _shape("M27.5 24 L36.5 24 L36.5 28 L27.5 28 Z", GOLD, stroke_width=1.5),
])
SPEAR = _tilted([
    _shape("M30.7 18 L33.3 18 L33.3 75 L30.7 75 Z", WOOD, stroke_width=1.5),
    _shape("M32 -8 C38 -1 39 7 35.5 15 L28.5 15 C25 7 26 -1 32 -8 Z", METAL),
    _shape("M32 -4 L32 12", "none", body=False, stroke_width=1),
    _shape("M28.8 15 L35.2 15 L34.4 21 L29.6 21 Z", GOLD, stroke_width=1.5),
    _shape("M29.6 21 L34.4 21 L38 31 L26 31 Z", "#c0392b", body=False, stroke_width=1.2),
])
HAMMER = _tilted([
    _shape("M29.8 20 L34.2 20 L34.2 64 L29.8 64 Z", WOOD),
    _shape("M29.8 50 L34.2 50 L34.2 64 L29.8 64 Z", "#6b4226", body=False, stroke_width=1.5),
    _shape("M13 4 L51 4 L51 22 L13 22 Z", METAL),
    _shape("M21 3.5 L25 3.5 L25 22.5 L21 22.5 Z M39 3.5 L43 3.5 L43 22.5 L39 22.5 Z", GOLD,
           body=False, stroke_width=1.2),
    _shape("M28.5 4 L32 -4 L35.5 4 Z", METAL, stroke_width=1.5),
])
AXE = _tilted([
    _shape("M30 1 L34 1 L34 64 L30 64 Z", WOOD),
    _shape("M30 15 C25 14 18 12 12 10 C7.5 21 7.5 33 12 44 C18 40 25 36 30 34 Z", METAL),
    _shape("M13 14 C10 23 10 31 13 40 L15.5 38.5 C13 31 13 23.5 15.5 15.5 Z", GLINT,
           body=False, stroked=False, opacity=0.7),
    _shape("M34 18 L43 23 L34 29 Z", METAL, stroke_width=1.5),
    _shape("M29 -1 L35 -1 L35 3 L29 3 Z", GOLD, stroke_width=1.5),
])
BOW = _tilted([
    _shape("M36 -6 C8 10 8 54 36 70 L38.5 67 C15 52 15 12 38.5 -3 Z", WOOD),
    _shape("M35.6 -4.5 L36.4 -4.5 L36.4 68.5 L35.6 68.5 Z", "#f2ead8", body=False, stroked=False),
    _shape("M4 31 L45 31 L45 33 L4 33 Z", "#d9c08a", stroke_width=1.2),
    _shape("M-4 32 L5 27.5 L5 36.5 Z", METAL, stroke_width=1.5),
    _shape("M38 31 L46 26 L49 26 L43 31 Z M38 33 L46 38 L49 38 L43 33 Z", "#c0392b",
           stroke_width=1.2),
    _shape("M13.5 26.5 L21 27 L21 37 L13.5 37.5 Z", "#6b4226", body=False, stroke_width=1.5),
])

# Off hand.
SHIELD = [
    _shape("M11 9 L53 9 L53 28 C53 43 45 53 32 59 C19 53 11 43 11 28 Z", METAL),
    _shape("M17 15 L47 15 L47 28 C47 39 41 47 32 52 C23 47 17 39 17 28 Z", "#2f4f86", body=False),
    _shape("M20 24 L32 34 L44 24 L44 30 L32 40 L20 30 Z", GOLD, body=False),
]
BUCKLER = [
    _shape(_circle(32, 32, 25), METAL),
    _shape(_circle(32, 32, 20), WOOD, body=False, stroke_width=1.5),
    _shape("M22 14 L22 50 M32 12 L32 52 M42 14 L42 50", "none", body=False, stroke_width=1),
    _shape(_circle(32, 32, 8.5), METAL, body=False),
    _shape(" ".join(_circle(round(32 + 22.5 * math.cos(math.radians(a)), 2),
                            round(32 + 22.5 * math.sin(math.radians(a)), 2), 1.6)
                    for a in range(0, 360, 45)), GOLD, body=False, stroke_width=0.8),
    _shape("M28 28 C29 26 31 25 33 25 C31 27 30 28 29 30 Z", GLINT, body=False, stroked=False,
           opacity=0.8),
]
BANNER = [
    _shape("M10 4 L15 4 L15 63 L10 63 Z", WOOD),
    _shape("M12.5 -1 L17 5 L8 5 Z", GOLD, stroke_width=1.5),
    _shape("M15 12 L54 12 L54 51 L34.5 42 L15 51 Z", "url(#banner)"),
    _shape("M9 8 L56 8 L56 12.5 L9 12.5 Z", WOOD, stroke_width=1.5),
    _shape(_star(34.5, 28, 9, 4, 5), GOLD, body=False, stroke_width=1.2),
    _shape("M15 16 L54 16 L54 18 L15 18 Z", GOLD, body=False, stroked=False),
]
TOME = [
    _shape("M44 6 L52 10.5 L53 57 L46 55 Z", "#efe3c2"),
    _shape("M8 9.5 L13 7.5 L15 58.5 L10 58.5 Z", "#421611"),
    _shape("M12 8 L46 6 L48 55 L14 58.5 Z", "url(#tome)"),
    _shape("M46.5 10 L52 13 M46.8 20 L52.3 22.5 M47 30 L52.5 32 M47.3 40 L52.8 41.5",
           "none", body=False, stroke_width=0.8),
    _shape("M12 8 L21 7.5 L12.3 16 Z M46 6 L46.4 15 L37.5 6.5 Z M14 58.5 L13.7 49.5 L22.5 57.7 Z "
           "M48 55 L39 55.8 L47.6 46 Z", GOLD, body=False, stroke_width=1.2),
    _shape(_circle(30, 31, 8) + " " + _circle(30, 31, 4.5), GOLD, body=False, evenodd=True,
           stroke_width=1.2),
    _shape("M43 27.5 L54 27 L54 35 L43.3 35.5 Z", GOLD, stroke_width=1.5),
]
LANTERN = [
    _shape(_circle(32, 6, 4.8) + " " + _circle(32, 6, 2.2), IRON, evenodd=True, stroke_width=1.5),
    _shape("M21 17 L43 17 L38 9.5 L26 9.5 Z", IRON),
    _shape("M21.5 17 L42.5 17 L44.5 46 L19.5 46 Z", "url(#glow)"),
    _shape("M31 17 L33 17 L33 46 L31 46 Z M21.5 17 L24.5 17 L23.5 46 L19.5 46 Z "
           "M39.5 17 L42.5 17 L44.5 46 L40.5 46 Z", IRON, body=False, stroke_width=1),
    _shape("M27.5 26 C31 30 30.5 35 27.5 38 C25 35 25 30 27.5 26 Z "
           "M36.5 26 C39 30 39 35 36.5 38 C33.5 35 33 30 36.5 26 Z", "#ff9a1f", body=False,
           stroked=False, opacity=0.85),
    _shape("M17 46 L47 46 L44.5 55 L19.5 55 Z", IRON),
]

# Accessories.
RING = [
    _shape("M13 40 A19 19 0 1 0 51 40 A19 19 0 1 0 13 40 Z "
           "M19 40 A13 13 0 1 1 45 40 A13 13 0 1 1 19 40 Z", GOLD, evenodd=True),
    _shape("M25 17 L39 17 L37 24 L27 24 Z", GOLD),
    _shape("M32 3 L42 12 L32 21 L22 12 Z", "#cfeeff"),
    _shape("M32 3 L42 12 L32 12 Z M22 12 L32 21 L32 12 Z", "#8fc9ea", body=False, stroked=False),
]
AMULET = [
    _shape(" ".join(_circle(round(12 + (32 - 12) * t / 7, 2), round(3 + 27 * t / 7, 2), 2.1) + " " +
                    _circle(round(52 - (52 - 32) * t / 7, 2), round(3 + 27 * t / 7, 2), 2.1)
                    for t in range(7)), GOLD, stroke_width=1),
    _shape("M28.5 27 L35.5 27 L35.5 32 L28.5 32 Z", GOLD, stroke_width=1.5),
    _shape("M32 31 C43 31 48 38 48 45 C48 54 41 60 32 60 C23 60 16 54 16 45 C16 38 21 31 32 31 Z",
           GOLD),
    _shape(_ellipse(32, 45.5, 9, 10), "url(#emerald)", body=False, stroke_width=1.5),
    _shape("M27 41 C28 38.5 30 37.5 32 37.5 C30.5 39.5 29.5 41 29 43.5 Z", GLINT, body=False,
           stroked=False, opacity=0.8),
]
SEAL = [
    _shape("M25 40 L12 62 L17.5 59 L20 64 L33 43 Z", "url(#ribbon)", stroke_width=1.5),
    _shape("M39 40 L52 62 L46.5 59 L44 64 L31 43 Z", "url(#ribbon)", stroke_width=1.5),
    _shape(_star(32, 27, 22, 19.5, 14, turn=-80), "url(#wax)"),
    _shape(_circle(32, 27, 13), "none", body=False, stroke_width=1.5, opacity=0.7),
    _shape(_star(32, 27.5, 9, 4, 5), "#7d1020", body=False, stroked=False),
    _shape("M19 21 C21 16 25 13 29 12 C26 15 23 18 21 23 Z", GLINT, body=False, stroked=False,
           opacity=0.5),
]
TALISMAN = [
    _shape("M20.5 1 L23.5 1 L33 18 L31 18 Z M43.5 1 L40.5 1 L31 18 L33 18 Z", "#6b4226",
           stroke_width=1.2),
    _shape(_polygon([(32, 18), (47.5, 27), (47.5, 45), (32, 54), (16.5, 45), (16.5, 27)]),
           "url(#stone)"),
    _shape(_circle(32, 36, 11), "#6ff7ea", body=False, stroked=False, opacity=0.25),
    _shape("M30.5 26 L33.5 26 L33.5 47 L30.5 47 Z M30.5 37 L23.5 28 L26 26.5 L32 34 Z "
           "M33.5 37 L40.5 28 L38 26.5 L32 34 Z", "#7ff8ec", body=False, stroked=False),
    _shape(_circle(32, 18, 3), GOLD, stroke_width=1.2),
    _shape("M17 46 C10.5 52 10.5 59 14 63.5 C19 59 20.5 52 17 46 Z", "#e3d5b0", stroke_width=1.2),
    _shape("M16.5 48 L14.5 61", "none", body=False, stroke_width=0.8),
]

# The pictures of each slot kind (EnumItemType) by picture number, each named after the item
# noun it draws. Picture 0 is the slot's plain silhouette: content without a picture number
# shows it, and the empty slot shows its outline.
ITEM_PICTURES = [
    [("HELM", HELM), ("HOOD", HOOD), ("CIRCLET", CIRCLET), ("CROWN", CROWN)],
    [("PLATE", PLATE), ("ROBE", ROBE), ("CUIRASS", CUIRASS), ("MAIL", MAIL)],
    [("GREAVES", GREAVES), ("BOOTS", BOOTS), ("LEGGINGS", LEGGINGS), ("SANDALS", SANDALS)],
    [("SWORD", SWORD), ("STAFF", STAFF), ("MACE", MACE), ("SPEAR", SPEAR), ("HAMMER", HAMMER),
     ("AXE", AXE), ("BOW", BOW)],
    [("SHIELD", SHIELD), ("BUCKLER", BUCKLER), ("BANNER", BANNER), ("TOME", TOME),
     ("LANTERN", LANTERN)],
    [("RING", RING), ("AMULET", AMULET), ("SEAL", SEAL), ("TALISMAN", TALISMAN)],
]


def item_picture_number(slot, noun):
    """The picture number that draws `noun` in slot kind `slot`."""
    numbers = [name for name, _ in ITEM_PICTURES[slot]]
    if noun not in numbers:
        raise ValueError(f"no picture draws {noun} in slot kind {slot}")
    return numbers.index(noun)


def _element(shape, fill=None, stroked=None):
    """The SVG path of a picture element, optionally in another fill and without stroke."""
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


def item_picture(slot, number):
    """Picture `number` of slot kind `slot` on a transparent ground."""
    body = "\n".join(_element(shape) for shape in ITEM_PICTURES[slot][number][1])
    return _svg(64, body, _defs(body))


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
                       for shape in ITEM_PICTURES[slot][0][1] if shape["body"])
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
