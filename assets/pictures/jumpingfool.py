"""The jumping game's home tile; its pipes, ground and dot are shared pieces.

The hero spins through the opening between a hanging pipe and a standing one, above a
teal ground band, with the dotted arc of its jumps behind it.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, darken, lighten, path, rrect_d, shaded, strokes, f

TILE_ATLAS = 1   # beside the other home tiles


def _pipe(c, x, top, bottom, lip_at_bottom):
    """A coral pipe from `top` to `bottom`, its lip at the open end."""
    sw = 5.0
    body = rrect_d(x + 6, top, 52, bottom - top, 4)
    shaded(c, body, style.KILLS, darken(style.KILLS, 0.85), sw, offset=(-7, 0))
    lip_y = bottom - 22 if lip_at_bottom else top
    lip = rrect_d(x, lip_y, 64, 22, 6)
    shaded(c, lip, style.KILLS, darken(style.KILLS, 0.85), sw, offset=(-7, 0))
    c.add(strokes([[(x + 16, top + 6 if lip_at_bottom else top + 30),
                    (x + 16, bottom - 30 if lip_at_bottom else bottom - 6)]], 4,
                  color=lighten(style.KILLS, 0.45)))


def tile():
    c = Canvas(400, 400, 230)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 231)
    inner.add(path(card, fill=style.GREEN, stroke=None))
    cloud = rrect_d(56, 84, 92, 30, 15)
    inner.add(path(cloud, fill=style.PAPER, stroke="#9d978c", width=3))
    _pipe(inner, 250, 0, 150, True)
    _pipe(inner, 250, 262, 330, False)
    inner.add(f'<rect x="0" y="322" width="400" height="80" fill="{style.EARTH}"/>',
              f'<rect x="0" y="322" width="400" height="14" fill="{style.SAFE}"/>',
              strokes([[(0, 322), (400, 322)], [(0, 336), (400, 336)]], 5))
    dots = [(70 + k * 22, 300 - 170 * (k / 7) + 70 * (k / 7) ** 2) for k in range(7)]
    for x, y in dots:
        inner.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="4" fill="{style.INK}" fill-opacity="0.45"/>')
    hero = figure(HEROES[0], Pose(view="right", at=(100, 224), tilt=24, squash=0.94, lift=-10,
                                  feet=((16, -30), (30, -24)), toes=(30, 20), knees=-1,
                                  arms=((30, 100), (60, 135)), face="shut", flame=-40, arm_over=True),
                  "logo_jf")
    inner.add(f'<g transform="translate(184,150) scale(0.5)">{hero}</g>')
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_jf.png", 400, 400, tile(), atlas=TILE_ATLAS)]
