"""Boards, stars, the coin and the hero dialog's card and plates (atlas 1)."""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_hero import hero_front
from lib.ui_draw import (Canvas, darken, lighten, ellipse_pts, hatch, line_d, path, rrect_d, shaded,
                         smooth_d, star_pts, strokes, wobble, f)

ATLAS = 1


def star(on):
    c = Canvas(140, 140, 7 if on else 8)
    sw = style.stroke_for(0.9)
    pts = wobble(star_pts(70, 75, 60, 27, 5), c.rng, 1.0)
    d = smooth_d(_soft_corners(pts), closed=True)
    if on:
        shadow = smooth_d([(x + 4, y + 5) for x, y in _soft_corners(pts)])
        c.add(path(shadow, fill=style.INK, stroke=None, extra='fill-opacity="0.16"'))
        shaded(c, d, style.REWARD, darken(style.REWARD, 0.88), sw, offset=(-6, -7))
        c.add(strokes([[(52, 60), (60, 50)]], sw * 0.7, color=WHITE))
    else:
        c.add(path(d, fill=WHITE, stroke=None, extra='fill-opacity="0.55"'),
              path(d, fill="none", stroke="#b9b2a4", width=sw * 0.75))
    return c.svg()


def _soft_corners(pts):
    """Doubles each point into two close ones, so a smooth path keeps crisp but round tips."""
    out = []
    n = len(pts)
    for i, (x, y) in enumerate(pts):
        px, py = pts[i - 1]
        nx, ny = pts[(i + 1) % n]
        out.append((x + (px - x) * 0.12, y + (py - y) * 0.12))
        out.append((x + (nx - x) * 0.12, y + (ny - y) * 0.12))
    return out


def home_dot():
    c = Canvas(120, 120, 9)
    sw = 20.0   # shown about 26 wide: a thinner outline would vanish
    d = smooth_d(ellipse_pts(60, 60, 60 - sw / 2 - 2, 60 - sw / 2 - 2, 16))
    c.add(path(d, fill=style.KILLS, width=sw))
    c.add(path(smooth_d(ellipse_pts(46, 46, 10, 8, 8)), fill=WHITE, stroke=None))
    return c.svg()


def coin(size=80, sw=None):
    c = Canvas(size, size, 10)
    sw = sw or style.stroke_for(1.0)
    k = size / 80.0
    cx = cy = size / 2
    r = size / 2 - sw / 2 - 1
    d = smooth_d(ellipse_pts(cx, cy, r, r, 16))
    shaded(c, d, style.REWARD, darken(style.REWARD, 0.85), sw, offset=(-4 * k, -4 * k))
    c.add(path(smooth_d(ellipse_pts(cx, cy, r * 0.62, r * 0.62, 14)), fill="none",
               width=sw * 0.55))
    c.add(strokes([[(cx, cy - r * 0.3), (cx, cy + r * 0.3)]], sw * 0.8))
    return c.svg()


def ui_board():
    """Nine-slice panel: every feature sits in the 100-unit corners; the middle repeats."""
    c = Canvas(300, 300, 11)
    sw = 7.0
    out = path(rrect_d(6, 6, 288, 282, 56), fill=darken(style.PAPER, 0.9), stroke=None)
    face = path(rrect_d(6, 6, 288, 266, 56), fill=style.PAPER, stroke=None)
    edge = path(rrect_d(6, 6, 288, 282, 56), fill="none", width=sw)
    inner = path(rrect_d(26, 26, 248, 230, 38), fill="none", stroke=style.EARTH,
                 width=5)
    c.add(out, face, inner, edge)
    return c.svg()


def text_board():
    c = Canvas(760, 300, 12)
    sw = style.stroke_for(1.0)
    pts = rrect_d(14, 14, 732, 262, 80, c.rng, 4)
    c.add(path(rrect_d(22, 26, 732, 262, 80), fill=style.INK, stroke=None,
               extra='fill-opacity="0.16"'))
    shaded(c, pts, WHITE, darken(style.PAPER, 0.94), sw, offset=(0, -12))
    c.add(path(rrect_d(36, 34, 688, 214, 60), fill="none", stroke=style.EARTH, width=5))
    return c.svg()


def juhua():
    """The waiting indicator: twelve ink petals fading round a circle, turned as it waits."""
    c = Canvas(160, 160, 14)
    petals = 12
    for i in range(petals):
        a = 2 * math.pi * i / petals
        inner, outer = 38, 68
        seg = [(80 + inner * math.cos(a), 80 - inner * math.sin(a)),
               (80 + outer * math.cos(a), 80 - outer * math.sin(a))]
        c.add(strokes([seg], 14, color=style.INK, opacity=0.15 + 0.85 * i / (petals - 1)))
    return c.svg()


def share_icon():
    """The picture shared with a text: the hero on a paper card."""
    c = Canvas(400, 400, 15)
    sw = style.stroke_for(1.0)
    shaded(c, rrect_d(12, 12, 376, 376, 70, c.rng, 3), style.PAPER, darken(style.PAPER, 0.92), sw,
           offset=(0, -10))
    c.add(hero_front(0, 200 - 110 * 1.3, 40, 1.3, sw * 0.8, random.Random(15)))
    return c.svg()


