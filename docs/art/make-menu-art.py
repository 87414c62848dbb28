#!/usr/bin/env python3
"""Draws the menus' art as SVG files under assets/art/menu/.

    docs/art/make-menu-art.py          rewrite every menu sprite

The main menu's dusk landscape, the logo's banner, the plate behind the menu buttons and the
small pieces of the panels (the profile list's highlight and focus, the chosen card back's
frame, the name field and its caret, the credits' ornament). The colours are the card set's
palette (make-art.py), so the menus and the table are of one hand. Documents follow the same
conventions: width and height in px are the size on the 1920 x 1080 design canvas, the view box
is centred on the pivot.
"""
import importlib.util
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art", "menu"))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(HERE, "make-art.py"))
ART = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ART)

INK, GOLD_HI, GOLD, GOLD_LO = ART.INK, ART.GOLD_HI, ART.GOLD, ART.GOLD_LO
PAPER_HI, WOOD_LO = ART.PAPER_HI, ART.WOOD_LO

# Dusk over Velmoria: night blue above, a warm glow along the hills.
SKY_TOP = "#141a3a"
SKY_MID = "#3b2f5e"
SKY_LOW = "#c9794a"
HORIZON = "#f3c07a"
HILL_FAR = "#4a4a78"
HILL_MID = "#2f3a5c"
HILL_NEAR = "#1c2740"
FOREST = "#121a2b"
WINDOW = "#ffd27a"
MIST = "#e8d9ff"


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.n = [], [], 0

    def uid(self, stem):
        self.n += 1
        return f"{stem}{self.n}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("l")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("r")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{fid})"

    def add(self, element):
        self.body.append(element)

    def text(self):
        w, h = self.w, self.h
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="{-w / 2:g} {-h / 2:g} {w} {h}"><defs>{"".join(self.defs)}</defs>'
                f'{"".join(self.body)}</svg>\n')


def save(name, doc):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(doc.text())


def f(v):
    return f"{v:.1f}"


def ridge(rng, w, y0, amp, steps, roughness):
    """A hill line from left to right, closed below the picture."""
    pts = []
    phase = rng.uniform(0, math.tau)
    for i in range(steps + 1):
        x = -w / 2 + w * i / steps
        y = y0 - amp * (0.55 * math.sin(i / steps * math.pi * 2.2 + phase) + 0.45 * math.sin(i / steps * math.pi * 5.1 + phase * 2))
        y += rng.uniform(-roughness, roughness)
        pts.append((x, y))
    d = f"M {f(-w / 2)} {f(800)} " + " ".join(f"L {f(x)} {f(y)}" for x, y in pts) + f" L {f(w / 2)} {f(800)} Z"
    return d


def house(x, y, s, rng, lit):
    """A cottage with a pointed roof and a lit window, its base at (x, y)."""
    w, h = 46 * s, 34 * s
    roof = 30 * s
    parts = [f'<rect x="{f(x - w / 2)}" y="{f(y - h)}" width="{f(w)}" height="{f(h)}" fill="{HILL_NEAR}"/>',
             f'<path d="M {f(x - w / 2 - 6 * s)} {f(y - h)} L {f(x)} {f(y - h - roof)} L {f(x + w / 2 + 6 * s)} {f(y - h)} Z" fill="#151d33"/>']
    if lit:
        parts.append(f'<rect x="{f(x - 7 * s)}" y="{f(y - h * 0.7)}" width="{f(14 * s)}" height="{f(12 * s)}" fill="{WINDOW}"/>')
    if rng.random() < 0.5:
        parts.append(f'<rect x="{f(x + w / 4)}" y="{f(y - h - roof * 0.8)}" width="{f(7 * s)}" height="{f(roof * 0.5)}" fill="#151d33"/>')
    return "".join(parts)


