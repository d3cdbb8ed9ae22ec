"""Pictures of the screens that no reachable screen shows: the round buttons of the settings,
share, video and code pages, the settings heading, the letter tile, the page dots, the stars
of the starry backgrounds, the test layers' rocks and ball, and the slideshow backgrounds.
The curved clip's background, scene_1_bg, belongs with the fixed-layout scenery."""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE, arc_pts, button
from lib.ui_draw import (Canvas, darken, ellipse_pts, hatch, lighten, line_d, path, rrect_d, shaded,
                         smooth_d, star_pts, strokes, wobble, f)
from lib.ui_hero import hero_front
from pictures.words import ATLAS as WORD_ATLAS, heading

BUTTON_ATLAS = 1   # with the other round buttons and the home tiles
STAR_ATLAS = 6     # the star fields batch their sprites on atlas 6
PIECE_ATLAS = 6
FOLDER = "res/other"


# Round buttons -----------------------------------------------------------------------------

def share_icon(c, cx, cy, r, sw):
    """An open tray with an arrow leaving it."""
    tray = [(cx - r * 0.42, cy - r * 0.05), (cx - r * 0.42, cy + r * 0.42), (cx + r * 0.42, cy + r * 0.42),
            (cx + r * 0.42, cy - r * 0.05)]
    c.add(path(line_d(tray, closed=False), width=sw * 1.1))
    shaft = [(cx, cy + r * 0.18), (cx, cy - r * 0.42)]
    head = [(cx - r * 0.2, cy - r * 0.24), (cx, cy - r * 0.46), (cx + r * 0.2, cy - r * 0.24)]
    c.add(strokes([shaft], sw * 2.6, color=style.INK), strokes([shaft], sw, color=style.BLUE),
          strokes([head], sw * 1.3))


def settings_icon(c, cx, cy, r, sw):
    """A cog of eight teeth round a hole."""
    teeth, outer, inner = 8, r * 0.5, r * 0.38
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rad = outer if (i % 4) in (1, 2) else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    c.add(path(line_d(pts), fill=style.EARTH, width=sw))
    c.add(path(smooth_d(ellipse_pts(cx, cy, r * 0.15, r * 0.15, 12)), fill=WHITE, width=sw * 0.9))


def leaderboard_icon(c, cx, cy, r, sw):
    """Three steps of a podium with a star over the highest."""
    base = cy + r * 0.42
    for dx, h, fill in ((-0.3, 0.32, style.BLUE), (0, 0.56, style.REWARD), (0.3, 0.22, style.SAFE)):
        x0 = cx + (dx - 0.15) * r
        c.add(path(line_d([(x0, base), (x0, base - h * r), (x0 + 0.3 * r, base - h * r),
                           (x0 + 0.3 * r, base)]), fill=fill, width=sw * 0.9))
    c.add(path(smooth_d(star_pts(cx, cy - r * 0.34, r * 0.16, r * 0.07)), fill=style.REWARD, width=sw * 0.6))


def social_icon(c, cx, cy, r, sw):
    """Two speech bubbles, one answering the other."""
    for bx, by, w, fill, tail in ((-0.5, -0.44, 0.62, style.BLUE, -1), (-0.08, -0.06, 0.58, style.PINK, 1)):
        x, y, h = cx + bx * r, cy + by * r, r * 0.4
        c.add(path(rrect_d(x, y, w * r, h, h * 0.45), fill=fill, width=sw * 0.9))
        tx = x + (w * r * 0.25 if tail < 0 else w * r * 0.75)
        c.add(path(line_d([(tx - r * 0.06, y + h - 1), (tx + tail * r * 0.02, y + h + r * 0.13),
                           (tx + r * 0.08, y + h - 1)], closed=False), fill=fill, width=sw * 0.8))
    for k in range(3):
        c.add(path(smooth_d(ellipse_pts(cx + (0.06 + k * 0.14) * r, cy + 0.14 * r, r * 0.035, r * 0.035, 8)),
                   fill=style.INK, stroke=None))


