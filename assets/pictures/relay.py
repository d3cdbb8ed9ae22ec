"""The Relay game's pictures: two brick shades that fill their frames (each brick is its
own deadly body, stretched to 80 x 81 at most), the earth column that tiles sideways, the
hidden gauge and control plates, and the home tile."""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_draw import Canvas, darken, lighten, line_d, path, rrect_d, smooth_d, strokes, f
from pictures.heroes import poses

ATLAS = 6        # the batch texture of bricks and ground
TILE_ATLAS = 1   # beside the other home tiles
BRICK = style.KILLS


def brick(shade):
    """Coral to the edges, an ink rim and a light glint along the top."""
    c = Canvas(160, 40, 400 + shade)
    fill = BRICK if shade == 1 else darken(BRICK, 0.86)
    c.add(f'<rect width="160" height="40" fill="{style.INK}"/>',
          f'<rect x="5" y="5" width="150" height="30" fill="{fill}"/>',
          strokes([[(16, 13), (60, 13)], [(110, 27), (142, 27)]], 4, color=lighten(fill, 0.45)))
    return c.svg()


def ground():
    """Earth to the edges with a teal surface along the top; nothing crosses the sides."""
    c = Canvas(360, 720, 410)
    c.add(f'<rect width="360" height="720" fill="{style.EARTH}"/>',
          f'<rect width="360" height="36" fill="{style.SAFE}"/>',
          f'<rect y="36" width="360" height="10" fill="{darken(style.EARTH, 0.9)}"/>')
    marks = []
    for row in range(8):
        y = 110 + row * 80
        for col in range(3):
            x = 30 + col * 120 + (60 if row % 2 else 0)
            if x + 36 < 356:
                marks.append([(x, y), (x + 26, y - 18)])
                marks.append([(x + 12, y + 8), (x + 32, y - 6)])
    c.add(strokes(marks, 4, color=darken(style.EARTH, 0.7), opacity=0.6),
          strokes([[(-10, 3), (370, 3)], [(-10, 36), (370, 36)]], 6))
    return c.svg()


def gauge(w, h, fill):
    c = Canvas(w, h, 420 + w)
    c.add(path(rrect_d(2, 2, w - 4, h - 4, (h - 4) / 2), fill=fill, width=4))
    return c.svg()


def plate(w, h):
    c = Canvas(w, h, 430 + w)
    c.add(path(rrect_d(6, 6, w - 12, h - 12, min(w, h) / 2 - 6), fill=style.PAPER, width=8,
               extra='fill-opacity="0.85"'))
    return c.svg()


def arrow_button(lit):
    """A round button with an arrow pointing left."""
    c = Canvas(200, 200, 440 + lit)
    fill = style.REWARD if lit else style.PAPER
    c.add(path(smooth_d([(100 + 92 * dx, 100 + 92 * dy) for dx, dy in _circle(24)]), fill=fill, width=8),
          path(line_d([(60, 100), (112, 56), (112, 80), (146, 80), (146, 120), (112, 120), (112, 144)]),
               fill=style.INK, stroke=None))
    return c.svg()


def _circle(n):
    import math
    return [(math.cos(2 * math.pi * i / n), math.sin(2 * math.pi * i / n)) for i in range(n)]


def _wall(c, x, ground_y, top_y, window_bottom, window_top, w=34, h=11):
    rows = []
    y = ground_y
    k = 0
    while y - h >= top_y - 0.5:
        if not (window_bottom > y - h and y > window_top):
            fill = BRICK if k % 2 == 0 else darken(BRICK, 0.86)
            rows.append(f'<rect x="{f(x)}" y="{f(y - h)}" width="{w}" height="{h}" fill="{fill}" '
                        f'stroke="{style.INK}" stroke-width="3"/>')
        y -= h
        k += 1
    c.add(*rows)


def tile():
    """The runner curled in mid-jump through the window of a brick wall, its arc dotted."""
    c = Canvas(400, 400, 450)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 451)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    inner.add(f'<rect x="0" y="300" width="400" height="100" fill="{style.EARTH}"/>',
              f'<rect x="0" y="300" width="400" height="14" fill="{style.SAFE}"/>',
              strokes([[(0, 300), (400, 300)], [(0, 314), (400, 314)]], 4))
    _wall(inner, 230, 300, 38, 230, 128, w=46)
    dots = [(60 + k * 26, 290 - 300 * (k / 9) * (1 - k / 9) * 1.3) for k in range(0, 6)]
    for x, y in dots:
        inner.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="4" fill="{style.INK}" fill-opacity="0.4"/>')
    jump = dict(poses(HEROES[0]))["jump_1"]
    hero = figure(HEROES[0], jump, "logo_re")
    inner.add(f'<g transform="translate(170,120) rotate(24) scale(0.5)">{hero}</g>')
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    P = Picture
    return [
        P("re_brick01.png", 160, 40, brick(1), atlas=ATLAS, stretch=True),
        P("re_brick02.png", 160, 40, brick(2), atlas=ATLAS, stretch=True),
        P("re_ground.png", 360, 720, ground(), atlas=ATLAS, stretch=True),
        P("re_cao.png", 200, 30, gauge(200, 30, style.PAPER), atlas=ATLAS),
        P("re_cao_loading.png", 192, 22, gauge(192, 22, style.REWARD), atlas=ATLAS),
        P("re_buttonbg.png", 560, 260, plate(560, 260), atlas=ATLAS),
        P("re_buttonbg02.png", 260, 260, plate(260, 260), atlas=ATLAS),
        P("re_button_on.png", 200, 200, arrow_button(1), atlas=ATLAS),
        P("re_button_off.png", 200, 200, arrow_button(0), atlas=ATLAS),
        P("logo_re.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
