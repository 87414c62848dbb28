#!/usr/bin/env python3
"""Draws the start-up screens' art as SVG files under assets/art/startup/.

    docs/art/make-startup-art.py        rewrite every start-up sprite

The studio logo (Emberwick's lantern and its name), the film grain laid over it, the
game's title for the loading screen in each language, the progress bar, the loading
screen's night sky and the fader's cover. Drawn from the palette and document helpers of
make-art.py (docs/art-style.md), so the start-up screens share the cards' line and shading.
Titles are drawn as strokes, not text, so no font is needed to show them.
"""
import importlib.util
import math
import os
import random
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_art", os.path.join(_HERE, "make-art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

NIGHT_HI = "#1b1830"
NIGHT = "#0c0b14"
NIGHT_LO = "#07060c"
FLAME_HI = "#fff4c2"
FLAME = "#ffb347"
FLAME_LO = "#e0641c"

# ---------------------------------------------------------------- stroke letters
# Each glyph in a box 60 high, y down; a list of strokes, each a polyline or a path.
GLYPHS = {
    "A": (40, [[(0, 60), (20, 0), (40, 60)], [(8, 38), (32, 38)]]),
    "B": (36, [[(0, 0), (0, 60)], "M0 0 L19 0 C35 0 35 29 19 29 L0 29", "M0 29 L21 29 C39 29 39 60 21 60 L0 60"]),
    "C": (38, ["M38 11 C30 -3 0 -4 0 30 C0 64 30 63 38 49"]),
    "E": (34, [[(34, 0), (0, 0), (0, 60), (34, 60)], [(0, 30), (26, 30)]]),
    "I": (0, [[(0, 0), (0, 60)]]),
    "K": (36, [[(0, 0), (0, 60)], [(36, 0), (2, 32), (36, 60)]]),
    "L": (32, [[(0, 0), (0, 60), (32, 60)]]),
    "M": (44, [[(0, 60), (0, 0), (22, 36), (44, 0), (44, 60)]]),
    "O": (42, ["M21 0 C49 0 49 60 21 60 C-7 60 -7 0 21 0 Z"]),
    "P": (34, [[(0, 60), (0, 0), (19, 0)], "M19 0 C38 0 38 32 19 32 L0 32"]),
    "R": (36, [[(0, 60), (0, 0), (19, 0)], "M19 0 C38 0 38 32 19 32 L0 32", [(16, 32), (36, 60)]]),
    "V": (40, [[(0, 0), (20, 60), (40, 0)]]),
    "W": (52, [[(0, 0), (13, 60), (26, 20), (39, 60), (52, 0)]]),
    # Cyrillic letters that differ from the Latin shapes above.
    "Л": (38, ["M0 60 C9 52 11 34 13 0 L38 0 L38 60"]),
    "Ь": (34, [[(0, 0), (0, 60), (18, 60)], "M0 29 L18 29 C40 29 40 60 18 60"]),
    "И": (38, [[(0, 0), (0, 60), (38, 0), (38, 60)]]),
    "Я": (36, [[(36, 60), (36, 0), (17, 0)], "M17 0 C-2 0 -2 32 17 32 L36 32", [(20, 32), (0, 60)]]),
}
# Cyrillic letters drawn like Latin ones.
GLYPHS["В"], GLYPHS["Е"], GLYPHS["М"], GLYPHS["О"], GLYPHS["Р"] = (GLYPHS[c] for c in "BEMOP")
GAP = 18


def word_width(word):
    return sum(GLYPHS[c][0] for c in word) + GAP * (len(word) - 1)


def word_path(word, x0, y0, scale):
    """One path of every stroke of the word, its box's top left at (x0, y0)."""
    parts = []
    x = x0
    for c in word:
        w, strokes = GLYPHS[c]
        tf = f"translate({x:g} {y0:g}) scale({scale:g})"
        for s in strokes:
            d = s if isinstance(s, str) else "M" + " L".join(f"{px:g} {py:g}" for px, py in s)
            parts.append(f'<path d="{d}" transform="{tf}"/>')
        x += (w + GAP) * scale
    return "".join(parts)


def lettering(d, word, cx, cy, height, fill, line, width):
    """The word centred on (cx, cy): an ink outline under a coloured stroke."""
    scale = height / 60
    x0 = cx - word_width(word) * scale / 2
    y0 = cy - height / 2
    body = word_path(word, x0, y0, scale)
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    d.add(f'<g {common} stroke="{line}" stroke-width="{(width + 7) / scale:g}">{body}</g>')
    d.add(f'<g {common} stroke="{fill}" stroke-width="{width / scale:g}">{body}</g>')


