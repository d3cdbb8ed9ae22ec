"""The OneMoreDash game's pictures: the small thorn that can line an arc, and the home tile,
two hand-drawn rings with the hero dashing from one to the next. The rings themselves are
the framework's sketch circle."""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, ellipse_pts, lighten, line_d, path, rrect_d, smooth_d, strokes
from lib.ui_hero import hero_front

THORN_ATLAS = 1  # the atlas that the thorn row batches from
TILE_ATLAS = 1   # beside the other tiles, so the home grid batches


def thorn():
    """A coral spike filling the picture, tip up at the top edge, base on the bottom edge.
    It stands on an arc at about half size."""
    c = Canvas(72, 72, 44)
    sw = style.stroke_for(0.8)
    h = sw / 2
    tri = line_d([(h, 72 - h), (72 - h, 72 - h), (36, h)])
    shade = line_d([(36, h), (72 - h, 72 - h), (44, 72 - h)])
    c.add(path(tri, fill=style.KILLS, stroke=None),
          path(shade, fill=darken(style.KILLS, 0.85), stroke=None),
          path(tri, width=sw))
    return c.svg()


def _ring(cx, cy, r, rng, width):
    """A pale teal disc in a hand-drawn ring, shaded at its lower right, as the game draws it."""
    pts = [(cx + (r + rng.uniform(-1.5, 1.5)) * math.cos(a), cy + (r + rng.uniform(-1.5, 1.5)) * math.sin(a))
           for a in (i * 2 * math.pi / 20 for i in range(20))]
    lit = smooth_d(ellipse_pts(cx - r * 0.09, cy - r * 0.1, r * 0.9, r * 0.9, 20))
    return (path(smooth_d(pts), fill=lighten(style.SAFE, 0.5), stroke=None)
            + path(lit, fill=lighten(style.SAFE, 0.72), stroke=None)
            + path(smooth_d(pts), fill="none", width=width))


def tile():
    """The hero leaving the lower ring along a dotted dash towards the upper one."""
    c = Canvas(400, 400, 44)
    rng = random.Random(44)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    lower, upper = (110, 330, 90), (285, 125, 70)
    inner = [f'<g {clip}>', path(card, fill=lighten(style.BLUE, 0.55), stroke=None),
             _ring(*lower, rng, 7), _ring(*upper, rng, 7)]
    # The dash: straight out of the lower ring's centre, through the hero, to the upper ring.
    start, end = (190, 237), (236, 183)
    dots = [(start[0] + (end[0] - start[0]) * t / 4, start[1] + (end[1] - start[1]) * t / 4) for t in range(5)]
    inner.append(strokes([[d, (d[0] + 0.1, d[1])] for d in dots], 9, opacity=0.5))
    inner.append(f'<g transform="rotate(40 164 266)">'
                 f'{hero_front(0, 119, 217, 0.41, 4.5, random.Random(7), lean=-0.4, pose="jump")}</g>')
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("ob_thorn.png", 72, 72, thorn(), atlas=THORN_ATLAS),
        Picture("logo_omd.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
