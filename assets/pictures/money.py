"""Pictures of the continue offer, the friend codes and the reward-video button.

The round buttons and the plate are in atlas 1 with the other buttons; words, and the
invitation that carries one, are in the language atlases (8 English, 7 Chinese).
"""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE, disc
from lib.ui_draw import (Canvas, darken, ellipse_pts, line_d, path, rrect_d, shaded, smooth_d,
                         strokes, wobble)
from lib.ui_hero import hero_front
from lib.ui_text import face_of, fit_size, fitted, measure, word

BUTTON_ATLAS = 1
ATLAS = {"en": 8, "cn": 7}

# key: (English, Chinese)
TEXTS = {
    "continue": ("Continue?", "继续吗？"),
    "myfc": ("My code:", "我的邀请码："),
    "fcinfo": (("Share your code with friends.", "Enter a friend's code for 2000 coins!"),
               ("把你的邀请码分享给好友", "输入好友的邀请码，得2000金币！")),
    "notowncode": ("That is your own code", "这是你自己的邀请码"),
    "notsamecode": ("That code was already used", "这个邀请码已经用过了"),
    "errorcode": ("That code is not valid", "邀请码不正确"),
    "get2000coins": ("You got 2000 coins!", "获得2000金币！"),
    "invite": ("Invite", "邀请"),
}


def text_of(key, lang):
    en, cn = TEXTS[key]
    return cn if lang == "cn" else en


def screen_icon(c, cx, cy, w, sw):
    """A small screen with a play mark: the sign of a video."""
    h = w * 0.72
    shaded(c, rrect_d(cx - w / 2, cy - h / 2, w, h, w * 0.16, c.rng, 2), WHITE,
           darken(style.PAPER, 0.9), sw, offset=(0, -h * 0.08))
    k = h * 0.24
    tri = [(cx - k * 0.7, cy - k), (cx + k, cy), (cx - k * 0.7, cy + k)]
    c.add(path(line_d(tri), fill=style.KILLS, width=sw * 0.8))


def video_big():
    """The big offer to watch a video: a yellow disc with a screen and a small clock of retries."""
    c = Canvas(400, 400, 60)
    sw = style.stroke_for(1.0)
    cx, cy, r = disc(c, 400, sw, style.REWARD)
    screen_icon(c, cx, cy + r * 0.02, r * 1.05, sw)
    # A turning arrow round the screen: play on from where the hero fell.
    arc = [(cx + r * 0.74 * math.cos(math.radians(a)), cy + r * 0.74 * math.sin(math.radians(a)))
           for a in range(200, 341, 10)]
    c.add(strokes([arc], sw * 1.2, color=style.INK))
    end = arc[-1]
    c.add(path(line_d([(end[0] + 18, end[1] - 22), (end[0] + 4, end[1] + 16),
                       (end[0] - 22, end[1] - 8)]), fill=style.INK, width=sw * 0.6))
    return c.svg()


def getcoins_plate():
    """A white plate with the video sign in its left 130; the price is drawn over the rest."""
    c = Canvas(440, 140, 61)
    sw = style.stroke_for(1.0)
    c.add(path(rrect_d(12, 16, 420, 116, 58), fill=style.INK, stroke=None, extra='fill-opacity="0.16"'))
    shaded(c, rrect_d(6, 8, 420, 116, 58, c.rng, 3), WHITE, darken(style.PAPER, 0.9), sw,
           offset=(0, -9))
    c.add(path(rrect_d(16, 18, 114, 96, 46), fill=style.REWARD, stroke=None))
    screen_icon(c, 72, 64, 74, sw * 0.8)
    c.add(strokes([[(138, 28), (140, 108)]], sw * 0.6, color=style.EARTH))
    return c.svg()


def circle_frame():
    """An empty ring round a digit 150 high; shown at 0.7 as a key and at 0.3 as a slot."""
    c = Canvas(280, 280, 62)
    sw = style.stroke_for(0.5)
    r = 140 - sw / 2 - 8
    c.add(path(smooth_d(ellipse_pts(146, 148, r, r, 24)), fill=style.INK, stroke=None,
               extra='fill-opacity="0.14"'))
    d = smooth_d(wobble(ellipse_pts(140, 140, r, r, 20), c.rng, 1.2))
    shaded(c, d, WHITE, darken(style.PAPER, 0.94), sw, offset=(-10, -12))
    return c.svg()


