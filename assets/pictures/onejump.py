"""The two-lane runner's home tile; its crates and ground strip are shared pieces.

Two lanes are stacked as in the game: in the upper one the hero leaps a crate, in the
lower one it runs towards the next, each lane on its own ground band.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, darken, lighten, line_d, path, rrect_d, strokes, f

TILE_ATLAS = 1   # beside the other home tiles
WOOD, WOOD_DARK = "#e2b77a", "#b98a4e"


def crate(c, x, ground, w, h):
    """A small crate standing on `ground`, drawn like the game's box."""
    sw = 4.0
    top = ground - h
    c.add(path(rrect_d(x, top, w, h, 5), fill=WOOD, width=sw))
    c.add(path(rrect_d(x + 9, top + 9, w - 18, h - 18, 3), fill=lighten(WOOD, 0.25), width=sw * 0.7))
    c.add(path(line_d([(x + 12, ground - 12), (x + w - 12, top + 12)], closed=False),
               width=sw * 0.9, stroke=WOOD_DARK))


def lane_band(c, ground):
    """A lane's ground band: teal top, earth below, ink rules."""
    c.add(f'<rect x="0" y="{ground}" width="400" height="40" fill="{style.EARTH}"/>',
          f'<rect x="0" y="{ground}" width="400" height="10" fill="{style.SAFE}"/>',
          strokes([[(0, ground), (400, ground)], [(0, ground + 10), (400, ground + 10)]], 4))


def hero_at(pose, name, at, scale):
    hero = figure(HEROES[0], pose, name)
    return f'<g transform="translate({f(at[0])},{f(at[1])}) scale({scale})">{hero}</g>'


def tile():
    c = Canvas(400, 400, 250)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 251)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    inner.add(f'<rect x="0" y="222" width="400" height="180" fill="{darken(style.BLUE, 0.9)}"/>')
    for ground in (196, 356):
        lane_band(inner, ground)
    crate(inner, 150, 196, 46, 54)
    crate(inner, 330, 196, 40, 50)
    crate(inner, 236, 356, 44, 56)
    dots = [(60 + k * 28, 186 - 360 * (k / 8) * (1 - k / 8)) for k in range(1, 8)]
    for x, y in dots:
        inner.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.5" fill="{style.INK}" fill-opacity="0.4"/>')
    jump = Pose(view="right", at=(100, 224), tilt=20, lift=-10, feet=((16, -30), (30, -24)),
                toes=(30, 20), knees=-1, arms=((30, 100), (60, 135)), face="grin", flame=-40,
                arm_over=True)
    run = Pose(view="right", at=(100, 240), tilt=8, feet=((-24, 0), (20, 0)),
               arms=((-70, -110), (80, 80)), face="grin", flame=-20, arm_over=True)
    inner.add(hero_at(jump, "logo_oj_a", (140, 34), 0.4))
    inner.add(hero_at(run, "logo_oj_b", (60, 260), 0.4))
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_oj.png", 400, 400, tile(), atlas=TILE_ATLAS)]