def video_icon(c, cx, cy, r, sw):
    """A little screen with a play mark."""
    c.add(path(rrect_d(cx - r * 0.5, cy - r * 0.34, r, r * 0.64, r * 0.12), fill=style.BLUE, width=sw))
    c.add(strokes([[(cx - r * 0.2, cy + r * 0.44), (cx + r * 0.2, cy + r * 0.44)]], sw))
    tri = [(cx - r * 0.12, cy - r * 0.18), (cx + r * 0.2, cy - r * 0.02), (cx - r * 0.12, cy + r * 0.14)]
    c.add(path(line_d(tri), fill=WHITE, width=sw * 0.7))


def delete_icon(c, cx, cy, r, sw):
    """The key that takes back the last digit: a tag pointing left with a cross in it."""
    tag = [(cx - r * 0.54, cy), (cx - r * 0.24, cy - r * 0.32), (cx + r * 0.48, cy - r * 0.32),
           (cx + r * 0.48, cy + r * 0.32), (cx - r * 0.24, cy + r * 0.32)]
    c.add(path(line_d(tag), fill=style.EARTH, width=sw))
    k, x = r * 0.14, cx + r * 0.1
    c.add(strokes([[(x - k, cy - k), (x + k, cy + k)], [(x + k, cy - k), (x - k, cy + k)]], sw * 1.1))


BUTTONS = [
    ("btn_share", share_icon),
    ("btn_settings", settings_icon),
    ("btn_leaderboard", leaderboard_icon),
    ("btn_social", social_icon),
    ("btn_video", video_icon),
    ("btn_delete", delete_icon),
]


def buttons():
    return [Picture(f"{name}.png", 180, 180, button(180, style.stroke_for(1.0), 300 + i, icon),
                    atlas=BUTTON_ATLAS) for i, (name, icon) in enumerate(BUTTONS)]


# Words and tiles ---------------------------------------------------------------------------

def settings_titles():
    words = {"en": "Settings", "cn": "设置"}
    return [Picture("title_settings.png", 600, 200, heading(words[lang], lang, 600, 200),
                    atlas=WORD_ATLAS[lang]) for lang in ("en", "cn")]


def letter_tile():
    """The letter tile: an envelope on a blue card, the hero peeping out of it."""
    c = Canvas(400, 400, 310)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    sw = 6.0
    inner = [f'<g {clip}>', path(card, fill=style.BLUE, stroke=None),
             hatch(8, 300, 392, 392, 26, 30, 3, darken(style.BLUE, 0.8), 0.4)]
    x0, y0, w, h = 70, 170, 260, 170
    inner.append(hero_front(0, 200 - 110 * 0.62, 60, 0.62, sw / 0.62 * 0.8, random.Random(311)))
    inner.append(path(line_d([(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)]), fill=WHITE, width=sw))
    inner.append(path(line_d([(x0, y0), (x0 + w / 2, y0 + h * 0.55), (x0 + w, y0)], closed=False),
                      fill="none", width=sw))
    inner.append(strokes([[(x0, y0 + h), (x0 + w * 0.4, y0 + h * 0.5)],
                          [(x0 + w, y0 + h), (x0 + w * 0.6, y0 + h * 0.5)]], sw * 0.8))
    heart = [(200, 262), (184, 246), (180, 236), (186, 228), (196, 230), (200, 236), (204, 230), (214, 228),
             (220, 236), (216, 246)]
    inner.append(path(smooth_d(heart), fill=style.PINK, width=sw * 0.7))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return Picture("logo_mail.png", 400, 400, c.svg(), atlas=BUTTON_ATLAS)


