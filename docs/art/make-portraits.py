#!/usr/bin/env python3
"""Draws the story's art as SVG files under assets/art/: the four characters in three moods
each, the six speech panel shapes of the dialogues, and the message scroll (paper and roller).

    docs/art/make-portraits.py            rewrite every sprite it owns
    docs/art/make-portraits.py --check    report missing sprites and broken conventions

It takes the palette and the shape helpers of make-art.py, so the portraits share the card
set's hand: ink outlines, light from the upper left, gentle three-stop gradients and a gold
frame like the court cards' pictures (docs/art-style.md).
"""
import importlib.util
import math
import os
import random
import sys

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

from_art = ("INK", "INK_SOFT", "GOLD", "GOLD_HI", "GOLD_LO", "PAPER_HI", "PAPER_LO", "PAPER_EDGE", "SKIN_HI", "SKIN",
            "SKIN_LO", "WOOD", "WOOD_HI", "WOOD_LO", "STEEL", "STEEL_HI", "STEEL_LO")
INK, INK_SOFT, GOLD, GOLD_HI, GOLD_LO, PAPER_HI, PAPER_LO, PAPER_EDGE, SKIN_HI, SKIN, SKIN_LO, WOOD, WOOD_HI, WOOD_LO, \
    STEEL, STEEL_HI, STEEL_LO = (getattr(art, n) for n in from_art)
g, path, circle, ellipse, rrect, new, write, star = art.g, art.path, art.circle, art.ellipse, art.rrect, art.new, art.write, art.star

MOODS = ("calm", "happy", "worried")
CHARACTERS = ("mira", "tobias", "lumo", "weaver")
# Portraits are 420 x 560 px (4.2 x 5.6 units), the figure drawn in the court cards' figure
# space and scaled up.
PORTRAIT_W, PORTRAIT_H = 420, 560
FIGURE_TF = {"mira": "translate(0 20) scale(4)", "tobias": "translate(0 20) scale(4)",
             "lumo": "translate(0 -10) scale(3.1)", "weaver": "translate(0 24) scale(3.8)"}
# The speech panels' text rectangle heights (s_DialogObject::templateHeight) at the text
# scale of the dialogue catalogue, in px, and the border round them.
TEXT_HEIGHTS = (2.1, 3.55, 4.7, 6.76, 8.59, 10.94)
TEXT_SCALE_PX = 32
PANEL_BODY_W = 920
PANEL_MARGIN = 95
# The paper at full height: the rollers stand at +-4.78 units when a message is fully open.
PAPER_W, PAPER_H = 880, 956
ROLLER_W, ROLLER_H = 1000, 90

# ---------------------------------------------------------------- faces


def eyes(mood, spread=6.5, y=-19):
    if mood == "happy":
        return [path(f"M{-spread - 2.6:g} {y + 0.6:g}Q{-spread:g} {y - 2.8:g} {-spread + 2.6:g} {y + 0.6:g}", "none", INK, 1.6),
                path(f"M{spread - 2.6:g} {y + 0.6:g}Q{spread:g} {y - 2.8:g} {spread + 2.6:g} {y + 0.6:g}", "none", INK, 1.6)]
    parts = [ellipse(-spread, y, 2, 2.5, INK), ellipse(spread, y, 2, 2.5, INK),
             circle(-spread + 0.6, y - 0.8, 0.65, "#ffffff"), circle(spread + 0.6, y - 0.8, 0.65, "#ffffff")]
    return parts


def brows(mood, colour, spread=6.5, y=-24.5):
    if mood == "worried":
        d = (f"M{-spread - 4:g} {y + 0.5:g}Q{-spread:g} {y - 0.5:g} {-spread + 3.5:g} {y - 2.8:g}"
             f"M{spread + 4:g} {y + 0.5:g}Q{spread:g} {y - 0.5:g} {spread - 3.5:g} {y - 2.8:g}")
    elif mood == "happy":
        d = (f"M{-spread - 3.8:g} {y - 0.2:g}Q{-spread:g} {y - 3.8:g} {-spread + 3.6:g} {y - 1.2:g}"
             f"M{spread - 3.6:g} {y - 1.2:g}Q{spread:g} {y - 3.8:g} {spread + 3.8:g} {y - 0.2:g}")
    else:
        d = (f"M{-spread - 3.8:g} {y + 0.4:g}Q{-spread:g} {y - 2.2:g} {-spread + 3.6:g} {y + 0.2:g}"
             f"M{spread - 3.6:g} {y + 0.2:g}Q{spread:g} {y - 2.2:g} {spread + 3.8:g} {y + 0.4:g}")
    return [path(d, "none", colour, 1.6)]


