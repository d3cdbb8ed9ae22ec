"""The CrazyRun game's home tile: the zig-zag corridor seen as in the game, turned by 45
degrees, with the hero running up it. The game itself draws only the framework's line."""

import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, line_d, path, rrect_d, wobble
from lib.ui_hero import hero_back

TILE_ATLAS = 1   # beside the other tiles, so the home grid batches


def _tile_frame(c, sky):
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    c.add(path(card, fill=sky, stroke=None))
    return card, clip


def _walls():
    """Two zig-zag walls, a lane about 80 wide between them, leading up the tile."""
    left = [(40, 420), (150, 310), (60, 220), (210, 70), (150, 10)]
    right = [(150, 420), (260, 310), (170, 220), (320, 70), (260, 10)]
    return left, right


def tile():
    """A home tile: the corridor and the hero halfway up it, free of detail in the top 32."""
    c = Canvas(400, 400, 160)
    card, clip = _tile_frame(c, style.PAPER)
    rng = random.Random(16)
    left, right = _walls()
    lane = left + list(reversed(right))
    inner = [f'<g {clip}>', path(line_d(lane), fill=style.EARTH, stroke=None)]
    for wall in (left, right):
        inner.append(path(line_d(wobble(wall, rng, 0.8), closed=False), fill="none", width=9))
    inner.append(hero_back(0, 124, 222, 0.3, 4.5, random.Random(7)))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_cr.png", 400, 400, tile(), atlas=TILE_ATLAS)]
