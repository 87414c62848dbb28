#!/usr/bin/env python3
"""Draws the card set as SVG files under assets/art/.

    docs/art/make-art.py                    rewrite every sprite
    docs/art/make-art.py --check            report missing sprites and broken conventions
    docs/art/make-art.py --sheets OUT_DIR   compose review sheets (SVG) from the sprites

The set is drawn from one palette and a handful of shape helpers so that every
sprite shares the same line and shading rules (docs/art-style.md). Run it after
changing a colour or a shape; it rewrites every file it owns and nothing else.

Each document's width and height in px are its size on the 1920 x 1080 design
canvas; the view box is centred so that (0, 0) is the pivot and y grows down.
"""
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))

# ---------------------------------------------------------------- palette
INK = "#2b2119"          # outline of every drawn object
INK_SOFT = "#5b4633"
PAPER_HI = "#fffcf3"
PAPER_LO = "#f2e8d2"
PAPER_EDGE = "#8d7250"
GOLD_HI = "#fbe7a1"
GOLD = "#d9a441"
GOLD_LO = "#9a6a1f"
BLACK_HI = "#4a5166"
BLACK = "#232838"
BLACK_LO = "#12151e"
RED_HI = "#f0606a"
RED = "#c9283c"
RED_LO = "#8e1326"
# The four-colour suits of the readability option: clubs teal green, diamonds blue. Both stay
# apart from red and black in lightness as well as hue, so they hold for red-green blindness.
GREEN_HI = "#4cc7b0"
GREEN = "#1f9e8c"
GREEN_LO = "#11685b"
BLUE_HI = "#6d95f5"
BLUE = "#3567e8"
BLUE_LO = "#1c3f9e"
STEEL_HI = "#eef2f6"
STEEL = "#a9b4c0"
STEEL_LO = "#5d6875"
WOOD_HI = "#d9a46a"
WOOD = "#a8703f"
WOOD_LO = "#6b4222"
SKIN_HI = "#fbdcc0"
SKIN = "#efbf98"
SKIN_LO = "#d39a72"

# Robe colours of the court cards by suit: spades indigo, clubs forest green,
# diamonds amber, hearts rose. Dark suits stay dark, red suits stay warm.
SUIT_ROBE = [
    ("#5562a8", "#333d78", "#1e2450"),
    ("#4f9a62", "#2f6c40", "#1b4127"),
    ("#f0a23a", "#c9731c", "#86460c"),
    ("#e2566a", "#b52c45", "#76152a"),
]
SUIT_BG = ["#dfe3f4", "#dcefdc", "#fbead0", "#f9dfe2"]
HAIR = ["#4a3020", "#8a3f1c", "#e0b45a", "#2a1d17"]

CARD_W, CARD_H, CARD_R = 160, 224, 12

# ---------------------------------------------------------------- document helpers


class Doc:
    """One SVG document with its own gradient ids."""

    def __init__(self, w, h, prefix="a"):
        self.w, self.h = w, h
        self.prefix = prefix
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, stem):
        self.n += 1
        return f"{self.prefix}-{stem}{self.n}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        gid = self.uid("g")
        s = "".join(_stop(o, c) for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" gradientUnits="{units}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
        gid = self.uid("r")
        s = "".join(_stop(o, c) for o, c in stops)
        f = ""
        if fx is not None:
            f = f' fx="{fx}" fy="{fy}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f} gradientUnits="{units}">{s}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, shape):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{fid})"

    def add(self, *parts):
        self.body.extend(parts)

    def text(self):
        w, h = self.w, self.h
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="{-w / 2:g} {-h / 2:g} {w} {h}">{defs}{"".join(self.body)}</svg>\n')


def _stop(o, c):
    if isinstance(c, tuple):
        return f'<stop offset="{o}" stop-color="{c[0]}" stop-opacity="{c[1]}"/>'
    return f'<stop offset="{o}" stop-color="{c}"/>'


def g(content, tf="", **attrs):
    a = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    t = f' transform="{tf}"' if tf else ""
    return f"<g{t}{a}>{''.join(content) if isinstance(content, (list, tuple)) else content}</g>"


def path(d, fill="none", stroke=None, sw=None, **attrs):
    s = ""
    if stroke:
        cap = attrs.pop("stroke_linecap", "round")
        s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="{cap}"'
    a = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<path d="{d}" fill="{fill}"{s}{a}/>'


def circle(cx, cy, r, fill="none", stroke=None, sw=None, **attrs):
    return path(f"M{cx - r:g} {cy:g}a{r:g} {r:g} 0 1 0 {2 * r:g} 0a{r:g} {r:g} 0 1 0 {-2 * r:g} 0Z", fill, stroke, sw, **attrs)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, **attrs):
    return path(f"M{cx - rx:g} {cy:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z", fill, stroke, sw, **attrs)


def rrect(x, y, w, h, r, fill="none", stroke=None, sw=None, **attrs):
    d = (f"M{x + r:g} {y:g}H{x + w - r:g}Q{x + w:g} {y:g} {x + w:g} {y + r:g}V{y + h - r:g}"
         f"Q{x + w:g} {y + h:g} {x + w - r:g} {y + h:g}H{x + r:g}Q{x:g} {y + h:g} {x:g} {y + h - r:g}"
         f"V{y + r:g}Q{x:g} {y:g} {x + r:g} {y:g}Z")
    return path(d, fill, stroke, sw, **attrs)


def poly(points, closed=True):
    d = "M" + "L".join(f"{x:g} {y:g}" for x, y in points)
    return d + ("Z" if closed else "")


def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def new(name, w, h):
    """A document whose ids are unique across the whole set, so sheets can nest sprites."""
    d = Doc(w, h, name.replace("/", "-"))
    d.name = name
    return d


def write(doc):
    name = doc.name
    p = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as f:
        f.write(doc.text())


# ---------------------------------------------------------------- suits
# Drawn in a 48 x 48 box around the origin. Black suits stand on a stem,
# red suits have none: the two colours differ in outline as well as hue.
SUIT_PATH = [
    # spade
    "M0 -22C7 -12 22 -4 22 7C22 16 13 19 7 16C5 15 3 13 1.5 10.5C2 15 5 19.5 10 22H-10C-5 19.5 -2 15 -1.5 10.5"
    "C-3 13 -5 15 -7 16C-13 19 -22 16 -22 7C-22 -4 -7 -12 0 -22Z",
    # club: three leaves and a stem, all wound the same way so they join
    "M0 -21A10 10 0 1 1 0 -1A10 10 0 1 1 0 -21Z"
    "M-10.5 -5A10 10 0 1 1 -10.5 15A10 10 0 1 1 -10.5 -5Z"
    "M10.5 -5A10 10 0 1 1 10.5 15A10 10 0 1 1 10.5 -5Z"
    "M-5 2H5L2 10C3 16 6 20 10 22H-10C-6 20 -3 16 -2 10Z",
    # diamond
    "M0 -23C5 -14 11 -6 18 0C11 6 5 14 0 23C-5 14 -11 6 -18 0C-11 -6 -5 -14 0 -23Z",
    # heart
    "M0 20C-7 13 -22 3 -22 -8C-22 -17 -15 -21 -10 -21C-5 -21 -2 -18 0 -14C2 -18 5 -21 10 -21C15 -21 22 -17 22 -8"
    "C22 3 7 13 0 20Z",
]
# Highlight on the upper left of each suit shape.
SUIT_GLEAM = [
    "M-3 -15C-8 -8 -17 -3 -18 5C-14 0 -8 -6 -3 -15Z",
    "M-3 -18C-7 -16 -8 -11 -6 -8C-5 -12 -4 -15 -3 -18Z",
    "M-2 -17C-5 -11 -9 -5 -13 0C-8 -3 -5 -8 -2 -17Z",
    "M-17 -9C-17 -15 -13 -17 -10 -17C-13 -15 -15 -12 -17 -9Z",
]


def suit_colours(s, four=False):
    if four and s == 1:
        return (GREEN_HI, GREEN, GREEN_LO)
    if four and s == 2:
        return (BLUE_HI, BLUE, BLUE_LO)
    return (BLACK_HI, BLACK, BLACK_LO) if s < 2 else (RED_HI, RED, RED_LO)


# The suits the four-colour set draws anew; spades and hearts keep their marks.
FOUR_COLOUR_SUITS = (1, 2)


def suit_shape(doc, s, tf="", outline=False, four=False):
    hi, mid, lo = suit_colours(s, four)
    fill = doc.lin([(0, hi), (0.55, mid), (1, lo)], 0.2, 0, 0.8, 1)
    # The outline is a wider stroke laid under the fill, so the joins of the
    # club's leaves never show.
    parts = [path(SUIT_PATH[s], INK, INK, 4)] if outline else []
    parts += [path(SUIT_PATH[s], fill), path(SUIT_GLEAM[s], "#ffffff", opacity="0.45")]
    return g(parts, tf)


def make_suits():
    for s in range(4):
        for side, rot in (("top", ""), ("bottom", "rotate(180)")):
            d = new(f"cards/suit_{side}_{s}", 48, 48)
            d.add(suit_shape(d, s, rot))
            write(d)
    for s in FOUR_COLOUR_SUITS:
        for side, rot in (("top", ""), ("bottom", "rotate(180)")):
            d = new(f"cards/suit4_{side}_{s}", 48, 48)
            d.add(suit_shape(d, s, rot, four=True))
            write(d)


# ---------------------------------------------------------------- corner numbers
# Glyphs in a box 0..60 wide (0..70 for ten) and 0..100 tall, drawn as round
# strokes so that they read at any scale and need no font.
GLYPHS = {
    2: ("M6 27C6 8 54 4 54 28C54 47 30 60 6 94H56", 60),
    3: ("M8 15C18 4 50 2 50 26C50 40 38 46 24 46C42 46 55 54 55 70C55 96 16 100 4 84", 60),
    4: ("M42 94V6L4 66H58", 60),
    5: ("M52 6H14L10 44C18 38 30 36 36 37C48 39 56 50 56 64C56 84 42 95 28 95C18 95 10 91 4 84", 60),
    6: ("M50 10C44 6 38 5 32 5C14 5 6 26 6 56C6 82 16 95 31 95C46 95 56 84 56 66C56 50 46 40 32 40"
        "C18 40 8 50 6 60", 60),
    7: ("M4 6H56C40 30 28 58 24 94", 60),
    8: ("M30 46C16 46 8 38 8 26C8 14 18 5 30 5C42 5 52 14 52 26C52 38 44 46 30 46Z"
        "M30 46C46 46 56 56 56 70C56 86 44 95 30 95C16 95 4 86 4 70C4 56 14 46 30 46Z", 60),
    9: ("M10 90C16 94 22 95 28 95C46 95 54 74 54 44C54 18 44 5 29 5C14 5 4 16 4 34C4 50 14 60 28 60"
        "C42 60 52 50 54 40", 60),
    10: ("M2 22L15 6V94M54 6C44 6 38 24 38 50C38 76 44 94 54 94C64 94 70 76 70 50C70 24 64 6 54 6Z", 72),
    11: ("M24 6H54M42 6V68C42 90 30 95 22 95C12 95 5 88 4 78", 60),
    12: ("M30 5C14 5 4 24 4 48C4 74 14 91 30 91C46 91 56 74 56 48C56 24 46 5 30 5ZM34 72L56 97", 60),
    13: ("M8 6V94M54 6L10 60M25 43L56 94", 62),
    14: ("M2 94L30 6L58 94M13 64H47", 60),
}
NUM_W, NUM_H = 32, 46
# The large corner marks keep the corner column's width and grow down it instead.
NUM_LARGE_H = 64
NUMBER_COLOURS = (("black", BLACK), ("red", RED), ("green", GREEN), ("blue", BLUE))


def number_glyph(doc, n, colour, height=NUM_H):
    if n == 15:
        # The joker's mark: a five-pointed star with a small crescent above it.
        body = [path(star(0, 3, 17, 7.2), colour, colour, 3.5),
                path("M-9 -14C-4 -22 4 -22 9 -14C4 -18 -4 -18 -9 -14Z", colour, colour, 2.5)]
        return g(body)
    d, w = GLYPHS[n]
    sw = 15
    s = (height - 5) / (100 + sw)
    if (w + sw) * s > NUM_W - 2:
        sx = (NUM_W - 2) / ((w + sw) * s) * s
    else:
        sx = s
    return g(path(d, "none", colour, sw), f"scale({sx:.4f} {s:.4f}) translate({-w / 2} -50)")


def make_numbers():
    for n in range(2, 16):
        for colour_name, colour in NUMBER_COLOURS:
            for side, rot in (("top", ""), ("bottom", "rotate(180)")):
                d = new(f"cards/num_{colour_name}_{side}_{n}", NUM_W, NUM_H)
                d.add(g(number_glyph(d, n, colour), rot))
                write(d)
                d = new(f"cards/num_large_{colour_name}_{side}_{n}", NUM_W, NUM_LARGE_H)
                # The joker's star already fills the column's width and keeps its size.
                d.add(g(number_glyph(d, n, colour, NUM_LARGE_H), rot))
                write(d)


# ---------------------------------------------------------------- papers
def card_rect(inset=0.0, r=CARD_R, **kw):
    return rrect(-CARD_W / 2 + inset, -CARD_H / 2 + inset, CARD_W - 2 * inset, CARD_H - 2 * inset,
                 max(1.0, r - inset * 0.6), **kw)


def sparkle(x, y, r, fill, opacity=1.0):
    k = r * 0.22
    d = (f"M{x:g} {y - r:g}Q{x + k:g} {y - k:g} {x + r:g} {y:g}Q{x + k:g} {y + k:g} {x:g} {y + r:g}"
         f"Q{x - k:g} {y + k:g} {x - r:g} {y:g}Q{x - k:g} {y - k:g} {x:g} {y - r:g}Z")
    return path(d, fill, opacity=f"{opacity:g}")


def paper_base(d, hi=PAPER_HI, lo=PAPER_LO):
    d.add(card_rect(0.75, fill=d.lin([(0, hi), (1, lo)]), stroke=PAPER_EDGE, sw=1.5))
    # Faint warm vignette so the paper never looks flat white.
    d.add(card_rect(1.5, fill=d.rad([(0, ("#ffffff", 0)), (0.75, ("#ffffff", 0)), (1, ("#8d6a3c", 0.12))], r=0.75)))