def tree(x, y, s):
    """A dark fir in the foreground."""
    layers = []
    for k in range(4):
        top = y - (70 + k * 55) * s
        half = (70 - k * 13) * s
        layers.append(f'<path d="M {f(x - half)} {f(top + 70 * s)} L {f(x)} {f(top)} L {f(x + half)} {f(top + 70 * s)} Z" fill="{FOREST}"/>')
    layers.append(f'<rect x="{f(x - 6 * s)}" y="{f(y - 20 * s)}" width="{f(12 * s)}" height="{f(24 * s)}" fill="{FOREST}"/>')
    return "".join(layers)


def background():
    rng = random.Random(7)
    w, h = 2240, 1400
    d = Doc(w, h)
    sky = d.lin([(0, SKY_TOP, 1), (0.42, SKY_MID, 1), (0.66, SKY_LOW, 1), (0.74, HORIZON, 1)])
    d.add(f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="{sky}"/>')
    # Stars in the upper sky, fewer towards the glow.
    for _ in range(170):
        x, y = rng.uniform(-w / 2, w / 2), rng.uniform(-h / 2, 40)
        r = rng.choice([1.0, 1.2, 1.6, 2.2])
        a = max(0.15, min(1.0, (60 - y) / 500)) * rng.uniform(0.5, 1)
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{PAPER_HI}" fill-opacity="{a:.2f}"/>')
    # The moon, with its halo.
    halo = d.rad([(0, "#fff3cf", 0.55), (0.35, "#f7d9a0", 0.18), (1, "#f7d9a0", 0)])
    d.add(f'<circle cx="620" cy="-390" r="260" fill="{halo}"/>')
    d.add(f'<circle cx="620" cy="-390" r="74" fill="#fff1cc"/>')
    for cx, cy, r in [(598, -410, 14), (646, -372, 10), (630, -420, 7), (590, -368, 8)]:
        d.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ead29a" fill-opacity="0.6"/>')
    # Far hills under the glow, then a band of mist.
    d.add(f'<path d="{ridge(rng, w, 150, 55, 40, 4)}" fill="{HILL_FAR}"/>')
    mist = d.lin([(0, MIST, 0), (0.5, MIST, 0.28), (1, MIST, 0)])
    d.add(f'<rect x="{-w / 2}" y="120" width="{w}" height="110" fill="{mist}" filter="{d.blur(18)}"/>')
    # The village on its hill, windows lit.
    d.add(f'<path d="{ridge(rng, w, 250, 70, 36, 3)}" fill="{HILL_MID}"/>')
    for i in range(14):
        x = -760 + i * 60 + rng.uniform(-12, 12)
        y = 215 + 30 * math.sin(i / 3.0) + rng.uniform(-6, 6)
        d.add(house(x, y, rng.uniform(0.7, 1.05), rng, rng.random() < 0.75))
    tower_x = -520
    d.add(f'<rect x="{tower_x - 18}" y="60" width="36" height="150" fill="{HILL_NEAR}"/>'
          f'<path d="M {tower_x - 28} 62 L {tower_x} -10 L {tower_x + 28} 62 Z" fill="#151d33"/>'
          f'<rect x="{tower_x - 6}" y="90" width="12" height="18" fill="{WINDOW}"/>')
    # Warm glow of the windows in the mist.
    glow = d.rad([(0, WINDOW, 0.35), (1, WINDOW, 0)])
    d.add(f'<ellipse cx="-420" cy="200" rx="460" ry="90" fill="{glow}"/>')
    # The road winding up to the village.
    d.add('<path d="M 60 560 C 20 470 -250 450 -180 380 C -120 320 -330 290 -420 250" '
          f'fill="none" stroke="{SKY_LOW}" stroke-opacity="0.5" stroke-width="26" stroke-linecap="round"/>')
    d.add(f'<path d="{ridge(rng, w, 420, 60, 30, 5)}" fill="{HILL_NEAR}"/>')
    # Foreground firs at both sides, leaving the middle to the menu.
    for x, y, s in [(-1060, 640, 1.7), (-930, 620, 1.3), (-830, 600, 0.95), (-740, 590, 0.7), (740, 590, 0.75),
                    (840, 600, 1.0), (960, 620, 1.4), (1080, 640, 1.75)]:
        d.add(tree(x, y, s))
    # Fireflies over the meadow.
    fly = d.rad([(0, "#fff2a8", 0.95), (0.3, "#ffd66b", 0.45), (1, "#ffd66b", 0)])
    for _ in range(26):
        x, y = rng.uniform(-1000, 1000), rng.uniform(330, 640)
        r = rng.uniform(7, 15)
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fly}"/>')
    # A soft vignette keeps the eye in the middle.
    vignette = d.rad([(0, "#000000", 0), (0.65, "#000000", 0), (1, "#05060d", 0.6)], r=0.75)
    d.add(f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="{vignette}"/>')
    save("mainmenu_bg", d)


def swirl(cx, cy, s, flip):
    k = -1 if flip else 1
    return (f'M {f(cx)} {f(cy)} c {f(k * 40 * s)} {f(-30 * s)} {f(k * 90 * s)} {f(-10 * s)} {f(k * 80 * s)} {f(20 * s)} '
            f'c {f(k * -8 * s)} {f(24 * s)} {f(k * -40 * s)} {f(22 * s)} {f(k * -36 * s)} {f(4 * s)}')


def logo_frame():
    w, h = 1300, 300
    d = Doc(w, h)
    band = d.lin([(0, "#5a2a18", 0.92), (0.5, "#3d1c10", 0.92), (1, "#24100a", 0.92)])
    shadow = d.blur(10)
    ribbon = "M -560 -88 Q 0 -118 560 -88 L 610 0 L 560 88 Q 0 118 -560 88 L -610 0 Z"
    d.add(f'<path d="{ribbon}" transform="translate(8 12)" fill="#000000" fill-opacity="0.45" filter="{shadow}"/>')
    d.add(f'<path d="{ribbon}" fill="{band}" stroke="{GOLD}" stroke-width="5"/>')
    d.add('<path d="M -540 -72 Q 0 -100 540 -72 L 585 0 L 540 72 Q 0 100 -540 72 L -585 0 Z" fill="none" '
          f'stroke="{GOLD_HI}" stroke-opacity="0.5" stroke-width="2"/>')
    for flip in (False, True):
        k = -1 if flip else 1
        d.add(f'<path d="{swirl(k * 470, -40, 1.1, flip)}" fill="none" stroke="{GOLD}" stroke-width="4" stroke-linecap="round"/>')
        d.add(f'<path d="{swirl(k * 470, 40, 1.1, flip)}" transform="scale(1 -1) translate(0 0)" fill="none" '
              f'stroke="{GOLD}" stroke-width="4" stroke-linecap="round"/>')
        d.add(f'<circle cx="{k * 600}" cy="0" r="12" fill="{GOLD_HI}" stroke="{GOLD_LO}" stroke-width="3"/>')
    # A star above the name, as on the joker's mark.
    star = " ".join(f"{'M' if i == 0 else 'L'} {f(26 * (1 if i % 2 == 0 else 0.45) * math.sin(i * math.pi / 5))} "
                    f"{f(-128 - 26 * (1 if i % 2 == 0 else 0.45) * math.cos(i * math.pi / 5))}" for i in range(10)) + " Z"
    d.add(f'<path d="{star}" fill="{GOLD_HI}" stroke="{GOLD_LO}" stroke-width="3"/>')
    save("logo_frame", d)


def menu_plate():
    w, h = 860, 700
    d = Doc(w, h)
    fill = d.lin([(0, "#2a140b", 0.78), (1, "#120805", 0.82)])
    d.add(f'<rect x="{-w / 2 + 6}" y="{-h / 2 + 6}" width="{w - 12}" height="{h - 12}" rx="38" fill="{fill}" '
          f'stroke="{GOLD}" stroke-opacity="0.8" stroke-width="4"/>')
    d.add(f'<rect x="{-w / 2 + 16}" y="{-h / 2 + 16}" width="{w - 32}" height="{h - 32}" rx="30" fill="none" '
          f'stroke="{GOLD_HI}" stroke-opacity="0.25" stroke-width="2"/>')
    d.add(f'<path d="M -300 -182 L 300 -182" stroke="{GOLD}" stroke-opacity="0.6" stroke-width="2"/>')
    save("menu_plate", d)


def line_light():
    w, h = 680, 50
    d = Doc(w, h)
    glow = d.lin([(0, "#ffd36b", 0), (0.2, "#ffd36b", 0.28), (0.8, "#ffd36b", 0.28), (1, "#ffd36b", 0)], x2=1, y2=0)
    d.add(f'<rect x="{-w / 2}" y="{-h / 2 + 4}" width="{w}" height="{h - 8}" rx="18" fill="{glow}"/>')
    save("line_light", d)


def line_focus():
    w, h = 680, 52
    d = Doc(w, h)
    d.add(f'<rect x="{-w / 2 + 3}" y="{-h / 2 + 3}" width="{w - 6}" height="{h - 6}" rx="20" fill="none" '
          f'stroke="#fff3c4" stroke-width="4"/>')
    save("line_focus", d)


def back_frame():
    w, h = 200, 264
    d = Doc(w, h)
    glow = d.rad([(0.7, GOLD_HI, 0.9), (1, GOLD, 0)], r=0.6)
    d.add(f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="22" fill="{glow}"/>')
    d.add(f'<rect x="-90" y="-122" width="180" height="244" rx="16" fill="none" stroke="{GOLD_HI}" stroke-width="6"/>')
    save("back_frame", d)


def field():
    w, h = 760, 96
    d = Doc(w, h)
    inset = d.lin([(0, "#0d0604", 1), (1, "#25130b", 1)])
    d.add(f'<rect x="{-w / 2 + 3}" y="{-h / 2 + 3}" width="{w - 6}" height="{h - 6}" rx="16" fill="{inset}" '
          f'stroke="{GOLD}" stroke-width="3"/>')
    save("field", d)


def list_inset():
    w, h = 700, 580
    d = Doc(w, h)
    inset = d.lin([(0, "#0d0604", 0.55), (1, "#25130b", 0.45)])
    d.add(f'<rect x="{-w / 2 + 3}" y="{-h / 2 + 3}" width="{w - 6}" height="{h - 6}" rx="18" fill="{inset}" '
          f'stroke="{GOLD_LO}" stroke-width="3"/>')
    save("list_inset", d)


def firefly():
    d = Doc(48, 48)
    glow = d.rad([(0, "#fff6c0", 1), (0.25, "#ffe07a", 0.7), (1, "#ffd66b", 0)])
    d.add(f'<circle cx="0" cy="0" r="24" fill="{glow}"/>')
    save("firefly", d)


def caret():
    d = Doc(6, 58)
    d.add(f'<rect x="-3" y="-29" width="6" height="58" rx="2" fill="{GOLD_HI}"/>')
    save("caret", d)


def credits_ornament():
    w, h = 900, 80
    d = Doc(w, h)
    d.add(f'<path d="M -420 0 L -40 0 M 40 0 L 420 0" stroke="{GOLD}" stroke-width="3"/>')
    d.add(f'<path d="M 0 -22 L 22 0 L 0 22 L -22 0 Z" fill="{GOLD_HI}" stroke="{GOLD_LO}" stroke-width="3"/>')
    for k in (-1, 1):
        d.add(f'<circle cx="{k * 432}" cy="0" r="8" fill="{GOLD_HI}"/>')
    save("credits_ornament", d)


def main():
    os.makedirs(OUT, exist_ok=True)
    background()
    logo_frame()
    menu_plate()
    line_light()
    line_focus()
    back_frame()
    field()
    list_inset()
    firefly()
    caret()
    credits_ornament()


if __name__ == "__main__":
    main()
