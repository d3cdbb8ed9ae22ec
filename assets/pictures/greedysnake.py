"""The queue game's home tile: a line of candle heroes walking over a chequered grid, the
leader turning towards the one who waits alone a few cells on. The game itself draws only
the heroes' own poses over its grid lines."""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_draw import Canvas, darken, ellipse_pts, lighten, path, rrect_d, smooth_d
from pictures.heroes import compact

TILE_ATLAS = 1
CELL = 72
GRID_X, GRID_Y = -16, 30   # the top left corner of cell (0, 0)
FRAME_W, FRAME_H = 220, 240


def _grid(x0, y0, x1, y1, fill):
    """Chequered cells with ink lines on their edges, like the game's grid but bolder."""
    parts = []
    for row in range(6):
        for col in range(6):
            if (row + col) % 2:
                parts.append(f'<rect x="{GRID_X + CELL * col}" y="{GRID_Y + CELL * row}" width="{CELL}" '
                             f'height="{CELL}" fill="{darken(fill, 0.94)}"/>')
    lines = []
    x = GRID_X
    while x <= x1:
        lines.append(f"M{x},{y0} L{x},{y1}")
        x += CELL
    y = GRID_Y
    while y <= y1:
        lines.append(f"M{x0},{y} L{x1},{y}")
        y += CELL
    parts.append(path(" ".join(lines), width=3, extra='stroke-opacity="0.22"'))
    return "".join(parts)


def _hero_at(cx, cy, height, pose, mirror=False):
    """A hero standing in the cell whose centre is (cx, cy), `height` tall."""
    s = height / FRAME_H
    sx = -s if mirror else s
    left = cx + FRAME_W * s / 2 if mirror else cx - FRAME_W * s / 2
    return (f'<g transform="translate({left:.1f},{cy - FRAME_H * s / 2:.1f}) scale({sx:.4f},{s:.4f})">'
            f'{figure(HEROES[0], pose, "tile")}</g>')


def _cell(col, row):
    return GRID_X + CELL * col + CELL / 2, GRID_Y + CELL * row + CELL / 2


def tile():
    c = Canvas(400, 400, 290)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    ground = lighten(style.PURPLE, 0.6)
    inner = [path(card, fill=ground, stroke=None), f'<g {clip}>', _grid(4, 38, 396, 396, ground)]
    # The queue comes in from the right along row 3, then turns up column 1 behind its leader,
    # who turns right towards the one who waits.
    side = compact(view="right", feet=((-12, 0), (14, 0)), flame=-8)
    for col in (5, 4, 3, 2, 1):
        inner.append(_hero_at(*_cell(col, 3), 62, side, mirror=True))
    inner.append(_hero_at(*_cell(1, 2), 62, compact(view="back")))
    inner.append(_hero_at(*_cell(1, 1), 86, side))
    # The one who waits stands on a yellow glow: joining the queue is the reward.
    fx, fy = _cell(4, 1)
    inner.append(path(smooth_d(ellipse_pts(fx, fy + 6, 32, 30, 16)), fill=style.REWARD, width=4,
                      extra='fill-opacity="0.8"'))
    inner.append(_hero_at(fx, fy, 58, compact()))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_gs.png", 400, 400, tile(), atlas=TILE_ATLAS)]