def mouth(mood, y=-6):
    if mood == "happy":
        return [path(f"M-6.5 {y - 1:g}Q0 {y + 7:g} 6.5 {y - 1:g}Q0 {y + 2:g} -6.5 {y - 1:g}Z", "#fff6ee", "#8a3a2e", 1.2)]
    if mood == "worried":
        return [path(f"M-4 {y + 0.8:g}Q0 {y - 2.2:g} 4 {y + 0.8:g}", "none", "#a8483a", 1.5)]
    return [path(f"M-4.5 {y - 0.6:g}Q0 {y + 2.4:g} 4.5 {y - 0.6:g}", "none", "#a8483a", 1.5)]


def head(d, mood, brow_colour, cheeks=True, skin=None):
    hi, mid, lo = skin or (SKIN_HI, SKIN, SKIN_LO)
    fill = d.rad([(0, hi), (0.7, mid), (1, lo)], 0.45, 0.4, 0.65)
    parts = [rrect(-6, -4, 12, 18, 3, fill, INK, 1.2), ellipse(0, -18, 16, 19, fill, INK, 1.4)]
    parts += eyes(mood) + brows(mood, brow_colour)
    parts.append(path("M0 -17Q2 -12 -1 -10.5", "none", lo, 1.3))
    parts += mouth(mood)
    if cheeks:
        blush = "0.5" if mood == "happy" else "0.3"
        parts += [circle(-10, -11, 3.6, "#f07f70", opacity=blush), circle(10, -11, 3.6, "#f07f70", opacity=blush)]
    if mood == "worried":
        parts.append(path("M13.5 -26C15.5 -22 15.5 -19 13.5 -17.5C11.5 -19 11.5 -22 13.5 -26Z", "#bfe6ff", INK, 0.9))
    return parts


def shoulders(d, hi, mid, lo):
    fill = d.lin([(0, hi), (0.6, mid), (1, lo)], 0, 0, 0.3, 1)
    return path("M-58 110V48C-58 28 -34 16 -14 12H14C34 16 58 28 58 48V110Z", fill, INK, 1.5)


# ---------------------------------------------------------------- the four characters


def mira(d, mood):
    """A young mapmaker: auburn braid, teal travelling cloak, a compass on her collar, a rolled map."""
    hair = d.lin([(0, "#c8643a"), (0.6, "#9c4524"), (1, "#6e2c15")], 0, 0, 0.4, 1)
    fig = [path("M-19 -20C-26 -2 -24 14 -30 40C-34 52 -28 58 -22 54C-14 48 -16 24 -14 2Z", hair, INK, 1.3)]
    fig.append(shoulders(d, "#4fb3a6", "#2f8075", "#1d524b"))
    fig.append(path("M-14 12L0 30L14 12L9 11L0 22L-9 11Z", "#f6ecd6", INK, 1.2))
    fig.append(path("M-58 70C-30 58 -12 40 -8 20L-14 12C-34 16 -58 28 -58 48Z", "#ffffff", opacity="0.12"))
    fig += [circle(0, 34, 6.5, art.gold_fill(d), INK, 1.2), circle(0, 34, 4, "#fffaf0", GOLD_LO, 0.8),
            path("M0 30.5L1.4 34L0 37.5L-1.4 34Z", "#c9283c")]
    # The rolled map under her arm.
    fig += [rrect(20, 44, 46, 14, 7, d.lin([(0, PAPER_HI), (1, PAPER_LO)]), INK, 1.3),
            ellipse(20, 51, 4, 7, "#eadbb8", INK, 1.1), path("M34 45V57M48 45V57", "none", "#c9283c", 1.6)]
    fig += head(d, mood, "#6e2c15")
    fig.append(path("M-17 -20C-19 -40 19 -40 17 -20C12 -30 0 -32 -6 -27C-10 -30 -14 -26 -17 -20Z", hair, INK, 1.2))
    fig.append(path("M-8 -34C-2 -37 6 -37 11 -33", "none", "#ffffff", 1.4, opacity="0.35"))
    # A feather pen tucked behind her ear.
    fig.append(path("M15 -28C22 -42 30 -50 36 -54C33 -46 27 -36 17 -25Z", d.lin([(0, "#ffffff"), (1, "#bfe6ff")]), INK, 1.1))
    return fig, d.lin([(0, "#eaf6ff"), (1, "#bfe6ff")])


