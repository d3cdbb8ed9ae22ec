"""The SwingMan game's home tile; its pipes and pendulums are FlyUp's pictures."""

import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, ellipse_pts, path, rrect_d, smooth_d, f
from lib.ui_hero import hero_front

TILE_ATLAS = 1   # beside the other tiles, so the home grid batches


def pendulum(px, py, angle_x, length, r):
    """A rod from the pivot to a heavy ball, swung to one side."""
    bx, by = px + angle_x, py + length
    return (path(f"M{f(px)},{f(py)} L{f(bx)},{f(by)}", width=5)
            + path(smooth_d(ellipse_pts(bx, by + r * 0.6, r, r, 14)), fill=style.KILLS, width=6))


def tile():
    """A home tile: the hero swinging across under a gap off the middle, with pendulums
    hanging from both pipe ends and a trail of squares behind, free of detail in the top 32."""
    c = Canvas(400, 400, 181)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    c.add(path(card, fill=style.BLUE, stroke=None))
    inner = [f'<g {clip}>']
    for x in (-40, 300):
        inner.append(path(rrect_d(x, 96, 140, 30, 10), fill=style.KILLS, width=6))
    inner.append(pendulum(100, 111, 34, 84, 20))
    inner.append(pendulum(300, 111, 34, 84, 20))
    for i, (x, y) in enumerate(((92, 330), (118, 312), (146, 296))):
        s = 8 + i * 3
        inner.append(f'<g transform="rotate({20 * i} {f(x)} {f(y)})">'
                     + path(rrect_d(x - s / 2, y - s / 2, s, s, 2), fill="#ffffff", width=3,
                            extra='opacity="0.8"') + "</g>")
    inner.append(hero_front(3, 170, 214, 0.34, 4.5, random.Random(5), lean=0.3, mood="oh", pose="jump"))
    inner.append(f'<g transform="rotate(-12 {f(210)} {f(220)})">'
                 + path(rrect_d(160, 212, 96, 12, 6), fill=style.EARTH, width=4) + "</g>")
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_sm.png", 400, 400, tile(), atlas=TILE_ATLAS)]
