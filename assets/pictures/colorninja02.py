"""The numbered ring's home tile; the game itself draws only shared lines and digits.

As in the game: a ring cut into numbered sectors, the hero running round it just outside,
and the big target number above.
"""

import math

from lib import style
from lib.cycle import run_frame
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_draw import Canvas, darken, path, rrect_d, smooth_d, ellipse_pts, strokes, f
from lib.ui_text import word

TILE_ATLAS = 1   # beside the other home tiles
SECTORS = 4


def _ring(c, cx, cy, r):
    c.add(path(smooth_d(ellipse_pts(cx, cy, r, r, 40)), fill=style.PAPER, width=6))
    a = 2 * math.pi / SECTORS
    dividers = []
    for i in range(SECTORS):
        theta = math.pi / 2 + a / 2 + i * a
        dividers.append([(cx, cy), (cx + r * math.cos(theta), cy - r * math.sin(theta))])
        mid = theta - a / 2
        x, y = cx + 0.6 * r * math.cos(mid), cy - 0.6 * r * math.sin(mid)
        turn = 90 - math.degrees(mid)
        c.add(f'<g transform="rotate({f(turn)} {f(x)} {f(y)})">'
              f'{word(str(i + 1), "num", x, y, 44, style.INK)}</g>')
    c.add(strokes(dividers, 5))


def _hero(cx, cy, r, degrees):
    """The hero standing on the ring at that angle, feet towards the centre."""
    t = math.radians(degrees)
    x, y = cx + r * math.cos(t), cy - r * math.sin(t)
    body = figure(HEROES[0], run_frame(3), "logo_cn2")
    scale = 0.42
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(90 - degrees)}) scale({scale}) '
            f'translate(-110,-236)">{body}</g>')


def tile():
    c = Canvas(400, 400, 431)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 432)
    inner.add(path(card, fill=style.GREEN, stroke=None))
    cx, cy, r = 200, 262, 104
    inner.add(path(smooth_d(ellipse_pts(cx + 6, cy + 8, r + 4, r + 4, 40)), fill=darken(style.GREEN, 0.88),
                   stroke=None))
    _ring(inner, cx, cy, r)
    inner.add(_hero(cx, cy, r, 32))
    trail = [[(cx + (r + 26) * math.cos(math.radians(d)), cy - (r + 26) * math.sin(math.radians(d))),
              (cx + (r + 26) * math.cos(math.radians(d + 9)), cy - (r + 26) * math.sin(math.radians(d + 9)))]
             for d in (58, 76, 94)]
    inner.add(strokes(trail, 4, opacity=0.5))
    inner.add(word("3", "num", 200, 98, 88, style.INK))
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_cn2.png", 400, 400, tile(), atlas=TILE_ATLAS)]