# ---------------------------------------------------------------- studio logo
def lantern(d):
    """Emberwick's mark: a hanging lantern with its flame lit."""
    steel = d.lin([(0, art.GOLD_HI), (0.5, art.GOLD), (1, art.GOLD_LO)], 0, 0, 1, 0)
    glass = d.rad([(0, FLAME_HI), (0.45, FLAME), (1, "#6b2a10")], 0.5, 0.62, 0.62)
    ink = art.INK
    d.add(art.circle(0, -150, 22, stroke=steel, sw=9))
    d.add(art.path("M-70 -104 L-40 -132 H40 L70 -104 Z", fill=steel, stroke=ink, sw=5))
    d.add(art.rrect(-78, -110, 156, 20, 8, fill=steel, stroke=ink, sw=5))
    d.add(art.path("M-62 -90 H62 L52 96 H-52 Z", fill=glass, stroke=ink, sw=6))
    flame = d.lin([(0, FLAME_HI), (0.6, FLAME), (1, FLAME_LO)])
    d.add(art.path("M0 -40 C22 -6 30 22 16 46 C8 60 -8 60 -16 46 C-30 22 -20 -4 0 -40 Z", fill=flame))
    d.add(art.path("M0 0 C9 16 11 30 5 42 C2 48 -3 48 -6 42 C-11 30 -8 16 0 0 Z", fill=FLAME_HI))
    for x in (-26, 26):
        d.add(art.path(f"M{x * 2.2:g} -90 L{x * 1.9:g} 96", stroke=steel, sw=7))
    d.add(art.path("M-62 -90 H62 L52 96 H-52 Z", stroke=ink, sw=6))
    d.add(art.rrect(-74, 94, 148, 24, 8, fill=steel, stroke=ink, sw=5))
    d.add(art.path("M-50 118 L-36 140 H36 L50 118 Z", fill=steel, stroke=ink, sw=5))
    d.add(art.path("M-40 -70 C-46 -20 -44 40 -36 80", stroke="#fff8dc", sw=5, stroke_opacity="0.55"))


def make_studio():
    d = art.new("startup/studio_mark", 300, 340)
    d.add('<g transform="translate(0 30)">')
    lantern(d)
    d.add("</g>")
    art.write(d)

    d = art.new("startup/studio_name", 900, 200)
    lettering(d, "EMBERWICK", 0, -30, 70, art.GOLD_HI, art.INK, 9)
    line = d.lin([(0, (art.GOLD, 0)), (0.5, art.GOLD_HI), (1, (art.GOLD, 0))], -320, 0, 320, 0, "userSpaceOnUse")
    d.add(art.path("M-300 52 H-24 M24 52 H300", stroke=line, sw=3))
    d.add(art.path("M0 40 L12 52 L0 64 L-12 52 Z", fill=art.GOLD, stroke=art.INK, sw=2))
    d.add(art.path("M-318 52 L-308 46 L-298 52 L-308 58 Z M318 52 L308 46 L298 52 L308 58 Z", fill=art.GOLD))
    art.write(d)

    d = art.new("startup/studio_glow", 900, 900)
    glow = d.rad([(0, "#ffc46a"), (0.3, "#a4501a"), (0.7, "#2a1206"), (1, "#000000")])
    d.add(art.circle(0, 0, 450, fill=glow))
    art.write(d)

    # Film grain: light specks on clear, repeated across the texture as it is offset.
    d = art.new("startup/grain", 1920, 1080)
    d.defs.append('<filter id="grain-f" x="0" y="0" width="100%" height="100%">'
                  '<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="7" stitchTiles="stitch"/>'
                  '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 0.92  0 0 0 0 0.8  0 0 0 2.2 -1.1"/>'
                  "</filter>")
    d.add('<rect x="-960" y="-540" width="1920" height="1080" filter="url(#grain-f)"/>')
    art.write(d)


# ---------------------------------------------------------------- loading screen
def make_cover():
    d = art.new("startup/fade_cover", 1920, 1080)
    d.add(art.rrect(-960, -540, 1920, 1080, 0, fill=NIGHT))
    art.write(d)


