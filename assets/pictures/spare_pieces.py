"""Spare scenery and props: a starry and a cloudy sky, light streaks, a spring, skateboards
and wheels, plain fills, and the layered landscape of trees, flowers and hill bands."""

import math

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import (Canvas, darken, ellipse_pts, hatch, lighten, line_d, path, rrect_d,
                         shaded, smooth_d, star_pts, strokes, wobble)

PALE_INK = "#9d978c"   # scenery lines: thin and pale
SKY = lighten(style.BLUE, 0.72)
FILES = "res/other"


def star():
    """A plump reward star, shown at 0.4 to 0.7."""
    c = Canvas(100, 100, 301)
    d = line_d(star_pts(50, 54, 45, 21, 5))
    shaded(c, d, style.REWARD, darken(style.REWARD, 0.86), 9, offset=(-5, -6))
    c.add(strokes([[(41, 44), (46, 36)]], 5, color=lighten(style.REWARD, 0.6)))
    return c.svg()


def white_cloud(n):
    """A flat white cloud of puffs; the code tints it grey."""
    c = Canvas(300, 160, 310 + n)
    puffs = {1: [(70, 100, 42), (128, 74, 52), (196, 80, 46), (250, 106, 34)],
             2: [(64, 104, 36), (116, 82, 44), (176, 66, 52), (238, 96, 40)],
             3: [(84, 92, 46), (150, 70, 48), (214, 94, 40)]}[n]
    shapes = [smooth_d(wobble(ellipse_pts(x, y, r, r * 0.9, 14), c.rng, 1.2)) for x, y, r in puffs]
    base = rrect_d(26, 100, 248, 40, 20)
    for d in shapes + [base]:
        c.add(path(d, fill=WHITE, stroke=PALE_INK, width=8))
    for d in shapes + [base]:
        c.add(path(d, fill=WHITE, stroke=None))
    c.add(strokes([[(72, 126), (116, 128)], [(170, 124), (206, 126)]], 3, color=PALE_INK, opacity=0.6))
    return c.svg()


def light_line():
    """A thin streak of light, pointed at both ends."""
    c = Canvas(200, 12, 320)
    d = smooth_d([(3, 6), (40, 2.5), (160, 2.5), (197, 6), (160, 9.5), (40, 9.5)])
    c.add(path(d, fill=lighten(style.REWARD, 0.55), stroke=PALE_INK, width=2))
    c.add(strokes([[(50, 5), (130, 5)]], 2, color=WHITE, opacity=0.9))
    return c.svg()


def solid_fill():
    c = Canvas(32, 8, 321)
    c.add(f'<rect width="32" height="8" fill="{style.INK}"/>')
    return c.svg()


def spring():
    """A coil between a foot plate and a teal top to land on; it is squeezed in y."""
    c = Canvas(100, 120, 330)
    coil = [(50, 106)]
    for i in range(7):
        y = 100 - i * 13
        coil += [(14 if i % 2 == 0 else 86, y - 3), (86 if i % 2 == 0 else 14, y - 9)]
    coil.append((50, 14))
    c.add(strokes([coil], 11), strokes([coil], 4, color=lighten(style.INK, 0.55)))
    c.add(path(rrect_d(8, 104, 84, 13, 5), fill=darken(style.EARTH, 0.85), width=6))
    c.add(path(rrect_d(6, 3, 88, 15, 6), fill=style.SAFE, width=6))
    c.add(strokes([[(18, 8), (44, 8)]], 3, color=lighten(style.SAFE, 0.5)))
    return c.svg()


def wheel(size, sw, hub_color):
    """A wheel with a hub and marks that show it turning."""
    c = Canvas(size, size, 340 + size)
    r = size / 2
    c.add(path(smooth_d(ellipse_pts(r, r, r - sw / 2 - 0.5, r - sw / 2 - 0.5, 16)), fill="#5b5853", width=sw))
    c.add(path(smooth_d(ellipse_pts(r, r, r * 0.42, r * 0.42, 12)), fill=hub_color, width=sw * 0.6))
    marks = []
    for k in range(3):
        a = math.radians(30 + 120 * k)
        marks.append([(r + r * 0.5 * math.cos(a), r + r * 0.5 * math.sin(a)),
                      (r + r * 0.74 * math.cos(a), r + r * 0.74 * math.sin(a))])
    c.add(strokes(marks, sw * 0.55, color=lighten(style.INK, 0.5)))
    return c.svg()