def make_papers():
    d = new("cards/paper_default", CARD_W, CARD_H)
    paper_base(d)
    d.add(card_rect(6, fill="none", stroke=GOLD, sw=1, opacity="0.55"))
    write(d)

    # Wild number card: an aurora frame and two sparkles in the free corners.
    d = new("cards/paper_wild_0", CARD_W, CARD_H)
    paper_base(d)
    aurora = d.lin([(0, "#f2c14e"), (0.35, "#3fb8a8"), (0.7, "#7a5cc9"), (1, "#e0607e")], 0, 0, 1, 1)
    d.add(card_rect(5, fill="none", stroke=aurora, sw=5))
    d.add(card_rect(10, fill="none", stroke=GOLD, sw=0.8, opacity="0.7"))
    # The wild number card has no pips: an aurora star fills its middle.
    d.add(circle(0, 0, 40, d.rad([(0, ("#ffffff", 0)), (0.7, ("#7a5cc9", 0.10)), (1, ("#3fb8a8", 0))])))
    d.add(path(star(0, 0, 36, 12, 8), d.lin([(0, ("#f2c14e", 0.5)), (0.5, ("#3fb8a8", 0.45)), (1, ("#7a5cc9", 0.5))], 0, 0, 1, 1)))
    d.add(path(star(0, 0, 20, 6, 4), "#ffffff", opacity="0.8"))
    d.add(sparkle(58, -90, 9, "#7a5cc9", 0.85), sparkle(46, -96, 4, "#3fb8a8", 0.8),
          sparkle(-58, 90, 9, "#3fb8a8", 0.85), sparkle(-46, 96, 4, "#f2c14e", 0.9))
    write(d)

    # Joker card: a harlequin band of violet and gold diamonds.
    d = new("cards/paper_wild_1", CARD_W, CARD_H)
    paper_base(d, "#fff8ff", "#eedff3")
    d.add(card_rect(5, fill="none", stroke=d.lin([(0, "#8d4bb5"), (1, "#5a2a7c")], 0, 0, 1, 1), sw=6.5))
    spots = [(x, -107) for x in range(-60, 61, 12)] + [(x, 107) for x in range(-60, 61, 12)]
    spots += [(-75, y) for y in range(-90, 91, 12)] + [(75, y) for y in range(-90, 91, 12)]
    for i, (x, y) in enumerate(spots):
        colour = GOLD_HI if i % 2 == 0 else "#e9c46a"
        d.add(path(poly([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)]), colour, GOLD_LO, 0.4))
    d.add(card_rect(9, fill="none", stroke=GOLD_LO, sw=1))
    d.add(card_rect(0.75, fill="none", stroke=PAPER_EDGE, sw=1.5))
    write(d)

    # Tool card that still carries a number: a steel frame with rivets.
    d = new("cards/paper_special_0", CARD_W, CARD_H)
    paper_base(d, "#fbfcfd", "#e6ebf0")
    steel = d.lin([(0, STEEL_HI), (0.5, STEEL), (1, STEEL_LO)], 0, 0, 1, 1)
    d.add(card_rect(5, fill="none", stroke=steel, sw=5))
    d.add(card_rect(9, fill="none", stroke=STEEL_LO, sw=0.8, opacity="0.6"))
    for x, y in ((66, -98), (-66, 98), (0, -107), (0, 107), (-75, 0), (75, 0)):
        d.add(circle(x, y, 3.2, d.rad([(0, STEEL_HI), (1, STEEL_LO)], 0.35, 0.35, 0.7), INK_SOFT, 0.8))
    write(d)

    # Tool card without corner marks: parchment, a stitched leather frame and
    # a round plate that the tool lies on.
    d = new("cards/paper_special_1", CARD_W, CARD_H)
    paper_base(d, "#fbf0d8", "#ead2a4")
    leather = d.lin([(0, "#a8713f"), (1, "#6e4424")], 0, 0, 1, 1)
    d.add(card_rect(5, fill="none", stroke=leather, sw=6))
    d.add(card_rect(5, fill="none", stroke="#f4d9a8", sw=0.9, stroke_dasharray="3 3", opacity="0.8"))
    d.add(circle(0, 0, 62, d.rad([(0, "#fff7e4"), (0.8, "#f1dcb0"), (1, "#d9b77a")], 0.45, 0.4, 0.6), GOLD_LO, 2))
    d.add(circle(0, 0, 56, "none", GOLD, 1, opacity="0.7"))
    for sx, sy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        d.add(path(f"M{sx * 80:g} {sy * 84:g}V{sy * 100:g}Q{sx * 80:g} {sy * 112:g} {sx * 68:g} {sy * 112:g}H{sx * 52:g}"
                   f"Q{sx * 62:g} {sy * 100:g} {sx * 80:g} {sy * 84:g}Z", leather, INK, 1))
    write(d)


# ---------------------------------------------------------------- backs
def back_frame(d, hi, lo, pattern):
    d.add(card_rect(0.75, fill=d.lin([(0, hi), (1, lo)], 0, 0, 0.6, 1), stroke=INK, sw=1.5))
    clip = d.clip(card_rect(13))
    d.add(g(pattern, clip_path=clip))
    d.add(card_rect(13, fill="none", stroke=GOLD, sw=1.2, opacity="0.9"))
    d.add(card_rect(6, fill="none", stroke=d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1), sw=3.5))
    d.add(card_rect(1.5, fill=d.rad([(0, ("#ffffff", 0.16)), (0.6, ("#ffffff", 0)), (1, ("#000000", 0.25))], 0.4, 0.3, 0.9)))


def medallion(d, r, rim_fill, inner):
    gold = d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)
    return g([circle(0, 0, r + 3, "#000000", opacity="0.25"),
              circle(0, 0, r, rim_fill, gold, 3),
              circle(0, 0, r - 5, "none", GOLD_HI, 0.8, opacity="0.6"),
              g(inner, f"scale({r / 30:g})")])


def make_backs():
    gold = None
    # 0: royal blue lattice with a compass star.
    d = new("cards/back_0", CARD_W, CARD_H)
    lattice = []
    for k in range(-12, 13):
        lattice.append(path(f"M{k * 16 - 120} -120L{k * 16 + 120} 120", "none", GOLD_HI, 0.9, opacity="0.35"))
        lattice.append(path(f"M{k * 16 + 120} -120L{k * 16 - 120} 120", "none", GOLD_HI, 0.9, opacity="0.35"))
    for y in range(-7, 8):
        for x in range(-5, 6):
            lattice.append(circle(x * 16 + (8 if y % 2 else 0), y * 16, 1.4, GOLD_HI, opacity="0.5"))
    back_frame(d, "#3559ad", "#17285c", lattice)
    gold = d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)
    d.add(medallion(d, 34, d.rad([(0, "#3f66c2"), (1, "#1b2d66")]),
                    [path(star(0, 0, 24, 6, 8, -90), gold, GOLD_LO, 0.8), path(star(0, 0, 24, 4, 4, -90), GOLD_HI, GOLD_LO, 0.8),
                     circle(0, 0, 4, "#1b2d66", GOLD_HI, 1)]))
    write(d)

    # 1: forest green leaves with a golden tree.
    d = new("cards/back_1", CARD_W, CARD_H)
    leaves = []
    for y in range(-8, 9):
        for x in range(-5, 6):
            cx, cy = x * 18 + (9 if y % 2 else 0), y * 15
            rot = 35 if (x + y) % 2 else -35
            leaves.append(path("M0 -7C5 -3 5 3 0 7C-5 3 -5 -3 0 -7Z", "#a9d98a", transform=f"translate({cx} {cy}) rotate({rot})", opacity="0.28"))
            leaves.append(path("M0 -6V6", "none", "#a9d98a", 0.6, transform=f"translate({cx} {cy}) rotate({rot})", opacity="0.4"))
    back_frame(d, "#3b8a55", "#143d26", leaves)
    gold = d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)
    tree = [path("M-3 20L-2 4C-8 4 -16 0 -16 -8C-16 -16 -10 -21 -3 -21C0 -25 8 -25 11 -20C17 -19 20 -13 18 -7C18 0 10 4 2 4L3 20Z", gold, GOLD_LO, 1),
            path("M-12 20H12", "none", gold, 2.5),
            circle(-7, -10, 2.2, "#c0392b"), circle(7, -13, 2.2, "#c0392b"), circle(4, -3, 2.2, "#c0392b")]
    d.add(medallion(d, 34, d.rad([(0, "#4a9c63"), (1, "#163f27")]), tree))
    write(d)

    # 2: crimson damask with a crown.
    d = new("cards/back_2", CARD_W, CARD_H)
    damask = []
    for y in range(-6, 7):
        for x in range(-4, 5):
            cx, cy = x * 22 + (11 if y % 2 else 0), y * 20
            damask.append(g([path(f"M0 -8C4 -4 4 4 0 8C-4 4 -4 -4 0 -8Z", "#ffd6a0", opacity="0.22"),
                             path(f"M-8 0C-4 -4 4 -4 8 0C4 4 -4 4 -8 0Z", "#ffd6a0", opacity="0.22"),
                             circle(0, 0, 10, "none", "#ffd6a0", 0.7, opacity="0.2")], f"translate({cx} {cy})"))
    back_frame(d, "#c4313f", "#5e0f1d", damask)
    gold = d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)
    crown = [path("M-18 10L-20 -12L-9 -2L0 -18L9 -2L20 -12L18 10Z", gold, GOLD_LO, 1.2),
             rrect(-19, 9, 38, 7, 2, gold, GOLD_LO, 1.2),
             circle(0, 12.5, 2.2, "#2e7fd1"), circle(-11, 12.5, 1.8, "#2fa86a"), circle(11, 12.5, 1.8, "#2fa86a"),
             circle(0, -18, 2.6, GOLD_HI, GOLD_LO, 0.8), circle(-20, -12, 2.2, GOLD_HI, GOLD_LO, 0.8), circle(20, -12, 2.2, GOLD_HI, GOLD_LO, 0.8)]
    d.add(medallion(d, 34, d.rad([(0, "#cf3a48"), (1, "#5e0f1d")]), crown))
    write(d)

    # 3: starry night with a crescent moon.
    d = new("cards/back_3", CARD_W, CARD_H)
    sky = []
    seed = 7
    for i in range(70):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        x = (seed % 1600) / 10 - 80
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        y = (seed % 2240) / 10 - 112
        r = 1.0 + (i % 4) * 0.6
        sky.append(sparkle(x, y, r * 1.6, "#fff4c8", 0.35 + (i % 3) * 0.2))
    back_frame(d, "#4a3690", "#150e36", sky)
    gold = d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)
    moon = [path("M6 -20A21 21 0 1 0 6 20A16 16 0 1 1 6 -20Z", gold, GOLD_LO, 1),
            path(star(12, -4, 8, 3.2), GOLD_HI, GOLD_LO, 0.7)]
    d.add(medallion(d, 34, d.rad([(0, "#5540a0"), (1, "#150e36")]), moon))
    write(d)

    # 4: sea teal waves with a rising sun.
    d = new("cards/back_4", CARD_W, CARD_H)
    waves = []
    for y in range(-8, 9):
        for x in range(-5, 6):
            cx, cy = x * 16 + (8 if y % 2 else 0), y * 14
            waves.append(path(f"M{cx - 8} {cy}A8 8 0 0 1 {cx + 8} {cy}", "none", "#bff3ea", 1.1, opacity="0.35"))
            waves.append(path(f"M{cx - 4} {cy}A4 4 0 0 1 {cx + 4} {cy}", "none", "#bff3ea", 0.8, opacity="0.25"))
    back_frame(d, "#239a9c", "#0b3f4a", waves)
    gold = d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)
    sun = [path(star(0, 0, 24, 13, 12, -90), gold, GOLD_LO, 0.8), circle(0, 0, 12, GOLD_HI, GOLD_LO, 1),
           path("M-6 -1Q-4 -4 -2 -1M2 -1Q4 -4 6 -1M-5 4Q0 8 5 4", "none", GOLD_LO, 1.3)]
    d.add(medallion(d, 34, d.rad([(0, "#29a7a8"), (1, "#0b3f4a")]), sun))
    write(d)


# ---------------------------------------------------------------- hover, glow, shadow
def make_card_fx():
    d = new("cards/light_on", CARD_W + 24, CARD_H + 24)
    blur = d.blur(3.5)
    d.add(g(card_rect(-3, stroke="#ffe9a0", sw=9), filter=blur))
    d.add(card_rect(-1, fill="none", stroke="#fff8dc", sw=2.5))
    write(d)

    d = new("cards/back_glow", CARD_W + 60, CARD_H + 60)
    blur = d.blur(9)
    d.add(g(card_rect(-6, stroke="#ffffff", sw=18, opacity="0.9"), filter=blur))
    write(d)

    d = new("cards/shadow", CARD_W + 24, CARD_H + 24)
    blur = d.blur(4.5)
    d.add(g(card_rect(1, fill="#1a120a", opacity="0.55"), filter=blur))
    write(d)


# ---------------------------------------------------------------- picture cards
ICON_W, ICON_H = 88, 168
# The picture frame inside the icon; the figure is drawn for a 96 x 160 frame
# and scaled into it.
FRAME = (-42, -82, 84, 164, 8)
FIGURE_TF = "translate(0 2) scale(0.92)"


def gold_fill(d):
    return d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)


def face(d, cheeks=True, smile="soft"):
    skin = d.rad([(0, SKIN_HI), (0.7, SKIN), (1, SKIN_LO)], 0.45, 0.4, 0.65)
    parts = [rrect(-6, -4, 12, 18, 3, skin, INK, 1.2),
             ellipse(0, -18, 16, 19, skin, INK, 1.4)]
    parts += [ellipse(-6, -19, 1.9, 2.4, INK), ellipse(6, -19, 1.9, 2.4, INK),
              circle(-5.4, -19.8, 0.6, "#ffffff"), circle(6.6, -19.8, 0.6, "#ffffff"),
              path("M-10 -24Q-6 -27 -2.5 -24.5M2.5 -24.5Q6 -27 10 -24", "none", INK_SOFT, 1.3),
              path("M0 -17Q2 -12 -1 -10.5", "none", SKIN_LO, 1.3)]
    if smile == "grin":
        parts.append(path("M-8 -7Q0 3 8 -7Q0 -3 -8 -7Z", "#ffffff", "#8a3a2e", 1.2))
    else:
        parts.append(path("M-4.5 -5.5Q0 -2.5 4.5 -5.5", "none", "#a8483a", 1.5))
    if cheeks:
        parts += [circle(-9.5, -11, 3.6, "#f07f70", opacity="0.35"), circle(9.5, -11, 3.6, "#f07f70", opacity="0.35")]
    return parts


def robe(d, s, neckline):
    hi, mid, lo = SUIT_ROBE[s]
    fill = d.lin([(0, hi), (0.6, mid), (1, lo)], 0, 0, 0.3, 1)
    shape = "M-52 96V46C-52 28 -32 17 -14 12H14C32 17 52 28 52 46V96Z"
    # A brocade of small suit marks woven into the cloth.
    pid = d.uid("p")
    d.defs.append(f'<pattern id="{pid}" width="14" height="14" patternUnits="userSpaceOnUse">'
                  f'<path d="{SUIT_PATH[s]}" fill="{hi}" transform="translate(7 7) scale(0.16)"/>'
                  f'<path d="{SUIT_PATH[s]}" fill="{hi}" transform="translate(0 0) scale(0.1)"/>'
                  f'<path d="{SUIT_PATH[s]}" fill="{hi}" transform="translate(14 14) scale(0.1)"/></pattern>')
    return [path(shape, fill, INK, 1.5), path(shape, f"url(#{pid})", opacity="0.3"),
            path(neckline, gold_fill(d), INK, 1.2)]


def emblem(d, s, y, r=13):
    return g([circle(0, y, r, "#fffaf0", GOLD_LO, 2.2), circle(0, y, r - 2.5, "none", GOLD, 1),
              suit_shape(d, s, f"translate(0 {y}) scale({(r - 4) / 24:g})")])


def court_frame(d, s, figure):
    picture_frame(d, d.lin([(0, "#ffffff"), (1, SUIT_BG[s])]), figure)


def picture_frame(d, bg, figure):
    x, y, w, h, r = FRAME
    clip = d.clip(rrect(x, y, w, h, r))
    halo = d.rad([(0, ("#ffffff", 0.95)), (1, ("#ffffff", 0))])
    d.add(rrect(x, y, w, h, r, bg))
    d.add(g(g([circle(0, -24, 40, halo)] + figure, FIGURE_TF), clip_path=clip))
    d.add(rrect(x, y, w, h, r, "none", GOLD_LO, 1.6))
    d.add(rrect(x + 3, y + 3, w - 6, h - 6, r - 2, "none", GOLD, 0.8, opacity="0.8"))


