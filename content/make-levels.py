#!/usr/bin/env python3
"""Writes the campaign's designs of levels 10..279 into content/levels/.

Each location lays its tables out from its own shapes (a harbour's piers and boats, a forest's
trees, a keep's towers ...), and the campaign schedule below decides which obstacles a level
shows, how many and how deep. The deck of every level comes from content/decks.txt, which
content/tune-decks.py keeps, so that the clear rates stay in the bands of content/README.md.

    content/make-levels.py            # rewrite the designs; then cmake --build ... --target levels
"""

import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(HERE, "levels")
DECKS = os.path.join(HERE, "decks.txt")

CARD_W, CARD_H = 1.6, 2.24
TABLE = (-9.6, 9.6, -2.2, 5.4)
# What the game panel covers: its counters and menu button along the top, the bonus buttons at
# the bottom left and the combo plate above the deck. No table card may lie under them.
PANEL = [(-9.6, 9.6, 4.4, 5.4), (-9.6, -7.45, -2.2, -0.95), (-0.85, 0.85, -2.2, -1.4)]

# Coins and mana of each location, collected once (the shop's and the buildings' prices rest on them).
COINS = [40, 50, 60, 70, 80, 90, 100]
MANA = [80, 100, 120, 140, 160, 180, 200]

# Where each obstacle is first met; the tutorials explain it there.
FIRST = {"planks": 5, "ropes": 6, "locks": 8, "ice": 11, "fire": 14, "walls": 23, "spider": 40,
         "shields": 50, "roots": 80, "mists": 120}
LOCATION_NAMES = ["harbour", "forest", "keep", "desert", "marsh", "ice", "sky"]


class Card:
    def __init__(self, x, y, rot=0.0, scale=0.8):
        self.x, self.y, self.rot, self.scale = x, y, rot, scale
        self.keys = {}

    def corners(self):
        hw, hh = CARD_W * self.scale / 2, CARD_H * self.scale / 2
        a = math.radians(self.rot)
        c, s = math.cos(a), math.sin(a)
        return [(self.x + px * c - py * s, self.y + px * s + py * c)
                for px, py in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh))]

    def box(self):
        cs = self.corners()
        return (min(p[0] for p in cs), max(p[0] for p in cs), min(p[1] for p in cs), max(p[1] for p in cs))

    @property
    def kind(self):
        return self.keys.get("kind", "Default")


def _axes(corners):
    out = []
    for a, b in ((corners[0], corners[1]), (corners[0], corners[3])):
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy)
        out.append((dx / n, dy / n))
    return out


def overlaps(a, b, depth=0.02):
    """The level compiler's test: the outlines share more than `depth` along every edge direction."""
    ca, cb = a.corners(), b.corners()
    for axis in _axes(ca) + _axes(cb):
        pa = [p[0] * axis[0] + p[1] * axis[1] for p in ca]
        pb = [p[0] * axis[0] + p[1] * axis[1] for p in cb]
        if min(max(pa), max(pb)) - max(min(pa), min(pb)) <= depth:
            return False
    return True


def fits(card, margin=0.0):
    x0, x1, y0, y1 = card.box()
    if x0 < TABLE[0] + margin or x1 > TABLE[1] - margin or y0 < TABLE[2] + margin or y1 > TABLE[3] - margin:
        return False
    return not any(x1 > px0 and x0 < px1 and y1 > py0 and y0 < py1 for px0, px1, py0, py1 in PANEL)


# ---- shapes: each returns the cards of one group, bottom first ----

def rows(cx, ytop, widths, dx, dy, s, rot=0.0, tilt=0.0):
    """Rows from the top down, each lying on the one above; `tilt` turns the whole shape a little."""
    out = []
    for r, w in enumerate(widths):
        for k in range(w):
            x, y = (k - (w - 1) / 2) * dx, -r * dy
            t = math.radians(tilt)
            out.append(Card(cx + x * math.cos(t) - y * math.sin(t), ytop + x * math.sin(t) + y * math.cos(t),
                            rot + tilt, s))
    return out


def pyramid(cx, ybase, n, dx, dy, s, rot=0.0):
    return rows(cx, ybase + (n - 1) * dy, list(range(1, n + 1)), dx, dy, s, rot)


def pile(x, y, count, dx, dy, turn, s, rot=0.0):
    return [Card(x + i * dx, y + i * dy, rot + (-turn if i % 2 == 0 else turn), s) for i in range(count)]


def chain(points, s, turn=0.0, along=False):
    """Cards along a path, each lying on the one before; `along` turns them with the path."""
    out = []
    for i, (x, y) in enumerate(points):
        rot = 0.0
        if along and len(points) > 1:
            j = min(i + 1, len(points) - 1)
            k = j - 1
            rot = math.degrees(math.atan2(points[j][1] - points[k][1], points[j][0] - points[k][0])) - 90
            rot = (rot + 90) % 180 - 90
        out.append(Card(x, y, rot + (turn if i % 2 else -turn), s))
    return out


def arc(cx, cy, r, a0, a1, n, s, along=True, ry=None):
    ry = r if ry is None else ry
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / max(1, n - 1))),
            cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / max(1, n - 1)))) for i in range(n)]
    return chain(pts, s, 0, along)


def peaks(cx, ybase, npeaks, nrows, dx, dy, s):
    base = npeaks * (nrows - 1) + 1
    col = lambda c: cx + (c - (base - 1) / 2) * dx
    out = []
    for r in range(nrows - 1, 0, -1):
        for p in range(npeaks):
            for k in range(nrows - r):
                out.append(Card(col(p * (nrows - 1) + k + r / 2), ybase + r * dy, 0, s))
    out += [Card(col(c), ybase, 0, s) for c in range(base)]
    return out


