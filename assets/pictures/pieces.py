"""Game pieces that many games share: ground, crate, scenery, hazards, marks and lines."""

import math

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import (Canvas, darken, ellipse_pts, hatch, lighten, line_d, path, rrect_d,
                         shaded, smooth_d, star_pts, strokes, wobble, f)

PALE_INK = "#9d978c"   # scenery lines: thin and pale
SHIFT = 'transform="translate(40,0)"'


def ground(trap):
    """Ground that tiles sideways: a band along the top edge, earth below with hatch marks."""
    c = Canvas(500, 780, 70 + trap)
    sw = 7.0
    band = style.KILLS if trap else style.SAFE
    c.add(f'<rect width="500" height="780" fill="{style.EARTH}"/>',
          f'<rect width="500" height="40" fill="{band}"/>',
          f'<rect y="40" width="500" height="12" fill="{darken(style.EARTH, 0.9)}"/>')
    if trap:
        teeth = [(x, 40 if i % 2 == 0 else 8) for i, x in enumerate(range(0, 501, 25))]
        c.add(path(line_d(teeth, closed=False), fill="none", width=5))
    marks = []
    for row in range(8):
        y = 110 + row * 86
        for col in range(4):
            x = (40 + col * 125 + (62 if row % 2 else 0) + (row * 17 % 23)) % 500
            # The trap tile keeps its face plain where its black countdown shows.
            in_face = trap and 150 < x < 350 and 250 < y < 560
            if in_face:
                continue
            # A mark that runs over the right edge goes on at the left, so that tiles meet unseen.
            for at in (x, x - 500) if x + 34 > 500 else (x,):
                marks.append([(at, y), (at + 28, y - 20)])
                marks.append([(at + 14, y + 8), (at + 34, y - 6)])
    c.add(strokes(marks, 4, color=darken(style.EARTH, 0.7), opacity=0.6))
    c.add(strokes([[(-10, 3), (510, 3)], [(-10, 40), (510, 40)]], sw))
    return c.svg()


def crate():
    """A crate to the edges: its whole picture is its body."""
    c = Canvas(200, 200, 72)
    sw = 8.0
    h = sw / 2
    wood, dark = "#e2b77a", "#b98a4e"
    c.add(path(rrect_d(h, h, 200 - sw, 200 - sw, 14), fill=wood, width=sw))
    c.add(path(rrect_d(28, 28, 144, 144, 6), fill=lighten(wood, 0.25), width=sw * 0.7))
    c.add(path(line_d([(36, 150), (150, 36), (164, 50), (50, 164)]), fill=wood, width=sw * 0.7))
    c.add(strokes([[(40, 60), (70, 58)], [(120, 150), (150, 146)], [(60, 112), (80, 110)]], 3,
                  color=dark))
    for x, y in ((16, 16), (184, 16), (16, 184), (184, 184)):
        c.add(path(smooth_d(ellipse_pts(x, y, 4.5, 4.5, 8)), fill=style.INK, stroke=None))
    return c.svg()


def cloud(n):
    """Overlapping puffs on a flat base: outlines drawn first, the fills laid over them."""
    c = Canvas(360, 200, 74 + n)
    sw = 4.0
    puffs = ([(86, 128, 52), (150, 96, 62), (226, 100, 56), (286, 132, 42)] if n == 1 else
             [(72, 138, 40), (130, 112, 52), (204, 86, 64), (280, 128, 48)])
    shapes = [smooth_d(wobble(ellipse_pts(x, y, r, r * 0.92, 14), c.rng, 1.2)) for x, y, r in puffs]
    base = rrect_d(30, 128, 300, 46, 23)
    for d in shapes + [base]:
        c.add(path(d, fill=WHITE, stroke=PALE_INK, width=sw * 2))
    for d in shapes + [base]:
        c.add(path(d, fill=WHITE, stroke=None))
    c.add(strokes([[(80, 156), (130, 158)], [(200, 154), (240, 156)]], 3, color=PALE_INK,
                  opacity=0.6))
    return c.svg()


