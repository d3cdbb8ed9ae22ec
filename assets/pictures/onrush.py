"""The OnRush game: the deadly parts of its obstacles and its home tile.

Deadly parts fill their pictures, since their bodies are their pictures' boxes, circles
and triangles; the pendulum's rod and the fan's hub cap have no body and stay pale.
"""

import math
import random

from lib import style
from lib.cycle import run_frame
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_button import WHITE
from lib.ui_draw import (Canvas, darken, ellipse_pts, hatch, lighten, line_d, path, rrect_d, shaded,
                         smooth_d, star_pts, strokes, wobble, f)

ATLAS = 2           # beside the ground tiles
TILE_ATLAS = 1
STEEL = "#e4e9ee"
PALE_INK = "#9d978c"


def thorn(width=150, height=130, seed=130):
    """A triangle filling the picture, tip up; its body is inset 10 at the top and bottom."""
    c = Canvas(width, height, seed)
    sw = style.stroke_for(71.43 / width)
    h = sw / 2
    tri = line_d([(h, height - h), (width - h, height - h), (width / 2, h)])
    shade = line_d([(width / 2, h), (width - h, height - h), (width * 0.62, height - h)])
    c.add(path(tri, fill=style.KILLS, stroke=None),
          path(shade, fill=darken(style.KILLS, 0.85), stroke=None),
          strokes([[(width * 0.36, height * 0.62), (width * 0.44, height * 0.4)]], sw * 0.5,
                  color=lighten(style.KILLS, 0.5)),
          path(tri, width=sw))
    return c.svg()


def angry_eyes(cx, cy, r, sw):
    """Two slanted brows over dots: a face that says keep away."""
    out = []
    for side in (-1, 1):
        ex = cx + side * r * 0.38
        out.append(path(smooth_d(ellipse_pts(ex, cy, r * 0.09, r * 0.11, 10)), fill=style.INK, stroke=None))
        out.append(strokes([[(ex - side * r * 0.2, cy - r * 0.18), (ex + side * r * 0.16, cy - r * 0.3)]], sw))
    return "".join(out)


def bounce_ball():
    """A coral ball to the edges, with a shine and a scowl."""
    c = Canvas(200, 200, 131)
    sw = 8.0
    d = smooth_d(ellipse_pts(100, 100, 96, 96, 20))
    shaded(c, d, style.KILLS, darken(style.KILLS, 0.84), sw, offset=(-12, -12))
    c.add(path(smooth_d(ellipse_pts(64, 58, 20, 12, 12, -0.7)), fill=lighten(style.KILLS, 0.55), stroke=None),
          angry_eyes(100, 112, 96, sw * 0.8))
    return c.svg()


def punch():
    """A striped arm hanging from above with a boxing glove at its bottom end."""
    c = Canvas(150, 570, 132)
    sw = style.stroke_for(2.0)
    arm = rrect_d(24, -10, 102, 420, 20)
    c.add(path(arm, fill=lighten(style.EARTH, 0.2), stroke=None))
    clip = c.clip(arm)
    bands = "".join(path(rrect_d(20, y, 110, 22, 4), fill=darken(style.EARTH, 0.85), stroke=None)
                    for y in range(20, 400, 70))
    c.add(f"<g {clip}>{bands}</g>", path(arm, width=sw))
    cuff = rrect_d(14, 380, 122, 46, 12)
    c.add(path(cuff, fill=WHITE, width=sw))
    glove = smooth_d([(8, 470), (14, 424), (75, 418), (136, 424), (142, 470), (136, 540), (96, 566),
                      (54, 566), (14, 540)])
    shaded(c, glove, style.KILLS, darken(style.KILLS, 0.84), sw, offset=(-8, -8))
    c.add(strokes([[(40, 500), (62, 526), (104, 526)], [(100, 440), (112, 470)]], sw * 0.8),
          path(smooth_d(ellipse_pts(46, 452, 12, 7, 10, -0.8)), fill=lighten(style.KILLS, 0.55), stroke=None))
    return c.svg()


def sword():
    """A blade, tip down: its middle half is deadly along the whole height."""
    c = Canvas(100, 750, 133)
    sw = style.stroke_for(1.52)
    hilt = rrect_d(4, 4, 92, 60, 14)
    grip = rrect_d(30, -20, 40, 40, 8)
    blade = line_d([(22, 60), (78, 60), (78, 640), (50, 746), (22, 640)])
    edge = line_d([(50, 60), (78, 60), (78, 640), (50, 746)])
    c.add(path(blade, fill=STEEL, stroke=None), path(edge, fill=darken(STEEL, 0.86), stroke=None),
          path(line_d([(42, 600), (50, 700), (58, 600)]), fill=style.KILLS, stroke=None),
          strokes([[(50, 80), (50, 590)]], sw * 0.6, color=darken(STEEL, 0.7)),
          path(blade, width=sw), path(grip, fill=style.EARTH, width=sw),
          path(hilt, fill=style.KILLS, width=sw))
    return c.svg()


def fan_knife():
    """A fan blade hanging from its root at the top, filling the picture."""
    c = Canvas(60, 310, 134)
    sw = 6.0
    blade = smooth_d([(8, 6), (52, 6), (56, 120), (54, 250), (30, 306), (6, 250), (4, 120)])
    shaded(c, blade, style.KILLS, darken(style.KILLS, 0.84), sw, offset=(-6, 0))
    c.add(strokes([[(22, 40), (20, 230)]], sw * 0.5, color=lighten(style.KILLS, 0.5)))
    return c.svg()


