"""The ring-running game's home tile; its runners and track are shared pictures.

Two teal lanes circle the card; the hero runs on the outer lane while two ninjas come the
other way, one of them a lane further in.
"""

import math

from lib import style
from lib.cycle import run_frame
from lib.heroes import HEROES, Hero
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, darken, ellipse_pts, hatch, path, rrect_d, smooth_d
from pictures.figures import NINJAS, ninja_torso

TILE_ATLAS = 1   # beside the other home tiles
CX, CY = 200, 250
OUTER, INNER = 130, 42   # the two lanes, outer and inner
RUNNER = 0.32            # runners' scale: the lanes lie 1.2 runners apart, as in play


def _lane(c, r):
    """A lane: a teal band (safe to run on) between ink edges, darker along its inner side."""
    c.add(f'<circle cx="{CX}" cy="{CY}" r="{r}" fill="none" stroke="{style.INK}" stroke-width="22"/>',
          f'<circle cx="{CX}" cy="{CY}" r="{r}" fill="none" stroke="{style.SAFE}" stroke-width="10"/>',
          f'<circle cx="{CX}" cy="{CY}" r="{r - 3}" fill="none" stroke="{darken(style.SAFE, 0.8)}" '
          f'stroke-width="4"/>')


def _runner(c, art, angle_deg, r, flip):
    a = math.radians(angle_deg)
    x, y = CX + (r + 8) * math.cos(a), CY + (r + 8) * math.sin(a)
    turn = angle_deg + 90  # feet on the lane, head outwards
    mirror = " scale(-1,1)" if flip else ""
    c.add(f'<g transform="translate({x:.1f},{y:.1f}) rotate({turn:.1f}) scale({RUNNER}){mirror}">'
          f'<g transform="translate(-110,-240)">{art}</g></g>')


def tile():
    c = Canvas(400, 400, 240)
    card = rrect_d(8, 38, 384, 354, 40)
    inner = Canvas(400, 400, 241)
    clip = inner.clip(card)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    inner.add(f'<circle cx="{CX}" cy="{CY}" r="{OUTER + 4}" fill="{style.PAPER}"/>')
    inner.add(hatch(CX - OUTER, CY - OUTER, CX + OUTER, CY + OUTER, 18, 45, width=3, opacity=0.12,
                    clip=inner.clip(smooth_d(ellipse_pts(CX, CY, OUTER, OUTER, 24)))))
    _lane(inner, OUTER)
    _lane(inner, INNER)
    # The hero on the outer lane; two ninjas come the other way, one a lane further in.
    hero = figure(HEROES[0], Pose(view="right", at=(110, 236)), "logo_cc")
    _runner(inner, hero, 270, OUTER, False)
    wrap, shade = NINJAS[2]
    ninja = Hero(-2, "ninja2", "", wrap, shade, wrap, "")
    for ang, r, k in ((335, OUTER, 3), (215, INNER, 6)):
        art = figure(ninja, run_frame(k), f"logo_cc_n{ang}", torso_of=ninja_torso)
        _runner(inner, art, ang, r, True)
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_cc.png", 400, 400, tile(), atlas=TILE_ATLAS)]
