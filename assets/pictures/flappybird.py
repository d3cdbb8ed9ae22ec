"""The pipe game's home tile; its pipe, ground, clouds and hills are shared pieces.

The hero flaps through the gap of a pair of coral pipes over the teal-topped ground, the
next pair waiting further on.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, darken, ellipse_pts, lighten, path, rrect_d, shaded, smooth_d, strokes, wobble, f
from pictures.figures import propeller
from pictures.heroes import flappy

TILE_ATLAS = 1   # beside the other home tiles
SW = 5.0


def _pipe(c, x, y0, y1, w=52):
    """A pipe from y0 to y1 with a lip at the gap's end (at y1 when it hangs, y0 when it stands)."""
    top, bottom = min(y0, y1), max(y0, y1)
    body = rrect_d(x + 5, top, w - 10, bottom - top, 4)
    shaded(c, body, style.KILLS, darken(style.KILLS, 0.85), SW, offset=(-6, 0))
    c.add(strokes([[(x + 14, top + 6), (x + 14, bottom - 6)]], 5, color=lighten(style.KILLS, 0.45)))
    lip_y = y1 - 18 if y1 > y0 else y1
    lip = rrect_d(x, lip_y, w, 18, 5)
    shaded(c, lip, style.KILLS, darken(style.KILLS, 0.85), SW, offset=(-6, 0))


def _cloud(c, x, y, s):
    puffs = [(0, 0, 22), (26, -10, 26), (54, 0, 20)]
    shapes = [smooth_d(wobble(ellipse_pts(x + px * s, y + py * s, r * s, r * 0.9 * s, 12), c.rng, 0.8))
              for px, py, r in puffs]
    for d in shapes:
        c.add(path(d, fill=WHITE, stroke=darken(style.BLUE, 0.75), width=6))
    for d in shapes:
        c.add(path(d, fill=WHITE, stroke=None))


def tile():
    c = Canvas(400, 400, 230)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 231)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    _cloud(inner, 70, 110, 1.0)
    _cloud(inner, 290, 150, 0.8)
    hill = smooth_d([(150, 320), (210, 250), (270, 232), (340, 262), (420, 320)], closed=False)
    inner.add(path(hill + " Z", fill=lighten(style.GREEN, 0.55), stroke=None))
    _pipe(inner, 196, 30, 150)
    _pipe(inner, 196, 330, 262)
    _pipe(inner, 350, 30, 112)
    _pipe(inner, 350, 330, 220)
    inner.add(f'<rect x="-10" y="318" width="420" height="90" fill="{style.EARTH}"/>',
              f'<rect x="-10" y="318" width="420" height="12" fill="{style.SAFE}"/>',
              strokes([[(-10, 318), (410, 318)], [(-10, 330), (410, 330)]], SW))
    dots = [(60 + 20 * k, 262 - 40 * (k / 6) + 120 * ((k / 6) - 0.6) ** 2) for k in range(0, 7)]
    for x, y in dots:
        inner.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.5" fill="{style.INK}" fill-opacity="0.4"/>')
    hero = HEROES[0]
    s = 0.42
    hx, hy = 224, 238
    inner.add(f'<g transform="translate({f(hx - 108 * s)},{f(hy - 200 * s)}) scale({s})">'
              f'<g transform="translate(63,0)">{propeller(1)}</g>{figure(hero, flappy(hero), "logo_fb")}</g>')
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_fb.png", 400, 400, tile(), atlas=TILE_ATLAS)]