def make_backdrop():
    d = art.new("startup/loading_backdrop", 1920, 1080)
    sky = d.lin([(0, NIGHT_HI), (0.7, NIGHT), (1, NIGHT_LO)])
    d.add(art.rrect(-960, -540, 1920, 1080, 0, fill=sky))
    halo = d.rad([(0, ("#4a3350", 0.85)), (0.55, ("#2a2040", 0.4)), (1, ("#1b1830", 0))], 0.5, 0.5, 0.5)
    d.add(art.ellipse(0, -125, 760, 380, fill=halo))
    rng = random.Random(11)
    stars = []
    for _ in range(150):
        x, y = rng.uniform(-950, 950), rng.uniform(-530, 260)
        if abs(x) < 600 and -380 < y < 120:
            continue
        r = rng.choice((1.2, 1.6, 2.2, 3))
        stars.append(art.circle(round(x, 1), round(y, 1), r, fill="#f6ecd0", opacity=f"{rng.uniform(0.25, 0.8):.2f}"))
    d.add(*stars)
    # Far hills and the towers of a town on the ridge.
    d.add(art.path("M-960 540 V330 C-760 270 -620 310 -470 290 C-300 268 -160 320 0 300 C170 280 330 250 500 285 "
                   "C660 318 800 280 960 300 V540 Z", fill="#16132a"))
    towers = "".join(f"M{x} {y} v-{h} l14 -22 l14 22 v{h} Z" for x, y, h in
                     ((-760, 296, 46), (-728, 296, 70), (-690, 296, 38), (640, 290, 58), (672, 290, 88), (708, 290, 44)))
    d.add(art.path(towers, fill="#16132a"))
    d.add(art.path("M-960 540 V410 C-700 370 -480 420 -240 400 C0 380 220 430 480 405 C700 385 850 400 960 420 V540 Z",
                   fill="#0f0d1c"))
    for x, y in ((-721, 254), (681, 230)):
        d.add(art.rrect(x, y, 6, 9, 1, fill=FLAME, opacity="0.85"))
    art.write(d)


def make_title(lang, word, sub_width):
    d = art.new(f"startup/logo_{lang}", 1200, 440)
    # A fan of three cards behind the title, the lantern's glow on them.
    glow = d.rad([(0, "#ffcf7a"), (0.5, "#7a3a16"), (1, NIGHT)])
    d.add(art.ellipse(0, -50, 420, 165, fill=glow, opacity="0.45"))
    paper = d.lin([(0, art.PAPER_HI), (1, art.PAPER_LO)])
    # Each card turns about the foot of the fan.
    for angle, suit in ((-24, 0), (24, 3), (-8, 1), (8, 2)):
        d.add(f'<g transform="translate(0 20) rotate({angle}) translate(0 -120)">')
        d.add(art.rrect(-62, -88, 124, 176, 12, fill=paper, stroke=art.INK, sw=4))
        hi, mid, lo = art.suit_colours(suit)
        d.add(f'<path d="{art.SUIT_PATH[suit]}" fill="{mid}" stroke="{art.INK}" stroke-width="2.5" '
              f'transform="translate(0 -46) scale(0.9)"/>')
        d.add("</g>")
    # In the document's units: a vertical stroke has no width for a gradient of its own box.
    gold = d.lin([(0, art.GOLD_HI), (0.55, art.GOLD), (1, art.GOLD_LO)], 0, 71, 0, 149, "userSpaceOnUse")
    plate = d.lin([(0, "#7a3b22"), (1, "#3d1c10")])
    d.add(art.rrect(-sub_width / 2, 48, sub_width, 124, 26, fill=plate, stroke=art.GOLD, sw=5))
    lettering(d, word, 0, 110, 78, gold, art.INK, 12)
    d.add(art.path(f"M{-sub_width / 2 - 40:g} 110 l22 -12 l22 12 l-22 12 Z M{sub_width / 2 + 40:g} 110 "
                   "l-22 -12 l-22 12 l22 12 Z", fill=art.GOLD, stroke=art.INK, sw=2))
    art.write(d)


def make_progress():
    d = art.new("startup/progress_frame", 900, 44)
    well = d.lin([(0, "#07060c"), (1, "#221c33")])
    d.add(art.rrect(-446, -18, 892, 36, 18, fill=well, stroke=art.GOLD, sw=4))
    art.write(d)
    d = art.new("startup/progress_fill", 872, 22)
    fill = d.lin([(0, art.GOLD_HI), (0.5, art.GOLD), (1, art.GOLD_LO)])
    d.add(art.rrect(-436, -11, 872, 22, 11, fill=fill))
    d.add(art.rrect(-430, -8, 860, 5, 2.5, fill="#fff6d6", opacity="0.55"))
    art.write(d)


def main(argv):
    if len(argv) != 1:
        print(f"usage: {argv[0]}", file=sys.stderr)
        return 2
    make_studio()
    make_cover()
    make_backdrop()
    for lang, word in (("en", "VELMORIA"), ("de", "VELMORIA"), ("ru", "ВЕЛЬМОРИЯ")):
        make_title(lang, word, word_width(word) * 78 / 60 + 110)
    make_progress()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