def crown_king(d):
    gold = gold_fill(d)
    return [path("M-17 -33L-20 -58L-10 -44L0 -62L10 -44L20 -58L17 -33Z", gold, INK, 1.3),
            rrect(-18, -38, 36, 8, 2, gold, INK, 1.2),
            circle(0, -34, 2.4, "#2e7fd1", INK, 0.6), circle(-10, -34, 2, "#c0392b", INK, 0.6), circle(10, -34, 2, "#c0392b", INK, 0.6),
            circle(0, -62, 2.6, GOLD_HI, INK, 0.8), circle(-20, -58, 2.2, GOLD_HI, INK, 0.8), circle(20, -58, 2.2, GOLD_HI, INK, 0.8)]


def crown_queen(d):
    gold = gold_fill(d)
    return [path("M-14 -32L-15 -45L-7 -39L0 -50L7 -39L15 -45L14 -32Z", gold, INK, 1.2),
            circle(0, -50, 2.4, "#ffffff", INK, 0.7), circle(-15, -45, 2, "#ffffff", INK, 0.7), circle(15, -45, 2, "#ffffff", INK, 0.7),
            circle(0, -37, 2.2, "#d14a8b", INK, 0.6)]


def make_court(s, rank):
    d = new(f"cards/icon_{rank}_{s}", ICON_W, ICON_H)
    hi, mid, lo = SUIT_ROBE[s]
    hair = HAIR[s]
    fig = []
    if rank == 12:  # queen: long hair behind the face
        fig.append(path("M-19 -22C-27 0 -28 22 -22 34H22C28 22 27 0 19 -22C15 -44 -15 -44 -19 -22Z", hair, INK, 1.3))
    fig += robe(d, s, {
        11: "M-14 12L0 34L14 12L9 11L0 24L-9 11Z",
        12: "M-16 12C-10 30 10 30 16 12L11 11C6 22 -6 22 -11 11Z",
        13: "M-7 14H7V96H-7Z",
    }[rank])
    if rank == 13:  # ermine collar
        fig.append(path("M-36 24C-22 34 22 34 36 24C30 14 20 10 14 10H-14C-20 10 -30 14 -36 24Z", "#fbf8f1", INK, 1.3))
        fig += [path(f"M{x} {y}l-1.6 3.5h3.2Z", INK) for x, y in ((-24, 20), (-12, 25), (0, 27), (12, 25), (24, 20))]
    if rank == 12:  # pearls
        fig += [circle(x, 20 + abs(x) * -0.18 + 6, 1.8, "#ffffff", INK, 0.6) for x in range(-12, 13, 4)]
    if rank == 11:  # sash
        fig.append(path("M-44 36L36 96H52L-32 28Z", gold_fill(d), INK, 1.1))
    fig.append(emblem(d, s, 54))
    # What each figure holds, on the side away from the corner marks' column.
    if rank == 11:  # a spear over the shoulder
        fig += [path("M34 96L36 -46", "none", INK, 6), path("M34 96L36 -46", "none", WOOD, 3.5),
                path("M36 -72C41 -62 42 -54 36 -44C30 -54 31 -62 36 -72Z", steel(d), INK, 1.3),
                rrect(32, -46, 8, 5, 2, gold_fill(d), INK, 1)]
    elif rank == 12:  # a flower, light against the robe
        petal = "#ffe08a" if s == 3 else "#f7b6cf"
        petals = [circle(32 + 4.5 * math.cos(math.radians(a)), 36 + 4.5 * math.sin(math.radians(a)), 4.2, petal, INK, 0.9)
                  for a in range(-90, 270, 72)]
        fig += [path("M32 40C30 52 28 60 24 70", "none", "#2f6c40", 2.2), path("M28 56C22 52 20 54 18 50C24 48 26 52 28 56Z", "#4f9a62", INK, 0.8)]
        fig += petals + [circle(32, 36, 3, GOLD_HI, INK, 0.8)]
    else:  # a sceptre with an orb
        fig += [path("M34 96L34 -28", "none", INK, 6.5), path("M34 96L34 -28", "none", GOLD, 4), path("M33 90L33 -26", "none", GOLD_HI, 1.2),
                circle(34, -34, 7, gold_fill(d), INK, 1.3), path("M34 -45V-39M31 -42H37", "none", INK, 1.6),
                circle(32, -36, 2, "#ffffff", opacity="0.7")]
    fig += face(d)
    if rank == 11:
        fig.append(path("M-17 -18C-19 -38 19 -38 17 -18C12 -26 -6 -30 -17 -18Z", hair, INK, 1.2))
        fig.append(path("M-17 -20C-20 -8 -17 0 -13 2L-13 -12Z M17 -20C20 -8 17 0 13 2L13 -12Z", hair, INK, 1.1))
        fig.append(path("M-24 -30C-30 -42 -10 -54 12 -50C28 -47 32 -38 24 -30C10 -35 -10 -35 -24 -30Z", d.lin([(0, hi), (1, lo)]), INK, 1.3))
        fig.append(path("M-16 -44C-8 -49 4 -50 12 -47", "none", "#ffffff", 1.6, opacity="0.35"))
        fig.append(path("M-23 -31C-10 -35 10 -35 24 -31", "none", GOLD, 2.4))
        fig.append(path("M14 -38C20 -52 30 -60 40 -62C34 -54 26 -46 16 -36Z", d.lin([(0, "#ffffff"), (1, GOLD_HI)]), INK, 1.1))
        fig.append(path("M15 -37C22 -48 30 -56 38 -60", "none", GOLD_LO, 0.8))
    elif rank == 12:
        fig.append(path("M-17 -20C-18 -38 18 -38 17 -20C10 -30 -10 -30 -17 -20Z", hair, INK, 1.2))
        fig += crown_queen(d)
    else:
        fig.append(path("M-17 -20C-18 -34 18 -34 17 -20C12 -26 -12 -26 -17 -20Z", hair, INK, 1.2))
        fig.append(path("M-16 -14C-17 4 -8 12 0 14C8 12 17 4 16 -14C12 -4 8 -6 4 -6H-4C-8 -6 -12 -4 -16 -14Z", hair, INK, 1.2))
        fig.append(path("M-8 -6.5C-4 -9 -1 -8 0 -7C1 -8 4 -9 8 -6.5C4 -5 1 -5.5 0 -6C-1 -5.5 -4 -5 -8 -6.5Z", hair, INK, 0.8))
        fig.append(path("M-3 -2.5Q0 -1 3 -2.5", "none", "#a8483a", 1.3))
        fig.append(path("M-15 -31C-10 -40 10 -40 15 -31Z", d.lin([(0, hi), (1, lo)]), INK, 1.1))
        fig += crown_king(d)
    court_frame(d, s, fig)
    write(d)


def jester(d, colours, s=None):
    """The joker's bust; colours are the two hat colours, s the suit of its emblem (None: a star)."""
    a, b = colours
    fig = []
    fig.append(path("M-52 96V46C-52 28 -32 17 -14 12H14C32 17 52 28 52 46V96Z", a, INK, 1.5))
    fig.append(path("M0 12H14C32 17 52 28 52 46V96H0Z", b, INK, 1.2))
    ruff = []
    for i in range(9):
        x = -32 + i * 8
        ruff.append(path(poly([(x - 5, 14), (x, 30 - abs(x) * 0.2), (x + 5, 14)]), GOLD_HI if i % 2 else "#ffffff", INK, 1))
    fig += ruff
    if s is None:
        fig.append(path(star(0, 54, 13, 5.5), gold_fill(d), INK, 1.2))
    else:
        fig.append(emblem(d, s, 54))
    fig += face(d, smile="grin")
    fig.append(path("M-18 -26C-22 -40 -30 -50 -38 -50C-32 -44 -28 -36 -26 -26Z", a, INK, 1.2))
    fig.append(path("M18 -26C22 -40 30 -50 38 -50C32 -44 28 -36 26 -26Z", b, INK, 1.2))
    fig.append(path("M-12 -30C-10 -50 -4 -62 2 -68C4 -56 8 -44 12 -30Z", b, INK, 1.2))
    fig.append(path("M-20 -24C-18 -36 18 -36 20 -24C12 -30 -12 -30 -20 -24Z", a, INK, 1.2))
    fig.append(rrect(-21, -29, 42, 6, 2.5, gold_fill(d), INK, 1))
    fig.append(path("M-52 96V46C-52 28 -32 17 -14 12H0V96Z", "#ffffff", opacity="0.12"))
    for x, y in ((-38, -50), (38, -50), (2, -68)):
        fig.append(circle(x, y, 4, gold_fill(d), INK, 1))
    return fig


def ace(name, s, four=False):
    d = new(name, ICON_W, ICON_H)
    gold = gold_fill(d)
    d.add(circle(0, 0, 44, "none", gold, 3), circle(0, 0, 39, "none", GOLD, 0.9, stroke_dasharray="1.5 3.2"))
    for sy in (-1, 1):
        d.add(path(f"M-22 {sy * 56}C-12 {sy * 50} -6 {sy * 64} 0 {sy * 58}C6 {sy * 64} 12 {sy * 50} 22 {sy * 56}"
                   f"C12 {sy * 54} 6 {sy * 70} 0 {sy * 66}C-6 {sy * 70} -12 {sy * 54} -22 {sy * 56}Z", gold, GOLD_LO, 0.8))
        d.add(path(star(0, sy * 72, 4.5, 1.8, 4, -90), gold))
    d.add(suit_shape(d, s, "scale(1.55)", outline=True, four=four))
    write(d)


def make_aces_and_jokers():
    for s in FOUR_COLOUR_SUITS:
        ace(f"cards/icon4_14_{s}", s, four=True)
    for s in range(4):
        ace(f"cards/icon_14_{s}", s)

        d = new(f"cards/icon_15_{s}", ICON_W, ICON_H)
        hi, mid, lo = SUIT_ROBE[s]
        court_frame(d, s, jester(d, (mid, "#f7d774" if s < 2 else "#fff1d6"), s))
        write(d)

    # Wild cards are always drawn with suit 0; only the joker's picture is
    # ever seen, but each wild picture slot gets a finished drawing.
    d = new("cards/wild_joker", ICON_W, ICON_H)
    picture_frame(d, d.lin([(0, "#fff6d8"), (0.5, "#f3e2ff"), (1, "#d8f3ee")]), jester(d, ("#7b3fa0", "#2aa198")))
    write(d)

    d = new("cards/wild_emblem", ICON_W, ICON_H)
    aurora = d.lin([(0, "#f2c14e"), (0.35, "#3fb8a8"), (0.7, "#7a5cc9"), (1, "#e0607e")], 0, 0, 1, 1)
    d.add(circle(0, 0, 40, aurora, INK, 1.5), circle(0, 0, 33, "#fffaf0", GOLD, 1.2))
    d.add(path(star(0, 0, 28, 11, 8), gold_fill(d), INK, 1.2), circle(0, 0, 6, "#fffaf0", GOLD_LO, 1))
    write(d)


def make_pictures():
    for s in range(4):
        for rank in (11, 12, 13):
            make_court(s, rank)
    make_aces_and_jokers()


# ---------------------------------------------------------------- tools
TOOL = 112


def wood(d):
    return d.lin([(0, WOOD_HI), (0.5, WOOD), (1, WOOD_LO)], 0, 0, 1, 0)


def steel(d):
    return d.lin([(0, STEEL_HI), (0.45, STEEL), (1, STEEL_LO)], 0, 0, 1, 1)


def draw_axe(d):
    return g([rrect(-5, -40, 10, 92, 5, wood(d), INK, 2),
              path("M-5 34H5M-5 40H5", "none", WOOD_LO, 1.5),
              path("M-2 -44H12C26 -56 44 -48 46 -30C46 -16 40 -6 34 0C28 -12 20 -20 12 -22H-2Z", steel(d), INK, 2),
              path("M40 -40C44 -32 44 -18 36 -6", "none", "#ffffff", 2.5, opacity="0.8"),
              rrect(-14, -44, 14, 20, 3, d.lin([(0, STEEL), (1, STEEL_LO)]), INK, 2),
              circle(4, -33, 2.4, STEEL_LO, INK, 1)], "rotate(32) translate(-6 4)")


def draw_key(d):
    gold = gold_fill(d)
    return g([path("M-45 0A15 15 0 1 0 -15 0A15 15 0 1 0 -45 0ZM-37 0A7 7 0 1 1 -23 0A7 7 0 1 1 -37 0Z", gold, INK, 2,
                   fill_rule="evenodd"),
              rrect(-17, -5, 58, 10, 3, gold, INK, 2),
              path("M24 5V20H31V12H35V20H41V5Z", gold, INK, 2),
              path("M-12 -2H38", "none", GOLD_HI, 2, opacity="0.9"),
              path("M-42 -6A12 12 0 0 1 -30 -13", "none", GOLD_HI, 2.2, opacity="0.9"),
              circle(-12, 0, 3.5, "#c0392b", INK, 1)], "rotate(-38) translate(2 0) scale(1.2)")


def draw_torch(d, lit=False):
    cloth = d.lin([(0, "#f0dcb0"), (1, "#a9885a")], 0, 0, 1, 0)
    parts = [path("M-7 -18L-4 52Q0 56 4 52L7 -18Z", wood(d), INK, 2),
             path("M-3 -10L-1 48", "none", WOOD_HI, 1.6, opacity="0.7"),
             path("M-13 -44Q0 -52 13 -44L11 -14Q0 -8 -11 -14Z", cloth, INK, 2),
             path("M-12 -36Q0 -30 12 -36M-11.5 -27Q0 -21 11.5 -27M-11 -19Q0 -13 11 -19", "none", "#7d6140", 1.6),
             path("M-12 -40L10 -16M-2 -46L12 -30", "none", "#7d6140", 1, opacity="0.6")]
    if lit:
        parts.append(g(draw_flame(d), "translate(0 -72) scale(0.66)"))
    else:
        # An unlit torch: a charred, pitch-soaked head.
        parts.append(path("M-13 -44Q0 -52 13 -44Q12 -56 0 -58Q-12 -56 -13 -44Z", d.lin([(0, "#5a4030"), (1, "#1f1610")]), INK, 1.8))
        parts.append(path("M-6 -52Q0 -55 5 -52", "none", "#8a6a50", 1.2))
    return g(parts, "rotate(20) translate(0 10)" if not lit else "rotate(20) translate(0 18)")


def draw_flame(d):
    outer = d.lin([(0, "#ffd34d"), (0.5, "#ff8a1f"), (1, "#d9361c")], 0, 1, 0, 0)
    mid = d.lin([(0, "#fff2a8"), (1, "#ffb22e")], 0, 1, 0, 0)
    return [path("M0 48C-26 48 -38 30 -36 10C-34 -8 -20 -18 -18 -34C-10 -26 -8 -18 -8 -12C-2 -26 4 -40 2 -56"
                 "C18 -42 26 -24 24 -8C30 -12 32 -20 32 -26C40 -14 40 2 38 12C36 32 24 48 0 48Z", outer, "#8a2410", 2),
            path("M0 44C-16 44 -24 32 -22 18C-20 6 -10 0 -8 -10C-2 -2 0 4 0 10C6 2 10 -6 10 -16C18 -6 22 6 22 16"
                 "C22 32 14 44 0 44Z", mid),
            path("M0 42C-8 42 -12 34 -10 26C-8 20 -2 16 0 10C4 18 10 22 10 30C10 38 6 42 0 42Z", "#fffbe6")]