def huaban():
    """A deck with kicked-up ends over two trucks; the wheels are drawn on top by the code."""
    c = Canvas(162, 36, 350)
    deck = smooth_d([(4, 3), (16, 8), (146, 8), (158, 3), (160, 10), (148, 16), (14, 16), (2, 10)])
    c.add(path(deck, fill=style.KILLS, stroke=None))
    c.add(path(line_d([(14, 13), (148, 13), (146, 16), (16, 16)]), fill=darken(style.KILLS, 0.85), stroke=None))
    c.add(path(deck, fill="none", width=4))
    for x in (39, 123):
        c.add(path(line_d([(x - 12, 16), (x + 12, 16), (x + 5, 25), (x - 5, 25)]), fill="#b9b2a6", width=3))
    c.add(strokes([[(30, 11), (60, 11)], [(96, 11), (126, 11)]], 2, color=lighten(style.KILLS, 0.5)))
    return c.svg()


def sky():
    """A pale sky, stretched to the window: no round shapes, a few thin streaks."""
    c = Canvas(540, 960, 360)
    c.add(f'<rect width="540" height="960" fill="{SKY}"/>')
    c.add(f'<rect y="620" width="540" height="340" fill="{lighten(style.BLUE, 0.8)}"/>')
    c.add(strokes([[(60, 180), (190, 176)], [(330, 120), (480, 124)], [(250, 300), (330, 298)],
                   [(40, 420), (120, 418)], [(380, 470), (500, 466)]], 4, color=WHITE, opacity=0.8))
    return c.svg()


def hill_band(width, height, seed, fill, peaks, level):
    """Rolling hills that tile sideways, `level` of the height down: the outline meets itself at both edges."""
    c = Canvas(width, height, seed)
    top = []
    steps = 48
    for i in range(steps + 1):
        x = width * i / steps
        y = height * level + sum(a * math.cos(2 * math.pi * k * x / width + p) for k, a, p in peaks)
        top.append((x, y))
    outline = smooth_d(top, closed=False)
    area = outline + f" L{width},{height + 10} L0,{height + 10}Z"
    c.add(path(area, fill=fill, stroke=None))
    c.add(hatch(0, height * 0.55, width, height, 46, 60, 2.5, color=darken(fill, 0.8), opacity=0.35,
                clip=c.clip(area)))
    c.add(path(outline, fill="none", stroke=PALE_INK, width=4))
    return c.svg()


def foreground():
    """The ground in front: a grass edge along the top, earth below, 1440 wide."""
    c = Canvas(1440, 200, 370)
    grass = lighten(style.GREEN, 0.2)
    edge = [(x, 34 + 6 * math.sin(x / 70) + 3 * math.sin(x / 23)) for x in range(0, 1441, 40)]
    top = smooth_d(edge, closed=False)
    area = top + " L1440,210 L0,210Z"
    c.add(path(area, fill=style.EARTH, stroke=None))
    band = top + " " + smooth_d([(x, y + 26) for x, y in reversed(edge)], closed=False).replace("M", "L", 1) + "Z"
    c.add(path(band, fill=grass, stroke=None))
    marks = []
    for i in range(24):
        x = 30 + i * 60 + (i * 37 % 19)
        y = 110 + (i * 53 % 60)
        marks.append([(x, y), (x + 24, y - 16)])
    c.add(strokes(marks, 4, color=darken(style.EARTH, 0.7), opacity=0.55))
    c.add(path(top, fill="none", width=6))
    return c.svg()