def tobias(d, mood):
    """The old builder: white beard, bushy brows, a flat cap, a leather apron, a hammer."""
    fig = [shoulders(d, "#a8703f", "#7a4c25", "#4f2f16")]
    fig.append(path("M-30 110V40C-22 34 22 34 30 40V110Z", d.lin([(0, "#c08850"), (1, "#6b4222")]), INK, 1.4))
    fig += [path("M-30 42L-46 22M30 42L46 22", "none", INK, 3), path("M-30 42L-46 22M30 42L46 22", "none", "#8a5a2e", 1.8)]
    fig += [art.nail(d, -22, 46), art.nail(d, 22, 46)]
    # The hammer over his shoulder.
    fig += [path("M30 96L36 -10", "none", INK, 6), path("M30 96L36 -10", "none", WOOD, 3.5),
            rrect(24, -24, 24, 14, 3, art.steel(d), INK, 1.4)]
    skin = ("#f6d2b4", "#e2ae88", "#c08463")
    fig += head(d, mood, "#f4f1ea", skin=skin)
    beard = d.lin([(0, "#ffffff"), (1, "#cfc8bb")])
    fig.append(path("M-16 -14C-18 6 -8 18 0 20C8 18 18 6 16 -14C12 -6 8 -7 4 -7H-4C-8 -7 -12 -6 -16 -14Z", beard, INK, 1.2))
    fig += mouth(mood, -4)
    fig.append(path("M-9 -7.5C-5 -10 -1 -9 0 -8C1 -9 5 -10 9 -7.5C5 -6 1 -6.5 0 -7C-1 -6.5 -5 -6 -9 -7.5Z", "#f4f1ea", INK, 0.8))
    cap = d.lin([(0, "#7d8a6a"), (0.6, "#56614a"), (1, "#363d2e")])
    fig.append(path("M-19 -26C-20 -42 18 -46 22 -30C28 -29 30 -26 26 -24C10 -28 -8 -28 -19 -26Z", cap, INK, 1.3))
    fig.append(path("M-12 -38C-4 -42 8 -42 14 -38", "none", "#ffffff", 1.3, opacity="0.3"))
    return fig, d.lin([(0, "#fff6e0"), (1, "#f1d39b")])


def lumo(d, mood):
    """A glowing moth: wide soft wings with eye spots, feathery antennae, a lantern-bright body."""
    glow = d.rad([(0, ("#fff6c8", 0.95)), (0.5, ("#ffd36b", 0.45)), (1, ("#ffd36b", 0))])
    wing = d.lin([(0, "#f3e6ff"), (0.5, "#b9a4e8"), (1, "#7a5cc9")], 0, 0, 1, 1)
    fig = [circle(0, 10, 64, glow)]
    for sx in (-1, 1):
        fig.append(path(f"M0 10C{sx * 20:g} -30 {sx * 62:g} -40 {sx * 58:g} 0C{sx * 56:g} 26 {sx * 30:g} 34 0 22Z", wing, INK, 1.4))
        fig.append(path(f"M0 24C{sx * 16:g} 40 {sx * 44:g} 62 {sx * 34:g} 78C{sx * 20:g} 82 {sx * 6:g} 60 0 30Z", wing, INK, 1.3))
        fig.append(circle(sx * 34, -2, 9, d.rad([(0, GOLD_HI), (0.6, GOLD), (1, GOLD_LO)]), INK, 1.1))
        fig.append(circle(sx * 34, -2, 3.8, "#5a2a7c"))
        fig.append(path(f"M{sx * 4:g} -30C{sx * 10:g} -46 {sx * 20:g} -56 {sx * 30:g} -58", "none", INK, 1.6))
        fig += [path(f"M{sx * (10 + 4 * k):g} {-44 - 3 * k:g}l{sx * 5:g} -4", "none", INK_SOFT, 1.1) for k in range(4)]
    body = d.rad([(0, "#fffbe6"), (0.6, "#ffe08a"), (1, "#d9a441")], 0.4, 0.35, 0.7)
    fig.append(ellipse(0, 30, 13, 34, body, INK, 1.4))
    fig += [path(f"M-11 {y:g}Q0 {y + 4:g} 11 {y:g}", "none", GOLD_LO, 1, opacity="0.6") for y in (34, 44, 54)]
    fig.append(ellipse(0, -16, 19, 17, body, INK, 1.4))
    if mood == "happy":
        fig += eyes("happy", 7.5, -17)
    else:
        fig += [ellipse(-7.5, -17, 5.2, 6, INK), ellipse(7.5, -17, 5.2, 6, INK),
                circle(-5.8, -19.4, 1.8, "#ffffff"), circle(9.2, -19.4, 1.8, "#ffffff")]
    if mood == "worried":
        fig.append(path("M-13 -26L-4 -28M13 -26L4 -28", "none", INK, 1.4))
    fig += mouth(mood, -6)
    fig += [circle(-12, -10, 3, "#f07f70", opacity="0.35"), circle(12, -10, 3, "#f07f70", opacity="0.35")]
    return fig, d.lin([(0, "#5b4a96"), (1, "#2a2150")])


