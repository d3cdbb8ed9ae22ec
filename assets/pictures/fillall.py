"""The FillAll game: the lit floor tile and the home tile.

The dull tile "fa_ground.png" is the Kungfu game's paving stone. The lit tile has the same
236 x 188 outline with a yellow top and a small star, so a visited tile reads at a glance and
both fit the grid's 250 x 200 step with a seam of background around them.
"""

import importlib.util
import math
import random
from pathlib import Path

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, hatch, lighten, path, rrect_d, f
from lib.ui_hero import hero_front

ATLAS = 5
TILE_ATLAS = 1
GROUND_W, GROUND_H = 236, 188


def _sibling(name):
    found = importlib.util.spec_from_file_location(f"fa_{name}", Path(__file__).with_name(f"{name}.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def star(cx, cy, r, sw):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -90 + i * 36
        points.append((cx + radius * math.cos(math.radians(angle)), cy + radius * math.sin(math.radians(angle))))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + " Z"
    return path(d, fill=lighten(style.REWARD, 0.55), width=sw * 0.6)


def lit_stone(c, sw):
    """The visited stone in its own 236 x 188 space: a yellow top on a darker front edge."""
    out = [path(rrect_d(5, 26, 226, 157, 22), fill=darken(style.FLAME, 0.85), width=sw),
           path(rrect_d(5, 5, 226, 150, 22, random.Random(3), 1.0), fill=style.REWARD, stroke=None)]
    clip = c.clip(rrect_d(5, 5, 226, 150, 22))
    out.append(path(rrect_d(18, 16, 200, 124, 16), fill=lighten(style.REWARD, 0.3), stroke=None))
    out.append(hatch(20, 20, 216, 150, 30, -58, sw * 0.3, opacity=0.18, clip=clip))
    out.append(star(118, 80, 34, sw))
    out.append(path(rrect_d(5, 5, 226, 150, 22), fill="none", width=sw))
    return "".join(out)


def ground_on():
    c = Canvas(GROUND_W, GROUND_H, 152)
    c.add(lit_stone(c, style.stroke_for(154 / 236)))
    return c.svg()


def tile():
    """The home tile: the hero hopping over a 4 x 4 grid, half of it lit, two monsters about."""
    c = Canvas(400, 400, 153)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    c.add(path(card, fill=style.PURPLE, stroke=None))
    inner = [f'<g {clip}>']
    kungfu = _sibling("kungfu")
    k = 80 / 236
    lit = {(0, 0), (0, 1), (0, 2), (1, 2), (1, 1), (2, 1), (0, 3)}
    sw = 6.0 / k
    for row in range(3, -1, -1):
        for column in range(4):
            x, y = 40 + column * 82, 330 - (row + 1) * 68
            stone = lit_stone(c, sw) if (row, column) in lit else kungfu.stone(c, (row + column) % 5, sw)
            inner.append(f'<g transform="translate({f(x)},{f(y)}) scale({f(k)})">{stone}</g>')
    figures = _sibling("figures")
    for view, x, y in (("down", 262, 92), ("right", 96, 160)):
        inner.append(f'<g transform="translate({f(x)},{f(y)}) scale(0.34)">{figures.monster(view)}</g>')
    inner.append(hero_front(0, 180, 126, 0.36, 4.5, random.Random(9), mood="oh"))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("fa_ground_on.png", GROUND_W, GROUND_H, ground_on(), atlas=ATLAS),
        Picture("logo_fa.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
