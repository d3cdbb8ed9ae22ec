"""The Kungfu game: the floor tile of the plus-shaped floor and the home tile.

The floor tile is a paving stone seen a little from above, 236 x 188: the game scales it to a
seventh of the window wide and spaces the tiles a width apart both ways, so the stones touch
side by side and leave a thin seam of background between rows.
"""

import importlib.util
import math
import random
from pathlib import Path

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, darken, hatch, lighten, path, rrect_d, strokes, f
from lib.ui_hero import hero_front

ATLAS = 5
TILE_ATLAS = 1
GROUND_W, GROUND_H = 236, 188


def _figures():
    found = importlib.util.spec_from_file_location("kf_figures", Path(__file__).with_name("figures.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def stone(c, seed, sw):
    """One paving stone in its own 236 x 188 space: a teal top and an earth front edge."""
    rng = random.Random(seed)
    out = [path(rrect_d(5, 26, 226, 157, 22), fill=darken(style.EARTH, 0.9), width=sw),
           path(rrect_d(5, 5, 226, 150, 22, rng, 1.0), fill=style.SAFE, stroke=None)]
    clip = c.clip(rrect_d(5, 5, 226, 150, 22))
    out.append(path(rrect_d(18, 16, 200, 124, 16), fill=lighten(style.SAFE, 0.18), stroke=None))
    out.append(hatch(20, 20, 216, 150, 30, -62 + seed * 9, sw * 0.3, opacity=0.22, clip=clip))
    out.append(strokes([[(40, 118), (58, 106)], [(176, 40), (196, 34)]], sw * 0.45,
                       color=darken(style.SAFE, 0.75)))
    out.append(path(rrect_d(5, 5, 226, 150, 22), fill="none", width=sw))
    return "".join(out)


def ground():
    c = Canvas(GROUND_W, GROUND_H, 150)
    c.add(stone(c, 1, style.stroke_for(154 / 236)))
    return c.svg()


def tile():
    """The home tile: the hero on the plus-shaped floor, a monster knocked flying, two coming."""
    c = Canvas(400, 400, 151)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    c.add(path(card, fill=style.PURPLE, stroke=None))
    inner = [f'<g {clip}>']
    step, k = 64, 64 / 236
    cx, cy = 200, 230
    spots = [(cx, cy)] + [(cx + dx * step * j, cy + dy * step * j) for j in (1, 2, 3)
                          for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
    for x, y in sorted(spots, key=lambda p: p[1]):
        inner.append(f'<g transform="translate({f(x - 32)},{f(y - 25)}) scale({f(k)})">'
                     f'{stone(c, (x + y) % 5, 6.0 / k)}</g>')
    figures = _figures()
    monster = lambda view, x, y, s, extra="": (f'<g transform="translate({f(x)},{f(y)}) scale({f(s)}) {extra}">'
                                               f'{figures.monster(view)}</g>')
    inner.append(monster("down", cx - 30, cy - 2 * step - 60, 0.3))
    inner.append(f'<g transform="translate({f(cx - step * 2 - 30)},{f(cy - 56)}) scale(0.3)">'
                 f'{figures.monster("right")}</g>')
    inner.append(monster("down", 290, 66, 0.34, "rotate(38 100 100)"))
    for r, a in ((26, 0.9), (40, 0.6)):
        arc = [(300 - r * math.cos(t / 10), 130 + r * math.sin(t / 10)) for t in range(0, 16)]
        inner.append(strokes([arc], 5, opacity=a))
    inner.append(hero_front(0, cx - 42, cy - 94, 0.38, 4.5, random.Random(5), mood="oh"))
    inner.append(strokes([[(cx + 48, cy - 40), (cx + 84, cy - 40)], [(cx + 50, cy - 56), (cx + 76, cy - 66)],
                          [(cx + 50, cy - 24), (cx + 76, cy - 14)]], 6, color=style.REWARD))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("fa_ground.png", GROUND_W, GROUND_H, ground(), atlas=ATLAS),
        Picture("logo_kf.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
