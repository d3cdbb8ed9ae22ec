"""The queue game's home tile: a line of candle heroes walking over a faint grid, the leader
turning up towards the one who waits alone a few cells on. The game itself draws only the
heroes' own poses."""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_draw import Canvas, ellipse_pts, path, rrect_d, smooth_d
from pictures.heroes import compact

TILE_ATLAS = 1
CELL = 56
FRAME_W, FRAME_H = 220, 240


def _grid(x0, y0, x1, y1):
    """Thin ink lines on the cell edges, as faint as the game's."""
    lines = []
    x = x0
    while x <= x1:
        lines.append(f"M{x},{y0} L{x},{y1}")
        x += CELL
    y = y0
    while y <= y1:
        lines.append(f"M{x0},{y} L{x1},{y}")
        y += CELL
    return path(" ".join(lines), width=2.5, extra='stroke-opacity="0.18"')


def _hero_at(cx, cy, height, pose, mirror=False):
    """A hero standing in the cell whose centre is (cx, cy), `height` tall."""
    s = height / FRAME_H
    sx = -s if mirror else s
    left = cx + FRAME_W * s / 2 if mirror else cx - FRAME_W * s / 2
    return (f'<g transform="translate({left:.1f},{cy - FRAME_H * s / 2:.1f}) scale({sx:.4f},{s:.4f})">'
            f'{figure(HEROES[0], pose, "tile")}</g>')


def _cell(col, row):
    return 32 + CELL * col, 66 + CELL * row


def tile():
    c = Canvas(400, 400, 290)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=style.PAPER, stroke=None), f'<g {clip}>', _grid(4, 38, 396, 396)]
    # The queue comes in from the right along row 4, then turns up column 2 behind its leader.
    body = [(6, 4), (5, 4), (4, 4), (3, 4), (2, 4)]
    side = compact(view="right", feet=((-12, 0), (14, 0)), flame=-8)
    for col, row in body:
        inner.append(_hero_at(*_cell(col, row), 50, side, mirror=True))
    inner.append(_hero_at(*_cell(2, 3), 50, compact(view="back")))
    inner.append(_hero_at(*_cell(2, 2), 68, compact(view="back")))
    # The one who waits stands on a yellow glow: joining the queue is the reward.
    fx, fy = _cell(4, 1)
    inner.append(path(smooth_d(ellipse_pts(fx, fy + 4, 26, 26, 16)), fill=style.REWARD, stroke=None,
                      extra='fill-opacity="0.55"'))
    inner.append(_hero_at(fx, fy, 44, compact()))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_gs.png", 400, 400, tile(), atlas=TILE_ATLAS)]
