#!/usr/bin/env python3
"""Moves each level's deck towards the clear rate the campaign's curve asks of it.

Plays every level given (all of 10..279 by default) on normal difficulty, compares the clear rate
with the curve's aim for that level and writes the deck that should bring it there into
content/decks.txt, which content/make-levels.py reads. Run the generator and the level compiler
after it, and measure again. The greedy player is quick and settles the decks in two rounds; the
searching player, which the bands are written for, then mends the levels it finds off the curve.

    content/tune-decks.py [--player greedy|search] [--games 16] [--jobs 6] [LEVEL...]
"""

import argparse
import json
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DECKS = os.path.join(HERE, "decks.txt")
TOOL = os.path.join(ROOT, "build", "default", "apps", "velmoria-tool", "velmoria-tool")
# The games level-report keeps, so that a level measured here is not played again there.
# As the game reads XDG_CACHE_HOME: only an absolute path counts.
_XDG = os.environ.get("XDG_CACHE_HOME", "")
CACHE = os.path.join(_XDG if _XDG.startswith("/") else os.path.expanduser("~/.cache"), "velmoria", "solver")

# A deck card more or less moves each player's clear rate by about this much.
RATE_PER_CARD = {"greedy": 0.04, "search": 0.06}


def aim(level, player="greedy"):
    """The clear rate the curve aims at: easier just after a location opens, hardest at its end,
    a little harder location by location. The searching player clears roughly twice as often as
    the greedy one; its aim stays far enough inside the band of content/README.md that 20 deals
    rarely show a level cleared every time or fewer than a third of the times."""
    k, j = divmod(level, 40)
    if player == "search":
        return 0.78 - 0.22 * j / 39 + (0.03 if j < 3 else 0) - 0.005 * k
    return 0.44 - 0.16 * j / 39 + (0.04 if j < 3 else 0) - 0.005 * k


def new_deck(level, player, got):
    step = max(-5, min(8, round((aim(level, player) - got) / RATE_PER_CARD[player])))
    return max(8, deck_of(level) + step)


def deck_of(level):
    with open(os.path.join(HERE, "levels", "level-%03d.level" % level)) as f:
        text = f.read()
    count = int(re.search(r"^cardsCount (\d+)", text, re.M).group(1))
    values = 0
    for line in re.findall(r"^card .*$", text, re.M):
        kind = re.search(r"\bkind=(\w+)", line)
        if (not kind or kind.group(1) in ("Default", "Wild", "Axe", "Scissors")) and "wall=" not in line:
            values += 1
    return count - values


def rate(level, player, games, jobs):
    path = os.path.join(ROOT, "assets", "Resources", "Locations", "Location_%d" % (level // 40), "%d.bytes" % level)
    out = subprocess.run([TOOL, "solve", path, "--games", str(games), "--jobs", str(jobs), "--player", player,
                          "--cache", CACHE],
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])["clearRate"]


def read_decks():
    decks = {}
    if os.path.exists(DECKS):
        with open(DECKS) as f:
            for line in f:
                words = line.split("#")[0].split()
                if len(words) == 2:
                    decks[int(words[0])] = int(words[1])
    return decks


def write_decks(decks):
    with open(DECKS, "w") as f:
        f.write("# level deck: the deck each campaign level is dealt, kept by content/tune-decks.py\n")
        for level in sorted(decks):
            f.write("%d %d\n" % (level, decks[level]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--player", choices=("greedy", "search"), default="greedy")
    parser.add_argument("--games", type=int, default=16)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("levels", type=int, nargs="*")
    args = parser.parse_args()
    decks = read_decks()
    for level in args.levels or range(10, 280):
        got = rate(level, args.player, args.games, args.jobs)
        decks[level] = new_deck(level, args.player, got)
        print("level %d: %s %.0f %%, aim %.0f %%, deck %d -> %d" % (level, args.player, got * 100,
                                                                  aim(level, args.player) * 100, deck_of(level),
                                                                  decks[level]), flush=True)
        write_decks(decks)


if __name__ == "__main__":
    main()
