"""The Orbitum game's pictures: the score dot that runs on the rings, the thin ring of the
clearing wave, and the home tile, the hero running round shrinking rings between a thorn and
a score dot. The thorn is shared and the rings are drawn by the game from the circle mask.
"""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, ellipse_pts, f, line_d, path, rrect_d, smooth_d, strokes, wobble
from lib.ui_hero import hero_front

TOOL_ATLAS = 1   # beside the shared thorn, so that all tools batch
TILE_ATLAS = 1   # with the other home tiles
SHOWN = 0.75     # the game shows its tools at this scale


def score_dot():
    """A yellow coin-like dot filling the picture, with a small shine: it rewards."""
    c = Canvas(72, 72, 1701)
    sw = style.stroke_for(SHOWN)
    r = 36 - sw / 2
    disc = smooth_d(ellipse_pts(36, 36, r, r, 24))
    c.add(path(disc, fill=style.REWARD, stroke=None),
          path(smooth_d(ellipse_pts(40, 40, r - 6, r - 6, 20)), fill=darken(style.REWARD, 0.88), stroke=None),
          path(smooth_d(ellipse_pts(34, 34, r - 10, r - 10, 20)), fill=style.REWARD, stroke=None),
          path(disc, fill="none", width=sw),
          strokes([[(22, 30), (28, 20)]], sw * 0.6, color="#ffffff", opacity=0.9))
    return c.svg()


def thin_ring():
    """A light ring touching the edges, for the wave that grows from the hero."""
    c = Canvas(256, 256, 1702)
    c.add(path(smooth_d(ellipse_pts(128, 128, 122, 122, 40)), fill="none", stroke=style.SAFE, width=8))
    return c.svg()


def _ring(cx, cy, r, colour, width, rng):
    pts = wobble(ellipse_pts(cx, cy, r, r, 36), rng, 0.6)
    return path(smooth_d(pts), fill="none", stroke=colour, width=width)


def _on_ring(cx, cy, r, degrees, markup, scale, anchor_x, anchor_y, offset=90):
    """Markup drawn upright in its own frame, stood on the ring at that angle, feet inward."""
    t = math.radians(degrees)
    x, y = cx + r * math.cos(t), cy - r * math.sin(t)
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(offset - degrees)}) scale({f(scale)}) '
            f'translate({f(-anchor_x)},{f(-anchor_y)})">{markup}</g>')


def _thorn(sw):
    tri = line_d([(4, 68), (68, 68), (36, 4)])
    return path(tri, fill=style.KILLS, width=sw)


def tile():
    c = Canvas(400, 400, 1703)
    rng = random.Random(1704)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    cx, cy = 200, 222
    inner = [f'<g {clip}>', path(card, fill=style.PURPLE, stroke=None),
             path(smooth_d(ellipse_pts(cx, cy, 14, 14, 16)), fill=style.INK, stroke=None)]
    for r, colour, width in ((40, style.INK, 4), (80, style.INK, 4), (120, "#ffffff", 6), (160, style.INK, 4),
                             (200, style.KILLS, 5)):
        inner.append(_ring(cx, cy, r, colour, width, rng))
    inner.append(_on_ring(cx, cy, 80, 200, _thorn(8), 0.42, 36, 68))
    dot = (path(smooth_d(ellipse_pts(36, 36, 32, 32, 20)), fill=style.REWARD, width=8))
    inner.append(_on_ring(cx, cy, 160, 35, dot, 0.42, 36, 72))
    hero = hero_front(0, 0, 0, 1, 12, rng, lean=0.5)
    inner.append(_on_ring(cx, cy, 120, 120, hero, 0.3, 110, 236, offset=75))
    inner.append(strokes([[(cx + 132 * math.cos(math.radians(a)), cy - 132 * math.sin(math.radians(a))),
                           (cx + 132 * math.cos(math.radians(a + 6)), cy - 132 * math.sin(math.radians(a + 6)))]
                          for a in (138, 150, 162)], 4, opacity=0.5))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("ob_score.png", 72, 72, score_dot(), atlas=TOOL_ATLAS),
        Picture("ob_circle.png", 256, 256, thin_ring(), atlas=TOOL_ATLAS),
        Picture("logo_ob.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