def gl_board():
    """The instruction sign: two cords in the top 150, the sign from 150 to 790."""
    c = Canvas(800, 1040, 13)
    sw = style.stroke_for(1.0)
    for x in (190, 610):
        c.add(strokes([[(x - 40, 2), (x - 10, 80), (x, 160)]], sw * 1.3, color="#8a6e4b"),
              strokes([[(x - 40, 2), (x - 10, 80), (x, 160)]], sw * 0.3, color=style.INK))
    board = rrect_d(20, 150, 760, 636, 48, c.rng, 4.8)
    c.add(path(rrect_d(30, 160, 760, 630, 48), fill=style.INK, stroke=None,
               extra='fill-opacity="0.16"'))
    shaded(c, board, style.EARTH, darken(style.EARTH, 0.88), sw, offset=(-10, -14))
    inner = rrect_d(40, 168, 720, 604, 24, c.rng, 4)
    shaded(c, inner, "#fffdf6", darken(style.PAPER, 0.95), sw * 0.8, offset=(8, 10))
    clip = c.clip(board)
    c.add(hatch(20, 150, 70, 200, 14, 45, 3, clip=clip), hatch(730, 736, 780, 786, 14, 45, 3,
                                                                  clip=clip))
    grain = darken(style.EARTH, 0.72)
    c.add(strokes([[(300, 158), (380, 159)], [(470, 779), (560, 780)], [(29, 420), (30, 480)],
                   [(770, 300), (771, 350)], [(120, 779), (170, 778)]], 4, color=grain))
    for x in (190, 610):
        c.add(path(smooth_d(ellipse_pts(x, 159, 10, 10, 10)), fill=style.REWARD, width=sw * 0.8))
    return c.svg()


def av_board():
    """The hero card: name near the top, figure standing at 586, room below for nothing."""
    c = Canvas(540, 760, 14)
    sw = style.stroke_for(1.0)
    c.add(path(rrect_d(22, 24, 508, 726, 54), fill=style.INK, stroke=None,
               extra='fill-opacity="0.16"'))
    card = rrect_d(12, 12, 508, 726, 54, c.rng, 4)
    shaded(c, card, WHITE, darken(style.PAPER, 0.95), sw, offset=(-10, -12))
    sky = rrect_d(40, 262, 460, 440, 36, c.rng, 3.2)
    clip = c.clip(sky)
    c.add(path(sky, fill=lighten(style.BLUE, 0.55), stroke=None))
    ground = smooth_d([(20, 600), (150, 584), (270, 590), (400, 580), (520, 596), (520, 720),
                       (20, 720)])
    c.add(f'<g {clip}>{path(ground, fill=lighten(style.SAFE, 0.5), stroke=None)}'
          f'{hatch(40, 610, 492, 690, 26, 60, 3, opacity=0.18)}</g>')
    puffs = [(82, 446, 20), (108, 436, 26), (134, 448, 18)]
    c.add(f'<g {clip}>' + "".join(path(smooth_d(ellipse_pts(x, y, r, r * 0.8, 12)), fill=WHITE,
                                       stroke="#9d978c", width=6) for x, y, r in puffs)
          + "".join(path(smooth_d(ellipse_pts(x, y, r, r * 0.8, 12)), fill=WHITE, stroke=None)
                    for x, y, r in puffs) + "</g>")
    c.add(path(sky, fill="none", width=sw * 0.8))
    c.add(path(smooth_d(ellipse_pts(270, 590, 110, 18, 14)), fill=style.INK, stroke=None,
               extra='fill-opacity="0.14"'))
    for x, y, r in ((90, 316, 14), (452, 360, 9), (424, 306, 6)):
        c.add(path(smooth_d(star_pts(x, y, r, r * 0.38, 4, -90)), fill=style.REWARD,
                   width=sw * 0.5))
    return c.svg()


def av_empty_btn():
    """A dark plate for the price: coin at x 160, white digits from 2w/3 - 170."""
    c = Canvas(560, 160, 15)
    sw = style.stroke_for(0.85)
    c.add(path(rrect_d(14, 18, 536, 132, 64), fill=style.INK, stroke=None,
               extra='fill-opacity="0.2"'))
    plate = rrect_d(8, 8, 536, 132, 64, c.rng, 3.2)
    shaded(c, plate, "#4d4a52", "#3b3940", sw, offset=(0, -10))
    c.add(strokes([[(70, 34), (180, 30)]], sw * 0.9, color="#6c6873"))
    return c.svg()


def pictures():
    return [
        Picture("star_on.png", 140, 140, star(True), atlas=ATLAS),
        Picture("star_off.png", 140, 140, star(False), atlas=ATLAS),
        Picture("home_dot.png", 120, 120, home_dot(), atlas=ATLAS),
        Picture("gl_ui_coin.png", 80, 80, coin(), atlas=ATLAS),
        Picture("ui_board.png", 300, 300, ui_board(), atlas=ATLAS, stretch=True),
        Picture("text_board.png", 760, 300, text_board(), atlas=ATLAS),
        Picture("juhua.png", 160, 160, juhua(), atlas=ATLAS),
        Picture("share_icon.png", 400, 400, share_icon(), atlas=ATLAS),
        Picture("gl_board.png", 800, 1040, gl_board(), atlas=ATLAS),
        Picture("av_board.png", 540, 760, av_board(), atlas=ATLAS),
        Picture("av_empty_btn.png", 560, 160, av_empty_btn(), atlas=ATLAS),
    ]