def heading_word(text, lang, w, h, fill, outline):
    c = Canvas(w, h, 63)
    face = face_of(lang)
    size = fit_size(text, face, w - 30, h - 40, outline)
    c.add(word(text, face, w / 2 + 5, h / 2 + 7, size, style.INK, outline, style.INK,
               'fill-opacity="0.18" stroke-opacity="0.18"'),
          word(text, face, w / 2, h / 2, size, fill, outline))
    return c.svg()


def toast_word(text, lang, coin=False):
    c = Canvas(640, 200, 64)
    face = face_of(lang)
    if not coin:
        c.add(fitted(text, face, 320, 100, 600, 110, style.INK))
        return c.svg()
    size = fit_size(text, face, 500, 110)
    left, _, right, _ = measure(text, face, size)
    width = right - left + 90
    x0 = 320 - width / 2
    c.add(word(text, face, x0 + (right - left) / 2, 100, size, style.INK))
    small_coin(c, x0 + width - 34, 100, 32)
    return c.svg()


def small_coin(c, cx, cy, r):
    sw = style.stroke_for(1.0)
    shaded(c, smooth_d(ellipse_pts(cx, cy, r, r, 16)), style.REWARD, darken(style.REWARD, 0.85), sw,
           offset=(-3, -3))
    c.add(strokes([[(cx, cy - r * 0.45), (cx, cy + r * 0.45)]], sw * 0.8))


def info(lang):
    """How friend codes work, in two lines."""
    c = Canvas(860, 240, 65)
    face = face_of(lang)
    first, second = TEXTS["fcinfo"][1 if lang == "cn" else 0]
    size = min(fit_size(first, face, 800, 90), fit_size(second, face, 800, 90))
    c.add(word(first, face, 430, 70, size, style.INK), word(second, face, 430, 170, size, style.INK))
    _, _, right, _ = measure(second, face, size)
    half = min(right / 2, 400)
    c.add(strokes([[(430 - half, 222), (430, 228), (430 + half, 220)]], 7, color=style.REWARD))
    return c.svg()


def my_code(lang):
    """Set against the right edge, where the player's digits follow."""
    c = Canvas(380, 80, 66)
    face = face_of(lang)
    text = text_of("myfc", lang)
    size = fit_size(text, face, 360, 64)
    left, _, right, _ = measure(text, face, size)
    c.add(word(text, face, 372 - (right - left) / 2, 40, size, style.INK))
    return c.svg()


def invite(lang):
    """Invite a friend: two heroes side by side on a teal disc, with the word on a ribbon."""
    c = Canvas(220, 220, 67)
    sw = style.stroke_for(1.0)
    cx, cy, r = disc(c, 220, sw, style.SAFE)
    c.add(hero_front(2, cx - 88, cy - 84, 0.42, sw * 0.8, random.Random(7), lean=0.3),
          hero_front(5, cx - 4, cy - 84, 0.42, sw * 0.8, random.Random(8), lean=-0.3))
    ribbon_h = 54
    y = cy + r * 0.34
    shaded(c, rrect_d(cx - r * 0.92, y, r * 1.84, ribbon_h, 20, c.rng, 2), style.REWARD,
           darken(style.REWARD, 0.86), sw * 0.8, offset=(0, -6))
    face = face_of(lang)
    c.add(fitted(text_of("invite", lang), face, cx, y + ribbon_h / 2, r * 1.6, ribbon_h - 12, style.INK))
    return c.svg()


def language_pictures(lang):
    a = ATLAS[lang]
    pics = [
        Picture("continue.png", 800, 240, heading_word(text_of("continue", lang), lang, 800, 240,
                                                       style.REWARD, 14), atlas=a),
        Picture("text_fcinfo.png", 860, 240, info(lang), atlas=a),
        Picture("text_myfc.png", 380, 80, my_code(lang), atlas=a),
        Picture("btn_fcinvite.png", 220, 220, invite(lang), atlas=a),
    ]
    for key in ("notowncode", "notsamecode", "errorcode"):
        pics.append(Picture(f"text_{key}.png", 640, 200, toast_word(text_of(key, lang), lang), atlas=a))
    pics.append(Picture("text_get2000coins.png", 640, 200,
                        toast_word(text_of("get2000coins", lang), lang, coin=True), atlas=a))
    return pics


def pictures():
    return [
        Picture("btn_video_big.png", 400, 400, video_big(), atlas=BUTTON_ATLAS),
        Picture("btn_getcoins_2.png", 440, 140, getcoins_plate(), atlas=BUTTON_ATLAS),
        Picture("btn_circleframe.png", 280, 280, circle_frame(), atlas=BUTTON_ATLAS),
    ] + language_pictures("en") + language_pictures("cn")
