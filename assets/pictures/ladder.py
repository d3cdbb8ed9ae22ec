"""The Ladder game: staircase cubes, power-up icons, the barrier, footprints and its two tiles.

Cubes are 288 x 331, seen from above, shown 150 wide: the top face fills the upper
half, so a hero's feet (252 above the bottom) stand in its middle.
"""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE, arc_pts
from lib.ui_draw import (Canvas, darken, ellipse_pts, hatch, lighten, line_d, path, rrect_d,
                         smooth_d, star_pts, strokes, wobble, f)
from lib.ui_hero import hero_back, hero_front

ATLAS = 4
TILE_ATLAS = 1   # with the stars and dots of the home grid, so the grid batches
CUBE_W, CUBE_H = 288, 331
CUBE_SW = style.stroke_for(150 / 288)
ICON_SW = style.stroke_for(0.44)

TOP = [(144, 7), (281, 85), (144, 163), (7, 85)]
LEFT = [(7, 85), (144, 163), (144, 324), (7, 246)]
RIGHT = [(144, 163), (281, 85), (281, 246), (144, 324)]


def cube_markup(c, variant, top_fill, sw, marks=""):
    """One cube in its own 288 x 331 space; marks go on the top face."""
    rng = random.Random(variant * 7 + len(top_fill))
    top = line_d(wobble(TOP, rng, 1.2))
    out = [path(line_d(LEFT), fill=style.EARTH, stroke=None),
           path(line_d(RIGHT), fill=darken(style.EARTH, 0.86), stroke=None)]
    clip = c.clip(line_d(RIGHT))
    out.append(hatch(150, 170, 281, 324, 26, -60 + variant * 8, sw * 0.35, opacity=0.3, clip=clip))
    if variant == 3:
        out.append(strokes([[(44, 170), (60, 190), (54, 212)]], sw * 0.4, opacity=0.7))
    out.append(path(top, fill=top_fill, stroke=None))
    shade = line_d([(144, 163), (281, 85), (258, 98), (144, 150), (30, 98), (7, 85)])
    out.append(path(shade, fill=darken(top_fill, 0.9), stroke=None))
    if variant == 2:
        out.append(strokes([[(206, 60), (214, 44)], [(216, 64), (228, 50)], [(196, 64), (198, 50)]],
                           sw * 0.45, color=darken(top_fill, 0.7)))
    if variant == 1:
        out.append(strokes([[(70, 80), (96, 66)], [(82, 92), (104, 80)]], sw * 0.45,
                           color=lighten(top_fill, 0.45)))
    out.append(marks)
    outline = [line_d(LEFT), line_d(RIGHT), top]
    out += [path(d, fill="none", width=sw) for d in outline]
    return "".join(out)


def _guide_marks(sw):
    inset = line_d([(144, 36), (232, 85), (144, 134), (56, 85)])
    return (path(inset, fill=lighten(style.REWARD, 0.35), stroke=style.REWARD, width=sw * 1.2)
            + path(inset, fill="none", width=sw * 0.45, extra='stroke-dasharray="18 16"')
            + path(line_d(star_pts(144, 85, 26, 11, 4, -90)), fill=WHITE, width=sw * 0.45))


def _sparkles(sw):
    out = ""
    for x, y, r in ((96, 70, 18), (196, 100, 13), (170, 52, 9)):
        out += path(line_d(star_pts(x, y, r, r * 0.35, 4, -90)), fill=WHITE, width=sw * 0.4)
    return out


def _start_marks(sw):
    ring = smooth_d(ellipse_pts(144, 85, 74, 40, 16))
    return (path(ring, fill=WHITE, width=sw * 0.6)
            + path(line_d(star_pts(144, 84, 34, 15, 5, -90)), fill=style.REWARD, width=sw * 0.5))


