#!/usr/bin/env python3
"""Draws the extras' art as SVG files under assets/art/extras/.

    docs/art/make-extras-art.py        rewrite every extras sprite

The soundtrack player's three small buttons (play, stop, copy out), the frame round a wallpaper
and the round stage behind a character's portrait, in the card set's palette (make-art.py).
Width and height in px are the size on the 1920 x 1080 design canvas; the view box is centred
on the pivot.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art", "extras"))

_spec = importlib.util.spec_from_file_location("make_art", os.path.join(HERE, "make-art.py"))
ART = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ART)

INK, GOLD_HI, GOLD, GOLD_LO = ART.INK, ART.GOLD_HI, ART.GOLD, ART.GOLD_LO
PAPER_HI, WOOD_LO = ART.PAPER_HI, ART.WOOD_LO


def doc(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{-w / 2:g} {-h / 2:g} {w} {h}"><defs>{defs}</defs>{body}</svg>\n')


def gold(name):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{GOLD_HI}"/><stop offset="0.55" stop-color="{GOLD}"/>'
            f'<stop offset="1" stop-color="{GOLD_LO}"/></linearGradient>')


# The icons sit on a button's lacquered plate: gold, with a dark edge to stand off it.
def icon(name, shape):
    return doc(48, 48, f'<g fill="url(#{name}-g)" stroke="{INK}" stroke-width="2.5" '
                       f'stroke-linejoin="round">{shape}</g>', gold(f"{name}-g"))


ICONS = {
    "icon_play": '<path d="M-10,-15 L15,0 L-10,15 Z"/>',
    "icon_stop": '<rect x="-12" y="-12" width="24" height="24" rx="3"/>',
    # An arrow down into a tray: the piece goes to the player's folder.
    "icon_copy": '<path d="M-5,-17 H5 V-3 H12 L0,10 L-12,-3 H-5 Z"/>'
                 '<path d="M-17,8 V16 H17 V8 H12 V12 H-12 V8 Z"/>',
}


def frame():
    # 1080 x 620: a wallpaper drawn at 0.55 of the design screen, with a gilt rim round it.
    w, h = 1080, 620
    return doc(w, h, f'<rect x="{-w / 2 + 4}" y="{-h / 2 + 4}" width="{w - 8}" height="{h - 8}" rx="10" '
                     f'fill="none" stroke="url(#fr)" stroke-width="8"/>'
                     f'<rect x="{-w / 2 + 10}" y="{-h / 2 + 10}" width="{w - 20}" height="{h - 20}" rx="6" '
                     f'fill="none" stroke="{INK}" stroke-opacity="0.6" stroke-width="3"/>', gold("fr"))


def stage():
    # A warm round glow the portrait stands in.
    return doc(520, 600, '<ellipse cx="0" cy="40" rx="250" ry="260" fill="url(#st)"/>'
                         f'<ellipse cx="0" cy="270" rx="200" ry="26" fill="{WOOD_LO}" fill-opacity="0.45"/>',
               f'<radialGradient id="st" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{PAPER_HI}" '
               f'stop-opacity="0.35"/><stop offset="1" stop-color="{PAPER_HI}" stop-opacity="0"/></radialGradient>')


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {name: icon(name, shape) for name, shape in ICONS.items()}
    files["wallpaper_frame"] = frame()
    files["portrait_stage"] = stage()
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
