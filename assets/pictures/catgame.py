"""The CatGame game: the bamboo tubes, the hero sitting in one, the speed streak, the smoke
puff, the unused fat tube and ball, and the home tile.

A tube is 280 x 260 and is its own hit box. Its opening is an ellipse whose centre lies 13
rows from the top, just above the hero's seat (110 above the tube's centre). The near
wall (`cg_pipe_01`) is drawn over the hero, so it holds only the front lip of the rim and
the wall below it; the far rim (`cg_pipe_02`) is drawn behind the hero.
"""

import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, darken, ellipse_pts, lighten, line_d, path, rrect_d, smooth_d, strokes, f
from lib.ui_hero import hero_front

ATLAS = 5
TILE_ATLAS = 1
FILES = "res/other"
PIPE_W, PIPE_H = 280, 260
FAT_W = 340
RIM_Y, RIM_RY = 13, 10
BAMBOO = style.GREEN
SW = style.stroke_for(1.0)


def _rim(width):
    x0, x1 = 8, width - 8
    return x0, x1, (x1 - x0) / 2


def near_wall(width=PIPE_W, bulge=0):
    """The front of the tube from the rim's front lip down, with two bamboo joints."""
    c = Canvas(width, PIPE_H, 160 + bulge)
    x0, x1, rx = _rim(width)
    cx = width / 2
    bottom = PIPE_H - 8
    lip = [(cx + rx * __import__("math").cos(t / 16 * 3.14159), RIM_Y + RIM_RY * __import__("math").sin(t / 16 * 3.14159))
           for t in range(0, 17)]
    side = [(x1 + bulge, PIPE_H / 2), (x1, bottom - 10), (cx, bottom + 4), (x0, bottom - 10), (x0 - bulge, PIPE_H / 2)]
    wall = line_d([(x1, RIM_Y)] + side + lip[::-1][:-1] + [(x0, RIM_Y)] + lip[::-1])
    outline = smooth_d(lip + [(x0 - bulge * 0.6, PIPE_H * 0.35), (x0 - bulge, PIPE_H / 2), (x0, bottom - 14),
                              (cx, bottom + 4), (x1, bottom - 14), (x1 + bulge, PIPE_H / 2),
                              (x1 + bulge * 0.6, PIPE_H * 0.35)], closed=True)
    clip = c.clip(outline)
    out = [path(outline, fill=BAMBOO, stroke=None),
           f'<g {clip}>',
           path(rrect_d(x1 - 70, 0, 60, PIPE_H, 20), fill=darken(BAMBOO, 0.88), stroke=None),
           path(rrect_d(x0 + 26, 40, 22, PIPE_H - 80, 11), fill=lighten(BAMBOO, 0.45), stroke=None)]
    for y in (118, 204):
        out.append(path(rrect_d(x0 - 20, y - 7, width, 14, 7), fill=darken(BAMBOO, 0.8), stroke=None))
        out.append(strokes([[(x0 - 20, y - 7), (x1 + 20, y - 7)]], SW * 0.6))
    out.append(strokes([[(x0 + 70, 150), (x0 + 90, 140)], [(x1 - 100, 60), (x1 - 84, 52)]], SW * 0.5,
                       color=darken(BAMBOO, 0.7)))
    out.append("</g>")
    out.append(path(outline, fill="none", width=SW))
    c.add(*out)
    _ = wall
    return c.svg()


def far_rim(width=PIPE_W):
    """The back half of the opening and the dark inside, seen over the near lip."""
    import math
    c = Canvas(width, PIPE_H, 170)
    x0, x1, rx = _rim(width)
    cx = width / 2
    ring = ellipse_pts(cx, RIM_Y, rx, RIM_RY, 24)
    inner = ellipse_pts(cx, RIM_Y + 2, rx - 16, RIM_RY - 6, 24)
    back = [(cx + rx * math.cos(t / 16 * math.pi), RIM_Y - RIM_RY * math.sin(t / 16 * math.pi)) for t in range(0, 17)]
    c.add(path(smooth_d(ring), fill=lighten(BAMBOO, 0.25), stroke=None),
          path(smooth_d(inner), fill=darken(BAMBOO, 0.45), stroke=None),
          path(smooth_d(back, closed=False), fill="none", width=SW))
    return c.svg()