# ---- the locations' tables: each returns a list of groups; `g` grows from 0 to 1 over a location ----

def fit(groups):
    """Grows or shrinks and lifts a table so that it fills the room beside the panel without a card
    lying off the table or under the panel; scaling the whole table keeps its groups apart."""
    every = [c for gr in groups for c in gr]
    largest = min(1.4, 0.9 / max(c.scale for c in every))
    for step in range(int(largest * 100) - 59):
        f = largest - step * 0.01
        lo, hi = -99.0, 99.0
        for c in every:
            t = Card(c.x * f, c.y * f, c.rot, c.scale * f)
            x0, x1, y0, y1 = t.box()
            floor = TABLE[2] + 0.02
            for px0, px1, py0, py1 in PANEL[1:]:
                if x1 > px0 - 0.03 and x0 < px1 + 0.03:
                    floor = max(floor, py1 + 0.02)
            lo = max(lo, floor - y0)
            hi = min(hi, PANEL[0][2] - 0.02 - y1)
            if x0 < TABLE[0] + 0.03 or x1 > TABLE[1] - 0.03:
                hi = -99
        if lo <= hi:
            ty = lo + min(0.3, (hi - lo) / 2)
            for c in every:
                c.x, c.y, c.scale = c.x * f, c.y * f + ty, c.scale * f
            return
    raise SystemExit("a table does not fit beside the panel")


def jitter(rng, a):
    return rng.uniform(-a, a)


def harbour(rng, v, g):
    s = 0.8
    dx, dy = CARD_W * s + 0.1, 0.95
    if v == 0:  # piers: a run of short piles along the quay, boats moored above
        n = 6 if g < 0.5 else 7
        depth = 2 + (g > 0.4) + (g > 0.8)
        groups = [pile(-8.0 + i * (16.0 / (n - 1)) - 0.15, -0.1 + 0.2 * (i % 2), depth, 0.12, -0.22, 5, s)
                  for i in range(n)]
        groups += [rows(x, 3.4, [3, 2], dx, dy, s) for x in (-4.7, 4.7)]
        return groups
    if v == 1:  # lighthouse between two houses
        h = 3 + (g > 0.5)
        groups = [rows(0, 3.5, [1] * h, dx, 0.8, s)]
        groups += [pyramid(x, -0.8, 3, dx, dy, s) for x in (-5.2, 5.2)]
        groups += [pile(x, 3.2, 2 + (g > 0.3), 0.25, -0.2, 6, s) for x in (-8.3, 8.0)]
        groups += [[Card(x, 0.6, r, s)] for x, r in ((-2.3, -8), (2.3, 8))]
        return groups
    if v == 2:  # the harbour wall: staggered rows of stone, a crane on each end
        w = 9
        groups = [rows(0.3, 3.4, [w - 1, w, w - 1][:2 + (g > 0.35)], dx, dy, s)]
        groups += [pile(x, 0.2 - (0.9 if g > 0.35 else 0), 2 + (g > 0.6), 0.0, -0.35, 4, s) for x in (-6.2, -2.1, 2.1, 6.2)]
        return groups
    if v == 3:  # boats on the water: hulls of three rows with a mast over each
        xs = (-5.0, 0, 5.0)
        groups = [rows(x, 3.0 + (0.5 if i == 1 else 0), [4, 3, 2] if i == 1 else [3, 2] + ([1] if g > 0.5 else []), dx * 0.92, dy, s * 0.95)
                  for i, x in enumerate(xs)]
        groups += [pile(x, 3.7, 2, 0.0, -0.25, 5, s * 0.8) for x in (-8.6, 8.6)]
        groups += [pile(x, -1.05, 2 + (g > 0.6), 0.25, -0.1, 7, s * 0.9) for x in (-3.1, 3.1)]
        return groups
    # v == 4: rooftops along the quay
    return [peaks(0, -0.6, 3 + (g > 0.5), 3, dx * (0.9 if g > 0.5 else 1.0), 1.3, s * (0.85 if g > 0.5 else 0.9))] + \
           [pile(x, 3.6, 2, 0.3, -0.2, 6, s * 0.85) for x in (-7.6, 7.6)]


