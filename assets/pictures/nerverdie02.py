"""The sliding two-lane runner's home tile; its crates, dashes and ground strip are shared.

Two lanes are stacked as in the game, each split by a dashed line: in the upper lane the
hero leaps a crate on the ground, in the lower one it slides under a crate that floats.
"""

from lib import style
from lib.picture import Picture
from lib.rig import Pose
from lib.ui_draw import Canvas, darken, path, rrect_d
from pictures.onejump import crate, hero_at, lane_band

TILE_ATLAS = 1   # beside the other home tiles


def _dashes(c, y):
    """The border between a lane's jump and slide halves."""
    for x in range(12, 400, 40):
        c.add(f'<rect x="{x}" y="{y - 2}" width="20" height="4" rx="2" fill="{style.INK}" fill-opacity="0.45"/>')


def tile():
    c = Canvas(400, 400, 252)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 253)
    inner.add(path(card, fill=style.PURPLE, stroke=None))
    inner.add(f'<rect x="0" y="222" width="400" height="180" fill="{darken(style.PURPLE, 0.9)}"/>')
    for ground in (196, 356):
        lane_band(inner, ground)
    _dashes(inner, 126)
    _dashes(inner, 290)
    crate(inner, 176, 196, 46, 54)
    crate(inner, 206, 296, 50, 50)  # floating over the slide
    jump = Pose(view="right", at=(100, 224), tilt=20, lift=-10, feet=((16, -30), (30, -24)),
                toes=(30, 20), knees=-1, arms=((30, 100), (60, 135)), face="grin", flame=-40,
                arm_over=True)
    slide = Pose(view="right", tilt=-20, lift=-18, at=(108, 240), feet=((50, 0), (-10, 0)),
                 toes=(-20, 0), arms=((-125, -150), (70, 100)), face="open", flame=-55, swing=0.4)
    inner.add(hero_at(jump, "logo_nd_a", (70, 40), 0.4))
    inner.add(hero_at(slide, "logo_nd_b", (150, 270), 0.36))
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_nd.png", 400, 400, tile(), atlas=TILE_ATLAS)]