def cube(kind, variant):
    c = Canvas(CUBE_W, CUBE_H, 100 + variant)
    top, marks = style.SAFE, ""
    if kind == "clear":
        top, marks = lighten(style.SAFE, 0.45), _sparkles(CUBE_SW)
    elif kind == "crash":
        marks = _guide_marks(CUBE_SW)
    elif kind == "first":
        marks = _start_marks(CUBE_SW)
    c.add(cube_markup(c, variant, top, CUBE_SW, marks))
    return c.svg()


def badge(c, fill):
    """The round body of a power-up icon, 150 x 150."""
    d = smooth_d(wobble(ellipse_pts(75, 75, 64, 64, 16), c.rng, 0.8))
    c.add(path(d, fill=fill, stroke=None),
          path(line_d(arc_pts(75, 75, 52, 20, 110, 8), closed=False), fill="none",
               stroke=darken(fill, 0.85), width=10),
          path(d, fill="none", width=ICON_SW))


def icon_life():
    c = Canvas(150, 150, 110)
    badge(c, style.REWARD)
    c.add(hero_front(0, 14, 22, 0.5, ICON_SW * 0.42, random.Random(5)))
    plus = [[(120, 22), (120, 50)], [(106, 36), (134, 36)]]
    c.add(strokes(plus, ICON_SW * 1.9), strokes(plus, ICON_SW * 0.75, color=WHITE))
    return c.svg()


def icon_crash():
    c = Canvas(150, 150, 111)
    badge(c, style.REWARD)
    bolt = line_d([(88, 20), (42, 84), (72, 84), (58, 130), (108, 62), (78, 62)])
    c.add(path(bolt, fill=WHITE, width=ICON_SW * 0.8))
    return c.svg()


def icon_clear():
    c = Canvas(150, 150, 112)
    badge(c, style.SAFE)
    mini = (f'<g transform="translate(33,30) scale(0.29)">'
            f'{cube_markup(c, 1, style.SAFE, ICON_SW * 0.8 / 0.29)}</g>')
    c.add(mini, path(line_d(star_pts(112, 40, 20, 7, 4, -90)), fill=WHITE, width=ICON_SW * 0.5))
    return c.svg()


def icon_low():
    """A snail: slower."""
    c = Canvas(150, 150, 113)
    badge(c, style.BLUE)
    sw = ICON_SW * 0.8
    foot = smooth_d([(28, 108), (60, 100), (116, 100), (128, 90), (132, 104), (110, 114), (36, 116)])
    shell = smooth_d(ellipse_pts(70, 76, 32, 30, 14))
    spiral = [(70 + r * 0.9 * math.cos(a * 0.6), 76 + r * math.sin(a * 0.6))
              for a, r in ((k, 24 - k * 1.9) for k in range(11))]
    c.add(path(foot, fill=lighten(style.EARTH, 0.3), width=sw), path(shell, fill=style.PINK, width=sw),
          strokes([spiral], sw * 0.6),
          strokes([[(116, 96), (122, 70)], [(126, 94), (136, 72)]], sw * 0.6))
    return c.svg()


def icon_fast():
    c = Canvas(150, 150, 114)
    badge(c, style.PURPLE)
    for dx in (-18, 18):
        chev = [(50 + dx, 44), (82 + dx, 75), (50 + dx, 106)]
        c.add(strokes([chev], ICON_SW * 2.3), strokes([chev], ICON_SW * 0.9, color=WHITE))
    return c.svg()


def sticks():
    """A striped barrier on two posts, standing on the bottom edge."""
    c = Canvas(200, 200, 115)
    sw = 11.0
    for x in (40, 160):
        c.add(path(rrect_d(x - 11, 70, 22, 124, 8), fill=style.EARTH, width=sw))
    bar = rrect_d(10, 76, 180, 50, 14)
    clip = c.clip(bar)
    stripes = "".join(path(line_d([(x, 70), (x + 26, 70), (x - 4, 130), (x - 30, 130)]),
                           fill=style.KILLS, stroke=None) for x in range(10, 230, 52))
    c.add(path(bar, fill=WHITE, stroke=None), f"<g {clip}>{stripes}</g>", path(bar, width=sw))
    return c.svg()