def forest(rng, v, g):
    s = 0.8
    dx = CARD_W * s + 0.1
    if v == 0:  # three trees: crowns of three or four rows on a trunk
        groups = []
        for i, x in enumerate((-6.0, 0, 6.0)):
            n = 4 if (i == 1 or g > 0.6) else 3
            crown = pyramid(x, 1.2, n, dx * 0.98, 0.75, s * 0.85)
            crown.append(Card(x, -0.65, 0, s * 0.85))
            groups.append(crown)
        return groups
    if v == 1:  # fallen leaves: small tilted piles scattered over the clearing
        groups, spots = [], [(-7.6, 3.0), (-4.3, 3.3), (-1.1, 2.9), (2.3, 3.3), (5.6, 3.0), (8.1, 2.2),
                             (-6.2, 0.2), (-2.9, -0.1), (0.9, 0.1), (4.2, -0.3), (7.4, -0.5)]
        for i, (x, y) in enumerate(spots):
            groups.append(pile(x, y, 2 + ((i + int(g * 5)) % 3 == 0) + (g > 0.7), 0.22, -0.18, 9, s * 0.8, jitter(rng, 14)))
        return groups
    if v == 2:  # huts among the trees: two roofs of peaks and a log pile
        groups = [peaks(-4.2, -0.5, 2, 3, dx * 0.95, 1.25, s * 0.85), peaks(4.2, -0.5, 2, 3, dx * 0.95, 1.25, s * 0.85)]
        groups += [pile(0, 3.4, 3 + (g > 0.5), 0.0, -0.3, 3, s * 0.85)]
        groups += [[Card(x, 3.5, r, s * 0.8)] for x, r in ((-8.3, -10), (8.3, 10))]
        return groups
    if v == 3:  # a winding path through the wood
        pts = [(-8.4 + i * 1.05, 1.3 + 1.7 * math.sin(i * 0.62)) for i in range(17)]
        groups = [chain(pts[a:b], s * 0.8, 6) for a, b in ((0, 4), (5, 8), (9, 12), (13, 17))]
        groups += [pile(x, y, 2 + (g > 0.5), 0.25, -0.2, 8, s * 0.8) for x, y in ((-5.6, -0.6), (5.0, -0.6), (0.0, 3.4))]
        return groups
    # v == 4: a clearing ringed by bushes
    groups = [pyramid(0, -0.2, 4 + (g > 0.5), dx * 0.95, 0.8, s * 0.85)]
    for x, y in ((-7.2, 3.1), (-7.4, 0.0), (7.2, 3.1), (7.4, 0.0), (-4.6, 3.6), (4.6, 3.6)):
        groups.append(pile(x, y, 2 + (g > 0.3), 0.3, -0.15, 10, s * 0.8, jitter(rng, 8)))
    return groups


def keep(rng, v, g):
    s = 0.8
    dx = CARD_W * s + 0.08
    if v == 0:  # a mountain range
        return [peaks(0, -0.7, 3, 4 if g > 0.3 else 3, dx * 0.88, 1.05, s * 0.82)] + \
               [[Card(x, 3.6, r, s * 0.8)] for x, r in ((-8.2, -6), (8.2, 6))]
    if v == 1:  # the keep: two towers and the wall between them
        t = 4 + (g > 0.5)
        groups = [rows(x, 3.55, [1] * t, dx, 0.78, s * 0.85) for x in (-7.2, 7.2)]
        groups.append(rows(0, 1.9, [6, 5] if g < 0.5 else [6, 5, 4], dx * 0.9, 0.95, s * 0.85))
        groups += [pile(x, 3.75, 2, 0.2, -0.1, 5, s * 0.7) for x in (-4.6, 4.6)]
        return groups
    if v == 2:  # switchbacks up the slope
        groups = []
        for i in range(4):
            y = -0.6 + i * 1.25
            x0 = -6.7 if i % 2 == 0 else 1.0
            steps = [(x0 + k * 0.85 + (0.5 if k >= 4 else 0), y + 0.06 * k * (1 if i % 2 else -1))
                     for k in range(7 + (g > 0.5))]
            groups += [chain(steps[:4], s * 0.8), chain(steps[4:], s * 0.8)]
        return groups
    if v == 3:  # twin towers and a gatehouse
        groups = [rows(x, 3.5, [2, 2, 2] + ([2] if g > 0.5 else []), dx * 0.95, 0.85, s * 0.8) for x in (-5.8, 5.8)]
        groups.append(rows(0, 3.5, [3, 2, 1], dx * 0.95, 0.9, s * 0.8))
        groups += [pile(x, -0.9, 2, 0.2, -0.1, 6, s * 0.8) for x in (-2.2, 2.2)]
        return groups
    # v == 4: the summit
    return [pyramid(0, -1.0, 5, dx * 0.9, 0.85, s * 0.8)] + \
           [pile(x, y, 2 + (g > 0.5), 0.2, -0.2, 7, s * 0.8) for x, y in ((-6.8, 2.9), (6.8, 2.9), (-6.2, -0.5), (6.2, -0.5))]


def desert(rng, v, g):
    s = 0.8
    dx = CARD_W * s + 0.1
    if v == 0:  # dunes: long, low rows
        return [rows(-4.6, 3.2, [4, 3], dx, 0.9, s * 0.85), rows(4.6, 3.2, [4, 3], dx, 0.9, s * 0.85),
                rows(0, 0.3, [6, 5] if g < 0.5 else [6, 5, 4], dx, 0.9, s * 0.85)]
    if v == 1:  # market stalls: two lines of small tents
        groups = []
        for i, x in enumerate((-6.6, -2.2, 2.2, 6.6)):
            groups.append(pyramid(x, 2.0, 3 if i % 3 else 2, dx * 0.8, 0.7, s * 0.8))
        for x in (-4.4, 0, 4.4):
            groups.append(pile(x, -0.6, 2 + (g > 0.4), 0.25, -0.1, 6, s * 0.8))
        return groups
    if v == 2:  # a caravan crossing the sand
        groups = []
        for i in range(7):
            x, y = -7.8 + i * 2.6, 3.4 - i * 0.62
            groups.append(pile(x, y, 3 + (g > 0.5) * (i % 2), 0.3, -0.12, 7, s * 0.8, -12))
        return groups
    if v == 3:  # the oasis: a ring of palms round the well
        groups = [arc(0, 1.1, 4.6, 212, 328, 7, s, True, 2.4), arc(0, 1.1, 4.6, 32, 148, 7, s, True, 2.4)]
        groups.append(pile(0, 1.3, 3 + (g > 0.5), 0.0, -0.2, 5, s))
        groups += [pile(x, 1.0, 2, 0.0, -0.4, 8, s) for x in (-8.3, 8.3)]
        return groups
    # v == 4: the bazaar's awnings
    return [peaks(-4.3, 2.0, 2, 3, dx * 0.95, 1.1, s * 0.8), peaks(4.3, 2.0, 2, 3, dx * 0.95, 1.1, s * 0.8)] + \
           [pile(x, -0.9, 2, 0.3, -0.05, 6, s * 0.8) for x in (-6.9, -3.4, 3.4, 6.9)]