def page_dot(lit):
    c = Canvas(30, 30, 320 + lit)
    fill = style.REWARD if lit else WHITE
    c.add(path(smooth_d(ellipse_pts(15, 15, 11, 11, 12)), fill=fill, width=3.2 if lit else 2.6))
    return c.svg()


def page_dots():
    return [Picture("pagedot_selected.png", 30, 30, page_dot(True), atlas=BUTTON_ATLAS),
            Picture("pagedot_unselected.png", 30, 30, page_dot(False), atlas=BUTTON_ATLAS)]


# Stars -------------------------------------------------------------------------------------

def star():
    """A yellow five-point star with a white glint; shown at 0.1 to 0.4, so a bold outline."""
    c = Canvas(100, 100, 330)
    d = smooth_d(wobble(star_pts(50, 53, 44, 20), c.rng, 0.8))
    shaded(c, d, style.REWARD, darken(style.REWARD, 0.85), 7, offset=(-4, -5))
    c.add(strokes([[(36, 40), (42, 33)]], 5, color=WHITE))
    return c.svg()


def shooting_star():
    """Head at the left, a tail thinning to the right."""
    c = Canvas(300, 16, 331)
    tail = [(14, 3), (296, 7.2), (296, 8.8), (14, 13)]
    c.add(path(line_d(tail), fill=lighten(style.REWARD, 0.35), stroke=None, extra='fill-opacity="0.85"'))
    c.add(path(line_d([(14, 5.5), (200, 7.6), (200, 8.4), (14, 10.5)]), fill=WHITE, stroke=None))
    c.add(path(smooth_d(ellipse_pts(10, 8, 7, 7, 10)), fill=style.REWARD, stroke=style.INK, width=2.4))
    return c.svg()


def stars():
    return [Picture("or_star_1.png", 100, 100, star(), atlas=STAR_ATLAS),
            Picture("gl_shootstar.png", 300, 16, shooting_star(), atlas=PIECE_ATLAS)]


# Test layers' pieces -----------------------------------------------------------------------

def stone(seed, lumps):
    """A rock that fills its picture, so that a traced outline follows its edge."""
    c = Canvas(400, 300, seed)
    rng = random.Random(seed)
    pts = [(200 + 188 * math.cos(a) * (1 - rng.uniform(0, 0.22)),
            165 + 135 * math.sin(a) * (1 - rng.uniform(0, 0.3)))
           for a in (2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / lumps for i in range(lumps))]
    pts = [(x, min(y, 292)) for x, y in pts]  # a flat seat on the ground
    d = smooth_d(pts)
    shaded(c, d, "#d6d0c4", "#b9b1a2", 6, offset=(-16, -18))
    clip = c.clip(d)
    c.add(hatch(20, 180, 380, 300, 20, 35, 3, style.INK, 0.25, clip))
    for _ in range(3):
        x, y = rng.uniform(110, 290), rng.uniform(90, 200)
        c.add(strokes([[(x, y), (x + rng.uniform(18, 34), y + rng.uniform(-8, 8))]], 4, opacity=0.6))
    return c.svg()


def ball():
    c = Canvas(120, 120, 340)
    d = smooth_d(ellipse_pts(60, 60, 54, 54, 16))
    shaded(c, d, style.SAFE, darken(style.SAFE, 0.82), 5, offset=(-7, -8))
    c.add(strokes([arc_pts(60, 60, 38, 200, 250, 6)], 6, color=WHITE))
    return c.svg()


def test_pieces():
    return [Picture("sk_stone01.png", 400, 300, stone(350, 9), atlas=PIECE_ATLAS),
            Picture("sk_stone02.png", 400, 300, stone(351, 7), atlas=PIECE_ATLAS),
            Picture("or_circleball.png", 120, 120, ball(), atlas=PIECE_ATLAS)]


# Backgrounds -------------------------------------------------------------------------------

W, H = 540, 960


def _sky(c, tint):
    c.add(f'<rect width="{W}" height="{H}" fill="{lighten(tint, 0.82)}"/>')