def mountain(n):
    """Pale hills on the bottom edge; the lowest 80 may be hidden, so nothing lives there."""
    c = Canvas(540, 480, 76 + n)
    fill = lighten(style.GREEN, 0.66) if n == 1 else lighten(style.SAFE, 0.72)
    if n == 1:
        pts = [(0, 480), (0, 440), (40, 390), (110, 250), (180, 140), (236, 112), (300, 160),
               (380, 250), (460, 340), (510, 400), (540, 440), (540, 480)]
    else:
        pts = [(0, 480), (0, 440), (50, 360), (110, 190), (160, 80), (200, 60), (250, 110),
               (320, 220), (380, 190), (430, 176), (480, 250), (520, 380), (540, 440), (540, 480)]
    d = smooth_d(wobble(pts, c.rng, 2))
    clip = c.clip(d)
    c.add(path(d, fill=fill, stroke=None),
          f'<g {clip}>{path(d, fill=darken(fill, 0.94), stroke=None, extra=SHIFT)}</g>',
          path(smooth_d(pts[1:-1], closed=False), fill="none", stroke=darken(fill, 0.78), width=4))
    c.add(strokes([[(200, 230), (220, 212)], [(230, 260), (248, 244)], [(120, 320), (140, 302)]] if
                  n == 1 else [[(160, 170), (178, 152)], [(190, 200), (208, 184)],
                               [(420, 250), (438, 234)]], 3, color=darken(fill, 0.72)))
    return c.svg()


def pipe():
    """An upright pipe with a lip at both ends; it kills, so it is coral."""
    c = Canvas(146, 1600, 78)
    sw = 8.0
    body = rrect_d(14, 60, 118, 1480, 6)
    shaded(c, body, style.KILLS, darken(style.KILLS, 0.85), sw, offset=(-14, 0))
    c.add(strokes([[(36, 80), (36, 1520)]], 8, color=lighten(style.KILLS, 0.45)))
    for y in (4, 1540):
        lip = rrect_d(4, y, 138, 56, 10)
        shaded(c, lip, style.KILLS, darken(style.KILLS, 0.85), sw, offset=(-14, 0))
        c.add(strokes([[(22, y + 14), (22, y + 42)]], 7, color=lighten(style.KILLS, 0.45)))
    clip = c.clip(body)
    c.add(hatch(96, 140, 132, 1460, 22, 60, 3, opacity=0.25, clip=clip))
    return c.svg()


def thorn():
    c = Canvas(160, 100, 79)
    sw = 7.0
    pts = [(8, 96), (80, 6), (152, 96)]
    d = line_d(pts)
    c.add(path(d, fill=style.KILLS, stroke=None),
          path(line_d([(80, 6), (152, 96), (96, 96)]), fill=darken(style.KILLS, 0.85), stroke=None),
          path(d, fill="none", width=sw),
          strokes([[(56, 60), (70, 42)]], 5, color=lighten(style.KILLS, 0.5)))
    return c.svg()


def grid_tile():
    """A floor slab: a teal top to stand on, its front edge in earth."""
    c = Canvas(300, 260, 80)
    sw = 12.0
    c.add(path(rrect_d(8, 46, 284, 206, 34), fill=darken(style.EARTH, 0.92), width=sw))
    top = rrect_d(8, 8, 284, 200, 34, c.rng, 3)
    shaded(c, top, style.SAFE, darken(style.SAFE, 0.9), sw, offset=(-14, -16))
    c.add(strokes([[(40, 60), (70, 40)], [(230, 170), (256, 150)]], 6, color=lighten(style.SAFE, 0.5)))
    return c.svg()


def shadow():
    c = Canvas(110, 50, 81)
    c.add(path(smooth_d(ellipse_pts(55, 25, 53, 23, 16)), fill=style.INK, stroke=None,
               extra='fill-opacity="0.22"'),
          path(smooth_d(ellipse_pts(55, 25, 38, 15, 16)), fill=style.INK, stroke=None,
               extra='fill-opacity="0.12"'))
    return c.svg()