def marsh(rng, v, g):
    s = 0.8
    if v == 0:  # lily pads: tilted piles scattered on the water
        spots = [(-7.6, 2.9), (-4.6, 3.2), (-1.4, 2.7), (1.8, 3.3), (4.9, 2.8), (7.8, 3.1),
                 (-6.2, -0.3), (-2.9, 0.3), (0.4, -0.4), (3.7, 0.2), (7.1, -0.5)]
        return [pile(x, y, 2 + (i % 3 == 1) + (g > 0.5) * (i % 2), 0.2, -0.2, 11, s * 0.78, jitter(rng, 20))
                for i, (x, y) in enumerate(spots)]
    if v == 1:  # reeds: thin stalks of different heights
        groups = []
        for i in range(8):
            x = -7.9 + i * 2.25
            h = 2 + (i * 5 % 3) + (g > 0.5)
            groups.append(chain([(x + 0.12 * k * (1 if i % 2 else -1), 3.5 - k * 0.75) for k in range(h)], s * 0.78, 4))
        return groups
    if v == 2:  # the boardwalk over the bog
        pts = [(-8.3 + i * 1.1, 1.0 + 2.0 * math.sin(i * 0.5 + 0.6)) for i in range(16)]
        return [chain(pts[a:b], s * 0.78, 5, True) for a, b in ((0, 4), (5, 8), (9, 12), (13, 16))] + \
               [pile(x, y, 2 + (g > 0.4), 0.2, -0.2, 9, s * 0.78) for x, y in ((-5.6, -0.7), (0.3, 3.7), (6.2, -0.6))]
    if v == 3:  # pools: two rings of cards
        return [arc(-4.5, 1.3, 2.3, 90, 450 - 40, 8, s * 0.72), arc(4.5, 1.3, 2.3, -90, 270 - 40, 8, s * 0.72)] + \
               [pile(x, 1.3, 2 + (g > 0.5), 0.0, -0.3, 6, s * 0.75) for x in (-4.5, 4.5)]
    # v == 4: hummocks: irregular diamonds
    return [rows(-5.5, 3.4, [1, 2, 3, 2], CARD_W * s * 0.85 + 0.1, 0.85, s * 0.78, 0, -6),
            rows(5.5, 3.4, [2, 3, 2, 1], CARD_W * s * 0.85 + 0.1, 0.85, s * 0.78, 0, 6),
            pile(0, 2.8, 2 + (g > 0.5), 0.1, -0.35, 8, s * 0.78), pile(0, -0.6, 2, 0.2, -0.1, 8, s * 0.78)]


def ice(rng, v, g):
    s = 0.78
    dx = CARD_W * s + 0.08
    if v == 0:  # crystals: diamonds of ice
        return [rows(x, 3.55, [1, 2, 3, 2, 1] if i == 1 else [2, 3, 2] + ([1] if g > 0.5 else []), dx, 0.8, s * 0.9)
                for i, x in enumerate((-6.2, 0, 6.2))]
    if v == 1:  # the bastion: towers and the gate's arch
        return [rows(x, 3.5, [1] * (4 + (g > 0.5)), dx, 0.78, s) for x in (-7.8, -4.6, 4.6, 7.8)] + \
               [rows(0, 3.5, [3, 2] + ([3] if g > 0.4 else []), dx, 0.95, s)]
    if v == 2:  # a snowflake: six arms round a heart
        flake = pile(0, 1.3, 2 + (g > 0.5), 0.0, 0.0, 15, s * 0.9)
        for a in range(6):
            ang = math.radians(90 + a * 60)
            pts = [(math.cos(ang) * r * 1.9, 1.3 + math.sin(ang) * r * 0.62) for r in (1.9, 2.8, 3.7)]
            flake += chain(pts[::-1], s * 0.8, 0, True)
        return [flake]
    if v == 3:  # the glacier's layers
        return [rows(0, 3.4, [8, 7, 8][:2 + (g > 0.5)], dx, 0.9, s)] + \
               [pile(x, -0.9, 2, 0.0, -0.05, 8, s) for x in (-5.5, -2.5, 2.5, 5.5)]
    # v == 4: icicles hanging from the ramparts
    return [rows(x, 3.5, [3, 2, 1] if i % 2 == 0 else [2, 1], dx, 0.85, s * 0.9) for i, x in enumerate((-6.9, -2.3, 2.3, 6.9))] + \
           [pile(x, -0.8, 2 + (g > 0.5), 0.2, -0.1, 6, s * 0.9) for x in (-4.6, 4.6)]