def weaver(d, mood):
    """The Weaver: silver hair in a long plait, a hooded grey-violet cloak shot with silver thread, a spindle."""
    cloak = ("#8c84a8", "#5e5680", "#39334f")
    fig = [path("M-30 -30C-44 0 -48 40 -58 110H58C48 40 44 0 30 -30C22 -52 -22 -52 -30 -30Z", d.lin([(0, cloak[0]), (0.6, cloak[1]), (1, cloak[2])], 0, 0, 0.3, 1), INK, 1.5)]
    fig.append(shoulders(d, *cloak))
    fig += [path(f"M{x:g} 20C{x + 6:g} 50 {x - 4:g} 80 {x + 2:g} 110", "none", "#e8e6ff", 0.9, opacity="0.7") for x in (-40, -22, 22, 40)]
    fig.append(path("M-14 12L0 26L14 12", "none", "#e8e6ff", 1.4))
    hair = d.lin([(0, "#ffffff"), (0.5, "#d9dbe6"), (1, "#a9adbd")])
    fig.append(path("M14 -4C26 14 22 40 30 70C33 80 27 86 22 80C16 60 18 30 10 4Z", hair, INK, 1.2))
    # The spindle with its silver thread.
    fig += [path("M-44 96L-36 30", "none", INK, 4), path("M-44 96L-36 30", "none", WOOD_HI, 2.2),
            ellipse(-40, 60, 8, 12, d.lin([(0, "#ffffff"), (1, "#b4c2d4")]), INK, 1.2),
            path("M-36 30C-20 20 -6 26 6 18", "none", "#e8e6ff", 1.1)]
    skin = ("#f8e4d6", "#e8c6b0", "#c9a08a")
    fig += head(d, mood, "#b9b3d9", cheeks=mood == "happy", skin=skin)
    fig.append(path("M-17 -20C-19 -40 19 -40 17 -20C10 -32 -10 -32 -17 -20Z", hair, INK, 1.2))
    fig.append(path("M-26 -22C-28 -50 28 -50 26 -22C22 -40 -22 -40 -26 -22Z", d.lin([(0, cloak[0]), (1, cloak[2])]), INK, 1.3))
    fig.append(path(art.star(0, -38, 4, 1.6, 4, -90), "#e8e6ff", INK, 0.6))
    bg = d.lin([(0, "#d9d3ef"), (1, "#9c8fb8")])
    return fig, bg


DRAW = {"mira": mira, "tobias": tobias, "lumo": lumo, "weaver": weaver}


def web_pattern(d):
    """A faint web behind the Weaver: the threads she is known by."""
    parts = [path(f"M0 0L{140 * math.cos(a / 8 * 6.283):g} {140 * math.sin(a / 8 * 6.283):g}", "none", "#ffffff", 0.8, opacity="0.35") for a in range(8)]
    parts += [circle(0, 0, r, "none", "#ffffff", 0.7, opacity="0.3") for r in (40, 80, 120)]
    return g(parts, "translate(120 -180)")