def fan_dot():
    c = Canvas(60, 60, 135)
    sw = 5.0
    c.add(path(smooth_d(ellipse_pts(30, 30, 26, 26, 14)), fill=style.EARTH, width=sw),
          path(line_d(star_pts(30, 30, 11, 5, 6, -90)), fill=style.INK, stroke=None))
    return c.svg()


def swing_stick():
    """A thin rod with its pivot knob centred 26 below the top."""
    c = Canvas(52, 372, 136)
    sw = 5.0
    c.add(path(rrect_d(18, 26, 16, 344, 8), fill=lighten(style.EARTH, 0.1), stroke=PALE_INK, width=sw),
          path(smooth_d(ellipse_pts(26, 26, 22, 22, 14)), fill=style.EARTH, width=sw),
          path(smooth_d(ellipse_pts(26, 26, 7, 7, 10)), fill=style.INK, stroke=None))
    return c.svg()


def swing_ball():
    """A spiked ball to the edges of its square."""
    c = Canvas(400, 400, 137)
    sw = style.stroke_for(0.56)
    spikes = line_d(star_pts(200, 200, 196, 150, 12, -90))
    c.add(path(spikes, fill=darken(style.KILLS, 0.8), width=sw))
    core = smooth_d(wobble(ellipse_pts(200, 200, 156, 156, 22), c.rng, 1.5))
    shaded(c, core, style.KILLS, darken(style.KILLS, 0.84), sw, offset=(-18, -18))
    c.add(path(smooth_d(ellipse_pts(140, 130, 34, 20, 12, -0.7)), fill=lighten(style.KILLS, 0.55), stroke=None),
          angry_eyes(200, 222, 156, sw * 0.9))
    return c.svg()


def laser_post(front):
    c = Canvas(30, 1040, 138 + front)
    sw = 5.0
    c.add(path(rrect_d(4, 3, 22, 1034, 10), fill=style.PURPLE if front else lighten(style.PURPLE, 0.4),
               width=sw))
    for y in range(60, 1000, 120):
        c.add(strokes([[(8, y), (22, y)]], 3, opacity=0.5))
    return c.svg()


def laser_beam():
    """A beam from the bottom left to the top right."""
    c = Canvas(150, 200, 140)
    beam = line_d([(4, 184), (20, 196), (146, 16), (130, 4)])
    c.add(path(beam, fill=style.KILLS, width=5),
          strokes([[(16, 184), (136, 14)]], 4, color=lighten(style.KILLS, 0.6)))
    return c.svg()


def tile():
    """The home tile: the runner racing under a swinging spiked ball past a row of thorns."""
    c = Canvas(400, 400, 141)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=lighten(style.BLUE, 0.25), stroke=None),
             path(smooth_d(ellipse_pts(300, 110, 40, 18, 12)), fill=WHITE, stroke=PALE_INK, width=3)]
    inner.append(f'<rect x="0" y="300" width="400" height="100" fill="{style.EARTH}"/>')
    inner.append(f'<rect x="0" y="300" width="400" height="18" fill="{style.SAFE}"/>')
    inner.append(strokes([[(0, 300), (400, 300)], [(0, 318), (400, 318)]], 5))
    inner.append(strokes([[(60, 350), (80, 338)], [(200, 360), (220, 348)], [(320, 346), (340, 334)]], 3,
                         color=darken(style.EARTH, 0.7), opacity=0.6))
    for k in range(3):
        x = 262 + k * 36
        inner.append(path(line_d([(x, 300), (x + 36, 300), (x + 18, 262)]), fill=style.KILLS, width=5))
    inner.append(strokes([[(176, 62), (236, 132)]], 8, color=PALE_INK))
    inner.append(path(smooth_d(ellipse_pts(176, 62, 10, 10, 10)), fill=style.EARTH, width=5))
    ball = f'<g transform="translate(196,110) scale(0.24)">{_ball_markup()}</g>'
    inner.append(ball)
    hero = figure(HEROES[0], run_frame(3), "logo_or")
    inner.append(f'<g transform="translate(40,180) scale(0.58)">{hero}</g>')
    inner.append(strokes([[(44, 230), (14, 230)], [(48, 252), (4, 252)], [(44, 274), (20, 274)]], 5,
                         opacity=0.5))
    c.add(f"<g {clip}>", *inner, "</g>", path(card, fill="none", width=7))
    return c.svg()


def _ball_markup():
    svg = swing_ball()
    return svg[svg.index(">", svg.index("<svg")) + 1:svg.rindex("</svg>")]


def pictures():
    P = Picture
    return [
        P("or_thorn.png", 150, 130, thorn(), atlas=ATLAS),
        P("or_bounceball.png", 200, 200, bounce_ball(), atlas=ATLAS),
        P("or_punch.png", 150, 570, punch(), atlas=ATLAS),
        P("or_sword.png", 100, 750, sword(), atlas=ATLAS),
        P("or_fan_knife.png", 60, 310, fan_knife(), atlas=ATLAS),
        P("or_fan_dot.png", 60, 60, fan_dot(), atlas=ATLAS),
        P("or_swing_stick.png", 52, 372, swing_stick(), atlas=ATLAS),
        P("or_swing_ball.png", 400, 400, swing_ball(), atlas=ATLAS),
        P("or_afterline.png", 30, 1040, laser_post(0), atlas=ATLAS),
        P("or_frontline.png", 30, 1040, laser_post(1), atlas=ATLAS),
        P("or_laser_1.png", 150, 200, laser_beam(), atlas=ATLAS),
        P("logo_or.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
