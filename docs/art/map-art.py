#!/usr/bin/env python3
"""Draws the campaign map as SVG files under assets/art/map/.

    docs/art/map-art.py            rewrite every map sprite
    docs/art/map-art.py --check    report missing map sprites and broken conventions

The map shares the card set's palette, ink and shape helpers (make-art.py), so the
landscape and its buttons are drawn by the same hand as the cards. Seven landscape
parts, one per location, lie side by side; each is the location's width plus an
overlap that the next part fades in over, so the places flow into one another.
"""
import importlib.util
import math
import os
import random
import sys

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

from_art = ("new", "write", "g", "path", "circle", "ellipse", "rrect", "poly", "star", "sparkle", "drop_shadow",
            "INK", "INK_SOFT", "GOLD_HI", "GOLD", "GOLD_LO", "WOOD_HI", "WOOD", "WOOD_LO", "STEEL_HI", "STEEL",
            "STEEL_LO", "RED_HI", "RED", "RED_LO", "MANA_HI", "MANA", "MANA_LO", "PAPER_HI", "PAPER_LO")
globals().update({name: getattr(art, name) for name in from_art})

# Must match MapLayout: 13.03 units a location, 2 units of overlap, 100 px a unit.
PART_W = 1303
OVERLAP = 200
PART_H = 1440
W = PART_W + OVERLAP
HALF_W, HALF_H = W / 2, PART_H / 2
HORIZON = -150

# Per location: sky top and bottom, far, middle and near ground, accent.
PLACES = [
    # 0 harbour town: a fresh morning over the sea
    dict(sky=("#6fb3e8", "#fde2c0"), far="#8fb7c9", mid="#7fb067", near=("#9cc46f", "#5f8f45"), accent=RED),
    # 1 forest village: deep greens under a clear sky
    dict(sky=("#5aa4e0", "#d9f0d8"), far="#6f9f7a", mid="#4f8a4a", near=("#6aa84f", "#3b6e34"), accent="#e0a64a"),
    # 2 mountain keep: cold air, grey stone and snow
    dict(sky=("#4d7fbf", "#dbe6f2"), far="#9aa9bf", mid="#7f8f80", near=("#8c9a78", "#5b6a55"), accent="#4a5a9a"),
    # 3 desert market: hot and golden
    dict(sky=("#f0a860", "#fff0c0"), far="#e8b878", mid="#e2b06a", near=("#f1cf8a", "#cf9a52"), accent="#c0392b"),
    # 4 marsh: green haze over still water
    dict(sky=("#8aa89a", "#dfe8cf"), far="#7a9483", mid="#5e7a55", near=("#6f8a4f", "#3f5a36"), accent="#b7c46a"),
    # 5 ice fortress: pale light on snow and ice
    dict(sky=("#9fd0f0", "#f2fbff"), far="#c4dcef", mid="#dcecf7", near=("#f4fbff", "#bcd6ea"), accent="#3f7fc0"),
    # 6 sky citadel: a golden dusk above the clouds
    dict(sky=("#5a4a9a", "#f8c9a0"), far="#b9a6d8", mid="#f3e6f2", near=("#fff6fb", "#d8c6e6"), accent=GOLD),
]


def ridge(rng, y, amp, step, wobble=0.5, x0=-HALF_W - 40, x1=HALF_W + 40):
    """A smooth skyline from x0 to x1 around height y, closed down to the bottom."""
    pts = []
    x = x0
    while x <= x1 + step:
        pts.append((x, y + rng.uniform(-amp, amp) * (1 if rng.random() > wobble else 0.4)))
        x += step
    d = f"M{pts[0][0]:g} {HALF_H:g}L{pts[0][0]:g} {pts[0][1]:.1f}"
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        d += f"Q{xa:.1f} {ya:.1f} {(xa + xb) / 2:.1f} {(ya + yb) / 2:.1f}"
    d += f"L{pts[-1][0]:g} {HALF_H:g}Z"
    return d