def make_portrait(who, mood):
    d = new(f"characters/{who}_{mood}", PORTRAIT_W, PORTRAIT_H)
    fig, bg = DRAW[who](d, mood)
    x, y, w, h, r = -196, -266, 392, 532, 18
    clip = d.clip(rrect(x, y, w, h, r))
    halo = d.rad([(0, ("#ffffff", 0.8)), (1, ("#ffffff", 0))])
    shadow = art.drop_shadow(d, rrect(x, y, w, h, r, PAPER_EDGE), 5, 7, 0.4, 5)
    d.add(shadow)
    d.add(rrect(x, y, w, h, r, bg))
    inner = [circle(0, -70, 150, halo)]
    if who == "weaver":
        inner.append(web_pattern(d))
    inner.append(g(fig, FIGURE_TF[who]))
    d.add(g(inner, clip_path=clip))
    d.add(rrect(x, y, w, h, r, "none", GOLD_LO, 6))
    d.add(rrect(x + 6, y + 6, w - 12, h - 12, r - 4, "none", GOLD, 2.5))
    d.add(rrect(x + 12, y + 12, w - 24, h - 24, r - 8, "none", GOLD_HI, 1, opacity="0.6"))
    write(d)


# ---------------------------------------------------------------- speech panels


def panel_height(t):
    return round(TEXT_HEIGHTS[t] * TEXT_SCALE_PX) + PANEL_MARGIN


def make_panel(t):
    h = panel_height(t)
    w = PANEL_BODY_W + 80
    d = new(f"ui/dialog_panel_{t}", w, h + 20)
    bx, by, bw, bh = -PANEL_BODY_W / 2, -h / 2, PANEL_BODY_W, h
    # The tail points down and out to the speaker's picture on the left.
    tail = f"M{bx + 10:g} {by + bh - 60:g}L{bx - 38:g} {by + bh + 4:g}L{bx + 60:g} {by + bh - 14:g}Z"
    paper = d.lin([(0, PAPER_HI), (0.6, "#f8efdc"), (1, PAPER_LO)], 0, 0, 0.3, 1)
    body = g([path(tail, paper, INK, 3), rrect(bx, by, bw, bh, 26, paper, INK, 3)])
    d.add(art.drop_shadow(d, body, 4, 6, 0.35, 4))
    d.add(path(f"M{bx + 14:g} {by + bh - 56:g}L{bx + 64:g} {by + bh - 18:g}", "none", paper, 6))
    d.add(rrect(bx + 10, by + 10, bw - 20, bh - 20, 18, "none", GOLD, 2))
    d.add(rrect(bx + 16, by + 16, bw - 32, bh - 32, 14, "none", GOLD_HI, 1, opacity="0.7"))
    d.add(path(f"M{bx + 30:g} {by + 18:g}H{bx + bw * 0.45:g}", "none", "#ffffff", 3, opacity="0.6"))
    for sx in (-1, 1):
        d.add(path(art.star(sx * (bw / 2 - 30), by + bh - 30, 7, 2.6, 4, -90), GOLD, INK, 0.8))
    write(d)


def make_ground_shadow():
    d = new("ui/dialog_shadow", 360, 90)
    d.add(ellipse(0, 0, 160, 30, "#000000", filter=d.blur(10), opacity="0.7"))
    write(d)


# ---------------------------------------------------------------- message scroll


def make_paper():
    d = new("ui/message_paper", PAPER_W, PAPER_H)
    x, y, w, h = -PAPER_W / 2, -PAPER_H / 2, PAPER_W, PAPER_H
    paper = d.lin([(0, "#fbf1d8"), (0.5, "#f4e4bf"), (1, "#e6d09c")], 0, 0, 1, 0)
    d.add(path(f"M{x:g} {y:g}H{x + w:g}V{y + h:g}H{x:g}Z", paper))
    # Darker edges, as on old paper, and a printed double border down each side.
    d.add(path(f"M{x:g} {y:g}H{x + 26:g}V{y + h:g}H{x:g}Z", d.lin([(0, ("#a8844e", 0.5)), (1, ("#a8844e", 0))], 0, 0, 1, 0)))
    d.add(path(f"M{x + w - 26:g} {y:g}H{x + w:g}V{y + h:g}H{x + w - 26:g}Z", d.lin([(0, ("#a8844e", 0)), (1, ("#a8844e", 0.6))], 0, 0, 1, 0)))
    d.add(path(f"M{x:g} {y:g}V{y + h:g}M{x + w:g} {y:g}V{y + h:g}", "none", INK_SOFT, 3))
    for inset, colour, sw in ((40, GOLD_LO, 3), (50, GOLD, 1.5)):
        d.add(path(f"M{x + inset:g} {y:g}V{y + h:g}M{x + w - inset:g} {y:g}V{y + h:g}", "none", colour, sw))
    # A few fibres so the paper does not look like plastic.
    rnd = random.Random(7)
    for _ in range(60):
        fx, fy = rnd.uniform(x + 60, x + w - 60), rnd.uniform(y, y + h)
        d.add(path(f"M{fx:.1f} {fy:.1f}l{rnd.uniform(-14, 14):.1f} {rnd.uniform(-3, 3):.1f}", "none", "#b89a62", 1, opacity="0.25"))
    write(d)