def footprints():
    """Two soles stepping towards the upper left."""
    c = Canvas(160, 100, 116)
    for cx, cy in ((52, 38), (108, 66)):
        sole = smooth_d(ellipse_pts(cx, cy, 24, 13, 12, -0.5))
        c.add(path(sole, fill=style.INK, stroke=None, extra='fill-opacity="0.45"'))
        for k in range(3):
            tx, ty = cx - 24 + k * 3, cy - 16 + k * 7
            c.add(path(smooth_d(ellipse_pts(tx, ty - 4, 5, 4, 8)), fill=style.INK, stroke=None,
                       extra='fill-opacity="0.45"'))
    return c.svg()


def _tile_frame(c, sky):
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    c.add(path(card, fill=sky, stroke=None))
    return card, clip


def tile(manual):
    """A home tile: the staircase with the hero on it, free of detail in the top 32."""
    c = Canvas(400, 400, 120 + manual)
    sky = style.PINK if manual else style.BLUE
    card, clip = _tile_frame(c, sky)
    k = 0.36
    spots = ([(30, 286), (130, 286), (230, 286), (330, 286), (80, 240), (280, 240), (130, 194),
              (230, 194), (180, 148)] if manual else
             [(20, 290), (120, 290), (220, 290), (320, 290), (70, 244), (170, 244), (270, 244),
              (120, 198), (220, 198), (170, 152)])
    inner = [f'<g {clip}>']
    if not manual:
        inner.append(path(smooth_d(ellipse_pts(96, 96, 36, 20, 12)), fill=WHITE, stroke="#9d978c",
                          width=3))
    for x, y in sorted(spots, key=lambda p: p[1]):
        inner.append(f'<g transform="translate({f(x)},{f(y)}) scale({k})">'
                     f'{cube_markup(c, (x + y) % 3 + 1, style.SAFE, 6.0 / k)}</g>')
    if manual:
        inner.append(hero_front(2, 168, 30, 0.58, 4.5, random.Random(9), lean=-0.4, mood="oh",
                                pose="jump"))
        for x, d in ((330, 1), (80, -1)):
            chev = [(x - 12 * d, 104), (x + 6 * d, 120), (x - 12 * d, 136)]
            inner.append(strokes([chev], 14) + strokes([chev], 6, color=WHITE))
    else:
        inner.append(hero_back(0, 164, 34, 0.62, 4.5, random.Random(8)))
        inner.append(path(line_d(star_pts(326, 176, 20, 8, 5, -90)), fill=style.REWARD, width=5))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    P = Picture
    pics = []
    for kind in ("off", "clear", "crash"):
        for v in (1, 2, 3):
            pics.append(P(f"la_square_{kind}0{v}.png", CUBE_W, CUBE_H, cube(kind, v), atlas=ATLAS))
    pics += [
        P("la_square_first.png", CUBE_W, CUBE_H, cube("first", 1), atlas=ATLAS),
        P("la_life.png", 150, 150, icon_life(), atlas=ATLAS),
        P("la_crash.png", 150, 150, icon_crash(), atlas=ATLAS),
        P("la_clear.png", 150, 150, icon_clear(), atlas=ATLAS),
        P("la_low.png", 150, 150, icon_low(), atlas=ATLAS),
        P("la_fast.png", 150, 150, icon_fast(), atlas=ATLAS),
        P("la_sticks01.png", 200, 200, sticks(), atlas=ATLAS),
        P("gl_foot.png", 160, 100, footprints(), atlas=ATLAS),
        P("logo_la.png", 400, 400, tile(0), atlas=TILE_ATLAS),
        P("logo_la2.png", 400, 400, tile(1), atlas=TILE_ATLAS),
    ]
    return pics