def peaks(rng, y, height, count, snow=None):
    """Jagged mountains along height y, optionally capped with snow."""
    out = []
    xs = sorted(rng.uniform(-HALF_W, HALF_W) for _ in range(count))
    for x in xs:
        h = height * rng.uniform(0.6, 1.0)
        w = h * rng.uniform(1.1, 1.6)
        out.append((x, h, w))
    return out


def tree_round(x, y, s, leaf, dark):
    return g([path(f"M{x - 4 * s:g} {y:g}h{8 * s:g}v{-30 * s:g}h{-8 * s:g}Z", WOOD_LO),
              circle(x, y - 42 * s, 26 * s, dark, INK, 1.5),
              circle(x - 6 * s, y - 48 * s, 18 * s, leaf)])


def tree_pine(x, y, s, leaf, dark, snow=None):
    parts = [path(f"M{x - 4 * s:g} {y:g}h{8 * s:g}v{-14 * s:g}h{-8 * s:g}Z", WOOD_LO)]
    for i, (w, top) in enumerate(((30, 40), (24, 62), (17, 82))):
        base = y - 10 * s - i * 20 * s
        parts.append(path(poly([(x - w * s, base), (x + w * s, base), (x, y - top * s - 10 * s)]), dark if i == 0 else leaf, INK, 1.3))
        if snow:
            parts.append(path(poly([(x - w * 0.35 * s, y - top * s + 6 * s), (x + w * 0.35 * s, y - top * s + 6 * s), (x, y - top * s - 10 * s)]), snow))
    return g(parts)


def house(x, y, s, wall, roof, door=WOOD_LO):
    w, h = 44 * s, 34 * s
    return g([rrect(x - w / 2, y - h, w, h, 2, wall, INK, 1.5),
              path(poly([(x - w / 2 - 6 * s, y - h + 2), (x + w / 2 + 6 * s, y - h + 2), (x, y - h - 26 * s)]), roof, INK, 1.5),
              rrect(x - 5 * s, y - 16 * s, 10 * s, 16 * s, 2, door),
              rrect(x + 9 * s, y - 26 * s, 8 * s, 8 * s, 1, "#ffe9a8", INK_SOFT, 0.8)])


