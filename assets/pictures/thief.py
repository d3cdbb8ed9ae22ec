"""The Thief game: its stone slab, used for floors and ceilings, and the home tile.

A floor shows only its top and a ceiling only its bottom, so the slab's top band is the
safe colour to land on and its bottom band the colour that kills.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, darken, path, rrect_d, strokes

ATLAS = 2
TILE_ATLAS = 1
SLAB_W, SLAB_H = 120, 1240
BORDER = 40   # the slab is cut nine ways this far in; its middle stretches sideways only
BAND = 30
STONE = "#cfc8bb"


def _slab_svg(c, x, y, w, h, sw):
    """A slab at (x, y) of w x h: stone with courses, a safe top band and a deadly bottom."""
    c.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{STONE}"/>',
          f'<rect x="{x}" y="{y}" width="{w}" height="{BAND}" fill="{style.SAFE}"/>',
          f'<rect x="{x}" y="{y + h - BAND}" width="{w}" height="{BAND}" fill="{style.KILLS}"/>')
    courses = [[(x + 6, yy), (x + w - 6, yy)] for yy in range(y + 110, y + h - 60, 90)]
    c.add(strokes(courses, 4, color=darken(STONE, 0.72), opacity=0.8))
    c.add(strokes([[(x, y + BAND), (x + w, y + BAND)], [(x, y + h - BAND), (x + w, y + h - BAND)]], sw * 0.7))
    c.add(path(f"M{x},{y}H{x + w}V{y + h}H{x}Z", fill="none", width=sw))


def slab():
    c = Canvas(SLAB_W, SLAB_H, 330)
    _slab_svg(c, 0, 0, SLAB_W, SLAB_H, 8.0)
    return c.svg()


def tile():
    c = Canvas(400, 400, 331)
    card = rrect_d(8, 38, 384, 354, 40)
    inner = Canvas(400, 400, 332)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    # Two stages: floor and ceiling each, the second higher and beyond a gap.
    _slab_svg(inner, -20, 300, 170, 200, 6.0)
    _slab_svg(inner, -20, -150, 170, 260, 6.0)
    _slab_svg(inner, 250, 250, 200, 200, 6.0)
    _slab_svg(inner, 250, -190, 200, 260, 6.0)
    arc = "M120,290 Q190,150 270,236"
    inner.add(f'<path d="{arc}" fill="none" stroke="{style.INK}" stroke-width="5" '
              f'stroke-dasharray="4 14" stroke-linecap="round" opacity="0.6"/>')
    hero = figure(HEROES[0], Pose(view="right", at=(110, 236)), "logo_th")
    inner.add(f'<g transform="translate(190,205) rotate(-20) scale(0.42)">'
              f'<g transform="translate(-110,-120)">{hero}</g></g>')
    clip = c.clip(card)
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("th_ground.png", SLAB_W, SLAB_H, slab(), atlas=ATLAS, stretch=True),
        Picture("logo_th.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
