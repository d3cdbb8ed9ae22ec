"""The Thief game's home tile. Its floors and ceilings are the stone slab "th_ground.png"
drawn with the colour game's pictures, and the tile draws its stages in the same stone.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, lighten, path, rrect_d

TILE_ATLAS = 1
STONE = "#cfc6b4"  # the stone of "th_ground.png"


def _slab_svg(c, x, y, w, h, sw):
    """A stage's slab at (x, y) of w x h, in the stone of "th_ground.png"."""
    c.add(path(rrect_d(x, y, w, h, 10), fill=STONE, width=sw))
    c.add(f'<rect x="{x + 8}" y="{y + 6}" width="{w - 16}" height="7" fill="{lighten(STONE, 0.5)}"/>')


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
        Picture("logo_th.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
