#!/usr/bin/env python3
"""Draws the campaign's art as SVG files under assets/art/: each location's background,
buildings and table (its cloth and tabletop; assets/art/locations/<k>/), the pieces of the building screen, and the awards'
icons, medal marks and notice plates (assets/art/awards/).

    docs/art/make-campaign-art.py           rewrite every file it owns

Same conventions as make-art.py (docs/art-style.md): the document's px size is its size on the
1920 x 1080 design canvas, the view box is centred on the pivot, y grows down. A building's
picture stands on the bottom edge of its document, so the reveal rises from its foot. Every
building also gets a grey twin (<name>_gs), the icon of a button the player cannot afford yet.
"""
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))

INK = "#2b2119"
GOLD_HI, GOLD, GOLD_LO = "#fbe7a1", "#d9a441", "#9a6a1f"


class Doc:
    def __init__(self, w, h, prefix):
        self.w, self.h, self.prefix = w, h, prefix
        self.defs, self.body, self.n = [], [], 0

    def uid(self):
        self.n += 1
        return f"{self.prefix}{self.n}"

    def lin(self, stops, x2=0, y2=1):
        gid = self.uid()
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid()
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, s):
        self.body.append(s)

    def svg(self, grey=False):
        w, h = self.w, self.h
        defs = list(self.defs)
        body = "".join(self.body)
        if grey:
            defs.append('<filter id="gs"><feColorMatrix type="saturate" values="0.05"/>'
                        '<feComponentTransfer><feFuncA type="linear" slope="0.85"/></feComponentTransfer></filter>')
            body = f'<g filter="url(#gs)" opacity="0.9">{body}</g>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="{-w / 2:g} {-h / 2:g} {w} {h}"><defs>{"".join(defs)}</defs>{body}</svg>\n')


def write(name, doc, grey_twin=False):
    path = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(doc.svg())
    if grey_twin:
        with open(os.path.join(ROOT, name + "_gs.svg"), "w") as f:
            f.write(doc.svg(grey=True))