def draw_hammer(d):
    iron = d.lin([(0, "#9aa3ad"), (0.5, "#5f6872"), (1, "#2f353c")], 0, 0, 0, 1)
    return g([rrect(-5, -24, 10, 76, 5, wood(d), INK, 2),
              path("M-5 40H5M-5 46H5", "none", WOOD_LO, 1.5),
              rrect(-36, -48, 72, 28, 5, iron, INK, 2),
              rrect(-40, -50, 10, 32, 3, d.lin([(0, STEEL_HI), (1, STEEL)]), INK, 2),
              rrect(30, -50, 10, 32, 3, d.lin([(0, STEEL_HI), (1, STEEL)]), INK, 2),
              path("M-28 -43H28", "none", "#ffffff", 2.2, opacity="0.5"),
              circle(0, -34, 3, STEEL_HI, INK, 1)], "rotate(-28) translate(0 12) scale(0.88)")


def draw_water(d):
    drop = d.lin([(0, "#9fe3ff"), (0.55, "#2e9be0"), (1, "#155d9e")], 0.2, 0, 0.8, 1)
    return g([path("M0 -50C12 -30 34 -8 34 14C34 34 18 48 0 48C-18 48 -34 34 -34 14C-34 -8 -12 -30 0 -50Z", drop, "#0f3b66", 2),
              path("M-16 6C-16 -6 -8 -18 -2 -28C-4 -16 -8 -6 -8 8Z", "#ffffff", opacity="0.7"),
              ellipse(-14, 22, 4, 6, "#ffffff", opacity="0.5"),
              path("M36 -30C39 -25 42 -21 42 -18A6 6 0 0 1 30 -18C30 -21 33 -25 36 -30Z", drop, "#0f3b66", 1.5),
              path("M-42 -8C-40 -5 -38 -2 -38 0A4 4 0 0 1 -46 0C-46 -2 -44 -5 -42 -8Z", drop, "#0f3b66", 1.2)])


def draw_scythe(d):
    return g([path("M-6 -44C-2 -10 0 20 -4 52L4 52C8 20 6 -10 2 -44Z", wood(d), INK, 2),
              rrect(-9, 6, 18, 7, 3, wood(d), INK, 1.8),
              path("M0 -44C-20 -56 -46 -50 -56 -28C-42 -36 -20 -40 2 -34Z", steel(d), INK, 2),
              path("M-52 -30C-42 -42 -24 -46 -6 -42", "none", "#ffffff", 2, opacity="0.85"),
              rrect(-6, -48, 12, 12, 3, d.lin([(0, "#7a828c"), (1, "#3a4048")]), INK, 1.8)], "rotate(14) translate(14 4) scale(1.25 1.0)")


def draw_scissors(d):
    red = d.lin([(0, "#f0606a"), (1, "#9a1a2c")], 0, 0, 1, 1)
    blade = steel(d)
    return g([path("M-4 8L-18 -46C-17 -50 -13 -50 -12 -46L6 4Z", blade, INK, 2),
              path("M4 8L18 -46C17 -50 13 -50 12 -46L-6 4Z", blade, INK, 2),
              path("M-2 6L-14 30", "none", INK, 7), path("M2 6L14 30", "none", INK, 7),
              path("M-2 6L-14 30", "none", "#9a1a2c", 4), path("M2 6L14 30", "none", "#9a1a2c", 4),
              path("M-30 38A12 12 0 1 0 -6 38A12 12 0 1 0 -30 38ZM-24 38A6 6 0 1 1 -12 38A6 6 0 1 1 -24 38Z", red, INK, 2,
                   fill_rule="evenodd"),
              path("M6 38A12 12 0 1 0 30 38A12 12 0 1 0 6 38ZM12 38A6 6 0 1 1 24 38A6 6 0 1 1 12 38Z", red, INK, 2,
                   fill_rule="evenodd"),
              circle(0, 5, 4, STEEL_HI, INK, 1.5)], "rotate(-20)")


def draw_lamp(d):
    brass = d.lin([(0, "#f6d98a"), (0.5, "#c08a2e"), (1, "#6e4a12")], 0, 0, 1, 0)
    glow = d.rad([(0, "#fffbe0"), (0.5, "#ffd45a"), (1, "#f08a1a")])
    return g([circle(0, 0, 46, d.rad([(0, ("#ffe27a", 0.55)), (1, ("#ffe27a", 0))])),
              path("M-10 -44A10 10 0 0 1 10 -44", "none", INK, 5), path("M-10 -44A10 10 0 0 1 10 -44", "none", GOLD, 2.5),
              path("M-18 -26L-10 -40H10L18 -26Z", brass, INK, 2),
              rrect(-20, -28, 40, 8, 3, brass, INK, 2),
              path("M-16 -20H16L18 28H-18Z", glow, INK, 2),
              path("M-6 -20V28M6 -20V28", "none", "#6e4a12", 2),
              path("M0 14C-5 14 -7 9 -5 4C-3 0 0 -2 0 -6C4 -2 6 2 6 6C6 10 4 14 0 14Z", "#fffbe6", opacity="0.9"),
              rrect(-24, 26, 48, 10, 3, brass, INK, 2),
              path("M-16 36L-12 44H12L16 36Z", brass, INK, 2)])


def draw_asteroid(d):
    trail = d.lin([(0, ("#ffb22e", 0)), (0.6, ("#ff7a1a", 0.75)), (1, ("#fff2a8", 0.95))], 0, 0, 1, 1)
    rock = d.rad([(0, "#9b8470"), (0.7, "#5e4c3e"), (1, "#3a2d24")], 0.4, 0.35, 0.7)
    glow = d.rad([(0, ("#ffe27a", 0.6)), (1, ("#ff7a1a", 0))])
    return g([path("M-60 -52C-40 -34 -26 -26 -14 -18C0 -30 28 -26 36 -8C22 12 6 26 -20 20C-30 0 -44 -24 -60 -52Z", trail),
              circle(8, 12, 36, glow),
              path("M-8 -14C6 -26 30 -24 38 -8C48 10 38 34 18 40C-2 46 -20 34 -22 16C-24 4 -18 -6 -8 -14Z", rock, INK, 2),
              ellipse(10, 2, 7, 5, "#3a2d24", opacity="0.55"), ellipse(24, 22, 5, 4, "#3a2d24", opacity="0.55"),
              ellipse(-6, 20, 4, 3, "#3a2d24", opacity="0.55"),
              path("M-6 -10C4 -18 18 -20 28 -14", "none", "#ffd79a", 2.5, opacity="0.8")], "scale(1.3) translate(2 0)")


TOOL_DRAW = {"axe": draw_axe, "key": draw_key, "torch": draw_torch, "fire": lambda d: g(draw_flame(d)),
             "hammer": draw_hammer, "water": draw_water, "scythe": draw_scythe, "scissors": draw_scissors,
             "lamp": draw_lamp}


def make_tools():
    for name, draw in TOOL_DRAW.items():
        d = new(f"cards/tool_{name}", TOOL, TOOL)
        d.add(draw(d))
        write(d)
    # Held tools follow the pointer lifted off the table: the same drawing as
    # the card's icon, at the same size, over a soft shadow.
    held = {"key": draw_key, "torch": draw_torch, "fire": TOOL_DRAW["fire"],
            "burning_torch": lambda d: draw_torch(d, lit=True), "asteroid": draw_asteroid,
            "water": draw_water, "scythe": draw_scythe, "lamp": draw_lamp}
    for name, draw in held.items():
        # The burning torch's flame stands above the torch's own box.
        d = new(f"tools/held_{name}", TOOL + 32, TOOL + 88 if name == "burning_torch" else TOOL + 32)
        art = draw(d)
        shadow_blur = d.blur(3)
        d.add(g(g(art, "translate(8 12)"), filter=shadow_blur, opacity="0.35"))
        d.add(art)
        write(d)

    # The keyboard's highlight: a soft cool ring, unlike the warm hover glow, round a card-sized
    # hole; the code scales it to what it marks.
    d = new("ui/focus_ring", CARD_W + 48, CARD_H + 48)
    blur = d.blur(5)
    d.add(g(card_rect(-10, stroke="#8fd3ff", sw=12, opacity="0.8"), filter=blur))
    d.add(card_rect(-7, fill="none", stroke="#e8f6ff", sw=3, opacity="0.95"))
    write(d)

    # The pointer's tip is the document's centre, so the pivot is the hot spot.
    d = new("ui/cursor", 96, 96)
    gold = gold_fill(d)
    arrow = "M0 0L6 30L13 22L22 33C24 35 27 35 29 33C31 31 31 28 29 26L19 16L28 10Z"
    d.add(g(path(arrow, "#000000"), "translate(2.5 3.5) scale(1.25)", opacity="0.3"))
    d.add(g([path(arrow, gold, INK, 1.8), path("M3 4L7 24L12 18", "none", GOLD_HI, 1.4, opacity="0.9"),
             circle(11.5, 11.5, 3, "#2e7fd1", INK, 0.9)], "scale(1.25)"))
    write(d)


# ---------------------------------------------------------------- overlays
# Every overlay is a card-centred document 10 px larger than the card on each
# side, so planks and ropes can overhang the edge. Nothing but ice and mist
# touches the two corner marks (top left, bottom right): planks, ropes and
# chains run horizontally, vertically or rising to the right.
OV_W, OV_H = CARD_W + 20, CARD_H + 20


def drop_shadow(d, art, dx=3, dy=4, opacity=0.35, sd=2):
    return g([g(g(art, f"translate({dx} {dy})"), filter=d.blur(sd), opacity=f"{opacity:g}"), g(art)])


def nail(d, x, y):
    return g([circle(x, y, 3.6, d.rad([(0, STEEL_HI), (0.6, STEEL), (1, STEEL_LO)], 0.35, 0.35, 0.7), INK, 1.1),
              circle(x - 1, y - 1, 1, "#ffffff", opacity="0.8")])


def plank(d, length, thick, angle, cx=0, cy=0, tint=0):
    hi, mid, lo = [("#e3b27a", "#b57c45", "#7a4c25"), ("#d9a46a", "#a8703f", "#6b4222"), ("#e8bd86", "#c08850", "#815228")][tint]
    fill = d.lin([(0, hi), (0.45, mid), (1, lo)], 0, 0, 0, 1)
    h = thick / 2
    L = length / 2
    body = path(f"M{-L} {-h}L{L - 3} {-h + 1}L{L} {-h + 6}L{L - 2} {h}L{-L + 2} {h - 1}L{-L - 1} {h - 7}Z", fill, INK, 1.8)
    grain = [path(f"M{-L + 10} {-h + 8}C{-L / 2} {-h + 5} {L / 3} {-h + 11} {L - 12} {-h + 7}", "none", lo, 1.1, opacity="0.6"),
             path(f"M{-L + 22} {h - 8}C{-L / 3} {h - 4} {L / 2} {h - 10} {L - 26} {h - 6}", "none", lo, 1.1, opacity="0.5"),
             ellipse(L / 4, 1, 5, 2.4, "none", lo, 1, opacity="0.6"),
             path(f"M{-L + 3} {-h + 3}L{L - 5} {-h + 4}", "none", "#ffffff", 1.3, opacity="0.35")]
    nails = [nail(d, -L + 11, -3), nail(d, -L + 11, 5), nail(d, L - 11, -3), nail(d, L - 11, 5)]
    return g(drop_shadow(d, [body] + grain + nails), f"translate({cx} {cy}) rotate({angle})")


def rope(d, pts, width=9):
    dpath = "M" + " ".join(f"{x:g} {y:g}" for x, y in pts[:1]) + "".join(
        f"Q{pts[i][0]:g} {pts[i][1]:g} {(pts[i][0] + pts[i + 1][0]) / 2:g} {(pts[i][1] + pts[i + 1][1]) / 2:g}"
        for i in range(1, len(pts) - 1)) + f"L{pts[-1][0]:g} {pts[-1][1]:g}"
    art = [path(dpath, "none", INK, width + 3),
           path(dpath, "none", "#c9a26a", width),
           path(dpath, "none", "#8a6536", width - 1, stroke_dasharray="2.5 3.5", stroke_linecap="butt"),
           path(dpath, "none", "#f0d9a8", 1.6, opacity="0.7")]
    return drop_shadow(d, art)


def knot(d, x, y):
    return drop_shadow(d, [ellipse(x, y, 11, 9, "#c9a26a", INK, 2),
                           path(f"M{x - 8} {y - 3}C{x - 2} {y + 4} {x + 3} {y - 6} {x + 9} {y + 2}", "none", "#8a6536", 2),
                           path(f"M{x - 2} {y + 7}C{x - 6} {y + 18} {x - 4} {y + 26} {x - 9} {y + 32}", "none", INK, 8),
                           path(f"M{x - 2} {y + 7}C{x - 6} {y + 18} {x - 4} {y + 26} {x - 9} {y + 32}", "none", "#c9a26a", 5),
                           path(f"M{x + 3} {y + 7}C{x + 6} {y + 16} {x + 10} {y + 22} {x + 8} {y + 30}", "none", INK, 8),
                           path(f"M{x + 3} {y + 7}C{x + 6} {y + 16} {x + 10} {y + 22} {x + 8} {y + 30}", "none", "#c9a26a", 5)])


LOCKS = [
    # chain line (two points), padlock centre, metal colours
    (((-92, -8), (92, -8)), (-6, 6), ("#fbe39a", "#d3a03a", "#7f5a14")),
    (((20, -124), (20, 124)), (20, 62), ("#d5dbe2", "#8a96a3", "#3f4852")),
    (((-70, 104), (70, -104)), (-34, 64), ("#f3c9a0", "#c07a48", "#6e3a1a")),
]


