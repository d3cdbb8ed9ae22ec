"""The MrJump game: the hoop's two halves and pole, the throwing star, the winged power-up
and the home tile. The thorns are OnRush's."""

import math

from lib import style
from lib.cycle import run_frame
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_button import WHITE
from lib.ui_draw import (Canvas, darken, ellipse_pts, lighten, line_d, path, rrect_d, shaded, smooth_d,
                         star_pts, strokes, f)

ATLAS = 2
TILE_ATLAS = 1
RING_SW = style.stroke_for(0.85)


def hoop_half(side):
    """Half of an upright oval ring, cut at the middle: the far (left) or near (right) half.

    A striped band, like a toy hoop: yellow with darker bands across it, the far half in shade
    and the near half with a shine.
    """
    c = Canvas(60, 380, 150 + side)
    cx = 60 if side < 0 else 0
    sw = RING_SW
    band = 26
    rx, ry = 60 - sw / 2, 190 - sw / 2
    outer, inner = [], []
    for i in range(33):
        a = -math.pi / 2 + math.pi * i / 32
        x = math.cos(a) * (-1 if side < 0 else 1)
        outer.append((cx + x * rx, 190 + math.sin(a) * ry))
        inner.append((cx + x * (rx - band), 190 + math.sin(a) * (ry - band)))
    shape = line_d(outer + inner[::-1])
    near = side > 0
    fill = style.REWARD if near else darken(style.REWARD, 0.85)
    stripe = darken(style.REWARD, 0.8) if near else darken(style.REWARD, 0.68)
    clip = c.clip(shape)
    # Stripes across the band, square to it, every eighth of the half turn.
    bands = []
    for k in range(1, 8):
        a = -math.pi / 2 + math.pi * k / 8
        x = math.cos(a) * (-1 if side < 0 else 1)
        bands.append([(cx + x * (rx + 8), 190 + math.sin(a) * (ry + 8)),
                      (cx + x * (rx - band - 8), 190 + math.sin(a) * (ry - band - 8))])
    c.add(path(shape, fill=fill, stroke=None),
          f'<g {clip}>', strokes(bands, 12, color=stripe), '</g>')
    if near:
        c.add(strokes([[(cx + (rx - band / 2) * math.cos(a), 190 + (ry - band / 2) * math.sin(a)) for a in
                        (-1.25, -1.05, -0.85)]], sw * 0.5, color=WHITE, opacity=0.9))
    c.add(path(shape, fill="none", width=sw))
    return c.svg()


def rope():
    """A plain pole, to the edges: its whole width is deadly."""
    c = Canvas(12, 64, 152)
    c.add(f'<rect width="12" height="64" fill="{style.INK}"/>',
          f'<rect x="3" width="6" height="64" fill="{style.KILLS}"/>')
    return c.svg()


def darts():
    """A four-pointed throwing star filling its circle."""
    c = Canvas(100, 100, 153)
    sw = style.stroke_for(0.75)
    star = line_d(star_pts(50, 50, 46, 16, 4, -45))
    shaded(c, star, style.KILLS, darken(style.KILLS, 0.8), sw * 0.8, offset=(-6, -6))
    c.add(path(smooth_d(ellipse_pts(50, 50, 9, 9, 10)), fill=WHITE, width=sw * 0.6))
    return c.svg()


def extreme():
    """A winged power-up: a yellow star with two wings."""
    c = Canvas(250, 250, 154)
    sw = style.stroke_for(0.4) * 0.6
    for side in (-1, 1):
        wing = smooth_d([(125 + side * 40, 130), (125 + side * 120, 60), (125 + side * 112, 120),
                         (125 + side * 96, 170), (125 + side * 50, 160)])
        c.add(path(wing, fill=WHITE, width=sw))
        c.add(strokes([[(125 + side * 70, 110), (125 + side * 100, 90)],
                       [(125 + side * 66, 140), (125 + side * 96, 128)]], sw * 0.6))
    shaded(c, line_d(star_pts(125, 132, 78, 34, 5, -90)), style.REWARD, darken(style.REWARD, 0.85), sw)
    return c.svg()


def tile():
    """The home tile: the runner leaping over a row of thorns, a hoop ahead."""
    c = Canvas(400, 400, 155)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=lighten(style.GREEN, 0.3), stroke=None),
             path(smooth_d(ellipse_pts(90, 110, 40, 18, 12)), fill=WHITE, stroke="#9d978c", width=3),
             f'<rect x="0" y="312" width="400" height="90" fill="{style.EARTH}"/>',
             f'<rect x="0" y="312" width="400" height="16" fill="{style.SAFE}"/>',
             strokes([[(0, 312), (400, 312)], [(0, 328), (400, 328)]], 5)]
    for k in range(3):
        x = 110 + k * 40
        inner.append(path(line_d([(x, 312), (x + 40, 312), (x + 20, 268)]), fill=style.KILLS, width=5))
    ring = smooth_d(ellipse_pts(322, 200, 24, 70, 20))
    inner.append(path(ring, fill="none", stroke=style.INK, width=20))
    inner.append(path(ring, fill="none", stroke=style.REWARD, width=11))
    inner.append(f'<rect x="317" y="268" width="10" height="46" fill="{style.KILLS}" stroke="{style.INK}" stroke-width="3"/>')
    hero = figure(HEROES[0], run_frame(2), "logo_mj")
    inner.append(f'<g transform="translate(120,96) rotate(-12 55 60) scale(0.5)">{hero}</g>')
    inner.append(strokes([[(60, 300), (90, 240), (130, 200)]], 4, opacity=0.35))
    c.add(f"<g {clip}>", *inner, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    P = Picture
    return [
        P("ho_circle_01.png", 60, 380, hoop_half(-1), atlas=ATLAS),
        P("ho_circle_02.png", 60, 380, hoop_half(1), atlas=ATLAS),
        P("ho_rope.png", 12, 64, rope(), atlas=ATLAS, stretch=True),
        P("gl_darts.png", 100, 100, darts(), atlas=ATLAS),
        P("mj_extreme.png", 250, 250, extreme(), atlas=ATLAS),
        P("logo_mj.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
