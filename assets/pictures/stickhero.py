"""The stick game: pillars, their edge lines, the stick, the bonus dot and the home tile.

A pillar is 602 high and shown unscaled in y with its centre 291 below the walking line,
so its top edge lies 10 above that line: the top 6 rows stay clear, the top outline takes
the next 4, and the teal walking band starts on the walking line itself. The pillars
have no side outlines: the game adds two edge lines to each.
"""

import random

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import (Canvas, darken, ellipse_pts, hatch, lighten, line_d, path, rrect_d,
                         smooth_d, strokes, wobble, f)

ATLAS = 6        # with the clouds that scroll behind the pillars
TILE_ATLAS = 1   # beside the other home tiles
GROUND_H = 602
GROUND_WIDTHS = (100, 160, 260, 400)
CLEAR_TOP, OUTLINE, BAND = 6, 4, 28


def ground(index):
    """A pillar: outline, teal walking band, a rule under it, then pale earth with hatching."""
    w = GROUND_WIDTHS[index]
    c = Canvas(w, GROUND_H, 200 + index)
    top = CLEAR_TOP + OUTLINE
    band_end = top + BAND
    c.add(f'<rect x="0" y="{CLEAR_TOP}" width="{w}" height="{OUTLINE}" fill="{style.INK}"/>',
          f'<rect x="0" y="{top}" width="{w}" height="{BAND}" fill="{style.SAFE}"/>',
          f'<rect x="0" y="{top + BAND - 8}" width="{w}" height="8" fill="{darken(style.SAFE, 0.88)}"/>',
          f'<rect x="0" y="{band_end}" width="{w}" height="3" fill="{style.INK}"/>',
          f'<rect x="0" y="{band_end + 3}" width="{w}" height="{GROUND_H - band_end - 3}" '
          f'fill="{style.EARTH}"/>')
    c.add(hatch(0, band_end + 40, w, GROUND_H, 90, 62, 2.5, opacity=0.22))
    rng = random.Random(index)
    for k in range(3 + index):
        x, y = rng.uniform(14, w - 30), rng.uniform(band_end + 60, GROUND_H - 40)
        c.add(strokes([[(x, y), (x + 12, y - 7)]], 3, opacity=0.35))
    c.add(f'<rect x="0" y="{top + 4}" width="{w}" height="5" fill="{lighten(style.SAFE, 0.4)}"/>')
    return c.svg()


def solid(w, h):
    c = Canvas(w, h, 210)
    c.add(f'<rect width="{w}" height="{h}" fill="{style.INK}"/>')
    return c.svg()


def dot():
    """The bonus mark: a yellow disc with a ring, shown 27 across."""
    c = Canvas(60, 60, 211)
    sw = style.stroke_for(27 / 60) * 0.8
    disc = smooth_d(ellipse_pts(30, 30, 30 - sw / 2, 30 - sw / 2, 16))
    c.add(path(disc, fill=style.REWARD, width=sw),
          path(smooth_d(ellipse_pts(30, 30, 9, 9, 10)), fill=style.PAPER, stroke=None))
    return c.svg()


def _tile_pillar(x, w, top, sw):
    """A pillar seen in the tile, from its top at `top` to below the card."""
    return (f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(400 - top)}" fill="{style.EARTH}"/>'
            f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="14" fill="{style.SAFE}"/>'
            + path(line_d([(x, 400), (x, top), (x + w, top), (x + w, 400)], closed=False), width=sw)
            + strokes([[(x, top + 14), (x + w, top + 14)]], sw * 0.5)
            + hatch(x, top + 30, x + w, 400, 36, 62, 2, opacity=0.25))


def tile():
    """The hero at the edge of a pillar, its stick falling over the gap to the next one."""
    c = Canvas(400, 400, 212)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    sw = 5.0
    cloud = smooth_d(wobble(ellipse_pts(300, 104, 40, 17, 12), random.Random(3), 1.5))
    inner = [f'<g {clip}>', path(card, fill=style.PINK, stroke=None),
             path(cloud, fill=style.PAPER, stroke="#9d978c", width=3),
             _tile_pillar(-10, 176, 286, sw), _tile_pillar(278, 84, 286, sw)]
    inner.append(path(line_d([(162, 286), (268, 184)], closed=False), width=10))
    inner.append(f'<circle cx="320" cy="293" r="7" fill="{style.REWARD}" stroke="{style.INK}" '
                 f'stroke-width="3"/>')
    hero = figure(HEROES[0], Pose(view="right", at=(98, 240), tilt=8, feet=((-24, 0), (20, 0)),
                                  arms=((-70, -110), (80, 80)), face="grin", flame=-20, arm_over=True),
                  "logo_sh")
    inner.append(f'<g transform="translate(34,130) scale(0.65)">{hero}</g>')
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    P = Picture
    pics = [P(f"game_ground_{i:02d}.png", w, GROUND_H, ground(i), atlas=ATLAS, stretch=True)
            for i, w in enumerate(GROUND_WIDTHS)]
    pics += [
        P("game_line.png", 4, 32, solid(4, 32), atlas=ATLAS, stretch=True),
        P("sh_stage.png", 10, 64, solid(10, 64), atlas=ATLAS, stretch=True),
        P("fu_dot.png", 60, 60, dot(), atlas=ATLAS),
        P("logo_sh.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
    return pics
