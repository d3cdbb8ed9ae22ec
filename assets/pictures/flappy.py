"""The flying game: the two halves of its flat hoop and its home tile.

A hoop is a flat ring seen almost edge-on, 560 wide: the far half is drawn above the cut
line and the near half below it, so that the hero can be drawn between them. Its two tips,
the only deadly parts, are coral; the rest of the ring is the yellow of a reward.
"""

import random

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, darken, lighten, line_d, path, rrect_d, strokes, f
from pictures.heroes import flappy
from pictures.figures import propeller

ATLAS = 6
TILE_ATLAS = 1
HOOP_W, HOOP_H = 560, 70
TIP = 25       # the deadly length at each end
BAND = 16      # the ring's thickness, seen from above
SW = 5.0


def _half_ring(cy, sign, n=40):
    """The band between the outer and inner ellipse on one side of y = cy (sign -1 is above)."""
    import math
    rx, ry = HOOP_W / 2, HOOP_H - 6
    outer = [(rx + rx * math.cos(math.pi * k / n), cy + sign * ry * math.sin(math.pi * k / n))
             for k in range(n + 1)]
    irx, iry = rx - BAND, ry - BAND * 0.7
    inner = [(rx + irx * math.cos(math.pi * k / n), cy + sign * iry * math.sin(math.pi * k / n))
             for k in range(n, -1, -1)]
    return outer + inner


def hoop_half(near):
    c = Canvas(HOOP_W, HOOP_H, 130 + near)
    cy, sign = (0, 1) if near else (HOOP_H, -1)
    band = line_d(_half_ring(cy, sign))
    fill = style.REWARD if near else darken(style.REWARD, 0.88)
    clip = c.clip(band)
    c.add(path(band, fill=fill, stroke=None))
    shine_y = cy + sign * (HOOP_H - 6 - BAND * 0.35)
    c.add(strokes([[(200, shine_y), (360, shine_y)]], 4, color=lighten(fill, 0.5), opacity=0.8))
    tips = (f'<g {clip}><rect x="0" y="0" width="{TIP + 6}" height="{HOOP_H}" fill="{style.KILLS}"/>'
            f'<rect x="{HOOP_W - TIP - 6}" y="0" width="{TIP + 6}" height="{HOOP_H}" fill="{style.KILLS}"/></g>')
    c.add(tips, path(band, fill="none", width=SW))
    return c.svg()


def tile():
    """The hero flying down through a hoop towards an open door, thorns above and below."""
    c = Canvas(400, 400, 140)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=style.BLUE, stroke=None), f'<g {clip}>']
    inner.append(path(rrect_d(-10, 330, 420, 80, 0), fill=style.EARTH, stroke=None))
    inner.append(path(rrect_d(-10, 322, 420, 14, 0), fill=style.SAFE, width=5))
    for x in range(20, 400, 48):
        tri = [(x - 22, 322), (x, 286), (x + 22, 322)]
        inner.append(path(line_d(tri), fill=style.KILLS, width=4))
        top = [(x - 22, 38), (x, 74), (x + 22, 38)]
        inner.append(path(line_d(top), fill=style.KILLS, width=4))
    for y0, y1 in ((38, 120), (250, 322)):
        inner.append(path(rrect_d(300, y0, 36, y1 - y0, 4), fill=style.KILLS, width=5))
    cx, cy, rx = 150, 214, 104
    far = f'<g transform="translate({f(cx - rx)},{f(cy - 30)}) scale({f(2 * rx / HOOP_W)},{f(30 / HOOP_H)})">'
    inner.append(far + _tile_half(False) + "</g>")
    hero = HEROES[0]
    s = 0.5
    inner.append(f'<g transform="translate({f(cx - 108 * s + 6)},{f(cy - 200 * s)}) scale({s})">'
                 f'<g transform="translate(63,0)">{propeller(2)}</g>{figure(hero, flappy(hero), "tile")}</g>')
    near = f'<g transform="translate({f(cx - rx)},{f(cy)}) scale({f(2 * rx / HOOP_W)},{f(30 / HOOP_H)})">'
    inner.append(near + _tile_half(True) + "</g>")
    trail = [(cx - 40 - 26 * k, cy - 70 - 6 * k) for k in range(4)]
    for k, (x, y) in enumerate(trail):
        size = 14 - 3 * k
        inner.append(path(rrect_d(x - size / 2, y - size / 2, size, size, 2), fill=WHITE, width=3,
                          extra=f'opacity="{f(1 - 0.2 * k)}"'))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def _tile_half(near):
    """The inner markup of one hoop half, for placing inside the tile."""
    svg = hoop_half(near)
    return svg[svg.index(">") + 1:svg.rindex("</svg>")].replace('id="c', f'id="t{int(near)}c') \
        .replace('url(#c', f'url(#t{int(near)}c')


def pictures():
    return [
        Picture("fl_circle01.png", HOOP_W, HOOP_H, hoop_half(False), atlas=ATLAS),
        Picture("fl_circle02.png", HOOP_W, HOOP_H, hoop_half(True), atlas=ATLAS),
        Picture("logo_fl.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