def sky(rng, v, g):
    s = 0.76
    dx = CARD_W * s + 0.08
    if v == 0:  # floating islands at different heights
        spots = [(-6.8, 3.4, [3, 2]), (-2.3, 1.9, [3, 2, 3]), (2.6, 3.5, [2, 1]), (6.8, 1.5, [3, 2, 1]), (-6.4, -0.3, [2, 1]), (2.5, -0.3, [2])]
        return [rows(x, y, w, dx, 0.8, s) for x, y, w in spots]
    if v == 1:  # spires of the citadel
        return [rows(x, 3.55, [1] * h, dx, 0.7, s) for x, h in ((-7.8, 4), (-5.2, 5), (-2.6, 6), (0, 7), (2.6, 6), (5.2, 5), (7.8, 4))]
    if v == 2:  # arches between the towers
        return [arc(x, 0.4, 2.6, 170, 10, 7, s * 0.8) for x in (-5.0, 5.0)] + \
               [pile(x, 0.1, 2 + (g > 0.5), 0.0, -0.3, 5, s * 0.85) for x in (-5.0, 5.0)] + \
               [rows(0, 3.6, [1, 1, 1], dx, 0.8, s)]
    if v == 3:  # the stairway to the gate
        return [chain([(-8.2 + i * 1.15 + (0.4 if i >= 4 else 0), -0.6 + i * 0.42) for i in range(a, b)], s * 0.82)
                for a, b in ((0, 4), (4, 8))] + \
               [chain([(1.6 + i * 1.1 + (0.4 if i >= 4 else 0), 3.4 - i * 0.05) for i in range(a, b)], s * 0.82)
                for a, b in ((0, 4), (4, 7))] + \
               [pyramid(x, -0.8, 3, dx, 0.9, s) for x in (3.6, 7.6)]
    if v == 4:  # the citadel itself
        return [peaks(0, -0.9, 3, 4, dx, 0.95, s * 0.9)] + [rows(x, 3.6, [1, 1], dx, 0.8, s) for x in (-8.4, 8.4)]
    # v == 5, the finale: the citadel's three towers between its two gates, every tower a peak
    return [peaks(0, -0.7, 3, 4, dx, 0.95, s * 0.88)] + \
           [rows(x, 3.6, [1, 1, 1, 1], dx, 0.72, s * 0.9) for x in (-8.5, 8.5)] + \
           [pile(x, 3.75, 3, 0.25, -0.12, 6, s * 0.85) for x in (-6.3, 6.3)]


SHAPES = [harbour, forest, keep, desert, marsh, ice, sky]


# ---- covering and a check that every table can be cleared when the values allow it ----

def cover_links(group):
    """For each card, the later cards of its group that lie on it."""
    return [[j for j in range(i + 1, len(group)) if overlaps(group[i], group[j])] for i in range(len(group))]


def depths(group):
    links = cover_links(group)
    d = [0] * len(group)
    for i in range(len(group) - 1, -1, -1):
        d[i] = 0 if not links[i] else 1 + max(d[j] for j in links[i])
    return d


def clearable(groups, mists):
    """Plays the table with every value fitting: tools are taken when free and spent where they
    can be; the table must come clear."""
    cards = [(g, i) for g in range(len(groups)) for i in range(len(groups[g]))]
    links = [cover_links(gr) for gr in groups]
    st = {c: dict(groups[c[0]][c[1]].keys) for c in cards}
    gone = set()

    def covered(c):
        return any((c[0], j) not in gone for j in links[c[0]][c[1]])

    def free(k):
        return not (k.get("blocked", 0) or k.get("tied", 0) or k.get("locked", 0) or k.get("wall", 0) or
                    k.get("rooted", 0) or k.get("misted", 0) or k.get("wrapped") or k.get("burned"))

    progress = True
    while progress:
        progress = False
        for c in cards:
            if c in gone:
                continue
            k = st[c]
            if k.get("wall", 0):
                continue
            if covered(c):
                continue
            kind = k.get("kind", "Default")
            if kind in ("Key", "Water") and free(k):
                # A key or water is spent only on an open card it clears; until then it stays.
                field = "locked" if kind == "Key" else "burned"
                target = next((o for o in cards if o not in gone and st[o].get(field) and not covered(o)), None)
                if target is None:
                    continue
                st[target][field] = st[target][field] - 1 if kind == "Key" else False
            elif kind == "Torch" and free(k):
                # The torch and the fire join only when both lie open; the spider then dies.
                flame = next((o for o in cards if o not in gone and st[o].get("kind") == "Fire" and free(st[o]) and
                              not covered(o)), None)
                if flame is None:
                    continue
                gone.add(flame)
                for o in st.values():
                    o["wrapped"] = False
            elif kind == "Fire":
                continue
            elif kind in ("Hummer", "Axe", "Scissors", "Scythe") and free(k):
                field = {"Hummer": "wall", "Axe": "blocked", "Scissors": "tied", "Scythe": "rooted"}[kind]
                for o in st.values():
                    if o.get(field, 0) > 0:
                        o[field] -= 1
                if kind == "Hummer":
                    for o in cards:
                        if o not in gone and "wall" in st[o] and st[o]["wall"] == 0:
                            gone.add(o)
                            del st[o]["wall"]
            elif kind == "Lamp" and free(k):
                lifted = next((m for m in mists if any(st[x].get("misted", 0) > 0 for x in m)), None)
                if lifted is None:
                    continue
                for x in lifted:
                    if st[x].get("misted", 0) > 0:
                        st[x]["misted"] -= 1
            elif free(k):
                pass
            else:
                continue
            gone.add(c)
            progress = True
    return len(gone) == len(cards)


# ---- the campaign schedule ----

