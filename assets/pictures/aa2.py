"""The AA2 game's home tile: the turning disc with figures pinned round it and the queue below.

The game itself shows only shared pictures: the hand-drawn ring and the heroes' poses.
"""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, ellipse_pts, path, rrect_d, smooth_d, strokes, f
from lib.ui_hero import hero_front

TILE_ATLAS = 1  # with the other home tiles


def _pinned(cx, cy, angle, hero, rng):
    """A pin from the disc's rim outwards with a small hero at its end, head to the disc."""
    a = math.radians(angle)
    x0, y0 = cx + 30 * math.cos(a), cy + 30 * math.sin(a)
    x1, y1 = cx + 84 * math.cos(a), cy + 84 * math.sin(a)
    figure = hero_front(hero, -110, 0, 1, 2.4 / 0.22, rng)
    rotation = angle - 90
    return (strokes([[(x0, y0), (x1, y1)]], 4)
            + f'<g transform="translate({f(x1)},{f(y1)}) rotate({f(rotation)}) scale(0.22)">{figure}</g>')


def tile():
    c = Canvas(400, 400, 390)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    rng = random.Random(391)
    cx, cy = 200, 190
    inner = [f'<g {clip}>', path(card, fill=style.GREEN, stroke=None)]
    for k, angle in enumerate((-150, -100, -50, 0, 40, 145)):
        inner.append(_pinned(cx, cy, angle, k % 7, rng))
    ring = smooth_d(ellipse_pts(cx, cy, 30, 30, 14))
    inner.append(path(ring, fill=WHITE, width=6))
    inner.append(strokes([[(cx - 6, cy - 12), (cx + 2, cy - 18), (cx + 2, cy + 16)]], 6))
    # The queue: the next figure flying up, the rest waiting below.
    inner.append(strokes([[(cx - 14, 312), (cx - 14, 330)], [(cx + 14, 312), (cx + 14, 330)]], 3.5,
                         color=WHITE, opacity=0.9))
    for y in (270, 352):
        inner.append(hero_front(0, cx - 110 * 0.24, y - 120 * 0.24, 0.24, 2.6, rng))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_aa2.png", 400, 400, tile(), atlas=TILE_ATLAS)]
