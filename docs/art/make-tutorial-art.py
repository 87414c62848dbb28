#!/usr/bin/env python3
"""Draws the tutorial's speech bubbles and arrow as SVG files under assets/art/ui/.

    docs/art/make-tutorial-art.py      rewrite every tutorial sprite

Six bubble shapes, one per text height (tutorial_bubble_0..5), all of one width: card paper with
the gold rim of the card faces, a soft shadow below; and the arrow (tutorial_arrow), drawn tip
down, that the game turns towards what a step points at. The colours are the card set's palette
(make-art.py). Width and height in px are the size on the 1920 x 1080 design canvas, the view box
is centred on the pivot.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art", "ui"))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(HERE, "make-art.py"))
ART = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ART)

INK, GOLD_HI, GOLD, GOLD_LO = ART.INK, ART.GOLD_HI, ART.GOLD, ART.GOLD_LO
PAPER_HI, PAPER_LO, PAPER_EDGE = ART.PAPER_HI, ART.PAPER_LO, ART.PAPER_EDGE

WIDTH = 640
# The text rectangle of each shape (in the game's text units, scaled by 0.32 to world units)
# plus the paper's margin above and below.
TEXT_HEIGHTS = [2.1, 3.55, 4.7, 6.76, 8.59, 10.94]
MARGIN = 70


def document(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{-w / 2} {-h / 2} {w} {h}">\n{body}</svg>\n')


def bubble(h):
    w = WIDTH
    x0, y0 = -w / 2 + 8, -h / 2 + 8
    pw, ph = w - 16, h - 22
    r = min(34, ph / 2)
    return document(w, h, f"""  <defs>
    <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{PAPER_HI}"/><stop offset="1" stop-color="{PAPER_LO}"/>
    </linearGradient>
    <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{GOLD_HI}"/><stop offset="0.5" stop-color="{GOLD}"/>
      <stop offset="1" stop-color="{GOLD_LO}"/>
    </linearGradient>
  </defs>
  <rect x="{x0 + 4}" y="{y0 + 12}" width="{pw}" height="{ph}" rx="{r}" fill="{INK}" opacity="0.35"/>
  <rect x="{x0}" y="{y0}" width="{pw}" height="{ph}" rx="{r}" fill="url(#paper)" stroke="url(#rim)" stroke-width="7"/>
  <rect x="{x0 + 12}" y="{y0 + 12}" width="{pw - 24}" height="{ph - 24}" rx="{max(4, r - 10)}" fill="none"
        stroke="{PAPER_EDGE}" stroke-width="1.5" opacity="0.6"/>
  <circle cx="{x0 + 26}" cy="{y0 + 26}" r="5" fill="{GOLD}"/>
  <circle cx="{x0 + pw - 26}" cy="{y0 + 26}" r="5" fill="{GOLD}"/>
""")


def arrow():
    w, h = 90, 120
    return document(w, h, f"""  <defs>
    <linearGradient id="gold" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="{GOLD_HI}"/><stop offset="0.55" stop-color="{GOLD}"/>
      <stop offset="1" stop-color="{GOLD_LO}"/>
    </linearGradient>
  </defs>
  <path d="M -18 -54 L 18 -54 L 18 4 L 40 4 L 0 56 L -40 4 L -18 4 Z" fill="url(#gold)" stroke="{INK}"
        stroke-width="5" stroke-linejoin="round"/>
  <path d="M -8 -46 L -8 10" stroke="{GOLD_HI}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
""")


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, text in enumerate(TEXT_HEIGHTS):
        h = round(text * 0.32 * 100) + MARGIN
        with open(os.path.join(OUT, f"tutorial_bubble_{i}.svg"), "w") as f:
            f.write(bubble(h))
    with open(os.path.join(OUT, "tutorial_arrow.svg"), "w") as f:
        f.write(arrow())


if __name__ == "__main__":
    main()