def chicken():
    c = Canvas(160, 160, 82)
    sw = 8.0
    meat = smooth_d([(20, 150), (14, 100), (40, 56), (84, 44), (108, 66), (100, 110), (66, 148)])
    shaded(c, meat, "#e9955a", darken("#e9955a", 0.85), sw, offset=(8, -8))
    c.add(strokes([[(40, 96), (58, 78)], [(46, 124), (70, 104)]], 5, color=lighten("#e9955a", 0.5)))
    c.add(path(line_d([(96, 68), (126, 38), (134, 46), (104, 78)]), fill=WHITE, width=sw))
    for x, y in ((130, 30), (142, 44)):
        c.add(path(smooth_d(ellipse_pts(x, y, 12, 12, 10)), fill=WHITE, width=sw))
    c.add(path(line_d([(100, 64), (134, 40), (132, 42)]), fill=WHITE, stroke=None))
    return c.svg()


def bone():
    c = Canvas(160, 160, 83)
    sw = 8.0
    head = smooth_d([(10, 110), (34, 82), (62, 94), (62, 128), (34, 140)])
    c.add(strokes([[(60, 110), (146, 110)]], sw * 2.4), strokes([[(60, 110), (146, 110)]], sw,
                                                                  color=WHITE))
    ribs = [[(x, 82 + (x - 70) * 0.08), (x + 6, 110), (x, 138 - (x - 70) * 0.08)]
            for x in (76, 98, 120)]
    c.add(strokes(ribs, sw * 2.2), strokes(ribs, sw * 0.8, color=WHITE))
    tail = line_d([(140, 110), (156, 88), (156, 132)])
    c.add(path(tail, fill=WHITE, width=sw), path(head, fill=WHITE, width=sw),
          strokes([[(26, 104), (36, 114)], [(36, 104), (26, 114)]], 4))
    c.parts = ['<g transform="translate(-6,14)">'] + c.parts + ["</g>"]
    return c.svg()


def dot():
    c = Canvas(60, 60, 84)
    c.add(path(smooth_d(ellipse_pts(30, 30, 27, 27, 16)), fill=WHITE, width=6))
    return c.svg()


def tail_square():
    c = Canvas(32, 32, 85)
    c.add(path(rrect_d(3, 3, 26, 26, 6), fill=WHITE, width=4, extra='fill-opacity="0.9"'))
    return c.svg()


def hit_star():
    c = Canvas(120, 120, 86)
    sw = 2.5
    c.add(path(line_d(wobble(star_pts(60, 60, 57, 26, 8, -90), c.rng, 2)), fill=style.REWARD,
               width=sw),
          path(line_d(star_pts(60, 60, 30, 14, 8, -70)), fill=WHITE, width=sw * 0.8))
    return c.svg()


def attack_flash():
    """A punch flash: a burst whose spikes point to the right."""
    c = Canvas(100, 100, 87)
    sw = 3.0
    burst = line_d([(6, 38), (36, 34), (24, 8), (62, 28), (96, 50), (62, 72), (24, 92), (36, 66),
                    (6, 62), (22, 50)])
    core = line_d([(30, 44), (48, 42), (44, 28), (66, 42), (82, 50), (66, 58), (44, 72), (48, 58),
                   (30, 56), (38, 50)])
    c.add(path(burst, fill=style.REWARD, width=sw), path(core, fill=WHITE, stroke=None))
    return c.svg()


def solid(w, h, rounded=False):
    c = Canvas(w, h, 88)
    r = f' rx="{f(w / 2)}" ry="{f(w / 2)}"' if rounded else ""
    c.add(f'<rect width="{w}" height="{h}"{r} fill="{style.INK}"/>')
    return c.svg()


def sketch_circle():
    """A hand-drawn ring round a pale teal disc, its outer edge touching all four sides.

    It is shown 210 to 600 wide, so the rim is drawn thick enough to stay an ink line at the
    smallest size; the disc inside is ground to stand on, with one soft shade and a few hatch
    strokes at its lower right.
    """
    c = Canvas(600, 600, 89)
    sw = 16
    rim = 300 - sw / 2
    ring = smooth_d(ellipse_pts(300, 300, rim, rim, 32))
    face = lighten(style.SAFE, 0.72)
    shade = lighten(style.SAFE, 0.5)
    disc = smooth_d(ellipse_pts(300, 300, rim - 2, rim - 2, 32))
    clip = c.clip(disc)
    lit = smooth_d(ellipse_pts(272, 270, rim - 30, rim - 30, 32))
    # Short hatch strokes across the shade, each from the rim inwards.
    marks = []
    for d in range(8, 84, 9):
        a = math.radians(d)
        marks.append([(300 + (rim - 6) * math.cos(a + 0.05), 300 + (rim - 6) * math.sin(a + 0.05)),
                      (300 + (rim - 40) * math.cos(a - 0.04), 300 + (rim - 40) * math.sin(a - 0.04))])
    c.add(path(disc, fill=shade, stroke=None),
          f'<g {clip}>', path(lit, fill=face, stroke=None), '</g>',
          strokes(marks, 5, color=darken(style.SAFE, 0.6), opacity=0.4))
    shine = [(300 + (rim - 46) * math.cos(a), 300 + (rim - 46) * math.sin(a))
             for a in (math.radians(d) for d in (196, 210, 224, 238))]
    c.add(strokes([shine], 12, color="#ffffff", opacity=0.8),
          path(ring, fill="none", width=sw))
    return c.svg()