def obstacles_for(level):
    """The obstacles a level shows, with how many cards carry each and how thick they lie."""
    k, j = divmod(level, 40)
    g = j / 39
    met = [o for o, first in FIRST.items() if first <= level]
    new = [o for o, first in FIRST.items() if first == level or (o == "roots" and level == 81) or
           (o == "mists" and level in (121, 122))]
    if level == 279:  # the finale: a little of everything
        return {o: 2 for o in met}, 2
    if new:  # a first meeting: that obstacle alone, on a gentle table
        return {o: 3 for o in new}, 0
    pick = random.Random(level * 7919)
    if level < 40:
        recent = [o for o in met if level - FIRST[o] < 6]
        kinds = 1 + (j % 3 == 2) + (j > 26 and j % 2 == 0)
    else:
        recent = [o for o in met if level - FIRST[o] < 8 and FIRST[o] >= 40]
        kinds = 2 + (j % 4 == 3) + (k >= 3 and j > 20) + (k >= 5 and j % 3 == 0)
    kinds = min(kinds, len(met))
    chosen = list(recent[:1])
    rest = [o for o in met if o not in chosen]
    pick.shuffle(rest)
    chosen += rest[:kinds - len(chosen)]
    thick = 1 if level < 40 else 1 + (k >= 2 and g > 0.5) + (k >= 4 and g > 0.3)
    count = {o: 2 + int(3 * g) + (k >= 3) for o in chosen}
    return count, min(thick, 3)


SUITS = "scdh"