def tower(x, y, w, h, wall, roof, d, flag=None):
    parts = [rrect(x - w / 2, y - h, w, h, 2, d.lin([(0, wall[0]), (1, wall[1])], 0, 0, 1, 0), INK, 2),
             path(poly([(x - w / 2 - 6, y - h), (x + w / 2 + 6, y - h), (x, y - h - w * 1.1)]), roof, INK, 2)]
    for i in range(int(h // 40)):
        parts.append(rrect(x - 4, y - h + 18 + i * 40, 8, 14, 3, "#ffe3a0", INK_SOFT, 0.8))
    if flag:
        top = y - h - w * 1.1
        parts.append(path(f"M{x:g} {top:g}v-26", "none", INK, 2))
        parts.append(path(f"M{x:g} {top - 26:g}l22 6l-22 6Z", flag, INK, 1))
    return g(parts)


def boat(x, y, s, sail):
    return g([path(f"M{x - 40 * s:g} {y:g}Q{x:g} {y + 20 * s:g} {x + 40 * s:g} {y:g}Z", WOOD, INK, 1.5),
              path(f"M{x:g} {y:g}v{-58 * s:g}", "none", INK, 2),
              path(f"M{x + 2:g} {y - 54 * s:g}Q{x + 34 * s:g} {y - 30 * s:g} {x + 2:g} {y - 8 * s:g}Z", sail, INK, 1.2)])


def cloud(x, y, s, fill, opacity=1.0):
    puffs = [(-40, 4, 26), (-12, -10, 34), (20, -4, 30), (46, 6, 22)]
    return g([circle(x + px * s, y + py * s, r * s, fill) for px, py, r in puffs] +
             [path(f"M{x - 62 * s:g} {y + 12 * s:g}H{x + 66 * s:g}V{y + 26 * s:g}H{x - 62 * s:g}Z", fill)],
             opacity=f"{opacity:g}")


def ground(d, p, rng):
    """Sky, far skyline and the land the path crosses, shared by every place."""
    d.add(path(f"M{-HALF_W} {-HALF_H}H{HALF_W}V{HALF_H}H{-HALF_W}Z", d.lin([(0, p["sky"][0]), (0.55, p["sky"][1]), (1, p["sky"][1])])))
    d.add(path(ridge(rng, HORIZON - 60, 50, 160), p["far"], opacity="0.85"))


def land(d, p, rng, y=HORIZON, amp=26):
    d.add(path(ridge(rng, y, amp, 220), d.lin([(0, p["mid"]), (0.25, p["near"][0]), (1, p["near"][1])]), INK, 2))
    # Tufts and pebbles scattered over the ground, lighter near, darker far.
    for _ in range(70):
        x, yy = rng.uniform(-HALF_W, HALF_W), rng.uniform(y + 40, HALF_H - 20)
        d.add(ellipse(x, yy, rng.uniform(10, 26), rng.uniform(3, 7), p["near"][1], opacity="0.35"))


def part_harbour(d, p, rng):
    ground(d, p, rng)
    for x in (-520, 80, 560):
        d.add(cloud(x, -470 + rng.uniform(-30, 30), 1.3, "#ffffff", 0.85))
    # The sea on the left with boats, the town climbing to the right.
    d.add(path(f"M{-HALF_W} {HORIZON - 40}H{-60}Q{40} {HORIZON + 40} {-20} {HALF_H}H{-HALF_W}Z", d.lin([(0, "#5aa6d6"), (1, "#2f6fa6")]), INK, 2))
    for k in range(8):
        d.add(path(f"M{-700 + k * 80} {HORIZON + 20 + k * 45}q20 -8 40 0t40 0", "none", "#ffffff", 2.5, opacity="0.6"))
    d.add(boat(-560, HORIZON + 10, 1.1, PAPER_HI), boat(-330, HORIZON + 90, 1.4, "#f6c06a"), boat(-620, HORIZON + 250, 1.6, PAPER_LO))
    land_right = f"M{-30} {HORIZON - 30}Q{200} {HORIZON - 60} {HALF_W + 40} {HORIZON - 40}V{HALF_H}H{30}Q{80} {HORIZON + 200} {-30} {HORIZON - 30}Z"
    d.add(path(land_right, d.lin([(0, p["mid"]), (0.3, p["near"][0]), (1, p["near"][1])]), INK, 2))
    # A pier into the water.
    d.add(path(f"M{-60} {HORIZON + 120}H{-300}v14H{-60}Z", WOOD, INK, 1.5))
    for x in range(-290, -60, 46):
        d.add(path(f"M{x} {HORIZON + 134}v30", "none", WOOD_LO, 5))
    roofs = [RED, "#d0643a", RED_LO, "#b5523a"]
    for i, x in enumerate(range(60, 420, 60)):
        d.add(house(x, HORIZON - 40 - (i % 3) * 12, 1.2, PAPER_HI if i % 2 else "#f3dcb4", roofs[i % 4]))
    # The lighthouse on the headland.
    d.add(tower(470, HORIZON - 70, 46, 200, ("#ffffff", "#d9d2c4"), RED, d, "#f6c06a"))
    d.add(circle(470, HORIZON - 270 - 50, 60, d.rad([(0, ("#fff3b0", 0.8)), (1, ("#fff3b0", 0))])))
    for _ in range(9):
        x, y = rng.uniform(100, 520), rng.uniform(HORIZON + 120, HALF_H - 60)
        d.add(tree_round(x, y, 0.7, "#8cc36a", "#5f9a47"))


def part_forest(d, p, rng):
    ground(d, p, rng)
    for x in (-450, 300):
        d.add(cloud(x, -480, 1.2, "#ffffff", 0.9))
    for i in range(26):
        x = -HALF_W + 30 + i * (W / 25)
        d.add(tree_pine(x, HORIZON - 30 + rng.uniform(-20, 20), 1.3 + rng.uniform(-0.2, 0.3), "#4f8a4a", "#2f5f34"))
    land(d, p, rng)
    for i, x in enumerate((-420, -260, 180, 380)):
        d.add(house(x, HORIZON + 30, 1.5, "#f3dcb4", "#c9a35a" if i % 2 else "#a8703f"))
    # A mill wheel by a stream.
    d.add(path(f"M{-80} {HORIZON + 10}Q{-20} {HORIZON + 240} {-140} {HALF_H}", "none", "#6fb3e8", 26, opacity="0.9"))
    d.add(circle(-10, HORIZON - 10, 46, "none", WOOD_LO, 8))
    for a in range(0, 180, 30):
        r = math.radians(a)
        d.add(path(f"M{-10 - 46 * math.cos(r):.1f} {HORIZON - 10 - 46 * math.sin(r):.1f}L{-10 + 46 * math.cos(r):.1f} {HORIZON - 10 + 46 * math.sin(r):.1f}", "none", WOOD, 5))
    for _ in range(16):
        x, y = rng.uniform(-HALF_W + 40, HALF_W - 40), rng.uniform(HORIZON + 140, HALF_H - 40)
        d.add((tree_round if rng.random() < 0.5 else tree_pine)(x, y, rng.uniform(0.6, 0.95), "#6aa84f", "#3b6e34"))


def part_mountains(d, p, rng):
    ground(d, p, rng)
    for x, h, w in peaks(rng, HORIZON, 420, 7):
        base = HORIZON + 40
        d.add(path(poly([(x - w / 2, base), (x, base - h), (x + w / 2, base)]), d.lin([(0, "#c4cedb"), (1, "#7d8aa0")], 0, 0, 1, 0), INK, 2))
        d.add(path(poly([(x - w * 0.14, base - h * 0.72), (x, base - h), (x + w * 0.14, base - h * 0.72), (x + w * 0.05, base - h * 0.78), (x - w * 0.04, base - h * 0.7)]), "#ffffff"))
    land(d, p, rng, HORIZON + 20, 40)
    # The keep on its crag.
    top = HORIZON - 40
    d.add(path(f"M{120} {HORIZON + 60}L{200} {top}H{420}L{470} {HORIZON + 60}Z", "#7d7f86", INK, 2))
    d.add(rrect(190, top - 100, 240, 100, 3, d.lin([(0, "#b8b4ac"), (1, "#8a867e")], 0, 0, 1, 0), INK, 2))
    for x in range(190, 430, 40):
        d.add(rrect(x, top - 118, 24, 20, 2, "#a8a49c", INK, 1.5))
    d.add(tower(230, top - 90, 56, 130, ("#c2beb6", "#8a867e"), p["accent"], d, RED))
    d.add(tower(390, top - 90, 56, 165, ("#c2beb6", "#8a867e"), p["accent"], d, RED))
    d.add(rrect(285, top - 56, 50, 56, 20, WOOD_LO, INK, 1.5))
    for _ in range(18):
        x, y = rng.uniform(-HALF_W, HALF_W), rng.uniform(HORIZON + 120, HALF_H - 40)
        if rng.random() < 0.55:
            d.add(tree_pine(x, y, rng.uniform(0.6, 0.9), "#4f7f5a", "#2f5540", "#ffffff"))
        else:
            d.add(ellipse(x, y, rng.uniform(20, 40), rng.uniform(12, 22), "#9a9a96", INK, 1.5))


def part_desert(d, p, rng):
    ground(d, p, rng)
    d.add(circle(420, -420, 70, d.rad([(0, "#fffbe0"), (0.6, "#ffe28a"), (1, ("#ffd060", 0))])))
    for k in range(3):
        d.add(path(ridge(rng, HORIZON - 40 + k * 60, 40, 260), ["#e9be80", "#e6b46c", "#efc98c"][k], INK, 1.5))
    land(d, p, rng, HORIZON + 40, 30)
    # Market tents with striped canopies and a domed tower.
    stripes = [(RED, PAPER_HI), ("#3f7fc0", "#f6e3b0"), ("#d9a441", "#8e1326"), ("#4f9a62", PAPER_HI)]
    for i, x in enumerate(range(-500, 200, 140)):
        a, b = stripes[i % 4]
        y = HORIZON + 20
        d.add(path(f"M{x - 60} {y}L{x} {y - 80}L{x + 60} {y}Z", a, INK, 1.5))
        d.add(path(f"M{x - 20} {y}L{x} {y - 80}L{x + 20} {y}Z", b))
        d.add(path(f"M{x - 60} {y}v30M{x + 60} {y}v30", "none", WOOD_LO, 4))
    d.add(rrect(300, HORIZON - 200, 120, 220, 4, d.lin([(0, "#f3d9a8"), (1, "#cf9a52")], 0, 0, 1, 0), INK, 2))
    d.add(path(f"M{290} {HORIZON - 200}Q{360} {HORIZON - 330} {430} {HORIZON - 200}Z", d.lin([(0, "#4fa3c9"), (1, "#24607f")]), INK, 2))
    d.add(path(f"M{360} {HORIZON - 292}v-30", "none", GOLD, 5))
    for x in (-540, 470, 540):
        y = HORIZON + 40
        d.add(path(f"M{x} {y}Q{x + 10} {y - 70} {x + 4} {y - 130}", "none", WOOD, 9))
        for a in range(-150, 40, 38):
            r = math.radians(a)
            d.add(path(f"M{x + 4} {y - 130}q{50 * math.cos(r):.1f} {30 * math.sin(r) - 10:.1f} {80 * math.cos(r):.1f} {60 * math.sin(r) + 10:.1f}", "none", "#4f8a4a", 10))
    for _ in range(24):
        x, y = rng.uniform(-HALF_W, HALF_W), rng.uniform(HORIZON + 140, HALF_H - 30)
        d.add(path(f"M{x - 40:.0f} {y:.0f}q40 -14 80 0", "none", "#c9904a", 3, opacity="0.6"))


def part_marsh(d, p, rng):
    ground(d, p, rng)
    land(d, p, rng, HORIZON + 10, 16)
    for _ in range(14):
        x, y = rng.uniform(-HALF_W, HALF_W), rng.uniform(HORIZON + 60, HALF_H - 40)
        d.add(ellipse(x, y, rng.uniform(60, 140), rng.uniform(18, 40), d.lin([(0, "#6f9a96"), (1, "#3f6a66")]), INK_SOFT, 1.5))
    # Stilt houses and bare trees in the haze.
    for x in (-520, -160, 330):
        y = HORIZON + 30
        for dx in (-22, 0, 22):
            d.add(path(f"M{x + dx} {y}v-50", "none", WOOD_LO, 5))
        d.add(house(x, y - 46, 1.4, "#a89a78", "#5e7a55"))
    for x in (-530, -330, 120, 420, 520):
        y = HORIZON + rng.uniform(0, 60)
        d.add(path(f"M{x} {y}q-6 -70 4 -140m-2 50q30 -20 46 -50m-44 10q-24 -16 -40 -40", "none", "#4a4436", 7))
    for _ in range(60):
        x, y = rng.uniform(-HALF_W, HALF_W), rng.uniform(HORIZON + 40, HALF_H - 20)
        d.add(path(f"M{x:.0f} {y:.0f}q-4 -20 -2 -34M{x + 6:.0f} {y:.0f}q4 -22 10 -30", "none", "#8a9a4f", 3))
    for k in range(3):
        d.add(path(f"M{-HALF_W} {HORIZON - 20 + k * 90}H{HALF_W}v40H{-HALF_W}Z", "#eef2e4", opacity="0.18", filter=d.blur(18)))


def part_ice(d, p, rng):
    ground(d, p, rng)
    for x, h, w in peaks(rng, HORIZON, 320, 6):
        base = HORIZON + 30
        d.add(path(poly([(x - w / 2, base), (x, base - h), (x + w / 2, base)]), d.lin([(0, "#eaf6ff"), (1, "#a9c9e4")], 0, 0, 1, 0), INK, 1.5))
    land(d, p, rng, HORIZON + 20, 20)
    # The fortress of ice spires.
    for x, h in ((-160, 240), (-70, 330), (20, 280), (110, 360), (200, 250)):
        y = HORIZON + 40
        d.add(path(poly([(x - 36, y), (x - 26, y - h * 0.8), (x, y - h), (x + 26, y - h * 0.8), (x + 36, y)]), d.lin([(0, "#f4fbff"), (0.5, "#b9def5"), (1, "#6fa8d6")], 0, 0, 1, 0), INK, 2))
        d.add(path(f"M{x} {y - h + 20}V{y - 20}", "none", "#ffffff", 3, opacity="0.7"))
    d.add(rrect(-190, HORIZON - 60, 420, 100, 6, d.lin([(0, "#dff0fb"), (1, "#8fbde0")]), INK, 2))
    d.add(path(f"M{-10} {HORIZON + 40}v-60a20 20 0 0 1 40 0v60Z", "#3f6f9a", INK, 1.5))
    for _ in range(26):
        x, y = rng.uniform(-HALF_W, HALF_W), rng.uniform(HORIZON + 120, HALF_H - 30)
        d.add(path(f"M{x:.0f} {y:.0f}l{rng.uniform(-40, 40):.0f} {rng.uniform(10, 30):.0f}l{rng.uniform(-30, 30):.0f} {rng.uniform(10, 30):.0f}", "none", "#8fbde0", 2))
    for _ in range(40):
        d.add(sparkle(rng.uniform(-HALF_W, HALF_W), rng.uniform(-HALF_H, HORIZON), rng.uniform(3, 7), "#ffffff", 0.8))


def part_sky(d, p, rng):
    d.add(path(f"M{-HALF_W} {-HALF_H}H{HALF_W}V{HALF_H}H{-HALF_W}Z", d.lin([(0, p["sky"][0]), (0.6, p["sky"][1]), (1, "#ffe6c8")])))
    for _ in range(50):
        d.add(sparkle(rng.uniform(-HALF_W, HALF_W), rng.uniform(-HALF_H, -300), rng.uniform(2, 6), "#fff6d0", 0.9))
    # Floating islands, the citadel on the largest.
    for x, y, s in ((-440, -220, 0.7), (440, -250, 0.6), (0, -130, 1.3)):
        d.add(path(f"M{x - 180 * s} {y}Q{x} {y - 30 * s} {x + 180 * s} {y}Q{x + 60 * s} {y + 160 * s} {x} {y + 220 * s}Q{x - 60 * s} {y + 160 * s} {x - 180 * s} {y}Z",
                   d.lin([(0, "#9a7a5a"), (1, "#5a4a3a")]), INK, 2))
        d.add(path(f"M{x - 180 * s} {y}Q{x} {y - 36 * s} {x + 180 * s} {y}Q{x} {y + 20 * s} {x - 180 * s} {y}Z", "#8fc46a", INK, 1.5))
    for x, h in ((-90, 140), (-30, 200), (40, 230), (110, 170)):
        d.add(tower(x, -144, 46, h, (PAPER_HI, "#e6d3b0"), d.lin([(0, GOLD_HI), (1, GOLD_LO)], 0, 0, 1, 0), d, "#8e5fc0"))
    d.add(circle(15, -620, 90, d.rad([(0, ("#fff3c0", 0.7)), (1, ("#fff3c0", 0))])))
    # The path runs over a sea of clouds.
    for k in range(4):
        y = HORIZON + 60 + k * 150
        for i in range(9):
            x = -HALF_W + i * 200 + rng.uniform(-40, 40) + (k % 2) * 100
            d.add(cloud(x, y, 2.2 + rng.uniform(-0.3, 0.4), ["#f3e6f2", "#fbeff6", "#fff6fb", "#ffffff"][k]))


DRAW = [part_harbour, part_forest, part_mountains, part_desert, part_marsh, part_ice, part_sky]


def make_part(k):
    d = new(f"map/part_{k}", W, PART_H)
    rng = random.Random(1000 + k)
    DRAW[k](d, PLACES[k], rng)
    if k > 0:
        # The part fades in over its left neighbour's overlap.
        mid = d.uid("m")
        grad = d.lin([(0, "#000000"), (1, "#ffffff")], -HALF_W, 0, -HALF_W + OVERLAP, 0, "userSpaceOnUse")
        d.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="{-HALF_W}" y="{-HALF_H}" width="{W}" height="{PART_H}">'
                      f'<rect x="{-HALF_W}" y="{-HALF_H}" width="{W}" height="{PART_H}" fill="{grad}"/></mask>')
        d.body = [g(d.body, mask=f"url(#{mid})")]
    write(d)


def make_layers():
    d = new("map/sky", 2800, 520)
    rng = random.Random(7)
    for i in range(9):
        d.add(cloud(-1300 + i * 320 + rng.uniform(-60, 60), rng.uniform(-160, 120), rng.uniform(1.2, 2.0), "#ffffff", rng.uniform(0.35, 0.6)))
    d.body = [g(d.body, filter=d.blur(3))]
    write(d)

    # Low fog that repeats across its width, so its texture can scroll without a seam.
    d = new("map/mist", 3200, 320)
    for i in range(17):
        x = -1600 + i * 200
        d.add(ellipse(x, 40 + 30 * math.sin(i * 1.7), 180, 70, "#ffffff", opacity="0.55"))
    d.body = [g(d.body, filter=d.blur(24))]
    write(d)

    d = new("map/fade", 2600, 1600)
    d.add(path("M-1300 -800H1300V800H-1300Z", "#000000"))
    write(d)


def level_disc(name, face, rim, glow=None):
    d = new(name, 72, 72)
    parts = [circle(0, 2, 29, d.lin([(0, rim[0]), (1, rim[1])], 0, 0, 1, 1), INK, 2.5),
             circle(0, 0, 21, d.lin([(0, face[0]), (1, face[1])], 0, 0, 0, 1), INK_SOFT, 1.5),
             path("M-15 -12A20 20 0 0 1 8 -19", "none", "#ffffff", 3, opacity="0.65")]
    if glow:
        parts.insert(0, circle(0, 0, 35, d.rad([(0.6, (glow, 0.9)), (1, (glow, 0))])))
    d.add(drop_shadow(d, parts, 2, 3, 0.35, 2))
    write(d)


def make_buttons():
    # The front level is bright and ringed with light, a passed one warm stone, one with all
    # its mana collected blue; a level not yet open is hidden and needs no look.
    level_disc("map/level_available", ("#fff6d8", "#ffd36a"), (GOLD_HI, GOLD_LO), "#fff1a8")
    level_disc("map/level_solved", ("#e9dcc4", "#b9a27c"), ("#c7b08a", WOOD_LO))
    level_disc("map/level_completed", (MANA_HI, MANA), (GOLD_HI, GOLD_LO))

    d = new("map/level_light", 150, 150)
    d.add(circle(0, 0, 72, d.rad([(0, ("#ffffff", 0.9)), (0.45, ("#fff1b8", 0.6)), (1, ("#ffd36a", 0))])))
    write(d)

    for name, fill, line in (("map/star_empty", "#4a3a2a", INK_SOFT), ("map/star_full", None, INK)):
        d = new(name, 30, 30)
        body = fill or d.lin([(0, GOLD_HI), (0.6, GOLD), (1, GOLD_LO)], 0, 0, 1, 1)
        d.add(path(star(0, 1, 13, 6), body, line, 1.4, opacity="0.75" if fill else "1"))
        write(d)

    d = new("map/completed_mark", 34, 34)
    drop = path("M0 -14C6 -6 11 0 11 5A11 11 0 0 1 -11 5C-11 0 -6 -6 0 -14Z", d.lin([(0, MANA_HI), (0.5, MANA), (1, MANA_LO)], 0, 0, 1, 1), INK, 1.6)
    d.add(drop_shadow(d, [drop, path("M-5 2A6 6 0 0 0 -2 9", "none", "#ffffff", 1.6, opacity="0.8")], 1, 2, 0.3, 1))
    write(d)

    d = new("map/level_plate", 96, 44)
    d.add(drop_shadow(d, [rrect(-44, -18, 88, 36, 12, d.lin([(0, "#7a3b22"), (1, "#4a1f10")]), GOLD, 2.5)], 1, 2, 0.35, 1.5))
    write(d)

    # The player: a small banner on a pole, the game's red and gold.
    d = new("map/player_marker", 64, 88)
    pole = path("M-14 38V-36", "none", INK, 4)
    flag = path("M-12 -36C4 -42 14 -30 28 -34V-6C14 -2 4 -14 -12 -8Z", d.lin([(0, RED_HI), (1, RED_LO)], 0, 0, 1, 1), INK, 2)
    emblem = path(star(8, -20, 8, 3.5), GOLD_HI, GOLD_LO, 1)
    knob = circle(-14, -38, 5, GOLD, INK, 1.5)
    base = ellipse(-14, 38, 14, 5, INK, opacity="0.35")
    d.add(base, drop_shadow(d, [pole, flag, emblem, knob], 2, 3, 0.3, 1.5))
    write(d)

    d = new("map/path_dot", 18, 18)
    d.add(circle(0, 0, 6.5, "#fff4d6", INK_SOFT, 2))
    write(d)

    d = new("map/arrow", 90, 120)
    shape = path("M-22 -46L30 0L-22 46Q-34 40 -28 28L4 0L-28 -28Q-34 -40 -22 -46Z", d.lin([(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)], 0, 0, 1, 1), INK, 2.5)
    d.add(drop_shadow(d, [shape], 2, 3, 0.4, 2))
    write(d)

    d = new("map/hud_plate", 220, 66)
    d.add(drop_shadow(d, [rrect(-104, -28, 208, 56, 18, d.lin([(0, "#7a3b22"), (1, "#3e1a0c")]), GOLD, 3),
                          path("M-90 -18H90", "none", "#ffffff", 1.5, opacity="0.25")], 2, 3, 0.4, 2))
    write(d)


def names():
    out = [f"map/part_{k}" for k in range(7)]
    out += ["map/sky", "map/mist", "map/fade", "map/level_available", "map/level_solved", "map/level_completed",
            "map/level_light", "map/star_empty", "map/star_full", "map/completed_mark", "map/level_plate",
            "map/player_marker", "map/path_dot", "map/arrow", "map/hud_plate"]
    return out


def check():
    faults = 0
    for name in names():
        p = os.path.join(art.ROOT, name + ".svg")
        if not os.path.exists(p):
            print(f"{name}: missing", file=sys.stderr)
            faults += 1
            continue
        with open(p, encoding="utf-8") as f:
            text = f.read()
        for bad in ("<text", "<image", "href", "<style"):
            if bad in text:
                print(f"{name}: uses {bad}", file=sys.stderr)
                faults += 1
    return faults


def main(argv):
    if len(argv) == 2 and argv[1] == "--check":
        return 1 if check() else 0
    if len(argv) != 1:
        print(f"usage: {argv[0]} [--check]", file=sys.stderr)
        return 2
    for k in range(7):
        make_part(k)
    make_layers()
    make_buttons()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
