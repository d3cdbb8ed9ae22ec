"""The Thief game's home tile. Its floors and ceilings are the earth slab "th_ground.png"
drawn with the colour game's pictures, and the tile draws its stages in the same earth.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, darken, f, lighten, path, rrect_d, strokes

TILE_ATLAS = 1


def _slab_svg(c, x, y, w, h, sw):
    """A stage's slab at (x, y) of w x h, drawn like "th_ground.png": earth under a teal band."""
    body = rrect_d(x, y, w, h, 10)
    clip = c.clip(body)
    c.add(f'<g {clip}>', path(body, fill=style.EARTH, stroke=None),
          f'<rect x="{f(x + w - 16)}" y="{f(y)}" width="16" height="{f(h)}" fill="{darken(style.EARTH, 0.9)}"/>',
          f'<rect x="{f(x)}" y="{f(y + h - 14)}" width="{f(w)}" height="14" fill="{darken(style.EARTH, 0.9)}"/>',
          f'<rect x="{f(x)}" y="{f(y + 70)}" width="{f(w)}" height="3" fill="{darken(style.EARTH, 0.86)}"/>',
          f'<rect x="{f(x)}" y="{f(y + h - 70)}" width="{f(w)}" height="3" fill="{darken(style.EARTH, 0.86)}"/>',
          strokes([[(x + 8, k + 8), (x + 17, k)] for k in range(int(y) + 30, int(y + h) - 20, 26)], 2.5,
                  opacity=0.28),
          f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="18" fill="{style.SAFE}"/>',
          f'<rect x="{f(x)}" y="{f(y + 5)}" width="{f(w)}" height="3" fill="{lighten(style.SAFE, 0.45)}"/>',
          f'<rect x="{f(x)}" y="{f(y + 14)}" width="{f(w)}" height="4" fill="{darken(style.SAFE, 0.86)}"/>',
          f'<rect x="{f(x)}" y="{f(y + 18)}" width="{f(w)}" height="2.5" fill="{style.INK}"/>',
          "</g>", path(body, fill="none", width=sw))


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