def place(level, groups, rng, shrink):
    """Lays the level's obstacles and their tools on the cards; returns the mists (card lists).
    Obstacles never take more than about a third of the table; `shrink` thins them further."""
    count, thick = obstacles_for(level)
    cards = [(g, i) for g in range(len(groups)) for i in range(len(groups[g]))]
    if count:
        share = max(1, len(cards) // (3 * len(count)))
        count = {o: max(1, min(n, share) - shrink) for o, n in count.items()}
    depth = {}
    for g, gr in enumerate(groups):
        for i, d in enumerate(depths(gr)):
            depth[(g, i)] = d
    used = set()

    def take(n, pred=lambda c: True, deep=True):
        pool = [c for c in cards if c not in used and pred(c)]
        rng.shuffle(pool)
        if deep:
            pool.sort(key=lambda c: -depth[c] + rng.random() * 1.5)
        got = pool[:n]
        used.update(got)
        return got

    above = {}  # every card lying on a card, however far up
    for g, gr in enumerate(groups):
        links = cover_links(gr)
        for i in range(len(gr) - 1, -1, -1):
            above[(g, i)] = set((g, j) for j in links[i]).union(*[above[(g, j)] for j in links[i]])

    def tools(kind, n, shallow_of):
        """Tool cards that no card of the obstacle they clear lies on. A key or water lies on
        none of those cards either: one left lying over its lock waits for a lock that an
        earlier key should have opened, and the players who take the first key get stuck."""
        blocked = set(shallow_of)
        pool = [c for c in cards if c not in used and not (above[c] & blocked)]
        if kind in ("Key", "Water"):
            pool = [c for c in pool if not any(c in above[o] for o in blocked)]
        rng.shuffle(pool)
        pool.sort(key=lambda c: any(o[0] == c[0] for o in blocked) + depth[c] + rng.random())
        # One picked-up tool a group: a key left lying on another key keeps it covered.
        if kind not in ("Axe", "Scissors", "Hummer"):
            held = set(c[0] for c in cards if groups[c[0]][c[1]].kind not in ("Default", "Wild", "Axe", "Scissors"))
            got = []
            for c in pool:
                if len(got) < n and c[0] not in held and c[0] not in set(o[0] for o in got):
                    got.append(c)
            if len(got) < n:
                got += [c for c in pool if c not in got][:n - len(got)]
        else:
            got = pool[:n]
        for c in got:
            groups[c[0]][c[1]].keys["kind"] = kind
        used.update(got)
        return got

    hard = []  # cards under an obstacle a tool must take away
    mists = []
    layered = lambda: 1 + (rng.random() < (thick - 1) / 2)
    for o in ("walls", "planks", "ropes", "locks", "fire", "spider", "roots", "mists", "shields", "ice"):
        if o not in count:
            continue
        n = count[o]
        if o == "planks" or o == "ropes":
            field, kind = ("blocked", "Axe") if o == "planks" else ("tied", "Scissors")
            got = take(n, lambda c: depth[c] >= 0)
            most = 0
            for c in got:
                v = layered()
                groups[c[0]][c[1]].keys[field] = v
                most = max(most, v)
            hard += got
            tools(kind, most, got)
        elif o == "locks":
            got = take(n)
            total = 0
            for c in got:
                v = 1 if thick < 3 or rng.random() < 0.6 else 2
                groups[c[0]][c[1]].keys["locked"] = v
                total += v
            hard += got
            tools("Key", total, got)
        elif o == "fire":
            # Burning cards lie open from the deal: a fire uncovered later is never put out. Nor
            # do they share a group with locks: the greedy player gets stuck on such a table.
            locked = set(c[0] for c in cards if groups[c[0]][c[1]].keys.get("locked"))
            got = take(max(1, n - 1), lambda c: depth[c] == 0 and c[0] not in locked)
            for c in got:
                groups[c[0]][c[1]].keys["burned"] = "true"
            hard += got
            tools("Water", len(got), got)
        elif o == "walls":
            got = take(max(1, n - 1), lambda c: depth[c] == 0 or rng.random() < 0.5)
            most = 0
            for c in got:
                v = layered()
                groups[c[0]][c[1]].keys["wall"] = v
                most = max(most, v)
            hard += got
            tools("Hummer", most, got)
        elif o == "spider":
            got = take(n + 1)
            for c in got:
                groups[c[0]][c[1]].keys["wrapped"] = "true"
            hard += got
            tools("Torch", 1, got)
            tools("Fire", 1, got)
        elif o == "roots":
            # Roots hold the cards of the lowest part of the table.
            low = sorted([c for c in cards if c not in used],
                         key=lambda c: (depth[c] == 0) + 0.2 * groups[c[0]][c[1]].y + rng.random())
            got = low[:n + 1]
            used.update(got)
            most = 0
            for c in got:
                v = layered()
                groups[c[0]][c[1]].keys["rooted"] = v
                most = max(most, v)
            hard += got
            tools("Scythe", most, got)
        elif o == "mists":
            # One or two banks of mist, each over neighbouring cards of one side of the table.
            banks = 1 if level < 130 or rng.random() < 0.5 else 2
            lamps = 0
            for b in range(banks):
                side = [c for c in cards if c not in used and (banks == 1 or (groups[c[0]][c[1]].x < 0) == (b == 0))]
                if not side:
                    continue
                centre = rng.choice(side)
                cx, cy = groups[centre[0]][centre[1]].x, groups[centre[0]][centre[1]].y
                side.sort(key=lambda c: math.hypot(groups[c[0]][c[1]].x - cx, groups[c[0]][c[1]].y - cy))
                got = side[:n + 1]
                used.update(got)
                most = 0
                for c in got:
                    v = layered()
                    groups[c[0]][c[1]].keys["misted"] = v
                    most = max(most, v)
                hard += got
                mists.append((got, most))
                lamps += most
            tools("Lamp", lamps, hard)
        elif o == "shields":
            got = take(max(1, n - 1), deep=False)
            for c in got:
                groups[c[0]][c[1]].keys["armor"] = "".join(rng.sample(SUITS, 1 + (thick > 1 and rng.random() < 0.5)))
        elif o == "ice":
            for c in take(n + 1, deep=False):
                groups[c[0]][c[1]].keys["freezed"] = "true"
    # A helping wild card now and then, and a joker late in a location.
    j = level % 40
    if level >= 10 and j % 5 == 2:
        for c in take(1, lambda c: depth[c] >= 1):
            groups[c[0]][c[1]].keys["kind"] = "Wild"
    if level >= 10 and j % 13 == 12:
        for c in take(1, lambda c: depth[c] >= 1):
            groups[c[0]][c[1]].keys.update(kind="Wild", fixed="joker")
    return [m for m, _ in mists], [most for _, most in mists]


def level_wide(groups, mists, layers, rng):
    """The spider, roots and mists the level's cards call for."""
    lines = []
    every = [c for gr in groups for c in gr]
    wrapped = [c for c in every if c.keys.get("wrapped")]
    if wrapped:
        top = max(c.box()[3] for c in every)
        sx = sum(c.x for c in wrapped) / len(wrapped)
        lines.append("spider x=%.2f y=%.2f" % (max(-7.5, min(7.5, sx)), min(3.6, top - 0.8)))
        for i, c in enumerate(wrapped[:4]):
            lines.append("web picture=%d x=%.2f y=%.2f rot=%d scale=0.6" % (i % 3, c.x, c.y + 0.3, rng.randint(-20, 20)))
    rooted = [c for c in every if c.keys.get("rooted")]
    if rooted:
        x0 = min(c.box()[0] for c in rooted)
        x1 = max(c.box()[1] for c in rooted)
        y0 = min(c.box()[2] for c in rooted)
        y1 = max(c.box()[3] for c in rooted)
        lines.append("roots x=%.2f y=%.2f w=%.2f h=%.2f" % ((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0))
        most = max(c.keys["rooted"] for c in rooted)
        for i, c in enumerate(rooted[:5]):
            lines.append("root picture=%d x=%.2f y=%.2f rot=%d scale=0.7 health=%d" %
                         (i % 3, c.x, c.box()[2] + 0.3, rng.randint(-12, 12), most))
    for m, (cards_, most) in enumerate(zip(mists, layers)):
        cs = [groups[g][i] for g, i in cards_]
        x0, x1 = min(c.box()[0] for c in cs), max(c.box()[1] for c in cs)
        y0, y1 = min(c.box()[2] for c in cs), max(c.box()[3] for c in cs)
        links = ",".join("%d:%d" % c for c in cards_)
        lines.append("mist x=%.2f y=%.2f w=%.2f h=%.2f cards=%s" % ((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, links))
        for i, c in enumerate(cs[:4]):
            lines.append("cloud picture=%d x=%.2f y=%.2f scale=0.8 health=%d" % ((i + m) % 3, c.x, c.y, most))
    return lines


# ---- coins and mana ----

def handwritten_drops():
    """Coins and mana on levels 0..9, which are written by hand."""
    coins = mana = 0
    for level in range(10):
        with open(os.path.join(LEVELS, "level-%03d.level" % level)) as f:
            for line in f:
                line = line.split("#")[0]
                coins += sum(int(v) for v in re.findall(r"\bmoney=(\d+)", line))
                mana += sum(int(v) for v in re.findall(r"\bmana=(\d+)", line))
    return coins, mana


def shares(total, weights):
    """`total` split in proportion to `weights`, in whole pieces (largest remainder)."""
    raw = [total * w / sum(weights) for w in weights]
    out = [int(r) for r in raw]
    for i in sorted(range(len(raw)), key=lambda i: out[i] - raw[i])[:total - sum(out)]:
        out[i] += 1
    return out


def drops_plan():
    coins_hand, mana_hand = handwritten_drops()
    plan = {}
    for k in range(7):
        first = 10 if k == 0 else 40 * k
        levels = list(range(first, 40 * k + 40))
        weights = [1 + 0.8 * (lv % 40) / 39 for lv in levels]
        c = shares(COINS[k] - (coins_hand if k == 0 else 0), weights)
        m = shares(MANA[k] - (mana_hand if k == 0 else 0), weights)
        for lv, ci, mi in zip(levels, c, m):
            plan[lv] = (ci, mi)
    return plan


def put_drops(groups, coins, mana, rng):
    # On plain cards only: tool cards are spent, walls break; the deeper cards pay more.
    pool = [c for gr in groups for c in gr if c.kind == "Default" and not c.keys.get("wall")]
    rng.shuffle(pool)
    pool.sort(key=lambda c: rng.random() - 0.3 * c.y)
    for field, n in (("money", coins), ("mana", mana)):
        i = 0
        while n > 0:
            c = pool[i % len(pool)]
            add = min(n, 1 + (n > 6))
            c.keys[field] = c.keys.get(field, 0) + add
            n -= add
            i += 1


# ---- writing ----

def read_decks():
    decks = {}
    if os.path.exists(DECKS):
        with open(DECKS) as f:
            for line in f:
                line = line.split("#")[0].split()
                if len(line) == 2:
                    decks[int(line[0])] = int(line[1])
    return decks


def default_deck(level):
    """A first deck for a level content/decks.txt does not know yet."""
    k, j = divmod(level, 40)
    return max(12, 22 - int(8 * j / 39) + (3 if j < 3 else 0) - k // 2)


NAMES = {
    0: ["Quay", "Old Pier", "Lantern", "Harbour Wall", "Moorings", "Rooftops", "Net Lofts", "Tide Mark"],
    1: ["Oak Ring", "Leaf Fall", "Woodcutters", "Fern Path", "Glade", "Mossy Hollow", "Beehives", "Pinecone"],
    2: ["Ridge", "Keep Gate", "Switchback", "Twin Towers", "Summit", "Goat Track", "Watchfire", "Scree"],
    3: ["Dunes", "Stalls", "Caravan", "Oasis", "Bazaar", "Spice Row", "Sandstorm", "Well Head"],
    4: ["Lily Pads", "Reeds", "Boardwalk", "Black Pools", "Hummocks", "Will-o'-Wisp", "Heron", "Peat Cut"],
    5: ["Crystals", "Bastion", "Snowflake", "Glacier", "Icicles", "Frost Gate", "Rime", "Cold Hall"],
    6: ["Islands", "Spires", "Sky Arches", "Stairway", "Citadel", "Cloud Deck", "Wind Bells", "Star Gate"],
}


def card_line(c):
    words = ["card", "x=%.2f" % c.x, "y=%.2f" % c.y]
    if abs(c.rot) > 0.01:
        words.append("rot=%.1f" % c.rot)
    words.append("scale=%.2f" % c.scale)
    for key in ("kind", "fixed", "money", "mana", "freezed", "blocked", "tied", "locked", "wall", "armor",
                "wrapped", "burned", "rooted", "misted"):
        if key in c.keys:
            words.append("%s=%s" % (key, c.keys[key]))
    return " ".join(words)


def build(level, decks, plan):
    k, j = divmod(level, 40)
    g = j / 39
    variant = 5 if level == 279 else (j + k) % 5
    for attempt in range(40):
        rng = random.Random(level * 1009 + attempt)
        groups = [gr for gr in SHAPES[k](rng, variant, g) if gr]
        fit(groups)
        every = [c for gr in groups for c in gr]
        for c in every:
            c.x, c.y, c.scale = round(c.x, 2), round(c.y, 2), round(c.scale, 2)
        assert all(fits(c) for c in every), "level %d: a card lies off the table or under the panel" % level
        for a in range(len(groups)):
            for b in range(a + 1, len(groups)):
                assert not any(overlaps(p, q) for p in groups[a] for q in groups[b]), \
                    "level %d: groups %d and %d touch" % (level, a, b)
        mists, layers = place(level, groups, rng, attempt // 10)
        if clearable(groups, mists):
            break
    else:
        raise SystemExit("level %d: no clearable table found" % level)
    coins, mana = plan[level]
    put_drops(groups, coins, mana, rng)
    value_cards = sum(1 for c in every if c.kind in ("Default", "Wild", "Axe", "Scissors") and not c.keys.get("wall"))
    deck = decks.get(level, default_deck(level))
    name = "Crown of the Sky" if level == 279 else NAMES[k][(j // 5 + variant) % len(NAMES[k])]
    fields = {"blocked": "planks", "tied": "ropes", "locked": "locks", "freezed": "ice", "burned": "fire",
              "wall": "walls", "wrapped": "spider", "armor": "shields", "rooted": "roots", "misted": "mists"}
    shown = sorted(set(name for c in every for key, name in fields.items() if key in c.keys))
    lines = ["# Written by content/make-levels.py (%s, table %d); edit the script, not this file." % (LOCATION_NAMES[k], variant),
             "# Obstacles: %s." % (", ".join(shown) if shown else "none"),
             'name "%s"' % name, "level %d" % level, "cardsCount %d" % (value_cards + deck), ""]
    for gr in groups:
        lines.append("group")
        lines += [card_line(c) for c in gr]
    wide = level_wide(groups, mists, layers, rng)
    if wide:
        lines += [""] + wide
    return "\n".join(lines) + "\n"


def main(argv):
    decks = read_decks()
    plan = drops_plan()
    only = [int(a) for a in argv[1:]]
    for level in range(10, 280):
        if only and level not in only:
            continue
        with open(os.path.join(LEVELS, "level-%03d.level" % level), "w") as f:
            f.write(build(level, decks, plan))


if __name__ == "__main__":
    main(sys.argv)