def loading_bar():
    c = Canvas(600, 40, 90)
    c.add(f'<rect width="600" height="40" rx="20" fill="{style.INK}"/>',
          f'<rect x="5" y="5" width="590" height="30" rx="15" fill="{style.SAFE}"/>',
          f'<rect x="18" y="10" width="564" height="7" rx="3.5" fill="{lighten(style.SAFE, 0.5)}"/>')
    return c.svg()


def loading_frame():
    """The loading bar's hollow frame: the bar shows through, 10 in from its sides."""
    c = Canvas(620, 56, 91)
    c.add(f'<rect x="3" y="3" width="614" height="50" rx="25" fill="none" stroke="{style.INK}" stroke-width="6"/>',
          f'<rect x="8" y="8" width="604" height="40" rx="20" fill="{style.INK}" fill-opacity="0.12"/>')
    return c.svg()


def long_frame():
    """A hollow frame round a row of promoted icons."""
    c = Canvas(600, 80, 92)
    c.add(f'<rect x="4" y="4" width="592" height="72" rx="22" fill="none" stroke="{style.INK}" stroke-width="7"/>',
          f'<rect x="14" y="13" width="572" height="54" rx="15" fill="none" stroke="{lighten(style.INK, 0.6)}" '
          'stroke-width="3" stroke-dasharray="14 10"/>')
    return c.svg()


def pictures():
    P = Picture
    return [
        P("gl_ground01.png", 500, 780, ground(False), atlas=2, stretch=True),
        P("gl_ground02.png", 500, 780, ground(True), atlas=2, stretch=True),
        P("bo_box.png", 200, 200, crate(), atlas=2),
        P("gl_cloud_1.png", 360, 200, cloud(1), atlas=6),
        P("gl_cloud_2.png", 360, 200, cloud(2), atlas=6),
        P("gl_mountain_1.png", 540, 480, mountain(1), atlas=6),
        P("gl_mountain_2.png", 540, 480, mountain(2), atlas=6),
        P("fl_obstacle.png", 146, 1600, pipe(), atlas=6),
        P("fl_thorn_bottom.png", 160, 100, thorn(), atlas=6),
        P("gl_grid.png", 300, 260, grid_tile(), atlas=3),
        P("gl_shadow.png", 110, 50, shadow(), atlas=3),
        P("de_chicken.png", 160, 160, chicken(), atlas=3),
        P("de_bone.png", 160, 160, bone(), atlas=3),
        P("gl_dot.png", 60, 60, dot(), atlas=6),
        P("gl_role_tail_square.png", 32, 32, tail_square(), atlas=6),
        P("gl_hittouch.png", 120, 120, hit_star(), atlas=6),
        P("gl_attackeffect.png", 100, 100, attack_flash(), atlas=6),
        P("gl_line_03.png", 400, 10, solid(400, 10), atlas=5, stretch=True),
        P("gl_normal_line.png", 8, 32, solid(8, 32), atlas=5, stretch=True),
        P("gl_smallline.png", 6, 30, solid(6, 30, True), atlas=5, stretch=True),
        P("gl_sketch_circle.png", 600, 600, sketch_circle(), atlas=5),
        P("gl_loading.png", 600, 40, loading_bar(), atlas=5, stretch=True),
        P("gl_loading_bg.png", 620, 56, loading_frame(), atlas=5),
        P("logo_long_frame.png", 600, 80, long_frame(), atlas=5),
    ]