def _hills(c, y, colour, rng, count=3, height=120):
    pts = [(-40, H + 10)]
    for i in range(count * 2 + 1):
        x = -40 + (W + 80) * i / (count * 2)
        top = y - (height if i % 2 else height * 0.25) * rng.uniform(0.7, 1.1)
        pts.append((x, top))
    pts.append((W + 40, H + 10))
    c.add(path(smooth_d(pts), fill=colour, stroke=style.INK, width=2.5, extra='stroke-opacity="0.35"'))


def _cloud(c, x, y, s):
    pts = [(x - 50 * s, y), (x - 40 * s, y - 22 * s), (x - 12 * s, y - 34 * s), (x + 18 * s, y - 30 * s),
           (x + 44 * s, y - 16 * s), (x + 52 * s, y)]
    c.add(path(smooth_d(pts), fill=WHITE, stroke=style.INK, width=2.5, extra='stroke-opacity="0.4"'))


def backdrop(seed, tint, ground, extra):
    """A pale sky, two clouds, far hills and a ground band: thin lines, soft colours."""
    c = Canvas(W, H, seed)
    rng = random.Random(seed)
    _sky(c, tint)
    for x, y, s in ((120, 210, 1.0), (400, 330, 0.8)):
        _cloud(c, x + rng.uniform(-20, 20), y + rng.uniform(-20, 20), s)
    _hills(c, 700, lighten(style.GREEN, 0.7), rng)
    extra(c, rng)
    c.add(f'<rect x="0" y="800" width="{W}" height="160" fill="{lighten(ground, 0.35)}"/>')
    c.add(strokes([[(0, 800), (W, 800)]], 3, opacity=0.5))
    c.add(hatch(0, 810, W, 960, 30, 60, 2, style.INK, 0.15))
    return c.svg()


def _bricks(c, rng):
    for row in range(4):
        for col in range(3):
            x, y = 60 + col * 150 + (row % 2) * 40, 540 + row * 64
            c.add(path(rrect_d(x, y, 110, 52, 8), fill=lighten(style.KILLS, 0.75), width=2.5,
                       extra='stroke-opacity="0.4"'))


def _rocks(c, rng):
    for x, s in ((110, 1.0), (330, 0.7), (460, 0.85)):
        pts = [(x - 70 * s, 800), (x - 50 * s, 800 - 60 * s), (x, 800 - 90 * s), (x + 60 * s, 800 - 50 * s),
               (x + 76 * s, 800)]
        c.add(path(smooth_d(pts), fill="#e2ddd2", stroke=style.INK, width=2.5, extra='stroke-opacity="0.4"'))


def _pipes(c, rng):
    for x, top in ((90, 520), (300, 610), (470, 470)):
        c.add(path(rrect_d(x - 28, top, 56, 800 - top + 4, 8), fill=lighten(style.SAFE, 0.6), width=2.5,
                   extra='stroke-opacity="0.4"'))


def _posts(c, rng):
    for x in range(40, W, 110):
        c.add(strokes([[(x, 800), (x, 740)]], 3, opacity=0.35))
    c.add(strokes([[(0, 760), (W, 760)]], 3, opacity=0.35))


def slideshow_backgrounds():
    kinds = [("re_bg.png", 361, style.PINK, style.EARTH, _bricks),
             ("sk_bg.png", 362, style.PURPLE, style.EARTH, _rocks),
             ("fl_bg.png", 363, style.BLUE, style.GREEN, _pipes),
             ("or_bg.png", 364, style.REWARD, style.EARTH, _posts)]
    return [Picture(name, W, H, backdrop(seed, tint, ground, extra), folder=FOLDER)
            for name, seed, tint, ground, extra in kinds]


def pictures():
    return (buttons() + settings_titles() + [letter_tile()] + page_dots() + stars() + test_pieces()
            + slideshow_backgrounds())