def make_roller():
    d = new("ui/message_roller", ROLLER_W, ROLLER_H)
    rod = d.lin([(0, WOOD_HI), (0.45, WOOD), (1, WOOD_LO)])
    roll = d.lin([(0, "#fff6dc"), (0.5, "#efdcae"), (1, "#c9ad75")])
    body = g([rrect(-PAPER_W / 2 - 6, -26, PAPER_W + 12, 52, 22, roll, INK, 3),
              rrect(-ROLLER_W / 2 + 34, -14, ROLLER_W - 68, 28, 12, rod, INK, 2.5)])
    d.add(art.drop_shadow(d, body, 3, 5, 0.35, 3))
    d.add(rrect(-PAPER_W / 2 - 6, -26, PAPER_W + 12, 52, 22, roll, INK, 3))
    d.add(path(f"M{-PAPER_W / 2 + 20:g} -14H{PAPER_W / 2 - 20:g}", "none", "#ffffff", 3, opacity="0.6"))
    d.add(path(f"M{-PAPER_W / 2 + 20:g} 14H{PAPER_W / 2 - 20:g}", "none", "#a8844e", 2, opacity="0.5"))
    for sx in (-1, 1):
        cx = sx * (ROLLER_W / 2 - 26)
        d.add(rrect(cx - 22, -18, 44, 36, 10, rod, INK, 2.5))
        d.add(circle(sx * (ROLLER_W / 2 - 14), 0, 16, art.gold_fill(d), INK, 2.5))
        d.add(circle(sx * (ROLLER_W / 2 - 17), -4, 5, "#ffffff", opacity="0.6"))
    write(d)


# ---------------------------------------------------------------- backdrops
# Behind a dialogue before a level: the location the player has just reached, in its own
# light, quiet enough under the dialogue's dimming to leave the panel in front.
BACKDROP_W, BACKDROP_H = 1920, 1080
LOCATION_SKY = [("#9fd8ff", "#fbe7c0"), ("#cfe8b0", "#f6e3a0"), ("#a9c4e0", "#f3d9c0"), ("#6cc3d5", "#f1d39b"),
                ("#9c8fb8", "#cfd8dc"), ("#a9dcf5", "#f3b6c0"), ("#1e1640", "#3a2a6e")]


def ridge(rnd, y0, amp, step, w=BACKDROP_W):
    pts = [(-w / 2, BACKDROP_H / 2)]
    x = -w / 2
    while x <= w / 2 + step:
        pts.append((x, y0 - rnd.uniform(0, amp)))
        x += step
    pts.append((w / 2, BACKDROP_H / 2))
    return art.poly(pts)


def soft(fill, d_):
    return path(d_, fill, INK, 2, stroke_opacity="0.35")


def house(x, y, w, h, wall, roof):
    return [soft(wall, f"M{x:g} {y:g}h{w:g}v{-h:g}h{-w:g}Z"),
            soft(roof, f"M{x - 8:g} {y - h:g}L{x + w / 2:g} {y - h - w * 0.6:g}L{x + w + 8:g} {y - h:g}Z"),
            rrect(x + w * 0.35, y - h * 0.55, w * 0.3, h * 0.3, 3, "#ffe9a8", opacity="0.8")]