def tree():
    """A round tree, shown at a third: thick lines, a teal-green crown on a trunk."""
    c = Canvas(600, 900, 380)
    sw = 18
    trunk = smooth_d([(262, 896), (274, 620), (250, 480), (300, 520), (350, 480), (326, 620), (338, 896)])
    shaded(c, trunk, "#c49a6c", darken("#c49a6c", 0.82), sw, offset=(-14, 0))
    crown = smooth_d(wobble([(300 + 270 * math.cos(a) * (1 + 0.08 * math.sin(5 * a)),
                              330 + 300 * math.sin(a) * (1 + 0.08 * math.sin(5 * a)))
                             for a in (2 * math.pi * i / 20 for i in range(20))], c.rng, 6))
    shaded(c, crown, style.GREEN, darken(style.GREEN, 0.85), sw, offset=(-30, -30))
    c.add(strokes([[(170, 250), (210, 200)], [(380, 180), (420, 220)], [(260, 420), (300, 400)],
                   [(400, 390), (440, 360)]], 12, color=darken(style.GREEN, 0.7), opacity=0.7))
    c.add(strokes([[(150, 200), (200, 130)]], 14, color=lighten(style.GREEN, 0.55)))
    return c.svg()


def flower(n):
    """A blossom of five petals round a yellow heart."""
    c = Canvas(160, 160, 390 + n)
    petal_color = style.PINK if n == 1 else style.PURPLE
    sw = 8
    petals = []
    for k in range(5):
        a = -math.pi / 2 + 2 * math.pi * k / 5 + (0.3 if n == 2 else 0)
        cx, cy = 80 + 37 * math.cos(a), 80 + 37 * math.sin(a)
        petals.append(smooth_d(wobble(ellipse_pts(cx, cy, 31, 28, 12, a), c.rng, 1)))
    # Outlines first, fills over them: one blossom, not five discs.
    for d in petals:
        c.add(path(d, fill=petal_color, width=sw * 2))
    for d in petals:
        c.add(path(d, fill=petal_color, stroke=None))
    c.add(strokes([[(80 + 22 * math.cos(a), 80 + 22 * math.sin(a)), (80 + 52 * math.cos(a), 80 + 52 * math.sin(a))]
                   for a in (-math.pi / 2 + 2 * math.pi * k / 5 + (0.3 if n == 2 else 0) for k in range(5))],
                  4, color=darken(petal_color, 0.8), opacity=0.6))
    c.add(path(smooth_d(ellipse_pts(80, 80, 24, 24, 12)), fill=style.REWARD, width=sw))
    c.add(strokes([[(72, 72), (78, 68)]], 5, color=WHITE, opacity=0.9))
    return c.svg()


def pictures():
    P = Picture
    far = [(1, 34, 0.4), (2, 18, 1.3), (3, 10, 2.0)]
    near = [(1, 40, 2.2), (2, 22, 0.2), (4, 8, 1.0)]
    return [
        P("gl_star.png", 100, 100, star(), atlas=6),
        *[P(f"gl_cloud0{n}.png", 300, 160, white_cloud(n), atlas=6) for n in (1, 2, 3)],
        P("gl_lightline.png", 200, 12, light_line(), atlas=6),
        P("gl_line.png", 32, 8, solid_fill(), atlas=5, stretch=True),
        P("gl_line02.png", 32, 8, solid_fill(), atlas=5, stretch=True),
        P("gl_spring.png", 100, 120, spring(), atlas=12),
        P("gl_wheel.png", 70, 70, wheel(70, 7, style.REWARD), atlas=5),
        P("gl_huaban_wheel_circle.png", 40, 40, wheel(40, 7, lighten(style.INK, 0.8)), atlas=5),
        P("gl_huaban.png", 162, 36, huaban(), atlas=5),
        P("scene_1_bg.png", 540, 960, sky(), folder=FILES),
        P("scene_1_bottom1.png", 1440, 200, foreground(), atlas=12),
        P("scene_1_bottom2.png", 720, 300, hill_band(720, 300, 372, lighten(style.GREEN, 0.5), near, 0.42), atlas=12,
          stretch=True),
        P("scene_1_bottom3.png", 720, 300, hill_band(720, 300, 373, lighten(style.SAFE, 0.7), far, 0.26), atlas=12,
          stretch=True),
        P("scene_1_tree_1.png", 600, 900, tree(), atlas=12),
        *[P(f"scene_1_flower_{n}.png", 160, 160, flower(n), atlas=12) for n in (1, 2)],
    ]
