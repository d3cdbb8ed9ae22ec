"""The Circle game's home tile: the hero leaping through a hanging hoop over the ground, its
dotted arc behind it. The hoop's halves, its ropes and the preview's dot are drawn with the
pieces they share."""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, hatch, lighten, line_d, path, rrect_d, strokes
from lib.ui_hero import hero_front

TILE_ATLAS = 1   # beside the other tiles, so the home grid batches


def _hoop_half(cx, cy, rx, ry, side, band):
    outer, inner = [], []
    for i in range(25):
        a = -math.pi / 2 + math.pi * i / 24
        x = math.cos(a) * side
        outer.append((cx + x * rx, cy + math.sin(a) * ry))
        inner.append((cx + x * (rx - band), cy + math.sin(a) * (ry - band)))
    fill = darken(style.REWARD, 0.85) if side < 0 else style.REWARD
    return path(line_d(outer + inner[::-1]), fill=fill, width=5)


def _rope(x, y0, y1):
    return (f'<rect x="{x - 4}" y="{y0}" width="8" height="{y1 - y0}" fill="{style.INK}"/>'
            f'<rect x="{x - 2}" y="{y0}" width="4" height="{y1 - y0}" fill="{style.KILLS}"/>')


def tile():
    """Ground at the bottom, the hoop at the right, the hero inside it, free of detail in the top 32."""
    c = Canvas(400, 400, 23)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    ground = 330
    hx, hy, rx, ry = 262, 196, 30, 92
    inner = [f'<g {clip}>', path(card, fill=lighten(style.BLUE, 0.55), stroke=None),
             _rope(hx, 0, hy - ry + 6), _rope(hx, hy + ry - 6, ground),
             _hoop_half(hx, hy, rx, ry, -1, 14)]
    arc = [(60 + t * 40, ground - 8 - 300 * (t / 7) * (1 - t / 7) * 2.2) for t in range(6)]
    inner.append(strokes([[p, (p[0] + 0.1, p[1])] for p in arc[:5]], 10, opacity=0.45))
    inner.append(hero_front(0, 212, 152, 0.42, 4.5, random.Random(23), lean=-0.5, pose="jump"))
    inner.append(_hoop_half(hx, hy, rx, ry, 1, 14))
    inner.append(path(f"M0 {ground} H400 V400 H0 Z", fill=style.EARTH, stroke=None))
    inner.append(hatch(0, ground + 12, 400, 400, 26, width=3))
    inner.append(strokes([[(0, ground), (400, ground)]], 7))
    inner.append(f'<rect x="0" y="{ground - 10}" width="400" height="10" fill="{style.SAFE}"/>')
    inner.append(strokes([[(0, ground - 10), (400, ground - 10)]], 5))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_ci.png", 400, 400, tile(), atlas=TILE_ATLAS)]
