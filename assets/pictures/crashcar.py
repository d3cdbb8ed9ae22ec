"""The ring-running game's home tile; its runners and track are shared pictures.

Two grey lanes circle the card; the hero runs clockwise on the outer lane while two
ninjas come the other way, one of them a lane further in.
"""

import math

from lib import style
from lib.cycle import run_frame
from lib.heroes import HEROES, Hero
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, path, rrect_d
from pictures.figures import NINJAS, ninja_torso

TILE_ATLAS = 1   # beside the other home tiles
CX, CY = 200, 220


def _ring(c, r):
    c.add(f'<circle cx="{CX}" cy="{CY}" r="{r}" fill="none" stroke="{style.INK}" stroke-width="6"/>')


def _runner(c, art, angle_deg, r, flip):
    a = math.radians(angle_deg)
    x, y = CX + r * math.cos(a), CY + r * math.sin(a)
    turn = angle_deg + 90  # feet on the ring, head outwards
    mirror = " scale(-1,1)" if flip else ""
    c.add(f'<g transform="translate({x:.1f},{y:.1f}) rotate({turn:.1f}) scale(0.3){mirror}">'
          f'<g transform="translate(-110,-240)">{art}</g></g>')


def tile():
    c = Canvas(400, 400, 240)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 241)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    inner.add(f'<circle cx="{CX}" cy="{CY}" r="150" fill="{style.PAPER}" fill-opacity="0.5"/>')
    _ring(inner, 150)
    _ring(inner, 92)
    hero = figure(HEROES[0], Pose(view="right", at=(110, 236)), "logo_cc")
    _runner(inner, hero, 160, 150, False)
    wrap, shade = NINJAS[2]
    ninja = Hero(-2, "ninja2", "", wrap, shade, wrap, "")
    for ang, r, k in ((290, 150, 3), (30, 92, 6)):
        art = figure(ninja, run_frame(k), f"logo_cc_n{ang}", torso_of=ninja_torso)
        _runner(inner, art, ang, r, True)
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_cc.png", 400, 400, tile(), atlas=TILE_ATLAS)]
