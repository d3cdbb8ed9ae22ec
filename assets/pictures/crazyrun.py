"""The CrazyRun game's home tile: the zig-zag corridor seen as in the game, turned by 45
degrees, with the hero running up it. The game itself draws only the framework's line."""

import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, hatch, lighten, line_d, path, rrect_d, strokes, wobble
from lib.ui_hero import hero_back

TILE_ATLAS = 1   # beside the other tiles, so the home grid batches


def _tile_frame(c, sky):
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    c.add(path(card, fill=sky, stroke=None))
    return card, clip


def _walls():
    """Two zig-zag walls, a lane about 95 wide between them, leading up the tile."""
    left = [(30, 420), (140, 310), (50, 220), (200, 70), (140, 10)]
    right = [(165, 420), (275, 310), (185, 220), (335, 70), (275, 10)]
    return left, right


def tile():
    """A home tile: the corridor and the hero halfway up it, free of detail in the top 32.

    The lane is earth with a soft shade along its right wall; the ground beside it is pale
    green with a little hatching, and dashes behind the hero show how fast it runs."""
    c = Canvas(400, 400, 160)
    card, clip = _tile_frame(c, lighten(style.GREEN, 0.45))
    rng = random.Random(16)
    left, right = _walls()
    lane = left + list(reversed(right))
    shade = [(x - 18, y) for x, y in right]
    inner = [f'<g {clip}>', hatch(8, 38, 392, 392, 34, 60, 2.5, opacity=0.16),
             path(line_d(lane), fill=style.EARTH, stroke=None),
             path(line_d(shade + list(reversed(right))), fill=darken(style.EARTH, 0.9), stroke=None)]
    # Strokes of speed behind the runner, who heads up-left along the second piece.
    inner.append(strokes([[(186, 284), (204, 302)], [(170, 296), (184, 310)], [(200, 272), (212, 284)]],
                         4.5, opacity=0.45))
    for wall in (left, right):
        inner.append(path(line_d(wobble(wall, rng, 0.8), closed=False), fill="none", width=9))
    inner.append(hero_back(0, 124, 214, 0.34, 5.0, random.Random(7)))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_cr.png", 400, 400, tile(), atlas=TILE_ATLAS)]
