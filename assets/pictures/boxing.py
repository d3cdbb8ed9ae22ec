"""The boxing game's time bar and home tile; its crates, ground and clouds are shared pieces.

The bar's fill is shown cut from the left as time drains, so it is an even yellow band whose
ends both read well when cut; its frame is a little larger and hollow in the middle, since
the fill draws over it.
"""

import random

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, darken, lighten, line_d, path, rrect_d, strokes, f

ATLAS = 2        # beside the crate and the ground, so the game batches
TILE_ATLAS = 1   # beside the other home tiles
WOOD, WOOD_DARK = "#e2b77a", "#b98a4e"


def time_fill():
    """The bar's fill, 600 x 40: yellow with a light stripe and a few ticks."""
    c = Canvas(600, 40, 361)
    c.add(f'<rect width="600" height="40" fill="{style.REWARD}"/>',
          f'<rect y="6" width="600" height="8" fill="{lighten(style.REWARD, 0.55)}"/>',
          f'<rect y="32" width="600" height="8" fill="{darken(style.REWARD, 0.88)}"/>')
    ticks = [[(x, 18), (x + 8, 28)] for x in range(30, 600, 60)]
    c.add(strokes(ticks, 3, color=darken(style.REWARD, 0.7), opacity=0.7))
    return c.svg()


def time_frame():
    """The bar's frame, 620 x 60: an ink outline round a pale well that the fill covers."""
    c = Canvas(620, 60, 362)
    c.add(path(rrect_d(3, 3, 614, 54, 22), fill=style.INK, stroke=None))
    c.add(path(rrect_d(10, 10, 600, 40, 14), fill=darken(style.PAPER, 0.9), stroke=None))
    c.add(path(rrect_d(3, 3, 614, 54, 22), fill="none", width=6))
    return c.svg()


def _crate(c, x, y, s, barrier=None):
    """A crate of side s with its top left corner at (x, y); a barrier plank on one side."""
    sw = 4.0
    if barrier:
        bw = s * 0.6
        bx = x - bw + 3 if barrier == "left" else x + s - 3
        by = y + (s - bw) / 2
        c.add(path(rrect_d(bx, by, bw, bw, 4), fill=darken(WOOD, 0.92), width=sw))
        c.add(path(line_d([(bx + 7, by + bw - 7), (bx + bw - 7, by + 7)], closed=False),
                   width=sw * 0.8, stroke=WOOD_DARK))
    c.add(path(rrect_d(x, y, s, s, 6), fill=WOOD, width=sw))
    c.add(path(rrect_d(x + s * 0.14, y + s * 0.14, s * 0.72, s * 0.72, 3), fill=lighten(WOOD, 0.25),
               width=sw * 0.7))
    c.add(path(line_d([(x + s * 0.2, y + s * 0.76), (x + s * 0.76, y + s * 0.2)], closed=False),
               width=sw * 0.8, stroke=WOOD_DARK))


def _flying_crate(c, cx, cy, s, turn):
    c.add(f'<g transform="rotate({turn} {f(cx)} {f(cy)})">')
    _crate(c, cx - s / 2, cy - s / 2, s)
    c.add("</g>")
    swish = [[(cx - s * 0.9 - k * 14, cy + 10 - k * 16), (cx - s * 0.6 - k * 14, cy + 4 - k * 16)]
             for k in range(3)]
    c.add(strokes(swish, 4, opacity=0.5))


def tile():
    """The column on the ground, a crate flying off, the hero punching from the left."""
    c = Canvas(400, 400, 363)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 364)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    ground = 330
    inner.add(f'<rect x="0" y="{ground}" width="400" height="80" fill="{style.EARTH}"/>',
              f'<rect x="0" y="{ground}" width="400" height="10" fill="{style.SAFE}"/>',
              strokes([[(0, ground), (400, ground)], [(0, ground + 10), (400, ground + 10)]], 4))
    side, x = 82, 196
    barriers = {1: "right", 3: "left"}
    for k in range(4):
        _crate(inner, x, ground - side * (k + 1) + 3 * k, side, barriers.get(k))
    _flying_crate(inner, 338, 226, 62, 28)
    punch = Pose(view="right", at=(98, 240), tilt=10, feet=((-30, 0), (26, 0)), arms=((-75, -120), (92, 92)),
                 face="grin", flame=-25, arm_over=True, fist=True, swing=0.6)
    hero = figure(HEROES[0], punch, "logo_bo")
    scale = 0.78
    inner.add(f'<g transform="translate({f(x - 220 * scale + 6)},{f(ground - 240 * scale + 2)}) '
              f'scale({scale})">{hero}</g>')
    rng = random.Random(5)
    bar_y = 64
    inner.add(path(rrect_d(60, bar_y, 280, 26, 11, rng), fill=style.INK, stroke=None),
              path(rrect_d(66, bar_y + 5, 268, 16, 7), fill=darken(style.PAPER, 0.9), stroke=None),
              path(rrect_d(66, bar_y + 5, 150, 16, 7), fill=style.REWARD, stroke=None))
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("gl_timeline.png", 600, 40, time_fill(), atlas=ATLAS),
        Picture("gl_timeline_bg.png", 620, 60, time_frame(), atlas=ATLAS),
        Picture("logo_bo.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
