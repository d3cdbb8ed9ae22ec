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
    x0, y0 = cx + 40 * math.cos(a), cy + 40 * math.sin(a)
    x1, y1 = cx + 90 * math.cos(a), cy + 90 * math.sin(a)
    figure = hero_front(hero, -110, 0, 1, 3.2 / 0.27, rng)
    rotation = angle - 90
    return (strokes([[(x0, y0), (x1, y1)]], 5)
            + f'<g transform="translate({f(x1)},{f(y1)}) rotate({f(rotation)}) scale(0.27)">{figure}</g>')


def tile():
    c = Canvas(400, 400, 390)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    rng = random.Random(391)
    cx, cy = 200, 200
    inner = [f'<g {clip}>', path(card, fill=style.GREEN, stroke=None)]
    for k, angle in enumerate((-150, -100, -50, 0, 40, 145)):
        inner.append(_pinned(cx, cy, angle, k % 7, rng))
    ring = smooth_d(ellipse_pts(cx, cy, 40, 40, 16))
    inner.append(path(ring, fill=WHITE, width=7))
    inner.append(strokes([[(cx - 8, cy - 15), (cx + 3, cy - 23), (cx + 3, cy + 21)]], 7))
    # The queue: the next figure flying up to the disc, the one after it waiting below.
    inner.append(strokes([[(cx - 16, 336), (cx - 16, 348)], [(cx + 16, 336), (cx + 16, 348)]], 4,
                         color=WHITE, opacity=0.9))
    for y in (260, 340):
        inner.append(hero_front(0, cx - 110 * 0.3, y, 0.3, 3.2, rng))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_aa2.png", 400, 400, tile(), atlas=TILE_ATLAS)]