def chain(d, a, b):
    (x1, y1), (x2, y2) = a, b
    length = math.hypot(x2 - x1, y2 - y1)
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    links = []
    n = int(length // 13)
    for i in range(n + 1):
        t = i / n
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        if i % 2 == 0:
            links.append(g([ellipse(0, 0, 9, 5.5, "none", INK, 5), ellipse(0, 0, 9, 5.5, "none", STEEL, 2.6),
                            path("M-6 -3Q0 -6 6 -3", "none", STEEL_HI, 1)], f"translate({x:g} {y:g}) rotate({ang:g})"))
        else:
            links.append(g([rrect(-8, -2.5, 16, 5, 2.5, STEEL_LO, INK, 1.5)], f"translate({x:g} {y:g}) rotate({ang:g})"))
    return drop_shadow(d, links)


def padlock_body(d, cx, cy, metal):
    hi, mid, lo = metal
    fill = d.lin([(0, hi), (0.5, mid), (1, lo)], 0, 0, 1, 1)
    return drop_shadow(d, [rrect(cx - 21, cy - 14, 42, 36, 8, fill, INK, 2),
                           rrect(cx - 17, cy - 10, 34, 28, 6, "none", hi, 1, opacity="0.6"),
                           circle(cx, cy + 1, 5, INK), path(f"M{cx - 2.5} {cy + 3}L{cx - 4} {cy + 13}H{cx + 4}L{cx + 2.5} {cy + 3}Z", INK)])


def padlock_shackle(d, cx, cy, metal):
    hi, mid, lo = metal
    shackle = f"M{cx - 12} {cy - 12}V{cy - 24}A12 12 0 0 1 {cx + 12} {cy - 24}V{cy - 12}"
    return drop_shadow(d, [path(shackle, "none", INK, 9), path(shackle, "none", d.lin([(0, STEEL_HI), (1, STEEL_LO)], 0, 0, 1, 0), 5.5),
                           path(f"M{cx - 10} {cy - 26}A10 10 0 0 1 {cx - 2} {cy - 34}", "none", "#ffffff", 1.4, opacity="0.8")])


def stone(d, k):
    shapes = [
        "M-23 -15L14 -18L24 -8L22 14L-6 18L-24 12Z",
        "M-24 -12L-8 -18L20 -16L25 4L16 17L-20 16Z",
        "M-22 -17L22 -14L24 10L10 18L-22 15L-25 -2Z",
        "M-20 -18L18 -18L25 -4L20 16L-18 18L-25 2Z",
        "M-25 -10L-14 -18L24 -15L22 16L-24 17Z",
        "M-23 -16L6 -19L24 -12L25 12L-2 18L-25 14Z",
    ]
    tones = [("#c9c2b6", "#9a9285", "#6a6358"), ("#cdbfa8", "#a0907a", "#6e604e"), ("#bfc4c6", "#8f979b", "#5d6569"),
             ("#d2c7b2", "#a69a84", "#75695a"), ("#c4bcb0", "#958c80", "#655d53"), ("#cbbfae", "#9c8f7e", "#6b5f52")]
    hi, mid, lo = tones[k]
    fill = d.rad([(0, hi), (0.7, mid), (1, lo)], 0.35, 0.3, 0.8)
    crack = ["M-6 -18L-2 -6L-9 2", "M12 -16L8 -4", "M20 -2L8 4L4 14", "M-18 8L-8 4", "M2 -19L4 -8L14 -2", "M-14 -10L-4 0"][k]
    return [path(shapes[k], fill, INK, 1.8), path(crack, "none", lo, 1.4),
            path(shapes[k].split("L")[0] + "L" + shapes[k].split("L")[1], "none", "#ffffff", 1.5, opacity="0.35")]


STONE_ROWS = [-84, -42, 0, 42, 84]


def stone_positions():
    out = []
    for r, y in enumerate(STONE_ROWS):
        xs = (-52, 0, 52) if r % 2 == 0 else (-26, 26)
        out += [(x, y) for x in xs]
    return out


def make_overlays():
    # Ice: a clear sheet with frosted free corners, so the marks read through it.
    for side in ("front", "back"):
        d = new(f"overlays/ice_{side}", OV_W, OV_H)
        dense = side == "back"
        sheet = d.lin([(0, ("#d9f4ff", 0.55 if dense else 0.22)), (0.5, ("#a9ddf7", 0.45 if dense else 0.16)),
                       (1, ("#7cc4ec", 0.6 if dense else 0.3))], 0, 0, 1, 1)
        d.add(card_rect(-2, fill=sheet, stroke="#ffffff", sw=2.5, opacity="0.95"))
        frost = d.blur(4)
        d.add(g(card_rect(2, stroke="#ffffff", sw=7, opacity="0.75"), filter=frost))
        for cx, cy, sx, sy in ((80, -112, -1, 1), (-80, 112, 1, -1)):
            d.add(path(f"M{cx} {cy}L{cx + sx * 46} {cy}L{cx + sx * 30} {cy + sy * 14}L{cx + sx * 38} {cy + sy * 34}L{cx + sx * 14} {cy + sy * 30}"
                       f"L{cx} {cy + sy * 54}Z", "#ffffff", opacity="0.55"))
        d.add(path("M-20 -96L-6 -60L-22 -30L4 6M-6 -60L18 -48M4 6L-10 40L10 78M4 6L34 18L52 -6", "none", "#ffffff", 1.6, opacity="0.85"))
        d.add(path("M-20 -96L-6 -60L-22 -30L4 6M4 6L34 18", "none", "#7fc3e6", 0.8, opacity="0.7", transform="translate(1.2 1.2)"))
        d.add(path("M-40 -112H-10L-80 16V-40Z", "#ffffff", opacity="0.1"), path("M80 10L20 112H50L80 60Z", "#ffffff", opacity="0.12"))
        d.add(sparkle(50, -80, 8, "#ffffff", 0.95), sparkle(-44, 84, 6, "#ffffff", 0.9), sparkle(28, 30, 4, "#ffffff", 0.8))
        if dense:
            flake = []
            for a in range(0, 360, 60):
                flake.append(path("M0 0V-30M0 -18L-7 -25M0 -18L7 -25M0 -8L-5 -13M0 -8L5 -13", "none", "#ffffff", 2.4,
                                  transform=f"rotate({a})"))
            d.add(g(flake, opacity="0.85"))
        write(d)

    for k, (length, angle, cy, tint) in enumerate(((178, -5, 6, 0), (196, -32, 0, 1), (236, -62, 0, 2))):
        d = new(f"overlays/plank_{k}", OV_W, OV_H)
        d.add(plank(d, length, 30 if k == 0 else 28, angle, 0, cy, tint))
        write(d)

    ropes = [[(-10, -124), (-4, -40), (-12, 40), (-8, 124)],
             [(-92, 14), (-30, 20), (30, 8), (92, 14)],
             [(-70, 110), (-20, 40), (20, -30), (70, -104)]]
    knots = [(-5, -44), (44, 10), (-40, 66)]
    for k, pts in enumerate(ropes):
        d = new(f"overlays/rope_{k}", OV_W, OV_H)
        d.add(rope(d, pts))
        d.add(knot(d, *knots[k]))
        write(d)

    for k, (line, (cx, cy), metal) in enumerate(LOCKS):
        d = new(f"overlays/lock_{k}", OV_W, OV_H)
        d.add(chain(d, *line))
        d.add(padlock_body(d, cx, cy, metal))
        write(d)
        d = new(f"overlays/lock_shackle_{k}", OV_W, OV_H)
        d.add(padlock_shackle(d, cx, cy, metal))
        write(d)

    # Walls: a mortar backdrop, six stones placed by the card template, and
    # one picture per strength drawn over the stones.
    d = new("overlays/wall_back", OV_W, OV_H)
    d.add(card_rect(0, fill=d.lin([(0, "#6d655b"), (1, "#3e3831")]), stroke=INK, sw=2))
    for r, y in enumerate(STONE_ROWS):
        if r % 2:
            for x in (-66, 66):
                d.add(rrect(x - 12, y - 17, 24, 34, 4, d.lin([(0, "#8e867a"), (1, "#5c554c")]), INK, 1.4))
    write(d)
    for k in range(6):
        d = new(f"overlays/stone_{k}", 52, 40)
        d.add(g(stone(d, k)))
        write(d)
    for strength in range(1, 6):
        d = new(f"overlays/wall_{strength}", OV_W, OV_H)
        if strength <= 2:
            cracks = "M-70 -100L-40 -60L-50 -20L-10 10L-20 50L10 100" if strength == 1 else "M40 -100L20 -50L36 -10"
            d.add(path(cracks, "none", "#231c15", 4 if strength == 1 else 3, opacity="0.85"))
            d.add(path(cracks, "none", "#9c9284", 1.2, transform="translate(1.5 1.5)", opacity="0.8"))
            if strength == 1:
                d.add(path("M30 -90L50 -40L40 10L60 60", "none", "#231c15", 3, opacity="0.8"))
        if strength >= 3:
            frame = d.lin([(0, WOOD_HI), (0.5, WOOD), (1, WOOD_LO)], 0, 0, 1, 1)
            d.add(card_rect(3, fill="none", stroke=INK, sw=10), card_rect(3, fill="none", stroke=frame, sw=7))
        if strength >= 4:
            iron = d.lin([(0, "#a7b0ba"), (1, "#3d444c")], 0, 0, 1, 1)
            for sx, sy in ((1, -1), (-1, 1), (-1, -1), (1, 1)):
                d.add(path(f"M{sx * 80} {sy * 74}V{sy * 100}Q{sx * 80} {sy * 112} {sx * 68} {sy * 112}H{sx * 42}L{sx * 80} {sy * 74}Z",
                           iron, INK, 1.6))
        if strength == 5:
            iron = d.lin([(0, "#b8c0c9"), (0.5, "#6f7881"), (1, "#3a4148")], 0, 0, 0, 1)
            for y in (-60, 60):
                d.add(rrect(-84, y - 7, 168, 14, 3, iron, INK, 1.8))
                for x in range(-64, 65, 32):
                    d.add(nail(d, x, y))
        # Strength pips: one shield stud per hammer blow still needed, on a
        # plate at the bottom edge.
        w = strength * 14 + 8
        d.add(rrect(-w / 2, 88, w, 20, 6, d.lin([(0, "#4a423a"), (1, "#2a241e")]), GOLD_LO, 1.5))
        for i in range(strength):
            x = -w / 2 + 11 + i * 14
            d.add(path(f"M{x - 5} 92H{x + 5}V98Q{x + 5} 103 {x} 105Q{x - 5} 103 {x - 5} 98Z", gold_fill(d), INK, 1))
        write(d)

    # Armour: a steel cross behind four shield plates, one per suit.
    d = new("overlays/armor", OV_W, OV_H)
    iron = d.lin([(0, "#c3cad2"), (0.5, "#7a848f"), (1, "#454d56")], 0, 0, 1, 1)
    ring = "M-44 4A44 48 0 1 0 44 4A44 48 0 1 0 -44 4ZM-32 4A32 36 0 1 1 32 4A32 36 0 1 1 -32 4Z"
    d.add(drop_shadow(d, [path(ring, iron, INK, 2, fill_rule="evenodd"),
                          path("M-40 -8A42 46 0 0 1 20 -40", "none", "#ffffff", 2, opacity="0.5")]
                      + [nail(d, 38 * math.cos(math.radians(a)), 4 + 42 * math.sin(math.radians(a))) for a in (45, 135, 225, 315)]))
    for sx, sy in ((1, -1), (-1, 1)):
        d.add(path(f"M{sx * 80} {sy * 70}V{sy * 100}Q{sx * 80} {sy * 112} {sx * 68} {sy * 112}H{sx * 38}L{sx * 80} {sy * 70}Z", iron, INK, 1.6))
        d.add(nail(d, sx * 68, sy * 100))
    write(d)
    for s, (x, y) in enumerate(ARMOR_PLATES):
        d = new(f"overlays/armor_plate_{s}", OV_W, OV_H)
        plate = d.lin([(0, "#eef2f6"), (0.5, "#a9b4c0"), (1, "#59636e")], 0, 0, 1, 1)
        shield = f"M{x - 21} {y - 24}H{x + 21}V{y - 2}C{x + 21} {y + 14} {x + 10} {y + 22} {x} {y + 28}C{x - 10} {y + 22} {x - 21} {y + 14} {x - 21} {y - 2}Z"
        d.add(drop_shadow(d, [path(shield, plate, INK, 2),
                              path(shield, "none", "#ffffff", 1, opacity="0.6", transform=f"translate({x} {y}) scale(0.82) translate({-x} {-y})"),
                              suit_shape(d, s, f"translate({x} {y + 1}) scale(0.58)", outline=True),
                              nail(d, x - 15, y - 18), nail(d, x + 15, y - 18)]))
        write(d)

    # Fire: flames rise from the bottom left, away from the bottom-right marks.
    for side in ("front", "back"):
        d = new(f"overlays/fire_{side}", OV_W, OV_H)
        clip = d.clip(card_rect(-2))
        scorch = d.rad([(0, ("#3a1a08", 0)), (0.62, ("#3a1a08", 0)), (1, ("#3a1a08", 0.55))], 0.5, 0.5, 0.72)
        warmth = d.rad([(0, ("#ff9a3a", 0.35)), (1, ("#ff9a3a", 0))], 0.3, 0.95, 0.9)
        art = [card_rect(0, fill=scorch), card_rect(0, fill=warmth),
               path("M-90 124V60C-84 72 -78 70 -78 58C-78 40 -70 30 -60 24C-64 44 -58 54 -50 50C-48 30 -40 14 -26 4"
                    "C-30 28 -26 44 -16 48C-12 36 -6 30 2 28C-2 40 2 54 10 58C14 50 18 46 26 46C24 60 26 80 40 96C44 104 46 112 50 124Z",
                    d.lin([(0, ("#ffd34d", 0.95)), (0.55, ("#ff7a1a", 0.9)), (1, ("#c02a12", 0.8))], 0, 1, 0, 0), "#8a2410", 1.6),
               path("M-84 124V84C-76 92 -70 88 -68 76C-66 64 -60 56 -52 52C-52 66 -46 74 -38 72C-36 58 -30 46 -22 40"
                    "C-22 58 -16 68 -6 70C-2 62 2 58 8 58C8 72 14 84 24 96C28 104 32 114 34 124Z", "#ffe27a", opacity="0.9"),
               path("M-74 124C-70 110 -60 104 -56 92C-52 104 -44 108 -40 100C-34 110 -26 112 -22 104C-16 112 -6 116 4 124Z",
                    "#fffbe6", opacity="0.95")]
        if side == "back":
            art.append(g(art[1:], "scale(-1 1) translate(0 -26)", opacity="0.85"))
        sparks = [circle(x, y, r, "#ffd34d", opacity="0.9") for x, y, r in ((-30, -10, 2.2), (-6, 6, 1.6), (-46, 10, 1.8), (14, 20, 1.4), (-20, -30, 1.3))]
        d.add(g(art + sparks, clip_path=clip))
        write(d)

    # Web: a hub below the middle; the threads are thin, so marks stay legible.
    d = new("overlays/web", OV_W, OV_H)
    clip = d.clip(card_rect(-2))
    hub = (16, 14)
    spokes = []
    for i in range(14):
        a = math.radians(i * 360 / 14 + 8)
        spokes.append((math.cos(a), math.sin(a)))
    threads = []
    for dx, dy in spokes:
        threads.append(f"M{hub[0]} {hub[1]}L{hub[0] + dx * 200:.1f} {hub[1] + dy * 200:.1f}")
    for r in (10, 22, 36, 52, 70, 90, 112):
        pts = []
        for i, (dx, dy) in enumerate(spokes):
            rr = r * (1 + 0.06 * ((i * 7) % 3))
            pts.append((hub[0] + dx * rr, hub[1] + dy * rr))
        d_ring = "M" + "".join(
            f"{'' if i == 0 else 'Q'}{'' if i == 0 else f'{(pts[i - 1][0] + x) / 2 * 0.97 + hub[0] * 0.03:.1f} {(pts[i - 1][1] + y) / 2 * 0.97 + hub[1] * 0.03:.1f} '}{x:.1f} {y:.1f}"
            for i, (x, y) in enumerate(pts)) + "Z"
        threads.append(d_ring)
    web = "".join(threads)
    d.add(g([path(web, "none", "#38414d", 2.4, opacity="0.35"), path(web, "none", "#f4f8fc", 1.1, opacity="0.95")]
            + [circle(hub[0] + dx * r, hub[1] + dy * r, 1.6, "#ffffff", "#8fa3b8", 0.5) for (dx, dy), r in zip(spokes[::3], (36, 52, 70, 22, 90))],
            clip_path=clip))
    write(d)

    # Roots: grow from the bottom-left corner along the left edge and the bottom.
    d = new("overlays/roots", OV_W, OV_H)
    clip = d.clip(card_rect(-6))
    bark = d.lin([(0, "#8a5e36"), (1, "#4a2e16")], 0, 0, 1, 1)
    main = [("M-92 124C-80 90 -70 60 -76 24C-80 6 -72 -2 -62 -8", 13, 9, 5),
            ("M-92 124C-60 108 -30 112 -6 100C14 90 22 96 34 106", 12, 8, 4),
            ("M-76 40C-60 30 -44 36 -36 22", 6, 4, 2.5),
            ("M-40 108C-36 88 -22 78 -10 74", 6, 4, 2.5),
            ("M-76 16C-84 8 -88 0 -86 -10", 4, 3, 2)]
    roots = []
    for dpath, w1, w2, w3 in main:
        roots += [path(dpath, "none", INK, w1 + 3), path(dpath, "none", bark, w1),
                  path(dpath, "none", "#a77a4c", w3, opacity="0.6", stroke_dasharray="14 10")]
    leaves = [path("M0 0C6 -6 14 -6 18 0C14 6 6 6 0 0Z", d.lin([(0, "#8fcf6a"), (1, "#3f8a3a")]), INK, 1, transform=f"translate({x} {y}) rotate({a})")
              for x, y, a in ((-62, -8, -40), (-36, 22, -30), (-10, 74, -20), (34, 106, -40), (-86, -10, -100))]
    d.add(g(drop_shadow(d, roots + leaves), clip_path=clip))
    write(d)

    # Mist: soft banks of cloud, thinner over the two corner marks.
    for side in ("front", "back"):
        d = new(f"overlays/mist_{side}", OV_W, OV_H)
        clip = d.clip(card_rect(-6))
        soft = d.blur(7)
        a = 0.7 if side == "front" else 0.9
        puffs = [(-30, 10, 40), (26, -10, 44), (10, 50, 38), (-4, -60, 30), (44, -70, 32), (-52, 70, 34), (0, 0, 36), (20, 30, 26)]
        # A cool grey-blue, so the mist shows on the ivory paper as well as on a back.
        cloud = [circle(x, y, r, d.rad([(0, ("#f4f7fb", a)), (0.6, ("#c9d4e2", a * 0.85)), (1, ("#b4c2d4", 0))])) for x, y, r in puffs]
        d.add(card_rect(-2, fill=f"rgba(0,0,0,0)"))
        d.add(g(g(cloud, filter=soft), clip_path=clip))
        d.add(g([path("M-60 -6C-40 -14 -20 -2 0 -10C20 -18 40 -6 64 -14", "none", "#ffffff", 3, opacity=f"{a * 0.8:g}"),
                 path("M-50 40C-30 32 -8 44 14 36C30 30 46 40 60 34", "none", "#ffffff", 2.5, opacity=f"{a * 0.7:g}")], clip_path=clip))
        write(d)


ARMOR_PLATES = [(0, -46), (-38, 2), (38, 2), (0, 52)]


# ---------------------------------------------------------------- review sheets
# The card layout below is the one docs/art-style.md gives the card template;
# the sheets compose sprites the same way, for review by eye.
NUM_POS = (-62, -82)
SUIT_POS = (-62, -46)
PIP_UNIT = (54, 50)
PIP_SCALE = 0.62
CARDS_SUITS_POS = {
    2: [(0, 1), (0, -1)],
    3: [(0, 1), (0, 0), (0, -1)],
    4: [(-0.55, 0.8), (0.55, 0.8), (-0.55, -0.8), (0.55, -0.8)],
    6: [(-0.55, 1), (0.55, 1), (-0.55, 0), (0.55, 0), (-0.55, -1), (0.55, -1)],
    8: [(-0.55, 1.3), (0.55, 1.3), (-0.55, 0.4), (0.55, 0.4), (-0.55, -0.4), (0.55, -0.4), (-0.55, -1.3), (0.55, -1.3)],
}
CARDS_SUITS_POS[5] = CARDS_SUITS_POS[4] + [(0, 0)]
CARDS_SUITS_POS[7] = CARDS_SUITS_POS[6] + [(0, 0.55)]
CARDS_SUITS_POS[9] = CARDS_SUITS_POS[8] + [(0, 0.8)]
CARDS_SUITS_POS[10] = CARDS_SUITS_POS[8] + [(0, 0.8), (0, -0.8)]
# Suggested colours of the back glow (`backManaLight`, `backCoinsLight`).
MANA_LIGHT = "#5fb8ff"
COINS_LIGHT = "#ffc94a"
TOOL_KINDS = {2: "axe", 3: "key", 4: "torch", 5: "fire", 7: "hammer", 8: "water", 9: "scythe", 10: "scissors", 11: "lamp"}


def place(name, x=0, y=0, scale=1.0, rot=0):
    with open(os.path.join(ROOT, name + ".svg"), encoding="utf-8") as f:
        text = f.read().strip()
    head, rest = text.split(">", 1)
    w = float(head.split('width="')[1].split('"')[0])
    h = float(head.split('height="')[1].split('"')[0])
    vb = head.split('viewBox="')[1].split('"')[0]
    inner = rest.rsplit("</svg>", 1)[0]
    return (f'<g transform="translate({x:g} {y:g}) rotate({rot:g}) scale({scale:g})">'
            f'<svg x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" viewBox="{vb}">{inner}</svg></g>')


def card(suit=0, number=2, kind=0, face_up=True, back=0, **ob):
    """A card as the template would draw it: kind as TCardKind, obstacles as in TCardInfo."""
    out = [place("cards/shadow", 4, 6)]
    if ob.get("glow"):
        r, gr, b = (int(ob["glow"][i:i + 2], 16) / 255 for i in (1, 3, 5))
        tint = f'<filter id="tint{ob["glow"][1:]}" x="-30%" y="-30%" width="160%" height="160%"><feColorMatrix type="matrix" values="{r} 0 0 0 0 0 {gr} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>'
        out.append(f'<defs>{tint}</defs><g filter="url(#tint{ob["glow"][1:]})">{place("cards/back_glow")}</g>')
    if kind == 1:
        suit = 0
    colour = "black" if suit < 2 else "red"
    if face_up:
        paper = {0: "paper_default", 1: "paper_wild_1" if number == 15 else "paper_wild_0",
                 2: "paper_special_0", 10: "paper_special_0"}.get(kind, "paper_special_1")
        out.append(place(f"cards/{paper}"))
        if kind == 0 and number <= 10:
            for px, py in CARDS_SUITS_POS[number]:
                side = "top" if py >= 0 else "bottom"
                out.append(place(f"cards/suit_{side}_{suit}", px * PIP_UNIT[0], -py * PIP_UNIT[1], PIP_SCALE))
        elif kind == 0:
            out.append(place(f"cards/icon_{number}_{suit}"))
        elif kind == 1 and number == 15:
            out.append(place("cards/wild_joker"))
        elif kind in TOOL_KINDS:
            out.append(place(f"cards/tool_{TOOL_KINDS[kind]}"))
        if kind in (0, 1, 2, 10):
            nx, ny = NUM_POS
            out += [place(f"cards/num_{colour}_top_{number}", nx, ny), place(f"cards/num_{colour}_bottom_{number}", -nx, -ny)]
        if kind == 0:
            sc = 0.6 if number in (11, 12, 13) else 0.5
            sx, sy = SUIT_POS
            out += [place(f"cards/suit_top_{suit}", sx, sy, sc), place(f"cards/suit_bottom_{suit}", -sx, -sy, sc)]
    else:
        out.append(place(f"cards/back_{back}"))
    side = "front" if face_up else "back"
    if ob.get("hover"):
        out.append(place("cards/light_on"))
    if ob.get("wall"):
        out.append(place("overlays/wall_back"))
        for i, (x, y) in enumerate(stone_positions()):
            out.append(place(f"overlays/stone_{(i * 5 + ob['wall']) % 6}", x, y, 1, ((i * 37) % 11) - 5))
        out.append(place(f"overlays/wall_{ob['wall']}"))
    if ob.get("freezed"):
        out.append(place(f"overlays/ice_{side}"))
    for k in range(ob.get("blocked", 0)):
        out.append(place(f"overlays/plank_{k}"))
    for k in range(ob.get("tied", 0)):
        out.append(place(f"overlays/rope_{k}"))
    for k in range(ob.get("locked", 0)):
        out.append(place(f"overlays/lock_{k}"))
        lift = -10 if ob.get("unlocking") else 0
        out.append(place(f"overlays/lock_shackle_{k}", 0, lift))
    if ob.get("armor"):
        out.append(place("overlays/armor"))
        for k, on in enumerate(ob["armor"]):
            if on:
                out.append(place(f"overlays/armor_plate_{k}"))
    if ob.get("wrapped"):
        out.append(place("overlays/web"))
    if ob.get("rooted"):
        out.append(place("overlays/roots"))
    if ob.get("misted"):
        out.append(place(f"overlays/mist_{side}"))
    if ob.get("burned"):
        out.append(place(f"overlays/fire_{side}"))
    return out


def sheet(cells, cols, scale, label_rows=None, bg="#2f5a45"):
    cw, ch = (CARD_W + 40) * scale, (CARD_H + 40) * scale
    rows = (len(cells) + cols - 1) // cols
    w, h = cols * cw, rows * ch
    body = [f'<rect x="0" y="0" width="{w:g}" height="{h:g}" fill="{bg}"/>']
    for i, cell in enumerate(cells):
        x, y = (i % cols + 0.5) * cw, (i // cols + 0.5) * ch
        body.append(f'<g transform="translate({x:g} {y:g}) scale({scale:g})">{"".join(cell)}</g>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}">{"".join(body)}</svg>\n'


def table_scene(scale):
    """Three overlapping peaks and a deck row on the 1920 x 1080 canvas, as a player sees them."""
    body = ['<rect width="1920" height="1080" fill="#2f5a45"/>',
            '<rect width="1920" height="1080" fill="url(#felt)"/>']
    defs = ('<defs><radialGradient id="felt" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="#4f8a5e" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#12301f" stop-opacity="0.8"/></radialGradient></defs>')
    sx, sy = CARD_W * scale, CARD_H * scale
    values = [(3, 13), (0, 7), (2, 12), (1, 10), (3, 4), (0, 14), (2, 9), (1, 11), (3, 6), (0, 3), (2, 15), (1, 8), (3, 2),
              (0, 5), (2, 13), (1, 12), (3, 11), (0, 10), (2, 6), (1, 4), (3, 14), (0, 9), (2, 2), (1, 7), (3, 8), (0, 6)]
    obstacles = {3: {"freezed": True}, 7: {"blocked": 1}, 12: {"tied": 2}, 15: {"locked": 1}, 18: {"armor": (True, False, True, False)},
                 20: {"burned": True}, 22: {"wrapped": True}, 24: {"rooted": 1}, 5: {"misted": 1}}
    i = 0
    rows = [(3, 1.55), (6, 1.1), (9, 0.55), (10, 0)]
    for r, (count, _) in enumerate(rows):
        y = 190 + r * sy * 0.62
        for c in range(count):
            if r == 0:
                x = 960 + (c - 1) * sx * 3
            elif r == 1:
                x = 960 + ((c // 2) - 1) * sx * 3 + (c % 2 - 0.5) * sx
            elif r == 2:
                x = 960 + ((c // 3) - 1) * sx * 3 + (c % 3 - 1) * sx
            else:
                x = 960 + (c - 4.5) * sx
            suit, number = values[i % len(values)]
            face_up = r == 3
            ob = obstacles.get(i, {}) if face_up or i in (3, 5) else {}
            if r == 3 and c == 9:
                ob = {"wall": 3}
            body.append(f'<g transform="translate({x:g} {y:g}) scale({scale:g})">{"".join(card(suit, number, 0, face_up, i % 5, **ob))}</g>')
            i += 1
    # Deck, open pile and the wild-card row.
    for k in range(6):
        body.append(f'<g transform="translate({560 + k * 6} {930}) scale({scale:g})">{"".join(card(face_up=False, back=0))}</g>')
    body.append(f'<g transform="translate(760 930) scale({scale:g})">{"".join(card(2, 12))}</g>')
    body.append(f'<g transform="translate(960 930) scale({scale:g})">{"".join(card(0, 7, 1))}</g>')
    body.append(f'<g transform="translate(1060 930) scale({scale:g})">{"".join(card(0, 15, 1))}</g>')
    body.append(f'<g transform="translate(1160 930) scale({scale:g})">{"".join(card(0, 9, 2))}</g>')
    body.append(f'<g transform="translate(1260 930) scale({scale:g})">{"".join(card(0, 0, 3))}</g>')
    body.append(f'<g transform="translate(1360 930) scale({scale:g})">{"".join(card(0, 5, 10, hover=True))}</g>')
    body.append(f'<g transform="translate(1520 920)">{place("tools/held_burning_torch")}</g>')
    body.append(f'<g transform="translate(1580 960)">{place("ui/cursor", 0, 0)}</g>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080">{defs}{"".join(body)}</svg>\n'


def make_sheets(out):
    os.makedirs(out, exist_ok=True)
    faces = [card(s, n) for s in range(4) for n in range(2, 16)]
    kinds = ([card(0, 7, 1), card(0, 15, 1), card(0, 9, 2), card(0, 5, 10)]
             + [card(0, 0, k) for k in (3, 4, 5, 7, 8, 9, 11)]
             + [card(face_up=False, back=b) for b in range(5)]
             + [card(face_up=False, back=0, glow=MANA_LIGHT), card(face_up=False, back=2, glow=COINS_LIGHT)]
             + [[place(f"tools/held_{t}")] for t in ("key", "torch", "fire", "burning_torch", "asteroid", "water", "scythe", "lamp")]
             + [[place("ui/cursor")]])
    obst = [card(3, 7, freezed=True), card(0, 12, blocked=1), card(0, 12, blocked=2), card(0, 12, blocked=3),
            card(2, 9, tied=1), card(2, 9, tied=2), card(2, 9, tied=3),
            card(1, 5, locked=1), card(1, 5, locked=2), card(1, 5, locked=3), card(1, 5, locked=1, unlocking=True),
            card(3, 13, armor=(True, False, False, False)), card(3, 13, armor=(True, True, True, True)),
            card(0, 8, burned=True), card(2, 10, wrapped=True), card(1, 14, rooted=1), card(3, 6, misted=1),
            card(0, 11, hover=True)]
    obst += [card(wall=w) for w in range(1, 6)]
    obst += [card(face_up=False, back=1, freezed=True), card(face_up=False, back=2, burned=True),
             card(face_up=False, back=3, misted=1), card(0, 4, freezed=True, blocked=1, tied=1, locked=1)]
    for scale, tag in ((1.0, "full"), (0.7, "table")):
        for name, cells, cols in (("faces", faces, 14), ("kinds", kinds, 9), ("obstacles", obst, 9)):
            with open(os.path.join(out, f"{name}-{tag}.svg"), "w", encoding="utf-8") as f:
                f.write(sheet(cells, cols, scale))
    with open(os.path.join(out, "table-0.7.svg"), "w", encoding="utf-8") as f:
        f.write(table_scene(0.7))


# ---------------------------------------------------------------- bursts
def make_fx():
    """Pieces the obstacle bursts throw: square documents, since particles are drawn square."""
    # A wood splinter across the square, grain along it.
    d = new("fx/splinter", 32, 32)
    d.add(g([path("M-14 5L-6 -1L12 -8L15 -6L4 3L-12 9Z", d.lin([(0, WOOD_HI), (0.5, WOOD), (1, WOOD_LO)], 0, 0, 1, 1), INK, 1.4),
             path("M-8 3L10 -5", "none", WOOD_LO, 0.9, opacity="0.7")]))
    write(d)
    # An ice shard: a clear wedge with a bright edge.
    d = new("fx/ice_shard", 32, 32)
    d.add(path("M-4 -14L9 -3L3 14L-9 4Z", d.lin([(0, ("#f2fbff", 0.95)), (0.6, ("#a9ddf7", 0.8)), (1, ("#5fb0de", 0.85))], 0, 0, 1, 1), "#3d7fa8", 1.3),
          path("M-4 -14L9 -3", "none", "#ffffff", 1.4, opacity="0.9"))
    write(d)
    # A spark: a four-pointed gleam with a warm core.
    d = new("fx/spark", 32, 32)
    d.add(circle(0, 0, 10, d.rad([(0, ("#fff6d0", 0.9)), (1, ("#ffb43a", 0))])), sparkle(0, 0, 15, "#fffbe6"))
    write(d)
    # A shock ring: the hammer's blow on a wall.
    d = new("fx/ring", 200, 200)
    d.add(circle(0, 0, 88, "none", d.rad([(0.8, ("#fff1c2", 0)), (0.93, ("#ffe08a", 0.95)), (1, ("#d9a441", 0))]), 18),
          circle(0, 0, 80, "none", "#ffffff", 2.5, opacity="0.7"))
    write(d)
    # The hammer's impulse: a gold hammer head in a glow, flying from wall to wall.
    d = new("fx/hammer_spark", 96, 96)
    glow = circle(0, 0, 44, d.rad([(0, ("#fff4c4", 0.95)), (0.45, ("#ffc94a", 0.6)), (1, ("#ff9a3a", 0))]))
    head = rrect(-22, -12, 44, 24, 5, d.lin([(0, GOLD_HI), (0.55, GOLD), (1, GOLD_LO)], 0, 0, 0, 1), INK, 2)
    face = rrect(-26, -9, 6, 18, 2, STEEL, INK, 1.5)
    d.add(glow, g(drop_shadow(d, [head, face, g(face, "scale(-1 1)"), path("M-16 -7H16", "none", "#ffffff", 1.6, opacity="0.7")]), "rotate(-20)"),
          sparkle(-20, -22, 8, "#fffbe6"), sparkle(24, 18, 6, "#fffbe6"))
    write(d)


# ---------------------------------------------------------------- bonuses
def make_bonus_fx():
    """The bonuses' own pieces; the sparks, rings and the held asteroid are shared with the rest."""
    # A lightning bolt, top to bottom of its document, so the code stretches it from the
    # button to the struck card: a jagged white-hot core in a cold glow.
    d = new("fx/bolt", 48, 222)
    zig = "M2 -111L-9 -70L6 -48L-8 -6L9 20L-6 58L5 84L-2 111"
    d.add(path(zig, "none", d.lin([(0, ("#9fd8ff", 0.2)), (0.5, ("#bfe6ff", 0.55)), (1, ("#9fd8ff", 0.2))], 0, 0, 0, 1), 16),
          path(zig, "none", "#e8f6ff", 5),
          path(zig, "none", "#ffffff", 2))
    write(d)


# ---------------------------------------------------------------- coins and mana
# The pieces a card carries to the panel and the flash of a counter when one is paid. A coin
# and a bottle are about a third of a card, so a burst of them reads at the card's size.
MANA_HI = "#d4f0ff"
MANA = "#5fb8ff"
MANA_LO = "#2a6fb8"


def make_drops():
    d = new("fx/coin", 56, 56)
    rim = circle(0, 0, 24, d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1), INK, 2)
    face = circle(0, 0, 17, d.lin([(0, GOLD), (1, GOLD_HI)], 0, 0, 1, 1), GOLD_LO, 1.5)
    d.add(drop_shadow(d, [rim, face, path(star(0, 1, 10, 4.5), GOLD_LO, INK_SOFT, 0.8), path("M-12 -12A17 17 0 0 1 6 -16", "none", "#ffffff", 2, opacity="0.7")],
                      2, 2, 0.3, 1.5),
          sparkle(15, -15, 6, "#fffbe6"))
    write(d)

    d = new("fx/mana_bottle", 48, 64)
    glass = path("M-6 -22H6V-12C15 -8 19 -1 19 8C19 20 10 27 0 27C-10 27 -19 20 -19 8C-19 -1 -15 -8 -6 -12Z",
                 d.lin([(0, ("#eef8ff", 0.95)), (1, ("#9fcdf0", 0.9))], 0, 0, 1, 1), INK, 2)
    potion = path("M-17 6C-8 3 8 9 17 5C17 18 9 25 0 25C-9 25 -17 18 -17 6Z",
                  d.lin([(0, MANA_HI), (0.45, MANA), (1, MANA_LO)], 0, 0, 0, 1))
    cork = rrect(-7, -29, 14, 9, 2.5, d.lin([(0, WOOD_HI), (1, WOOD_LO)], 0, 0, 0, 1), INK, 1.6)
    gleam = path("M-12 2C-12 -3 -9 -7 -5 -9", "none", "#ffffff", 2.2, opacity="0.85")
    d.add(drop_shadow(d, [glass, potion, cork, gleam], 2, 2, 0.3, 1.5), sparkle(11, 14, 5, "#f2fbff"))
    write(d)

    # A counter's flash: a soft warm oval behind the number, white so the code may tint it.
    d = new("ui/counter_flash", 180, 110)
    d.add(ellipse(0, 0, 88, 52, d.rad([(0, ("#ffffff", 0.95)), (0.5, ("#fff3c8", 0.55)), (1, ("#ffd36a", 0))])))
    write(d)


# ---------------------------------------------------------------- level-wide obstacles
# The spider with its thread, its webs over the table, root pieces with the mound each grows
# from, the clouds of the mists and the splinters of a root burst. Same ink, wood and mist
# colours as the card overlays, at table size.
SPIDER_HI = "#5a4a78"
SPIDER = "#33284a"
SPIDER_LO = "#17111f"
BARK_HI = "#a77a4c"
BARK = "#7a5230"
BARK_LO = "#4a2e16"
EARTH_HI = "#7b5a3a"
EARTH = "#5a3e26"
EARTH_LO = "#3a2615"
ROOT_LENGTHS = (460, 360, 280)


def web_threads(hub, spokes, rings, reach):
    """Spokes from the hub and sagging rings across them, as one path."""
    threads = [f"M{hub[0]:.1f} {hub[1]:.1f}L{hub[0] + dx * reach:.1f} {hub[1] + dy * reach:.1f}" for dx, dy in spokes]
    for r in rings:
        pts = [(hub[0] + dx * r * (1 + 0.05 * ((i * 5) % 3)), hub[1] + dy * r * (1 + 0.05 * ((i * 5) % 3)))
               for i, (dx, dy) in enumerate(spokes)]
        d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            d += f"Q{mx * 0.94 + hub[0] * 0.06:.1f} {my * 0.94 + hub[1] * 0.06:.1f} {x1:.1f} {y1:.1f}"
        threads.append(d)
    return "".join(threads)


def web_art(d, web, dew):
    return [path(web, "none", "#38414d", 3, opacity="0.3"), path(web, "none", "#f4f8fc", 1.5, opacity="0.95")] + \
        [circle(x, y, 2.2, "#ffffff", "#8fa3b8", 0.6) for x, y in dew]


def make_spider():
    d = new("levelwide/spider_body", 130, 120)
    legs = []
    for side in (-1, 1):
        for k, (ax, ay, kx, ky, fx, fy) in enumerate(((14, -6, 44, -40, 58, -18), (16, 2, 52, -14, 62, 10),
                                                      (16, 10, 50, 18, 58, 42), (12, 18, 38, 36, 40, 56))):
            leg = f"M{side * ax} {ay}Q{side * kx} {ky} {side * fx} {fy}"
            legs += [path(leg, "none", INK, 9), path(leg, "none", SPIDER, 5.5), path(leg, "none", SPIDER_HI, 1.6, opacity="0.6")]
    belly = d.rad([(0, SPIDER_HI), (0.55, SPIDER), (1, SPIDER_LO)], 0.38, 0.3, 0.75)
    body = [ellipse(0, -12, 30, 32, belly, INK, 3),
            path("M0 -30L8 -16L0 -2L-8 -16Z", d.lin([(0, GOLD_HI), (1, GOLD_LO)]), INK, 1.5),
            ellipse(-11, -28, 8, 5, "#ffffff", opacity="0.18"),
            ellipse(0, 24, 22, 19, belly, INK, 3)]
    eyes = []
    for x in (-9, 9):
        eyes += [circle(x, 21, 8, "#fffcf3", INK, 2), circle(x + 1, 23, 4.2, INK), circle(x - 1, 20, 1.8, "#ffffff")]
    fangs = [path("M-5 38L-3 45L-1 38", "#fffcf3", INK, 1.4), path("M1 38L3 45L5 38", "#fffcf3", INK, 1.4)]
    d.add(drop_shadow(d, legs + body + eyes + fangs, 3, 4, 0.3, 2.5))
    write(d)

    d = new("levelwide/spider_thread", 8, 1200)
    silk = d.lin([(0, ("#f4f8fc", 0.25)), (0.6, ("#f4f8fc", 0.85)), (1, ("#ffffff", 0.95))])
    d.add(path("M0 -600V600", "none", "#38414d", 3.2, opacity="0.25"), path("M0 -600V600", "none", silk, 1.8))
    write(d)

    # A corner web spun between two edges, a round orb web and a torn, hanging one.
    d = new("levelwide/web_0", 420, 420)
    hub = (-150, -150)
    spokes = [(math.cos(math.radians(a)), math.sin(math.radians(a))) for a in range(0, 91, 10)]
    d.add(g(web_art(d, web_threads(hub, spokes, (40, 80, 125, 175, 230, 290), 420),
                    [(-60, -120), (-120, -30), (-20, -20), (40, -140)])))
    write(d)
    d = new("levelwide/web_1", 360, 360)
    spokes = [(math.cos(math.radians(a * 360 / 16 + 6)), math.sin(math.radians(a * 360 / 16 + 6))) for a in range(17)]
    d.add(g(web_art(d, web_threads((0, 0), spokes, (14, 32, 54, 80, 110, 142), 172),
                    [(40, -62), (-76, 20), (16, 96), (-30, -120), (110, 40)])))
    write(d)
    d = new("levelwide/web_2", 300, 420)
    strands = ("M-140 -210C-100 -120 -120 -40 -80 40C-60 90 -70 140 -50 190"
               "M-40 -210C-30 -140 -10 -90 -20 -20C-26 30 -4 70 -10 120"
               "M60 -210C50 -150 80 -100 70 -40C62 10 90 40 84 90"
               "M140 -210C120 -160 130 -110 110 -70"
               "M-140 -150C-90 -140 -40 -160 10 -140C60 -124 110 -150 140 -140"
               "M-126 -60C-80 -50 -40 -70 0 -56C40 -44 70 -66 104 -56"
               "M-96 30C-60 40 -30 20 0 34C30 46 60 30 80 40")
    d.add(g(web_art(d, strands, [(-80, 40), (-20, -20), (70, -40), (0, -140), (-50, 190)])))
    write(d)


def root_shape(length, thick, wave, seed):
    """A tapering root from its base at the left end to its tip at the right, as a closed path."""
    n = 24
    top, bottom = [], []
    for i in range(n + 1):
        t = i / n
        x = -length / 2 + t * length
        y = wave * math.sin(t * math.pi * (1.6 + 0.3 * seed) + seed) * (0.4 + t)
        w = thick * (1 - 0.85 * t) + 1.5
        top.append((x, y - w / 2))
        bottom.append((x, y + w / 2))
    return poly(top + bottom[::-1]), [(x, (a + b) / 2) for (x, a), (_, b) in zip(top, bottom)]


def make_roots():
    for k, length in enumerate(ROOT_LENGTHS):
        d = new(f"levelwide/root_{k}", length + 24, 160)
        bark = d.lin([(0, BARK_HI), (0.5, BARK), (1, BARK_LO)], 0, 0, 0, 1)
        main, centre = root_shape(length, 40 - 4 * k, 14 + 4 * k, k)
        art = [path(main, bark, INK, 3)]
        # Rootlets reach off the main root, thinner, into the felt.
        for j, at in enumerate((0.22, 0.42, 0.6, 0.78)):
            x, y = centre[int(at * (len(centre) - 1))]
            side = -1 if (j + k) % 2 == 0 else 1
            twig = f"M{x:.1f} {y:.1f}C{x + 18:.1f} {y + side * 22:.1f} {x + 34:.1f} {y + side * 30:.1f} {x + 52:.1f} {y + side * 52:.1f}"
            art += [path(twig, "none", INK, 7 - j), path(twig, "none", BARK, 4.5 - j)]
        cracks = "".join(f"M{x - 8:.1f} {y - 2:.1f}Q{x:.1f} {y + 3:.1f} {x + 10:.1f} {y - 1:.1f}" for x, y in centre[2:-5:3])
        art.append(path(cracks, "none", BARK_LO, 1.8, opacity="0.8"))
        art.append(path("M" + "L".join(f"{x:.1f} {y - 6:.1f}" for x, y in centre[1:-6]), "none", BARK_HI, 2.4, opacity="0.55"))
        leaf = d.lin([(0, "#8fcf6a"), (1, "#3f8a3a")])
        for x, y in (centre[8], centre[15]):
            art.append(path("M0 0C7 -8 17 -8 22 0C17 8 7 8 0 0Z", leaf, INK, 1.2, transform=f"translate({x:.1f} {y - 8:.1f}) rotate(-50)"))
        d.add(drop_shadow(d, art, 4, 6, 0.35, 3))
        write(d)

        d = new(f"levelwide/root_base_{k}", 150, 110)
        soil = d.rad([(0, EARTH_HI), (0.6, EARTH), (1, EARTH_LO)], 0.4, 0.35, 0.7)
        mound = [path("M-66 30C-60 -8 -30 -30 0 -30C30 -30 60 -8 66 30C40 42 -40 42 -66 30Z", soil, INK, 3),
                 path("M-40 -4C-26 -18 -6 -22 10 -20", "none", EARTH_HI, 3, opacity="0.7")]
        for x, y, r in ((-30, 14, 7), (22, 18, 6), (4, 4, 4)):
            mound.append(circle(x, y, r, d.lin([(0, STEEL_HI), (1, STEEL_LO)]), INK, 1.5))
        grass = "".join(f"M{x} {y}l{dx} -16" for x, y, dx in ((-54, 22, -6), (-50, 20, 2), (48, 22, 6), (52, 22, -2), (-8, -28, -4), (-4, -28, 3)))
        mound += [path(grass, "none", INK, 4), path(grass, "none", "#6fb04f", 2.2)]
        d.add(drop_shadow(d, mound, 3, 5, 0.35, 3))
        write(d)

    for k, (w, h) in enumerate(((40, 14), (30, 12))):
        d = new(f"levelwide/splinter_{k}", w, h)
        d.add(path(poly([(-w / 2 + 1, 1), (-w / 4, -h / 2 + 1), (w / 2 - 1, -1), (w / 5, h / 2 - 1)]),
                   d.lin([(0, WOOD_HI), (1, WOOD_LO)]), INK, 1.5))
        write(d)


def make_clouds():
    shapes = [
        (440, 260, [(-150, 40, 62), (-80, 0, 84), (10, -30, 100), (100, 4, 80), (160, 40, 56), (40, 50, 80), (-40, 56, 72)]),
        (380, 240, [(-120, 40, 58), (-50, -10, 80), (40, -20, 84), (116, 30, 60), (0, 50, 70)]),
        (500, 280, [(-190, 50, 54), (-120, 10, 80), (-30, -36, 100), (70, -20, 92), (160, 24, 72), (200, 60, 44), (20, 60, 90)]),
    ]
    for k, (w, h, puffs) in enumerate(shapes):
        d = new(f"levelwide/cloud_{k}", w, h)
        body = d.rad([(0, "#fbfdff"), (0.55, "#e3e9f1"), (1, "#b9c6d6")], 0.42, 0.3, 0.8)
        bottom = max(y + r for _, y, r in puffs) - 14
        outline = [circle(x, y, r + 3, INK_SOFT) for x, y, r in puffs]
        fill = [circle(x, y, r, body) for x, y, r in puffs]
        shade = [path(f"M{-w / 2 + 30} {bottom - 30}H{w / 2 - 30}V{bottom}H{-w / 2 + 30}Z", "#9fb0c4", opacity="0.55")]
        gleam = [ellipse(x - r * 0.3, y - r * 0.45, r * 0.45, r * 0.22, "#ffffff", opacity="0.6") for x, y, r in puffs[1:4]]
        clip = d.clip("".join(circle(x, y, r, "#000") for x, y, r in puffs))
        d.add(g(outline, opacity="0.45", filter=d.blur(1.5)), g(fill), g(shade, clip_path=clip, filter=d.blur(10)),
              g(gleam, filter=d.blur(3)))
        write(d)


def make_levelwide():
    make_spider()
    make_roots()
    make_clouds()


def levelwide_names():
    names = ["levelwide/spider_body", "levelwide/spider_thread"]
    names += [f"levelwide/web_{k}" for k in range(3)] + [f"levelwide/cloud_{k}" for k in range(3)]
    names += [f"levelwide/root_{k}" for k in range(3)] + [f"levelwide/root_base_{k}" for k in range(3)]
    names += [f"levelwide/splinter_{k}" for k in range(2)]
    return names


# ---------------------------------------------------------------- shop
# The shop's panel, its upgrade slots with a medallion per upgrade kind and the level markers,
# and the bonus charge bar of the game panel. Dark lacquer under cream text, gold for what is
# bought or can be bought, so the prices and levels read at a glance.
LACQUER_HI = "#7a3b22"
LACQUER = "#57291a"
LACQUER_LO = "#2f150c"
TEAL = "#3fb8a8"
VIOLET = "#7a5cc9"


def lacquer_plate(d, w, h, r, rim=GOLD, inner=True):
    d.add(rrect(-w / 2 + 3, -h / 2 + 5, w - 6, h - 6, r, "#000000", opacity="0.35"),
          rrect(-w / 2 + 2, -h / 2 + 2, w - 4, h - 6, r, d.lin([(0, LACQUER_HI), (0.5, LACQUER), (1, LACQUER_LO)]), INK, 3),
          rrect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 18, max(r - 5, 2), "none", rim, 3))
    if inner:
        d.add(rrect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 30, max(r - 9, 2), "none", "#ffffff", 1.5, opacity="0.12"))


def make_shop_plates():
    d = new("shop/panel", 1640, 940)
    lacquer_plate(d, 1640, 940, 40)
    # A header band for the title and the purse.
    d.add(rrect(-790, -440, 1580, 110, 26, d.lin([(0, ("#000000", 0.0)), (1, ("#000000", 0.28))]), GOLD_LO, 2),
          path("M-600 -330H600", "none", GOLD, 2, opacity="0.6"))
    for x in (-770, 770):
        for y in (-420, 410):
            d.add(path(star(x, y, 10, 4, 4, -90), GOLD_HI, GOLD_LO, 1))
    write(d)

    d = new("shop/slot", 380, 256)
    d.add(rrect(-186, -124, 372, 250, 20, d.lin([(0, "#3a1b10"), (1, "#22100a")]), GOLD_LO, 2.5),
          rrect(-180, -118, 360, 238, 16, "none", "#ffffff", 1, opacity="0.08"))
    write(d)

    # The purse on the shop's header.
    d = new("shop/purse", 300, 76)
    d.add(rrect(-146, -34, 292, 68, 34, d.lin([(0, "#1c0d07"), (1, "#3a1b10")]), GOLD, 2.5))
    write(d)

    for name, lit in (("shop/marker_empty", False), ("shop/marker_full", True)):
        d = new(name, 30, 30)
        if lit:
            d.add(circle(0, 0, 12, d.rad([(0, GOLD_HI), (0.6, GOLD), (1, GOLD_LO)]), INK, 2),
                  path("M-5 -5A7 7 0 0 1 3 -7", "none", "#ffffff", 2, opacity="0.8"))
        else:
            d.add(circle(0, 0, 12, "#1a0c06", GOLD_LO, 2), circle(0, 0, 6, "none", "#ffffff", 1, opacity="0.12"))
        write(d)

    # An empty place of the wild-card row, the size of a row card in the shop.
    d = new("shop/card_place", 124, 172)
    d.add(rrect(-58, -82, 116, 164, 10, "#000000", GOLD_LO, 2, opacity="0.35", stroke_dasharray="8 6"))
    write(d)

    d = new("shop/close", 64, 64)
    d.add(circle(0, 2, 28, "#000000", opacity="0.3"),
          circle(0, 0, 28, d.lin([(0, LACQUER_HI), (1, LACQUER_LO)]), GOLD, 3),
          path("M-10 -10L10 10M10 -10L-10 10", "none", PAPER_HI, 5))
    write(d)


def medallion_base(d):
    d.add(circle(0, 3, 44, "#000000", opacity="0.35"),
          circle(0, 0, 44, d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1), INK, 2.5),
          circle(0, 0, 36, d.rad([(0, "#4a2414"), (1, "#1c0d07")]), GOLD_LO, 1.5))


def mini_card(d, x, y, rot, fill, w=30, h=42):
    return g([rrect(-w / 2, -h / 2, w, h, 4, fill, INK, 2)], f"translate({x} {y}) rotate({rot})")


def shop_icon(k):
    d = new(f"shop/icon_{k}", 96, 96)
    medallion_base(d)
    white = d.lin([(0, PAPER_HI), (1, PAPER_LO)])
    if k == 0:    # extra deck cards: a fan of backs and a plus
        back = d.lin([(0, BLACK_HI), (1, BLACK)])
        d.add(mini_card(d, -9, 2, -14, back), mini_card(d, -2, 0, -4, back), mini_card(d, 5, -1, 6, back),
              path("M14 8H30M22 0V16", "none", GOLD_HI, 5))
    elif k == 1:  # undos: an arrow turning back
        d.add(path("M14 14A18 18 0 1 0 -14 16", "none", PAPER_HI, 6),
              path("M-24 8L-14 20L-4 8Z", PAPER_HI, INK, 1.5))
    elif k == 2:  # starting wild card: the aurora card with its star
        d.add(mini_card(d, 0, 0, -6, d.lin([(0, "#f2c14e"), (0.5, TEAL), (1, VIOLET)], 0, 0, 1, 1), 34, 48),
              path(star(0, 0, 11, 4.5, 5, -96), PAPER_HI, INK, 1.2))
    elif k == 3:  # starting joker: the jester's cap
        d.add(path("M-22 14C-20 -2 -14 -14 -2 -20C-8 -6 -6 4 0 14Z", VIOLET, INK, 2),
              path("M22 14C20 -2 14 -14 2 -20C8 -6 6 4 0 14Z", TEAL, INK, 2),
              rrect(-24, 12, 48, 9, 4, GOLD, INK, 2),
              circle(-2, -21, 4.5, GOLD_HI, INK, 1.5), circle(2, -21, 4.5, GOLD_HI, INK, 1.5))
    elif k == 4:  # combo bonus: rising steps under a multiplier cross
        for i, hgt in enumerate((10, 18, 26)):
            d.add(rrect(-22 + i * 12, 20 - hgt, 9, hgt, 2, GOLD_HI if i == 2 else GOLD, INK, 1.5))
        d.add(path("M12 -22L24 -10M24 -22L12 -10", "none", PAPER_HI, 4.5))
    elif k == 5:  # card changer: a card turning in a swirl of sparks
        d.add(mini_card(d, 0, 2, 12, white, 30, 42),
              path("M-24 -6A26 26 0 0 1 10 -26", "none", "#9fd8ff", 3),
              path(star(16, -20, 7, 2.5, 4, -90), "#e8f6ff"),
              path(star(-20, 16, 5, 2, 4, -90), "#e8f6ff"))
    elif k == 6:  # chain lightning: a jagged bolt
        d.add(path("M6 -28L-12 2H0L-8 28L14 -6H2Z", d.lin([(0, "#ffffff"), (1, "#9fd8ff")]), INK, 2))
    elif k == 7:  # shuffle: two crossing arrows
        for sgn in (1, -1):
            d.add(path(f"M-22 {-12 * sgn}C-4 {-12 * sgn} 4 {12 * sgn} 18 {12 * sgn}", "none", PAPER_HI, 5),
                  path(f"M16 {4 * sgn}L26 {12 * sgn}L16 {20 * sgn}Z", PAPER_HI, INK, 1.5))
    elif k == 8:  # asteroid: a burning stone falling
        d.add(path("M-26 -26L4 -2", "none", "#f0a23a", 7, opacity="0.8"),
              path("M-20 -24L6 -4", "none", "#fbe7a1", 3),
              circle(8, 6, 14, d.lin([(0, "#a08a78"), (1, "#4a3a30")], 0, 0, 1, 1), INK, 2),
              circle(4, 4, 3, "#3a2c24"), circle(12, 10, 2.5, "#3a2c24"))
    elif k == 9:  # bonus charge: a ring filling, an arrow up
        d.add(circle(0, 0, 22, "none", "#1c0d07", 7),
              path("M0 -22A22 22 0 1 1 -22 0", "none", "#7fe0c8", 7),
              path("M0 12V-8M-8 0L0 -9L8 0", "none", PAPER_HI, 4.5))
    elif k == 10:  # cards shown at start: an open eye
        d.add(path("M-28 0C-16 -18 16 -18 28 0C16 18 -16 18 -28 0Z", white, INK, 2),
              circle(0, 0, 10, d.rad([(0, TEAL), (1, "#1f5e56")]), INK, 1.5), circle(0, 0, 4, INK),
              circle(-3, -3, 2, "#ffffff"))
    else:         # wild card price: a price tag with a minus
        d.add(path("M-24 -14L6 -14L24 0L6 14L-24 14Z", GOLD, INK, 2), circle(8, 0, 3.5, "#1c0d07"),
              path("M-16 0H-2", "none", INK, 5))
    write(d)


def make_charge_bar():
    # The bonus charge of the game panel: a trough and the fill the code crops to the charge.
    d = new("ui/charge_back", 180, 22)
    d.add(rrect(-88, -9, 176, 18, 9, "#1a0c06", GOLD_LO, 2))
    write(d)
    d = new("ui/charge_fill", 168, 12)
    d.add(rrect(-84, -6, 168, 12, 6, d.lin([(0, "#c8fff0"), (0.5, "#3fd8b8"), (1, "#1f8a76")])),
          path("M-78 -3H78", "none", "#ffffff", 1.5, opacity="0.5"))
    write(d)


def make_shop():
    make_shop_plates()
    for k in range(12):
        shop_icon(k)
    make_charge_bar()


def shop_names():
    names = ["shop/panel", "shop/slot", "shop/purse", "shop/marker_empty", "shop/marker_full", "shop/close",
             "shop/card_place", "ui/charge_back", "ui/charge_fill"]
    return names + [f"shop/icon_{k}" for k in range(12)]


# ---------------------------------------------------------------- check
def required_names():
    """Every sprite the card template, the wall, the cursor and the held tools name."""
    names = ["cards/paper_default", "cards/paper_wild_0", "cards/paper_wild_1", "cards/paper_special_0",
             "cards/paper_special_1", "cards/wild_emblem", "cards/wild_joker", "cards/light_on", "cards/back_glow",
             "cards/shadow", "overlays/ice_front", "overlays/ice_back", "overlays/wall_back", "overlays/armor",
             "overlays/fire_front", "overlays/fire_back", "overlays/web", "overlays/roots", "overlays/mist_front",
             "overlays/mist_back", "ui/cursor"]
    colours = [c for c, _ in NUMBER_COLOURS]
    names += [f"cards/num_{c}_{side}_{n}" for c in colours for side in ("top", "bottom") for n in range(2, 16)]
    names += [f"cards/num_large_{c}_{side}_{n}" for c in colours for side in ("top", "bottom") for n in range(2, 16)]
    names += [f"cards/suit_{side}_{s}" for side in ("top", "bottom") for s in range(4)]
    names += [f"cards/suit4_{side}_{s}" for side in ("top", "bottom") for s in FOUR_COLOUR_SUITS]
    names += [f"cards/icon4_14_{s}" for s in FOUR_COLOUR_SUITS]
    names += [f"cards/icon_{n}_{s}" for n in range(11, 16) for s in range(4)]
    names += [f"cards/tool_{t}" for t in TOOL_DRAW]
    names += [f"cards/back_{k}" for k in range(5)]
    names += [f"overlays/{o}_{k}" for o in ("plank", "rope", "lock", "lock_shackle") for k in range(3)]
    names += [f"overlays/wall_{k}" for k in range(1, 6)] + [f"overlays/stone_{k}" for k in range(6)]
    names += [f"overlays/armor_plate_{s}" for s in range(4)]
    names += [f"tools/held_{t}" for t in ("key", "torch", "fire", "burning_torch", "asteroid", "water", "scythe", "lamp")]
    names += [f"fx/{f}" for f in ("splinter", "ice_shard", "spark", "ring", "hammer_spark", "bolt")]
    names += levelwide_names()
    names += shop_names()
    return names


def check():
    """Reports missing sprites and any that break the conventions; returns the number of faults."""
    faults = []
    for name in required_names():
        p = os.path.join(ROOT, name + ".svg")
        if not os.path.exists(p):
            faults.append(f"{name}: missing")
            continue
        with open(p, encoding="utf-8") as f:
            text = f.read()
        head = text.split(">", 1)[0]
        for bad in ("<text", "<image", "href", "<style", "@font", "font-family"):
            if bad in text:
                faults.append(f"{name}: uses {bad}")
        try:
            w = float(head.split('width="')[1].split('"')[0])
            h = float(head.split('height="')[1].split('"')[0])
            vb = [float(v) for v in head.split('viewBox="')[1].split('"')[0].split()]
        except (IndexError, ValueError):
            faults.append(f"{name}: no width, height and view box")
            continue
        if vb != [-w / 2, -h / 2, w, h]:
            faults.append(f"{name}: view box is not centred on the pivot")
    for fault in faults:
        print(fault, file=sys.stderr)
    return len(faults)


def main(argv):
    if len(argv) == 2 and argv[1] == "--check":
        return 1 if check() else 0
    if len(argv) == 3 and argv[1] == "--sheets":
        make_sheets(argv[2])
        return 0
    if len(argv) != 1:
        print(f"usage: {argv[0]} [--check | --sheets OUT_DIR]", file=sys.stderr)
        return 2
    make_suits()
    make_numbers()
    make_papers()
    make_backs()
    make_card_fx()
    make_pictures()
    make_tools()
    make_overlays()
    make_fx()
    make_bonus_fx()
    make_drops()
    make_levelwide()
    make_shop()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