def tower(x, y, w, h, wall, roof=None):
    parts = [soft(wall, f"M{x:g} {y:g}h{w:g}v{-h:g}h{-w:g}Z")]
    if roof:
        parts.append(soft(roof, f"M{x - 6:g} {y - h:g}L{x + w / 2:g} {y - h - w * 1.2:g}L{x + w + 6:g} {y - h:g}Z"))
    else:
        n = max(2, int(w // 18))
        cw = w / (2 * n - 1)
        parts += [soft(wall, f"M{x + 2 * i * cw:g} {y - h:g}h{cw:g}v-14h{-cw:g}Z") for i in range(n)]
    parts.append(rrect(x + w / 2 - 6, y - h * 0.7, 12, 20, 6, "#ffe9a8", opacity="0.8"))
    return parts


def tree(x, y, s, fill):
    return [path(f"M{x:g} {y:g}v{-s * 0.5:g}", "none", "#6b4222", s * 0.12),
            soft(fill, f"M{x - s * 0.4:g} {y - s * 0.4:g}L{x:g} {y - s * 1.5:g}L{x + s * 0.4:g} {y - s * 0.4:g}Z")]


def make_backdrop(k):
    d = new(f"ui/dialog_backdrop_{k}", BACKDROP_W, BACKDROP_H)
    rnd = random.Random(100 + k)
    top, low = LOCATION_SKY[k]
    W, H = BACKDROP_W, BACKDROP_H
    d.add(path(f"M{-W / 2:g} {-H / 2:g}H{W / 2:g}V{H / 2:g}H{-W / 2:g}Z", d.lin([(0, top), (1, low)])))
    sun = (560, -300)
    glow = d.rad([(0, ("#fff6c8", 0.9)), (1, ("#fff6c8", 0))])
    d.add(circle(*sun, 260, glow))
    d.add(circle(*sun, 70 if k != 6 else 50, "#fff3c4" if k != 6 else "#e8e6ff"))
    if k == 6:
        d.add(g([path(star(rnd.uniform(-W / 2, W / 2), rnd.uniform(-H / 2, 100), 5, 2, 4, -90), "#e8e6ff",
                      opacity=f"{rnd.uniform(0.4, 1):.2f}") for _ in range(90)]))
    far = {0: "#7fb2c9", 1: "#7ea865", 2: "#7d8ea3", 3: "#d9a06a", 4: "#8f9a8a", 5: "#d6e9f5", 6: "#b9b3d9"}[k]
    near = {0: "#5f8f6a", 1: "#4f7f3a", 2: "#5d6b7a", 3: "#c98a4a", 4: "#5f7f70", 5: "#f4f8fb", 6: "#8d86b8"}[k]
    amp = {2: 330, 5: 360}.get(k, 120)
    d.add(path(ridge(rnd, 120, amp, 120 if amp < 200 else 160), far, opacity="0.9"))
    if k == 0:  # the harbour: sea, a lighthouse on the mole, roofs along the quay
        d.add(path(f"M{-W / 2:g} 260H{W / 2:g}V{H / 2:g}H{-W / 2:g}Z", d.lin([(0, "#4f9ec4"), (1, "#2f6c8a")])))
        d.add(g([path(f"M{x:g} {y:g}q20 -10 40 0", "none", "#ffffff", 3, opacity="0.5")
                 for x, y in ((rnd.uniform(-900, 900), rnd.uniform(300, 520)) for _ in range(26))]))
        d.add(soft("#c9b79a", "M360 270H960V300H360Z"))
        for i in range(5):
            d.add(g(house(400 + i * 112, 270, 90, 80 + rnd.uniform(0, 60), "#f1e2c4", ["#b5562f", "#3fb8a8", "#d9a441"][i % 3])))
        d.add(g(tower(-300, 260, 70, 300, "#fbf8f1", "#b5562f")))
        d.add(circle(-265, -60, 30, "#ffe08a", opacity="0.9"))
        d.add(soft("#a8703f", "M540 360h200l-30 40h-140Z"))
        d.add(soft("#fbf8f1", "M640 360v-120l70 110Z"))
    elif k == 1:  # the forest village
        d.add(path(ridge(rnd, 330, 60, 90), near))
        for i in range(22):
            x = -W / 2 + rnd.uniform(0, W)
            d.add(g(tree(x, 420 + rnd.uniform(0, 90), rnd.uniform(150, 260), rnd.choice(["#2f6b3a", "#3f7f45", "#24552e"]))))
        for i in range(4):
            d.add(g(house(-520 + i * 260, 440, 130, 90, "#e8d2a8", "#8a5a2e")))
    elif k == 2:  # the mountain keep on its peak
        d.add(path(ridge(rnd, 420, 140, 140), near))
        d.add(soft("#8d8478", "M-260 160L0 -120L260 160Z"))
        for x, w, h in ((-150, 80, 300), (-60, 120, 380), (70, 80, 300)):
            d.add(g(tower(x, 160, w, h, "#b4aca0")))
    elif k == 3:  # the desert market: dunes, tents, palms
        for y, c in ((260, "#e6b97a"), (380, "#f1d39b")):
            d.add(path(f"M{-W / 2:g} {y:g}" + "".join(f"Q{x + 160:g} {y - 90:g} {x + 320:g} {y:g}" for x in range(-960, 960, 320)) + f"V{H / 2:g}H{-W / 2:g}Z", c))
        for i in range(6):
            x = -760 + i * 280
            d.add(soft(["#c9283c", "#3fb8a8", "#d9a441"][i % 3], f"M{x:g} 420L{x + 90:g} 260L{x + 180:g} 420Z"))
            d.add(path(f"M{x + 90:g} 260V420", "none", "#fffaf0", 4))
        for x in (-880, 820):
            d.add(path(f"M{x:g} 440C{x + 10:g} 300 {x - 10:g} 200 {x + 20:g} 120", "none", "#8a5a2e", 14))
            d.add(g([soft("#4f9a62", f"M{x + 20:g} 120q{dx:g} -40 {dx * 2:g} 20q{-dx:g} -30 {-dx * 2:g} -20Z") for dx in (-60, 60, -40, 40)]))
    elif k == 4:  # the marsh: still water, reeds, houses on stilts, fog
        d.add(path(f"M{-W / 2:g} 300H{W / 2:g}V{H / 2:g}H{-W / 2:g}Z", d.lin([(0, "#6f9f9a"), (1, "#3f6f6a")])))
        for i in range(3):
            x = -600 + i * 520
            d.add(path(f"M{x + 20:g} 360V300M{x + 110:g} 360V300", "none", "#5a3a1e", 8))
            d.add(g(house(x, 300, 130, 90, "#c9b58a", "#b8a86a")))
        d.add(g([path(f"M{x:g} 540q{rnd.uniform(-20, 20):.0f} -120 {rnd.uniform(-30, 30):.0f} -{rnd.uniform(140, 240):.0f}", "none", "#7a6a3a", 4)
                 for x in range(-960, 960, 26)]))
        d.add(g([path(f"M{-W / 2:g} {y:g}H{W / 2:g}", "none", "#f4f7fb", 60, opacity="0.25") for y in (180, 380)]))
    elif k == 5:  # the ice fortress among the glaciers
        d.add(path(ridge(rnd, 430, 120, 110), near))
        for x, w, h, r in ((-320, 90, 300, "#8fd0f2"), (-220, 160, 380, "#8fd0f2"), (-50, 90, 320, "#8fd0f2")):
            d.add(g(tower(x, 300, w, h, "#e9fbff", r)))
        d.add(g([circle(rnd.uniform(-W / 2, W / 2), rnd.uniform(-H / 2, H / 2), rnd.uniform(2, 5), "#ffffff", opacity="0.8") for _ in range(120)]))
    else:  # the sky citadel over the clouds
        d.add(g([ellipse(x, 360 + rnd.uniform(-40, 60), rnd.uniform(200, 320), rnd.uniform(60, 110), "#b9b3d9", opacity="0.9")
                 for x in range(-1000, 1100, 220)]))
        d.add(soft("#5e5680", "M-300 200Q0 420 300 200Z"))
        for x, w, h in ((-220, 70, 260), (-130, 90, 360), (-20, 110, 460), (110, 90, 340), (210, 70, 240)):
            d.add(g(tower(x, 210, w, h, "#d9d3ef", "#d9a441")))
    write(d)


# ---------------------------------------------------------------- check


def names():
    made = [f"characters/{c}_{m}" for c in CHARACTERS for m in MOODS]
    made += [f"ui/dialog_panel_{t}" for t in range(6)] + [f"ui/dialog_backdrop_{k}" for k in range(7)] + ["ui/dialog_shadow", "ui/message_paper", "ui/message_roller"]
    return made


def check():
    faults = 0
    for name in names():
        p = os.path.join(art.ROOT, name + ".svg")
        if not os.path.exists(p):
            print(f"{name}: missing", file=sys.stderr)
            faults += 1
            continue
        text = open(p, encoding="utf-8").read()
        for bad in ("<text", "<image", "href", "<style", "font-family"):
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
    for who in CHARACTERS:
        for mood in MOODS:
            make_portrait(who, mood)
    for t in range(6):
        make_panel(t)
    make_ground_shadow()
    for k in range(7):
        make_backdrop(k)
    make_paper()
    make_roller()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