def cat(hero):
    """The hero from the front in its tube pose, arms up, raised so that the face ends above
    the neck at row 168: the head shows over the rim, the rest stays inside the tube."""
    c = Canvas(220, 240, 180 + hero)
    c.add(hero_front(hero, 9, -18, 0.92, SW, random.Random(40 + hero), pose="jump"))
    return c.svg()


def line():
    """A vertical speed streak, strong at the top and fading down."""
    c = Canvas(80, 600, 190)
    gid = "cgfade"
    c.add(f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
          f'<stop offset="0" stop-color="{WHITE}" stop-opacity="0.95"/>'
          f'<stop offset="1" stop-color="{WHITE}" stop-opacity="0"/></linearGradient></defs>',
          path(line_d([(22, 0), (58, 0), (44, 600), (36, 600)]), fill=f"url(#{gid})", stroke=None),
          path(line_d([(8, 20), (18, 20), (14, 380), (12, 380)]), fill=f"url(#{gid})", stroke=None),
          path(line_d([(62, 30), (72, 30), (68, 300), (66, 300)]), fill=f"url(#{gid})", stroke=None))
    return c.svg()


def cloud():
    """A round smoke puff."""
    c = Canvas(200, 200, 191)
    blobs = [(100, 112, 62), (62, 100, 40), (140, 96, 44), (100, 70, 42)]
    d = "".join(smooth_d(ellipse_pts(x, y, r, r, 16)) for x, y, r in blobs)
    c.add(path(d, fill=style.SMOKE, stroke=None),
          path(smooth_d(ellipse_pts(92, 84, 26, 18, 12)), fill=lighten(style.SMOKE, 0.5), stroke=None))
    return c.svg()


def ball():
    c = Canvas(200, 200, 192)
    c.add(path(smooth_d(ellipse_pts(100, 100, 92, 92, 24)), fill=style.KILLS, width=SW * 1.4),
          path(smooth_d(ellipse_pts(72, 70, 22, 14, 12)), fill=lighten(style.KILLS, 0.6), stroke=None))
    return c.svg()


def tile():
    """The home tile: the hero shot upwards from one tube towards a tube above."""
    c = Canvas(400, 400, 193)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    k = 0.42
    inner = [path(card, fill=style.BLUE, stroke=None), f'<g {clip}>']
    top = f'<g transform="translate({f(200 - 140 * k)},{f(70)}) scale({k})">'
    inner.append(top + _strip(far_rim()) + _strip(near_wall()) + "</g>")
    low = f'<g transform="translate({f(200 - 140 * k)},{f(290)}) scale({k})">'
    inner.append(low + _strip(far_rim()) + _strip(near_wall()) + "</g>")
    inner.append(f'<g transform="translate(168,196) scale(0.9)">{_strip(line())[:0]}</g>')
    inner.append(strokes([[(180, 300), (184, 240)], [(220, 300), (216, 240)], [(200, 310), (200, 250)]], 5,
                         color=WHITE))
    inner.append(hero_front(2, 200 - 110 * 0.5, 150, 0.5, 4.5, random.Random(3), mood="oh", pose="jump"))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def _strip(svg):
    """The body of a finished picture, to be placed inside another."""
    start = svg.index(">", svg.index("<svg")) + 1
    return svg[start:svg.rindex("</svg>")]


def pictures():
    P = Picture
    pics = [P(f"{hero}_dorvin_cat_1.png", 220, 240, cat(hero), folder=FILES) for hero in range(7)]
    pics += [
        P("cg_pipe_01.png", PIPE_W, PIPE_H, near_wall(), atlas=ATLAS),
        P("cg_pipe_02.png", PIPE_W, PIPE_H, far_rim(), atlas=ATLAS),
        P("cg_fatpipe_01.png", FAT_W, PIPE_H, near_wall(FAT_W, 14), atlas=ATLAS),
        P("cg_fatpipe_02.png", FAT_W, PIPE_H, far_rim(FAT_W), atlas=ATLAS),
        P("cg_line.png", 80, 600, line(), atlas=ATLAS),
        P("game_cloud.png", 200, 200, cloud(), atlas=ATLAS),
        P("cg_ball.png", 200, 200, ball(), atlas=ATLAS),
        P("logo_cg.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
    return pics