def shade(c, k):
    """The colour lighter (k > 0) or darker (k < 0)."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    t = 255 if k > 0 else 0
    k = abs(k)
    return "#%02x%02x%02x" % tuple(int(v + (t - v) * k) for v in (r, g, b))


def poly(pts):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)


# ---------------------------------------------------------------- building shapes
# Each draws into a document whose bottom edge (y = h/2) is the ground.

class Kit:
    def __init__(self, d, pal):
        self.d, self.p = d, pal
        self.g = d.h / 2

    def box(self, x, y, w, h, c, rx=3):
        fill = self.d.lin([(0, shade(c, 0.18)), (1, shade(c, -0.22))], x2=1, y2=0.3)
        self.d.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}" '
                   f'stroke="{INK}" stroke-width="3"/>')

    def tri(self, pts, c):
        fill = self.d.lin([(0, shade(c, 0.2)), (1, shade(c, -0.25))])
        self.d.add(f'<polygon points="{poly(pts)}" fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')

    def circle(self, x, y, r, c, stroke=True):
        fill = self.d.rad([(0, shade(c, 0.3), 1), (1, shade(c, -0.2), 1)], cx=0.38, cy=0.35, r=0.7)
        s = f' stroke="{INK}" stroke-width="3"' if stroke else ""
        self.d.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}"{s}/>')

    def window(self, x, y, w, h, lit=True):
        c = "#ffd77a" if lit else "#3c3a4a"
        self.d.add(f'<rect x="{x - w / 2:.1f}" y="{y - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{min(w, h) / 3:.1f}" '
                   f'fill="{c}" stroke="{INK}" stroke-width="2.5"/>')

    def door(self, x, w, h):
        g = self.g
        self.d.add(f'<path d="M {x - w / 2:.1f} {g - 2:.1f} V {g - h + w / 2:.1f} A {w / 2:.1f} {w / 2:.1f} 0 0 1 '
                   f'{x + w / 2:.1f} {g - h + w / 2:.1f} V {g - 2:.1f} Z" fill="{shade(self.p["wood"], -0.3)}" '
                   f'stroke="{INK}" stroke-width="3"/>')


def house(k, w, h, roof_share=0.42, floors=1):
    d, p, g = k.d, k.p, k.g
    bw = w * 0.8
    body_h = h * (1 - roof_share)
    k.box(-bw / 2, g - body_h, bw, body_h - 2, p["wall"])
    k.tri([(-w / 2, g - body_h + 4), (0, -h / 2 + 3), (w / 2, g - body_h + 4)], p["roof"])
    k.door(0, bw * 0.2, body_h * 0.55)
    for f in range(floors):
        y = g - body_h * (0.45 + 0.32 * f) if floors > 1 else g - body_h * 0.55
        for x in (-bw * 0.3, bw * 0.3):
            k.window(x, y, bw * 0.14, body_h * 0.16)
    d.add(f'<rect x="{w * 0.18:.1f}" y="{-h / 2 + h * 0.12:.1f}" width="{w * 0.08:.1f}" height="{h * 0.2:.1f}" '
          f'fill="{shade(p["stone"], -0.1)}" stroke="{INK}" stroke-width="2.5"/>')


def tower(k, w, h, cone=True, lamp=False, stripes=False):
    d, p, g = k.d, k.p, k.g
    top_h = h * (0.28 if cone else 0.12)
    tw_b, tw_t = w * 0.62, w * 0.48
    body = [(-tw_b / 2, g), (-tw_t / 2, -h / 2 + top_h), (tw_t / 2, -h / 2 + top_h), (tw_b / 2, g)]
    k.tri(body, p["wall"])
    if stripes:
        for i in range(1, 5, 2):
            y0 = g - (g + h / 2 - top_h) * i / 5
            y1 = g - (g + h / 2 - top_h) * (i + 1) / 5
            f0 = (y0 - g) / (-h / 2 + top_h - g)
            f1 = (y1 - g) / (-h / 2 + top_h - g)
            hw0 = (tw_b + (tw_t - tw_b) * f0) / 2
            hw1 = (tw_b + (tw_t - tw_b) * f1) / 2
            d.add(f'<polygon points="{poly([(-hw0, y0), (-hw1, y1), (hw1, y1), (hw0, y0)])}" fill="{p["accent"]}" '
                  f'stroke="{INK}" stroke-width="2"/>')
    if lamp:
        ly = -h / 2 + top_h * 0.55
        d.add(f'<circle cx="0" cy="{ly:.1f}" r="{w * 0.45:.1f}" fill="{d.rad([(0, "#fff2b0", 0.9), (1, "#ffd36b", 0)])}"/>')
        k.box(-tw_t * 0.4, ly - top_h * 0.3, tw_t * 0.8, top_h * 0.55, "#ffe08a")
        k.tri([(-tw_t * 0.6, ly - top_h * 0.28), (0, -h / 2 + 2), (tw_t * 0.6, ly - top_h * 0.28)], p["roof"])
    elif cone:
        k.tri([(-w / 2, -h / 2 + top_h + 2), (0, -h / 2 + 2), (w / 2, -h / 2 + top_h + 2)], p["roof"])
    else:
        n = 4
        cw = tw_t / (2 * n - 1)
        for i in range(n):
            k.box(-tw_t / 2 + i * 2 * cw, -h / 2 + 2, cw, top_h, p["wall"], rx=1)
    for i in range(3):
        k.window(0, g - (g + h / 2 - top_h) * (0.25 + 0.25 * i), tw_t * 0.22, h * 0.07, lit=i % 2 == 0)


def hall(k, w, h, columns=4):
    p, g = k.p, k.g
    body_h = h * 0.55
    k.box(-w * 0.46, g - body_h, w * 0.92, body_h - 2, p["wall"])
    k.tri([(-w / 2, g - body_h + 4), (0, -h / 2 + 3), (w / 2, g - body_h + 4)], p["roof"])
    for i in range(columns):
        x = -w * 0.36 + i * (w * 0.72 / (columns - 1))
        k.box(x - w * 0.03, g - body_h + 10, w * 0.06, body_h - 14, shade(p["stone"], 0.2), rx=2)
    k.door(0, w * 0.12, body_h * 0.6)
    k.circle(0, g - body_h - h * 0.14, h * 0.06, "#ffd77a")


def dome(k, w, h):
    p, g = k.p, k.g
    body_h = h * 0.45
    k.box(-w * 0.42, g - body_h, w * 0.84, body_h - 2, p["wall"])
    r = w * 0.36
    k.d.add(f'<path d="M {-r:.1f} {g - body_h + 2:.1f} A {r:.1f} {h * 0.5:.1f} 0 0 1 {r:.1f} {g - body_h + 2:.1f} Z" '
            f'fill="{k.d.lin([(0, shade(p["roof"], 0.35)), (1, shade(p["roof"], -0.25))], x2=1, y2=0.4)}" '
            f'stroke="{INK}" stroke-width="3"/>')
    k.d.add(f'<line x1="0" y1="{g - body_h - h * 0.48:.1f}" x2="0" y2="{-h / 2 + 2:.1f}" stroke="{GOLD_LO}" stroke-width="5"/>')
    k.circle(0, -h / 2 + 8, 7, GOLD)
    k.door(0, w * 0.14, body_h * 0.7)
    for x in (-w * 0.28, w * 0.28):
        k.window(x, g - body_h * 0.55, w * 0.09, body_h * 0.3)


def wall(k, w, h, gate=False):
    p, g = k.p, k.g
    top = -h / 2 + h * 0.18
    k.box(-w / 2, top, w, g - top - 1, p["stone"], rx=2)
    n = max(3, int(w / 60))
    cw = w / (2 * n - 1)
    for i in range(n):
        k.box(-w / 2 + i * 2 * cw, -h / 2 + 2, cw, h * 0.2, p["stone"], rx=1)
    for r in range(1, 4):
        y = top + (g - top) * r / 4
        k.d.add(f'<line x1="{-w / 2 + 4:.1f}" y1="{y:.1f}" x2="{w / 2 - 4:.1f}" y2="{y:.1f}" stroke="{shade(p["stone"], -0.35)}" stroke-width="2"/>')
    if gate:
        k.door(0, w * 0.32, (g - top) * 0.85)
        k.d.add(f'<rect x="{-w * 0.16:.1f}" y="{g - (g - top) * 0.5:.1f}" width="{w * 0.32:.1f}" height="6" fill="{GOLD_LO}"/>')


def planks(k, w, h, posts=5):
    p, g = k.p, k.g
    deck = -h / 2 + h * 0.25
    for i in range(posts):
        x = -w / 2 + 12 + i * (w - 24) / (posts - 1)
        k.box(x - 6, deck, 12, g - deck - 1, shade(p["wood"], -0.15), rx=2)
    k.box(-w / 2, deck - 4, w, h * 0.22, p["wood"], rx=3)
    for i in range(1, int(w / 30)):
        x = -w / 2 + i * 30
        k.d.add(f'<line x1="{x:.1f}" y1="{deck - 2:.1f}" x2="{x:.1f}" y2="{deck + h * 0.2:.1f}" stroke="{shade(p["wood"], -0.4)}" stroke-width="2"/>')
    k.d.add(f'<line x1="{-w / 2 + 6:.1f}" y1="{-h / 2 + 4:.1f}" x2="{w / 2 - 6:.1f}" y2="{-h / 2 + 4:.1f}" stroke="{INK}" stroke-width="3"/>')
    for x in (-w / 2 + 8, w / 2 - 8):
        k.d.add(f'<line x1="{x:.1f}" y1="{-h / 2 + 2:.1f}" x2="{x:.1f}" y2="{deck:.1f}" stroke="{INK}" stroke-width="4"/>')


def boat(k, w, h, sail=True):
    p, g = k.p, k.g
    hull_top = g - h * 0.3
    k.tri([(-w / 2, hull_top), (w / 2, hull_top), (w * 0.36, g - 2), (-w * 0.38, g - 2)], p["wood"])
    k.d.add(f'<line x1="0" y1="{hull_top:.1f}" x2="0" y2="{-h / 2 + 4:.1f}" stroke="{INK}" stroke-width="5"/>')
    if sail:
        k.tri([(4, -h / 2 + 10), (w * 0.4, hull_top - 12), (4, hull_top - 12)], "#f3ead6")
        k.tri([(-4, -h / 2 + 24), (-w * 0.3, hull_top - 12), (-4, hull_top - 12)], p["accent"])


def tree(k, w, h, kind="round"):
    p, g = k.p, k.g
    k.box(-w * 0.06, g - h * 0.45, w * 0.12, h * 0.45 - 1, p["wood"], rx=3)
    if kind == "palm":
        for a in (-150, -115, -65, -30, -90):
            r = math.radians(a)
            x, y = math.cos(r) * w * 0.48, -h / 2 + h * 0.16 + math.sin(r) * -h * 0.05
            k.d.add(f'<path d="M 0 {-h / 2 + h * 0.2:.1f} Q {x / 2:.1f} {-h / 2:.1f} {x:.1f} {y + h * 0.12:.1f}" '
                    f'fill="none" stroke="{shade(p["leaf"], -0.2)}" stroke-width="14" stroke-linecap="round"/>')
        return
    if kind == "willow":
        k.circle(0, -h / 2 + h * 0.3, w * 0.4, p["leaf"])
        for i in range(7):
            x = -w * 0.4 + i * w * 0.8 / 6
            k.d.add(f'<path d="M {x:.1f} {-h / 2 + h * 0.3:.1f} q {8:.1f} {h * 0.3:.1f} 0 {h * 0.55:.1f}" fill="none" '
                    f'stroke="{shade(p["leaf"], -0.15)}" stroke-width="9" stroke-linecap="round"/>')
        return
    for cx, cy, r in ((-0.2, 0.42, 0.28), (0.2, 0.42, 0.28), (0, 0.26, 0.34)):
        k.circle(cx * w, -h / 2 + cy * h, r * w, p["leaf"])


def awning(k, w, h, stripes=6):
    p, g = k.p, k.g
    k.box(-w * 0.42, g - h * 0.5, w * 0.84, h * 0.5 - 2, p["wood"])
    for i in range(stripes):
        x0 = -w / 2 + i * w / stripes
        c = p["accent"] if i % 2 == 0 else "#f3ead6"
        k.d.add(f'<path d="M {x0:.1f} {g - h * 0.5:.1f} L {x0 + w / stripes:.1f} {g - h * 0.5:.1f} L {x0 + w / stripes * 0.8:.1f} {-h / 2 + 4:.1f} L {x0 + w / stripes * 0.2:.1f} {-h / 2 + 4:.1f} Z" '
                f'fill="{c}" stroke="{INK}" stroke-width="2.5"/>')
    for i in range(4):
        k.circle(-w * 0.3 + i * w * 0.2, g - h * 0.2, h * 0.07, random.choice(["#e2566a", "#f0a23a", "#4f9a62", "#ffd77a"]))


def tent(k, w, h):
    p, g = k.p, k.g
    k.tri([(-w / 2, g - 2), (0, -h / 2 + 4), (w / 2, g - 2)], p["accent"])
    k.tri([(-w * 0.12, g - 2), (0, g - h * 0.55), (w * 0.12, g - 2)], shade(p["accent"], -0.4))
    k.d.add(f'<line x1="0" y1="{-h / 2 + 4:.1f}" x2="0" y2="{-h / 2 - 0:.1f}" stroke="{INK}" stroke-width="4"/>')


def well(k, w, h, water=True, spout=False):
    p, g = k.p, k.g
    k.box(-w * 0.4, g - h * 0.4, w * 0.8, h * 0.4 - 2, p["stone"], rx=8)
    if water:
        k.d.add(f'<ellipse cx="0" cy="{g - h * 0.4:.1f}" rx="{w * 0.36:.1f}" ry="{h * 0.06:.1f}" fill="#5fb8ff" stroke="{INK}" stroke-width="2.5"/>')
    if spout:
        k.box(-w * 0.06, -h / 2 + h * 0.2, w * 0.12, h * 0.4, p["stone"], rx=3)
        k.d.add(f'<path d="M 0 {-h / 2 + h * 0.2:.1f} q {-w * 0.3:.1f} {-h * 0.2:.1f} {-w * 0.34:.1f} {h * 0.28:.1f} M 0 {-h / 2 + h * 0.2:.1f} q {w * 0.3:.1f} {-h * 0.2:.1f} {w * 0.34:.1f} {h * 0.28:.1f}" '
                f'fill="none" stroke="#8fd3ff" stroke-width="6" stroke-linecap="round"/>')
    else:
        for x in (-w * 0.32, w * 0.32):
            k.d.add(f'<line x1="{x:.1f}" y1="{g - h * 0.4:.1f}" x2="{x:.1f}" y2="{-h / 2 + h * 0.2:.1f}" stroke="{INK}" stroke-width="5"/>')
        k.tri([(-w * 0.46, -h / 2 + h * 0.24), (0, -h / 2 + 2), (w * 0.46, -h / 2 + h * 0.24)], p["roof"])


def frame(k, w, h, blades=False):
    p, g = k.p, k.g
    if blades:
        house(k, w * 0.7, h * 0.6)
        cx, cy = 0, -h / 2 + h * 0.42
        for a in range(0, 360, 90):
            r = math.radians(a + 20)
            k.d.add(f'<line x1="{cx}" y1="{cy:.1f}" x2="{cx + math.cos(r) * w * 0.46:.1f}" y2="{cy + math.sin(r) * w * 0.46:.1f}" '
                    f'stroke="{INK}" stroke-width="12" stroke-linecap="round"/>')
            k.d.add(f'<line x1="{cx}" y1="{cy:.1f}" x2="{cx + math.cos(r) * w * 0.44:.1f}" y2="{cy + math.sin(r) * w * 0.44:.1f}" '
                    f'stroke="#f3ead6" stroke-width="7" stroke-linecap="round"/>')
        k.circle(cx, cy, 8, GOLD)
        return
    k.box(-w * 0.1, -h / 2 + 10, w * 0.2, h - 12, p["wood"], rx=2)
    k.box(-w * 0.45, -h / 2 + 6, w * 0.9, 14, p["wood"], rx=2)
    k.d.add(f'<line x1="{w * 0.4:.1f}" y1="{-h / 2 + 20:.1f}" x2="{w * 0.4:.1f}" y2="{-h / 2 + h * 0.45:.1f}" stroke="{INK}" stroke-width="3"/>')
    k.box(w * 0.3, -h / 2 + h * 0.45, w * 0.2, h * 0.12, p["accent"])


def pile(k, w, h, c, n=7, round_=True):
    random.seed(w * 31 + h)
    for i in range(n):
        # Each piece stays inside the picture, so nothing is cut at its edge.
        r = min(random.uniform(0.16, 0.28) * min(w, h * 1.6), h * 0.45, w * 0.3)
        x = random.uniform(-w / 2 + r + 3, w / 2 - r - 3)
        y = max(k.g - r * 0.8 - random.uniform(0, h * 0.3), -h / 2 + r + 3)
        if round_:
            k.circle(x, y, r, shade(c, random.uniform(-0.15, 0.15)))
        else:
            k.tri([(x - r, k.g - 2), (x + random.uniform(-r, r) * 0.4, y - r * 0.6), (x + r, k.g - 2)], shade(c, random.uniform(-0.2, 0.15)))


def spikes(k, w, h, c, n=9):
    random.seed(w * 7 + h)
    for i in range(n):
        x = -w * 0.42 + i * w * 0.84 / (n - 1)
        hh = random.uniform(0.5, 1.0) * h
        k.d.add(f'<path d="M {x - 8:.1f} {k.g:.1f} Q {x + random.uniform(-20, 20):.1f} {k.g - hh * 0.6:.1f} {x + random.uniform(-16, 16):.1f} {k.g - hh + 2:.1f}" '
                f'fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>')


def small(k, w, h, kind):
    p, g = k.p, k.g
    if kind == "banner":
        k.d.add(f'<line x1="{-w * 0.3:.1f}" y1="{g:.1f}" x2="{-w * 0.3:.1f}" y2="{-h / 2 + 2:.1f}" stroke="{INK}" stroke-width="6"/>')
        k.tri([(-w * 0.3, -h / 2 + 6), (w * 0.45, -h / 2 + h * 0.18), (-w * 0.3, -h / 2 + h * 0.36)], p["accent"])
    elif kind == "lanterns":
        for x in (-w * 0.45, w * 0.45):
            k.d.add(f'<line x1="{x:.1f}" y1="{g:.1f}" x2="{x:.1f}" y2="{-h / 2 + 6:.1f}" stroke="{INK}" stroke-width="5"/>')
        k.d.add(f'<path d="M {-w * 0.45:.1f} {-h / 2 + 8:.1f} Q 0 {-h / 2 + h * 0.4:.1f} {w * 0.45:.1f} {-h / 2 + 8:.1f}" fill="none" stroke="{INK}" stroke-width="2.5"/>')
        for i in range(5):
            t = (i + 1) / 6
            x = -w * 0.45 + w * 0.9 * t
            y = -h / 2 + 8 + (1 - (2 * t - 1) ** 2) * h * 0.2
            k.d.add(f'<circle cx="{x:.1f}" cy="{y + 10:.1f}" r="16" fill="{k.d.rad([(0, "#fff2b0", 0.9), (1, "#ffb347", 0)])}"/>')
            k.circle(x, y + 10, 7, "#ffcf5a")
    elif kind == "crystal":
        for dx, s in ((-0.22, 0.6), (0.22, 0.7), (0, 1.0)):
            k.tri([(dx * w - w * 0.14 * s, g - 2), (dx * w, g - h * s + 4), (dx * w + w * 0.14 * s, g - 2)], p["accent"])
        k.d.add(f'<circle cx="0" cy="{g - h * 0.55:.1f}" r="{w * 0.5:.1f}" fill="{k.d.rad([(0, "#ffffff", 0.5), (1, "#bfe8ff", 0)])}"/>')
    elif kind == "obelisk":
        k.tri([(-w * 0.3, g), (-w * 0.2, -h / 2 + h * 0.1), (0, -h / 2 + 2), (w * 0.2, -h / 2 + h * 0.1), (w * 0.3, g)], p["stone"])
        k.circle(0, -h / 2 + h * 0.2, w * 0.08, GOLD)
    elif kind == "beacon":
        tower(k, w, h, cone=False)
        k.d.add(f'<circle cx="0" cy="{-h / 2 + 10:.1f}" r="{w * 0.5:.1f}" fill="{k.d.rad([(0, "#fff2b0", 0.95), (0.5, "#ff9a3c", 0.6), (1, "#ff5a2a", 0)])}"/>')
    elif kind == "totem":
        for i in range(3):
            k.box(-w * 0.28, g - (i + 1) * h * 0.28, w * 0.56, h * 0.28, [p["wood"], p["accent"], p["roof"]][i], rx=6)
            k.window(-w * 0.1, g - (i + 0.6) * h * 0.28, w * 0.1, h * 0.05)
            k.window(w * 0.1, g - (i + 0.6) * h * 0.28, w * 0.1, h * 0.05)
        k.tri([(-w / 2, g - h * 0.84), (0, -h / 2 + 2), (w / 2, g - h * 0.84)], p["accent"])
    elif kind == "brazier":
        k.tri([(-w * 0.3, g), (-w * 0.4, g - h * 0.45), (w * 0.4, g - h * 0.45), (w * 0.3, g)], p["stone"])
        k.d.add(f'<path d="M {-w * 0.3:.1f} {g - h * 0.45:.1f} Q 0 {-h / 2 - 10:.1f} {w * 0.3:.1f} {g - h * 0.45:.1f} Z" fill="#ff9a3c" stroke="{INK}" stroke-width="2.5"/>')
    elif kind == "igloo":
        k.d.add(f'<path d="M {-w / 2 + 2:.1f} {g:.1f} A {w / 2 - 2:.1f} {h - 4:.1f} 0 0 1 {w / 2 - 2:.1f} {g:.1f} Z" '
                f'fill="{k.d.lin([(0, "#ffffff"), (1, "#b8d4ea")])}" stroke="{INK}" stroke-width="3"/>')
        for r in (0.35, 0.7):
            k.d.add(f'<path d="M {-w * 0.48:.1f} {g - h * r:.1f} L {w * 0.48:.1f} {g - h * r:.1f}" stroke="#8fb2cf" stroke-width="2"/>')
        k.door(0, w * 0.3, h * 0.45)
    elif kind == "sled":
        k.box(-w * 0.4, g - h * 0.6, w * 0.8, h * 0.35, p["wood"], rx=4)
        k.d.add(f'<path d="M {-w * 0.46:.1f} {g - 6:.1f} H {w * 0.4:.1f} Q {w * 0.5:.1f} {g - 6:.1f} {w * 0.48:.1f} {g - h * 0.3:.1f}" fill="none" stroke="{INK}" stroke-width="5"/>')
        pile(k, w * 0.6, h * 0.4, p["accent"], n=3)
    elif kind == "camels":
        for x in (-w * 0.22, w * 0.22):
            k.d.add(f'<ellipse cx="{x:.1f}" cy="{g - h * 0.55:.1f}" rx="{w * 0.17:.1f}" ry="{h * 0.16:.1f}" fill="#c9924f" stroke="{INK}" stroke-width="3"/>')
            k.circle(x, g - h * 0.7, w * 0.07, "#c9924f")
            k.d.add(f'<path d="M {x + w * 0.14:.1f} {g - h * 0.55:.1f} L {x + w * 0.2:.1f} {-h / 2 + 8:.1f}" stroke="#c9924f" stroke-width="12" stroke-linecap="round"/>')
            for lx in (-0.1, 0.1):
                k.d.add(f'<line x1="{x + lx * w:.1f}" y1="{g - h * 0.45:.1f}" x2="{x + lx * w:.1f}" y2="{g:.1f}" stroke="{INK}" stroke-width="6"/>')
    elif kind == "nets":
        for x in (-w * 0.42, w * 0.42):
            k.d.add(f'<line x1="{x:.1f}" y1="{g:.1f}" x2="{x:.1f}" y2="{-h / 2 + 4:.1f}" stroke="{INK}" stroke-width="6"/>')
        for i in range(7):
            x = -w * 0.42 + i * w * 0.84 / 6
            k.d.add(f'<line x1="{x:.1f}" y1="{-h / 2 + 8:.1f}" x2="{x + 10:.1f}" y2="{g - h * 0.3:.1f}" stroke="{shade(p["wood"], 0.2)}" stroke-width="2"/>')
        for i in range(5):
            y = -h / 2 + 8 + i * (h * 0.6) / 4
            k.d.add(f'<line x1="{-w * 0.42:.1f}" y1="{y:.1f}" x2="{w * 0.42:.1f}" y2="{y + 4:.1f}" stroke="{shade(p["wood"], 0.2)}" stroke-width="2"/>')
    elif kind == "beehives":
        for x in (-w * 0.25, w * 0.25):
            for i in range(3):
                k.box(x - w * 0.18 + i * 3, g - (i + 1) * h * 0.28, w * 0.36 - i * 6, h * 0.28, "#e0b45a", rx=10)
    elif kind == "balloon":
        k.circle(0, -h / 2 + h * 0.3, w * 0.42, p["accent"])
        k.d.add(f'<path d="M {-w * 0.18:.1f} {-h / 2 + h * 0.6:.1f} L {-w * 0.12:.1f} {g - h * 0.18:.1f} M {w * 0.18:.1f} {-h / 2 + h * 0.6:.1f} L {w * 0.12:.1f} {g - h * 0.18:.1f}" stroke="{INK}" stroke-width="3"/>')
        k.box(-w * 0.16, g - h * 0.2, w * 0.32, h * 0.18, p["wood"])
    elif kind == "airship":
        k.d.add(f'<ellipse cx="0" cy="{-h / 2 + h * 0.3:.1f}" rx="{w * 0.46:.1f}" ry="{h * 0.26:.1f}" fill="{k.d.lin([(0, shade(p["accent"], 0.3)), (1, shade(p["accent"], -0.3))])}" stroke="{INK}" stroke-width="3"/>')
        k.box(-w * 0.2, g - h * 0.3, w * 0.4, h * 0.26, p["wood"])
        k.d.add(f'<path d="M {-w * 0.2:.1f} {g - h * 0.3:.1f} L {-w * 0.3:.1f} {-h / 2 + h * 0.5:.1f} M {w * 0.2:.1f} {g - h * 0.3:.1f} L {w * 0.3:.1f} {-h / 2 + h * 0.5:.1f}" stroke="{INK}" stroke-width="3"/>')
    elif kind == "bridge":
        k.d.add(f'<path d="M {-w / 2:.1f} {g:.1f} L {-w / 2:.1f} {-h / 2 + h * 0.35:.1f} Q 0 {-h / 2 - h * 0.1:.1f} {w / 2:.1f} {-h / 2 + h * 0.35:.1f} L {w / 2:.1f} {g:.1f} '
                f'L {w * 0.3:.1f} {g:.1f} Q 0 {-h / 2 + h * 0.25:.1f} {-w * 0.3:.1f} {g:.1f} Z" fill="{k.d.lin([(0, shade(p["stone"], 0.2)), (1, shade(p["stone"], -0.2))])}" stroke="{INK}" stroke-width="3"/>')
        for i in range(7):
            x = -w * 0.45 + i * w * 0.9 / 6
            k.d.add(f'<line x1="{x:.1f}" y1="{-h / 2 + h * 0.28 - 6 * (1 - abs(i - 3) / 3):.1f}" x2="{x:.1f}" y2="{-h / 2 + h * 0.02 - 6 * (1 - abs(i - 3) / 3) + 20:.1f}" stroke="{INK}" stroke-width="3"/>')


# Every building of every location: its shape and its size in px. The placement and the price
# of each are in the location's plan (src/campaign/location/LocationPlans.cpp).
def B(shape, w, h):
    return (shape, w, h)


LOCATIONS = [
    {  # 0 harbour
        "pal": {"wall": "#e8d6b0", "roof": "#b5452f", "accent": "#3f7fb8", "wood": "#a8703f", "stone": "#9aa3aa", "leaf": "#5f9a4a"},
        "scene": "harbour",
        "buildings": {
            "pier": B("planks", 300, 110), "boathouse": B("house", 210, 200), "fishhut": B("house", 170, 160),
            "wreck": B("pile_wood", 260, 120), "market": B("hall", 280, 230), "stalls": B("awning", 210, 150),
            "well": B("well", 110, 130), "warehouse": B("house2", 260, 260), "crane": B("frame", 170, 300),
            "boat": B("boat", 240, 230), "seawall": B("wall", 360, 130), "lighthouse": B("lighthouse", 130, 430),
        }},
    {  # 1 forest
        "pal": {"wall": "#c9a27a", "roof": "#5a7d3a", "accent": "#c9533b", "wood": "#7a4b2a", "stone": "#8d8a7a", "leaf": "#3f8a4a"},
        "scene": "forest",
        "buildings": {
            "bramble": B("spikes_green", 300, 140), "hut": B("house", 200, 190), "hut2": B("house", 190, 180),
            "mill": B("windmill", 230, 320), "bridge": B("bridge", 280, 130), "garden": B("garden", 220, 120),
            "beehives": B("beehives", 160, 110), "hall": B("hall", 340, 280), "totem": B("totem", 90, 230),
            "treehouse": B("tree", 220, 380), "shrine": B("dome", 190, 220), "lanterns": B("lanterns", 260, 150),
            "watchtower": B("tower", 130, 420),
        }},
    {  # 2 mountain
        "pal": {"wall": "#b9b2a6", "roof": "#4a5570", "accent": "#b83a3a", "wood": "#6b4a30", "stone": "#8f8c88", "leaf": "#4f7a5a"},
        "scene": "mountain",
        "buildings": {
            "rockfall": B("pile_stone", 320, 150), "path": B("planks", 260, 80), "gate": B("gate", 300, 260),
            "wall_l": B("wall", 300, 200), "wall_r": B("wall", 300, 200), "forge": B("house2", 220, 220),
            "barracks": B("house2", 260, 210), "cistern": B("well_open", 150, 110), "keep": B("keep", 280, 420),
            "banner": B("banner", 90, 200), "bridge": B("bridge", 260, 150), "tower_w": B("tower_flat", 140, 380),
            "tower_e": B("tower_flat", 140, 380), "beacon": B("beacon", 110, 320),
        }},
    {  # 3 desert
        "pal": {"wall": "#ecd3a0", "roof": "#d9893a", "accent": "#b5386a", "wood": "#8a5a32", "stone": "#cdb28a", "leaf": "#6f9a3a"},
        "scene": "desert",
        "buildings": {
            "dunes": B("pile_sand", 340, 120), "well": B("well", 120, 140), "tent": B("tent", 200, 160),
            "stall_a": B("awning", 200, 150), "stall_b": B("awning", 200, 150), "palms": B("palm", 200, 300),
            "caravanserai": B("hall", 360, 260), "camels": B("camels", 220, 160), "bazaar": B("hall", 320, 250),
            "awnings": B("awning", 240, 140), "fountain": B("fountain", 180, 170), "obelisk": B("obelisk", 80, 260),
            "windtower": B("tower_flat", 120, 360), "dome": B("dome", 320, 360), "gate": B("gate", 240, 250),
        }},
    {  # 4 marsh
        "pal": {"wall": "#a89a7a", "roof": "#4f6a4a", "accent": "#7a9ac9", "wood": "#6b5032", "stone": "#7f8a7a", "leaf": "#5a8a5a"},
        "scene": "marsh",
        "buildings": {
            "reeds": B("spikes_reed", 320, 150), "boardwalk": B("planks", 280, 80), "boardwalk2": B("planks", 280, 80),
            "stilthouse": B("stilt", 220, 280), "stilthouse2": B("stilt", 220, 280), "jetty": B("planks", 220, 100),
            "herbalist": B("house", 220, 210), "shrine": B("obelisk", 90, 220), "boat": B("boat_flat", 200, 90),
            "lanterns": B("lanterns", 240, 150), "bridge": B("bridge", 300, 140), "mill": B("windmill", 220, 320),
            "nets": B("nets", 200, 160), "tower": B("tower", 140, 400), "willow": B("willow", 300, 360),
            "bellhouse": B("house2", 180, 240),
        }},
    {  # 5 ice
        "pal": {"wall": "#dfe8f0", "roof": "#4f6fa8", "accent": "#7fd0f0", "wood": "#6a5a5a", "stone": "#b8c4d0", "leaf": "#7fa8a0"},
        "scene": "ice",
        "buildings": {
            "icefall": B("pile_ice", 320, 150), "sled": B("sled", 180, 110), "igloo": B("igloo", 200, 130),
            "igloo2": B("igloo", 170, 110), "wall": B("wall", 340, 220), "gate": B("gate", 280, 270),
            "brazier": B("brazier", 90, 110), "bridge": B("bridge", 260, 140), "stable": B("house2", 230, 200),
            "hall": B("hall", 360, 300), "forge": B("house2", 220, 220), "tower_l": B("tower", 130, 400),
            "tower_r": B("tower", 130, 400), "keep": B("keep", 260, 380), "crystal": B("crystal", 160, 240),
            "banner": B("banner", 90, 200), "beacon": B("beacon", 100, 300),
        }},
    {  # 6 sky
        "pal": {"wall": "#f4ecf8", "roof": "#7a5ab8", "accent": "#e2a23a", "wood": "#8a6a8a", "stone": "#c8c0dc", "leaf": "#7ab88a"},
        "scene": "sky",
        "buildings": {
            "clouds": B("pile_cloud", 340, 150), "dock": B("planks", 300, 110), "balloon": B("balloon", 160, 280),
            "stairs": B("planks", 260, 70), "arch": B("gate", 220, 200), "garden": B("garden", 240, 120),
            "windmill": B("windmill", 210, 300), "library": B("hall", 320, 280), "observatory": B("dome", 240, 300),
            "bridge": B("bridge", 280, 130), "lanterns": B("lanterns", 220, 140), "tower_l": B("tower", 130, 420),
            "tower_r": B("tower", 130, 420), "fountain": B("fountain", 180, 170), "airship": B("airship", 300, 200),
            "palace": B("palace", 380, 440), "spire": B("tower", 110, 460), "crystal": B("crystal", 160, 260),
        }},
]


def draw_building(shape, w, h, pal):
    d = Doc(w, h, "b")
    k = Kit(d, pal)
    if shape == "house":
        house(k, w, h)
    elif shape == "house2":
        house(k, w, h, roof_share=0.34, floors=2)
    elif shape == "hall":
        hall(k, w, h)
    elif shape == "palace":
        hall(k, w, h * 0.6, columns=6)
        tower(Kit(d, pal), w * 0.3, h)
    elif shape == "keep":
        wall(k, w, h * 0.55)
        tower(k, w * 0.5, h, cone=False)
    elif shape == "dome":
        dome(k, w, h)
    elif shape in ("tower", "tower_flat"):
        tower(k, w, h, cone=shape == "tower")
    elif shape == "lighthouse":
        tower(k, w, h, lamp=True, stripes=True)
    elif shape == "wall":
        wall(k, w, h)
    elif shape == "gate":
        wall(k, w, h, gate=True)
    elif shape == "planks":
        planks(k, w, h)
    elif shape == "stilt":
        planks(k, w, h * 0.45 + h * 0.1)
        k2 = Kit(d, pal)
        k2.g = h / 2 - h * 0.4
        house(k2, w * 0.8, h * 0.6)
    elif shape == "boat":
        boat(k, w, h)
    elif shape == "boat_flat":
        boat(k, w, h, sail=False)
    elif shape == "tree":
        tree(k, w, h)
        k.box(-w * 0.25, -h / 2 + h * 0.38, w * 0.5, h * 0.16, pal["wood"])
        k.window(0, -h / 2 + h * 0.46, w * 0.12, h * 0.06)
    elif shape == "palm":
        tree(k, w, h, "palm")
        tree(k, w * 0.8, h * 0.7, "palm")
    elif shape == "willow":
        tree(k, w, h, "willow")
    elif shape == "garden":
        for i in range(5):
            k.circle(-w * 0.38 + i * w * 0.19, h / 2 - h * 0.35, h * 0.32, pal["leaf"])
        for i in range(9):
            k.circle(-w * 0.42 + i * w * 0.105, h / 2 - h * (0.3 + 0.25 * (i % 2)), 7, ["#e2566a", "#ffd77a", "#f0a23a"][i % 3])
    elif shape == "awning":
        awning(k, w, h)
    elif shape == "tent":
        tent(k, w, h)
    elif shape == "well":
        well(k, w, h)
    elif shape == "well_open":
        well(k, w, h * 0.5 + h * 0.02)
    elif shape == "fountain":
        well(k, w, h, spout=True)
    elif shape == "frame":
        frame(k, w, h)
    elif shape == "windmill":
        frame(k, w, h, blades=True)
    elif shape.startswith("pile_"):
        colour = {"wood": "#7a5a3a", "stone": "#8f8c88", "sand": "#e8c88a", "ice": "#cfeaff", "cloud": "#ffffff"}[shape[5:]]
        pile(k, w, h, colour, n=9, round_=shape[5:] in ("stone", "sand", "cloud", "ice"))
    elif shape.startswith("spikes_"):
        spikes(k, w, h, {"green": "#3f7a3a", "reed": "#8a9a4a"}[shape[7:]])
    else:
        small(k, w, h, shape)
    return d


# ---------------------------------------------------------------- backgrounds

SCENES = {
    "harbour": {"sky": ("#8fc8f0", "#f6e3c0"), "far": "#7f9fb8", "near": "#9bbf7a", "ground": "#d9c49a", "water": "#3f86c0"},
    "forest": {"sky": ("#a8d8c8", "#f0f0c8"), "far": "#5f8a6a", "near": "#4f7a3f", "ground": "#7a9a4a", "water": None},
    "mountain": {"sky": ("#9fb8d8", "#e8e8f0"), "far": "#8a93a8", "near": "#7a7f88", "ground": "#9a9080", "water": None},
    "desert": {"sky": ("#f0b878", "#fbe8b8"), "far": "#d9a86a", "near": "#e8c48a", "ground": "#f0d8a0", "water": None},
    "marsh": {"sky": ("#a8b8a8", "#e0e8d0"), "far": "#6f8a7a", "near": "#5a7a5a", "ground": "#6a7f52", "water": "#5f8a8a"},
    "ice": {"sky": ("#7f9fd8", "#e8f4ff"), "far": "#b8c8e8", "near": "#dfe8f8", "ground": "#eef4fb", "water": None},
    "sky": {"sky": ("#6f7fd8", "#f8d8e8"), "far": "#f4ecf8", "near": "#ffffff", "ground": "#e8e0f4", "water": None},
}


def ridge(d, y, amp, colour, seed, sharp=False, n=12):
    random.seed(seed)
    pts = [(-960, 540)]
    for i in range(n + 1):
        x = -960 + i * 1920 / n
        pts.append((x, y - random.uniform(0.3, 1) * amp if (i % 2 == 0 or not sharp) else y - random.uniform(0.0, 0.3) * amp))
    pts.append((960, 540))
    peaks = pts[1:-1]
    if sharp:
        d.add(f'<polygon points="{poly(pts)}" fill="{d.lin([(0, shade(colour, 0.2)), (1, shade(colour, -0.15))])}"/>')
    else:
        path = f"M -960 540 L {pts[1][0]:.0f} {pts[1][1]:.0f} "
        for a, b in zip(pts[1:-2], pts[2:-1]):
            path += f"Q {a[0]:.0f} {a[1]:.0f} {(a[0] + b[0]) / 2:.0f} {(a[1] + b[1]) / 2:.0f} "
        path += "L 960 540 Z"
        d.add(f'<path d="{path}" fill="{d.lin([(0, shade(colour, 0.15)), (1, shade(colour, -0.15))])}"/>')
    return peaks


def background(scene):
    s = SCENES[scene]
    d = Doc(1920, 1080, "bg")
    d.add(f'<rect x="-960" y="-540" width="1920" height="1080" fill="{d.lin([(0, s["sky"][0]), (0.7, s["sky"][1])])}"/>')
    d.add(f'<circle cx="520" cy="-330" r="210" fill="{d.rad([(0, "#fff8e0", 0.9), (1, "#fff0c0", 0)])}"/>')
    d.add('<circle cx="520" cy="-330" r="62" fill="#fff4d0"/>')
    for x, y in ((-420, -360), (-360, -330), (-250, -390)):
        d.add(f'<path d="M {x - 14} {y} q 7 -8 14 0 q 7 -8 14 0" fill="none" stroke="{INK}" stroke-width="3" opacity="0.6"/>')
    random.seed(scene)
    for _ in range(6):
        x, y = random.uniform(-900, 900), random.uniform(-500, -260)
        d.add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{random.uniform(90, 180):.0f}" ry="{random.uniform(22, 40):.0f}" fill="#ffffff" opacity="0.55"/>')
    sharp = scene in ("mountain", "ice")
    peaks = ridge(d, -120, 220 if sharp else 120, s["far"], scene + "far", sharp=sharp)
    if sharp:
        # Snow on every peak, following its slopes a third of the way down.
        caps = []
        for a, p, b in zip(peaks, peaks[1:], peaks[2:]):
            if p[1] < a[1] and p[1] < b[1]:
                l = (p[0] + (a[0] - p[0]) * 0.3, p[1] + (a[1] - p[1]) * 0.3)
                r = (p[0] + (b[0] - p[0]) * 0.3, p[1] + (b[1] - p[1]) * 0.3)
                caps.append(f'<polygon points="{poly([l, p, r, ((p[0] + r[0]) / 2, r[1] - 8), (p[0], (l[1] + r[1]) / 2), ((p[0] + l[0]) / 2, l[1] - 6)])}" fill="#ffffff"/>')
        d.add('<g opacity="0.85">' + "".join(caps) + "</g>")
    if scene in ("harbour", "marsh"):
        ridge(d, -70, 50, shade(s["far"], -0.15), scene + "mid")
    if s["water"]:
        d.add(f'<rect x="-960" y="-60" width="1920" height="600" fill="{d.lin([(0, shade(s["water"], 0.25)), (1, shade(s["water"], -0.25))])}"/>')
        for x, y, k in ((-520, -30, 1.0), (-160, -40, 0.7), (330, -20, 0.8)):
            d.add(f'<path d="M {x - 30 * k:.0f} {y:.0f} h {60 * k:.0f} l {-10 * k:.0f} {10 * k:.0f} h {-40 * k:.0f} z" fill="{shade(s["far"], -0.35)}"/>'
                  f'<path d="M {x:.0f} {y - 2:.0f} v {-46 * k:.0f} l {26 * k:.0f} {40 * k:.0f} z" fill="#f3ead6" opacity="0.85"/>')
        for i in range(14):
            y = -30 + i * 40
            d.add(f'<path d="M {-940 + (i % 3) * 60} {y} q 40 -10 80 0 t 80 0" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>')
    if scene == "sky":
        for x, y, rx in ((-600, 260, 520), (300, 300, 620), (-100, 420, 900)):
            d.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.28:.0f}" fill="#ffffff" opacity="0.9"/>')
        d.add(f'<path d="M -760 440 Q -300 -40 0 -60 Q 300 -40 760 440 Z" fill="{d.lin([(0, "#f4ecf8"), (1, "#c8b8e8")])}" stroke="{INK}" stroke-width="4"/>')
    elif scene == "harbour":
        # The town's hill on the right, and the stone quay along the front where the boats land.
        d.add(f'<path d="M 60 540 Q 200 120 560 -10 Q 760 -70 960 -80 L 960 540 Z" fill="{d.lin([(0, shade(s["near"], 0.1)), (1, shade(s["near"], -0.2))])}" stroke="{shade(s["near"], -0.4)}" stroke-width="4"/>')
        d.add(f'<rect x="-960" y="190" width="1920" height="350" fill="{d.lin([(0, shade(s["ground"], 0.05)), (1, shade(s["ground"], -0.25))])}"/>')
        d.add(f'<rect x="-960" y="182" width="1920" height="18" fill="{shade(s["ground"], -0.3)}" stroke="{INK}" stroke-width="3"/>')
        for row in range(4):
            y = 230 + row * 80
            for i in range(12):
                x = -960 + i * 170 + (85 if row % 2 else 0)
                d.add(f'<rect x="{x}" y="{y}" width="160" height="70" rx="8" fill="none" stroke="{shade(s["ground"], -0.35)}" stroke-width="3" opacity="0.5"/>')
        for x in (-900, -640, -380, 120, 420, 720):
            d.add(f'<rect x="{x}" y="172" width="26" height="30" rx="6" fill="{shade(s["stone"] if "stone" in s else s["ground"], -0.4)}" stroke="{INK}" stroke-width="3"/>')
    elif scene == "marsh":
        for x, y, rx in ((-500, 230, 420), (300, 250, 520), (700, 120, 300), (-800, 120, 260)):
            d.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.22:.0f}" fill="{shade(s["ground"], 0.05)}" stroke="{shade(s["ground"], -0.3)}" stroke-width="3"/>')
    else:
        ridge(d, 60, 90, s["near"], scene + "near")
        d.add(f'<path d="M -960 540 L -960 180 Q 0 120 960 180 L 960 540 Z" fill="{d.lin([(0, s["ground"]), (1, shade(s["ground"], -0.25))])}"/>')
    if scene == "forest":
        random.seed(3)
        for _ in range(18):
            x, y = random.uniform(-960, 960), random.uniform(-120, 60)
            d.add(f'<polygon points="{poly([(x - 50, y + 120), (x, y - 80), (x + 50, y + 120)])}" fill="{shade(s["far"], random.uniform(-0.3, 0))}"/>')
    d.add(f'<rect x="-960" y="-540" width="1920" height="1080" fill="{d.rad([(0, "#000000", 0), (1, "#1a1008", 0.35)], r=0.75)}"/>')
    return d


# ---------------------------------------------------------------- screen pieces

def pieces():
    d = Doc(240, 40, "sh")
    d.add(f'<ellipse cx="0" cy="0" rx="118" ry="18" fill="{d.rad([(0, "#1a1008", 0.6), (1, "#1a1008", 0)])}"/>')
    write("locations/shadow", d)
    d = Doc(300, 60, "fg")
    d.add(f'<ellipse cx="0" cy="0" rx="148" ry="26" fill="{d.rad([(0, "#fff6c8", 0.95), (0.5, "#ffd36b", 0.5), (1, "#ffb347", 0)])}"/>')
    write("locations/front_glow", d)
    d = Doc(70, 90, "pn")
    d.add(f'<line x1="-24" y1="44" x2="-24" y2="-42" stroke="{INK}" stroke-width="5"/>')
    d.add(f'<path d="M -22 -40 Q 10 -46 32 -30 Q 8 -22 -22 -10 Z" fill="{d.lin([(0, GOLD_HI), (1, GOLD)])}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<circle cx="-24" cy="-42" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>')
    write("locations/pennant", d)
    d = Doc(1000, 200, "bp")
    d.add(f'<rect x="-496" y="-96" width="992" height="192" rx="36" fill="{d.lin([(0, "#5a2e1a"), (1, "#2e160b")])}" '
          f'stroke="{GOLD}" stroke-width="6" opacity="0.94"/>')
    d.add(f'<rect x="-484" y="-84" width="968" height="168" rx="28" fill="none" stroke="{GOLD_LO}" stroke-width="2"/>')
    write("locations/build_panel", d)
    d = Doc(48, 64, "mg")
    d.add('<path d="M -8 -28 H 8 V -16 Q 22 -6 22 12 Q 22 30 0 30 Q -22 30 -22 12 Q -22 -6 -8 -16 Z" fill="#7f8690" stroke="#2b2b2b" stroke-width="3"/>')
    d.add('<rect x="-10" y="-32" width="20" height="8" rx="3" fill="#5a5a5a" stroke="#2b2b2b" stroke-width="2"/>')
    write("locations/mana_bottle_gs", d)
    for side, k in (("left", -1), ("right", 1)):
        d = Doc(56, 56, "ar")
        d.add(f'<path d="M {-10 * k} -20 L {14 * k} 0 L {-10 * k} 20" fill="none" stroke="{GOLD_HI}" stroke-width="9" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')
        write(f"locations/arrow_{side}", d)


# ---------------------------------------------------------------- each location's table

# The cloth under the cards and the wood (or stone) around it. The cloth stays mid-dark and
# calm so the ivory cards and the gold panel read on it; the motif is a large tile drawn
# faintly, which cairo fills fast at any scale (a fine weave is slow at a fractional one).
TABLES = [
    {  # 0 harbour: sea-blue cloth with waves, driftwood rim
        "cloth": ("#3a7c8c", "#285f70", "#12323f"), "rim": ("#7d5b3b", "#5a3f27", "#33230f"), "line": GOLD,
        "motif": ("waves", 160, 80, "#ffffff", 0.06)},
    {  # 1 forest: moss cloth with leaves, oak rim
        "cloth": ("#4f8446", "#386634", "#1a3419"), "rim": ("#6b4222", "#4a2c15", "#2e1b0c"), "line": GOLD,
        "motif": ("leaves", 180, 180, "#e8f0c0", 0.06)},
    {  # 2 mountain keep: slate cloth with a diamond lattice, stone rim
        "cloth": ("#5b6680", "#444d65", "#1f2434"), "rim": ("#807c78", "#5c5955", "#312f2d"), "line": "#c8c0b0",
        "motif": ("lattice", 120, 120, "#ffffff", 0.05)},
    {  # 3 desert market: terracotta cloth with eight-point stars, cedar rim
        "cloth": ("#a65a3c", "#844230", "#451f16"), "rim": ("#9a7448", "#74552f", "#452f16"), "line": GOLD_HI,
        "motif": ("stars8", 160, 160, "#ffe8b0", 0.05)},
    {  # 4 marsh: reed-green cloth with lily pads, wet dark wood
        "cloth": ("#52705a", "#3c5646", "#1b2a21"), "rim": ("#5a4a34", "#413424", "#221a10"), "line": "#b8c890",
        "motif": ("pads", 200, 200, "#d8f0d0", 0.06)},
    {  # 5 ice fortress: deep ice-blue cloth with frost crystals, frosted steel rim
        "cloth": ("#3f6f98", "#2d557a", "#132a45"), "rim": ("#9aa8b8", "#6c7a8c", "#3c4858"), "line": "#d8f0ff",
        "motif": ("frost", 180, 180, "#ffffff", 0.07)},
    {  # 6 sky citadel: twilight lilac cloth with little stars, ivory and gold rim
        "cloth": ("#62528f", "#4a3d72", "#231b3e"), "rim": ("#b8a888", "#8a7a5e", "#4e4430"), "line": GOLD_HI,
        "motif": ("sparkles", 200, 200, "#fff4d0", 0.08)},
]


def motif_tile(kind, w, h, c, a):
    """One tile of a cloth's motif, w x h px, drawn in colour c at opacity a."""
    st = f'fill="none" stroke="{c}" stroke-opacity="{a}" stroke-width="3" stroke-linecap="round"'
    fl = f'fill="{c}" fill-opacity="{a}"'
    if kind == "waves":
        return (f'<path d="M0 {h * 0.3:g} q{w / 4:g} -14 {w / 2:g} 0 t{w / 2:g} 0" {st}/>'
                f'<path d="M{-w / 2:g} {h * 0.8:g} q{w / 4:g} -14 {w / 2:g} 0 t{w / 2:g} 0 t{w / 2:g} 0" {st}/>')
    if kind == "leaves":
        leaf = "M0 -22 Q16 -6 0 22 Q-16 -6 0 -22 Z M0 -18 V18"
        return (f'<path transform="translate({w * 0.28:g} {h * 0.3:g}) rotate(30)" d="{leaf}" {st}/>'
                f'<path transform="translate({w * 0.75:g} {h * 0.76:g}) rotate(-40)" d="{leaf}" {st}/>')
    if kind == "lattice":
        return (f'<path d="M0 {h / 2:g} L{w / 2:g} 0 L{w:g} {h / 2:g} L{w / 2:g} {h:g} Z" {st}/>'
                f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="5" {fl}/>')
    if kind == "stars8":
        r1, r2 = 26, 11
        pts = [(w / 2 + math.cos(math.radians(22.5 * i)) * (r1 if i % 2 == 0 else r2),
                h / 2 + math.sin(math.radians(22.5 * i)) * (r1 if i % 2 == 0 else r2)) for i in range(16)]
        return (f'<polygon points="{poly(pts)}" {st}/>'
                f'<path d="M0 0 L{w * 0.18:g} {h * 0.18:g} M{w:g} 0 L{w * 0.82:g} {h * 0.18:g} '
                f'M0 {h:g} L{w * 0.18:g} {h * 0.82:g} M{w:g} {h:g} L{w * 0.82:g} {h * 0.82:g}" {st}/>')
    if kind == "pads":
        return (f'<path d="M{w * 0.3 + 30:g} {h * 0.32:g} A30 22 0 1 1 {w * 0.3 + 21:g} {h * 0.32 - 15:g} L{w * 0.3:g} {h * 0.32:g} Z" {st}/>'
                f'<path d="M{w * 0.76 - 22:g} {h * 0.74:g} A22 16 0 1 1 {w * 0.76 - 15:g} {h * 0.74 + 11:g} L{w * 0.76:g} {h * 0.74:g} Z" {st}/>'
                f'<path d="M{w * 0.12:g} {h * 0.95:g} q6 -30 2 -56 M{w * 0.16:g} {h * 0.97:g} q10 -24 14 -44" {st}/>')
    if kind == "frost":
        arms = []
        for i in range(6):
            ang = math.radians(60 * i)
            x, y = math.cos(ang) * 30, math.sin(ang) * 30
            bx, by = math.cos(ang) * 17, math.sin(ang) * 17
            side = [(bx + math.cos(ang + s) * 9, by + math.sin(ang + s) * 9) for s in (0.9, -0.9)]
            arms.append(f"M0 0 L{x:.1f} {y:.1f} M{bx:.1f} {by:.1f} L{side[0][0]:.1f} {side[0][1]:.1f} "
                        f"M{bx:.1f} {by:.1f} L{side[1][0]:.1f} {side[1][1]:.1f}")
        return (f'<path transform="translate({w * 0.3:g} {h * 0.3:g})" d="{" ".join(arms)}" {st}/>'
                f'<circle cx="{w * 0.78:g}" cy="{h * 0.76:g}" r="4" {fl}/>')
    if kind == "sparkles":
        def spark(x, y, r):
            return (f'M{x:g} {y - r:g} Q{x + r * 0.18:g} {y - r * 0.18:g} {x + r:g} {y:g} '
                    f'Q{x + r * 0.18:g} {y + r * 0.18:g} {x:g} {y + r:g} Q{x - r * 0.18:g} {y + r * 0.18:g} {x - r:g} {y:g} '
                    f'Q{x - r * 0.18:g} {y - r * 0.18:g} {x:g} {y - r:g} Z')
        return (f'<path d="{spark(w * 0.28, h * 0.3, 20)} {spark(w * 0.76, h * 0.72, 12)}" {fl}/>'
                f'<circle cx="{w * 0.7:g}" cy="{h * 0.22:g}" r="3" {fl}/>')
    raise ValueError(kind)


def felt(t):
    """The 1920 x 1080 table: the cloth lit from above, darker towards a thin rim."""
    d = Doc(1920, 1080, "ft")
    c0, c1, c2 = t["cloth"]
    r0, r1, r2 = t["rim"]
    kind, tw, th, mc, ma = t["motif"]
    d.defs.append(f'<radialGradient id="cloth" cx="0" cy="-120" r="1150" gradientUnits="userSpaceOnUse">'
                  f'<stop offset="0" stop-color="{c0}"/><stop offset="0.55" stop-color="{c1}"/>'
                  f'<stop offset="1" stop-color="{c2}"/></radialGradient>')
    d.defs.append(f'<linearGradient id="rim" x1="0" y1="-540" x2="0" y2="540" gradientUnits="userSpaceOnUse">'
                  f'<stop offset="0" stop-color="{r0}"/><stop offset="0.5" stop-color="{r1}"/>'
                  f'<stop offset="1" stop-color="{r2}"/></linearGradient>')
    d.defs.append(f'<pattern id="motif" width="{tw}" height="{th}" patternUnits="userSpaceOnUse" x="-960" y="-540">'
                  f'{motif_tile(kind, tw, th, mc, ma)}</pattern>')
    d.add('<rect x="-960" y="-540" width="1920" height="1080" fill="url(#rim)"/>')
    d.add(f'<rect x="-944" y="-524" width="1888" height="1048" rx="28" fill="{INK}"/>')
    d.add('<rect x="-938" y="-518" width="1876" height="1036" rx="24" fill="url(#cloth)"/>')
    d.add('<rect x="-938" y="-518" width="1876" height="1036" rx="24" fill="url(#motif)"/>')
    d.add(f'<rect x="-925" y="-505" width="1850" height="1010" rx="18" fill="none" stroke="{t["line"]}" '
          f'stroke-opacity="0.35" stroke-width="3"/>')
    return d


def tabletop(t, w, h):
    """What a screen shows beyond the table, w x h px: the rim's material with a faint grain
    that repeats every 194 x 24 px, so pieces of whole repeats join without a seam."""
    d = Doc(w, h, "tt")
    r0, r1, r2 = t["rim"]
    base = shade(r2, -0.2)
    d.defs.append(f'<pattern id="grain" width="194" height="24" patternUnits="userSpaceOnUse" x="{-w / 2:g}" y="{-h / 2:g}">'
                  f'<rect width="194" height="24" fill="{base}"/>'
                  f'<path d="M0 6 C48 4 110 9 194 6" stroke="{r1}" stroke-opacity="0.45" stroke-width="2" fill="none"/>'
                  f'<path d="M0 17 C70 19 130 14 194 17" stroke="{shade(r2, -0.6)}" stroke-opacity="0.5" stroke-width="1.5" fill="none"/>'
                  f'</pattern>')
    d.add(f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w}" height="{h}" fill="url(#grain)"/>')
    return d


def tables():
    for k, t in enumerate(TABLES):
        write(f"locations/{k}/felt", felt(t))
        write(f"locations/{k}/tabletop", tabletop(t, 1940, 1488))
        write(f"locations/{k}/tabletop_tall", tabletop(t, 1940, 3120))


# ---------------------------------------------------------------- awards

MEDAL = {1: ("#f0b27a", "#b0652c", "#6e3512"), 2: ("#f4f6fa", "#aab4c2", "#5d6875"), 3: (GOLD_HI, GOLD, GOLD_LO)}


def award_icon(i, d):
    """The picture of award i on a 100 x 100 box."""
    c = ["#ffd36b", "#c9a27a", "#e2566a", "#a8703f", "#b8c4d0", GOLD, "#5fb8ff", "#7a5ab8", "#a9b4c0", "#8fd3ff"][i]
    if i == 0:  # star
        pts = [(math.cos(math.radians(-90 + 36 * k)) * (40 if k % 2 == 0 else 17),
                math.sin(math.radians(-90 + 36 * k)) * (40 if k % 2 == 0 else 17)) for k in range(10)]
        d.add(f'<polygon points="{poly(pts)}" fill="{d.lin([(0, "#fff2b0"), (1, "#e0a030")])}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    elif i == 1:  # cut rope
        d.add(f'<path d="M -36 -30 Q -10 -10 -6 8" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
              f'<path d="M -36 -30 Q -10 -10 -6 8" fill="none" stroke="{c}" stroke-width="10" stroke-linecap="round"/>'
              f'<path d="M 36 30 Q 10 10 6 -8" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
              f'<path d="M 36 30 Q 10 10 6 -8" fill="none" stroke="{c}" stroke-width="10" stroke-linecap="round"/>')
    elif i == 2:  # combo: three fanned cards
        for a in (-20, 0, 20):
            d.add(f'<rect x="-18" y="-30" width="36" height="52" rx="6" transform="rotate({a} 0 30)" fill="#fffcf3" stroke="{INK}" stroke-width="3"/>')
        d.add(f'<path d="M 0 -14 l 6 10 h -12 z" fill="{c}"/>')
    elif i == 3:  # house
        d.add(f'<rect x="-26" y="-4" width="52" height="36" fill="#e8d6b0" stroke="{INK}" stroke-width="4"/>'
              f'<polygon points="-36,-2 0,-36 36,-2" fill="#b5452f" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
              f'<rect x="-7" y="10" width="14" height="22" fill="#6b4222" stroke="{INK}" stroke-width="3"/>')
    elif i == 4:  # lamp in mist
        d.add(f'<circle cx="0" cy="0" r="36" fill="{d.rad([(0, "#fff2b0", 0.9), (1, "#ffd36b", 0)])}"/>'
              f'<rect x="-12" y="-18" width="24" height="34" rx="6" fill="#ffe08a" stroke="{INK}" stroke-width="4"/>'
              f'<path d="M -40 22 q 20 -10 40 0 t 40 0" fill="none" stroke="#dfe8f0" stroke-width="7" stroke-linecap="round"/>')
    elif i == 5:  # coins
        for x, y in ((-14, 12), (12, 6), (0, -12)):
            d.add(f'<circle cx="{x}" cy="{y}" r="20" fill="{d.lin([(0, GOLD_HI), (1, GOLD_LO)])}" stroke="{INK}" stroke-width="3"/>')
    elif i == 6:  # mana bottle
        d.add(f'<path d="M -9 -34 H 9 V -20 Q 28 -8 28 14 Q 28 36 0 36 Q -28 36 -28 14 Q -28 -8 -9 -20 Z" fill="{d.lin([(0, "#bfe8ff"), (1, "#2f7fd0")])}" stroke="{INK}" stroke-width="4"/>')
    elif i == 7:  # joker star and crescent
        d.add(f'<path d="M 10 -34 A 34 34 0 1 0 10 34 A 26 26 0 1 1 10 -34 Z" fill="{c}" stroke="{INK}" stroke-width="4"/>'
              f'<polygon points="{poly([(20 + math.cos(math.radians(-90 + 72 * k)) * 14, math.sin(math.radians(-90 + 72 * k)) * 14) for k in (0, 2, 4, 1, 3)])}" fill="{GOLD_HI}" stroke="{INK}" stroke-width="2"/>')
    elif i == 8:  # broken shield
        d.add(f'<path d="M 0 -36 L 30 -24 Q 30 18 0 38 Q -30 18 -30 -24 Z" fill="{d.lin([(0, "#eef2f6"), (1, "#5d6875")])}" stroke="{INK}" stroke-width="4"/>'
              f'<path d="M 4 -36 L -6 -6 L 8 6 L -4 38" fill="none" stroke="{INK}" stroke-width="4"/>')
    else:  # ice crystal
        for a in (0, 60, 120):
            d.add(f'<line x1="0" y1="-38" x2="0" y2="38" transform="rotate({a})" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
                  f'<line x1="0" y1="-38" x2="0" y2="38" transform="rotate({a})" stroke="{c}" stroke-width="6" stroke-linecap="round"/>')


def awards():
    for i in range(10):
        d = Doc(100, 100, f"ai{i}")
        award_icon(i, d)
        write(f"awards/icon_{i}", d, grey_twin=True)
    under = {0: ("#6b625c", "#3a3532", "#8d8478")}
    under.update(MEDAL)
    for m in range(4):
        hi, mid, lo = under[m]
        d = Doc(120, 120, f"u{m}")
        d.add(f'<circle cx="0" cy="0" r="56" fill="{d.rad([(0, shade(mid, 0.2), 1), (1, lo, 1)], cx=0.4, cy=0.35, r=0.7)}" stroke="{hi}" stroke-width="5"/>')
        d.add(f'<circle cx="0" cy="0" r="46" fill="none" stroke="{lo}" stroke-width="2"/>')
        write(f"awards/underlay_{m}", d)
    for m in (1, 2, 3):
        hi, mid, lo = MEDAL[m]
        d = Doc(44, 44, f"mm{m}")
        d.add(f'<circle cx="0" cy="0" r="19" fill="{d.lin([(0, hi), (1, lo)])}" stroke="{INK}" stroke-width="3"/>')
        d.add(f'<circle cx="0" cy="0" r="11" fill="none" stroke="{hi}" stroke-width="2"/>')
        write(f"awards/medal_mark_{m}", d)
        d = Doc(760, 200, f"n{m}")
        d.add(f'<rect x="-376" y="-96" width="752" height="192" rx="30" fill="{d.lin([(0, "#5a2e1a"), (1, "#2e160b")])}" stroke="{mid}" stroke-width="7"/>')
        d.add(f'<rect x="-362" y="-82" width="724" height="164" rx="22" fill="none" stroke="{lo}" stroke-width="2"/>')
        d.add(f'<circle cx="-275" cy="0" r="70" fill="{d.rad([(0, shade(mid, 0.25), 1), (1, lo, 1)])}" stroke="{hi}" stroke-width="5"/>')
        write(f"awards/notice_{m}", d)
    d = Doc(217, 24, "bb")
    d.add(f'<rect x="-107" y="-10" width="214" height="20" rx="10" fill="#1e120a" stroke="{GOLD_LO}" stroke-width="3"/>')
    write("awards/bar_back", d)
    d = Doc(217, 24, "bf")
    d.add(f'<rect x="-104" y="-7" width="208" height="14" rx="7" fill="{d.lin([(0, GOLD_HI), (1, GOLD)])}"/>')
    write("awards/bar_fill", d)
    d = Doc(820, 140, "rw")
    d.add(f'<rect x="-406" y="-66" width="812" height="132" rx="22" fill="#1e120a" opacity="0.55" stroke="{GOLD_LO}" stroke-width="2"/>')
    write("awards/row", d)
    d = Doc(1800, 1000, "pl")
    d.add(f'<rect x="-896" y="-496" width="1792" height="992" rx="44" fill="{d.lin([(0, "#6a341d"), (1, "#2e160b")])}" stroke="{GOLD}" stroke-width="8"/>')
    d.add(f'<rect x="-880" y="-480" width="1760" height="960" rx="36" fill="none" stroke="{GOLD_LO}" stroke-width="3"/>')
    write("awards/panel", d)


def main():
    for k, loc in enumerate(LOCATIONS):
        write(f"locations/{k}/background", background(loc["scene"]))
        for name, (shape, w, h) in loc["buildings"].items():
            random.seed(f"{k}{name}")
            write(f"locations/{k}/{name}", draw_building(shape, w, h, loc["pal"]), grey_twin=True)
    pieces()
    tables()
    awards()


if __name__ == "__main__":
    main()
