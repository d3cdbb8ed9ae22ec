"""Word pictures in both languages: atlas 8 holds the English, atlas 7 the Chinese, by one name."""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, darken, path, rrect_d, shaded, strokes, f
from lib.ui_hero import WAX, hero_front
from lib.ui_text import FACES, HERO_NAMES, face_of, fit_size, fitted, measure, text_of, word

ATLAS = {"en": 8, "cn": 7}
TITLE_COLOURS = [style.REWARD, style.SAFE, style.BLUE, style.PINK, style.PURPLE, style.GREEN]


def shadowed(text, face, cx, cy, size, fill, outline, drop=(5, 7)):
    """An outlined word over a flat drop shadow."""
    return (word(text, face, cx + drop[0], cy + drop[1], size, style.INK, outline, style.INK,
                 'fill-opacity="0.18" stroke-opacity="0.18"')
            + word(text, face, cx, cy, size, fill, outline))


def rainbow(text, face, cx, cy, size, outline, offset=0):
    """A word whose letters take the title colours in turn, outlined in ink."""
    family, weight, _ = FACES[face]
    left, top, right, bottom = measure(text, face, size)
    x, y = cx - (left + right) / 2, cy - (top + bottom) / 2
    spans = "".join(f'<tspan fill="{TITLE_COLOURS[(i + offset) % len(TITLE_COLOURS)]}">{ch}</tspan>'
                    for i, ch in enumerate(text))
    common = (f'x="{f(x)}" y="{f(y)}" font-family="{family}" font-weight="{weight}" '
              f'font-size="{f(size)}" stroke-linejoin="round"')
    return (f'<text {common} fill="{style.INK}" fill-opacity="0.18" stroke="{style.INK}" '
            f'stroke-opacity="0.18" stroke-width="{f(outline)}" transform="translate(6,8)">{text}</text>'
            f'<text {common} stroke="{style.INK}" stroke-width="{f(outline)}" '
            f'paint-order="stroke">{spans}</text>')


def title(lang):
    c = Canvas(760, 440, 40)
    hero = hero_front(0, 560, 196, 0.95, 6.0, random.Random(41), lean=0.2, pose="jump")
    if lang == "en":
        s1 = fit_size("Tumble", "en", 720, 200, 14)
        s2 = fit_size("wick", "en", 420, 190, 14)
        c.add(rainbow("Tumble", "en", 370, 112, s1, 14),
              rainbow("wick", "en", 300, 318, min(s1, s2), 14, offset=2), hero)
    else:
        text = text_of("title", lang)
        top, bottom = text[:2], text[2:]
        s = min(fit_size(top, "cn", 420, 200, 14), fit_size(bottom, "cn", 420, 200, 14))
        c.add(rainbow(top, "cn", 300, 112, s, 14), rainbow(bottom, "cn", 330, 320, s, 14, 2), hero)
    return c.svg()


def heading(text, lang, w, h, fill=style.INK, outline=0.0):
    c = Canvas(w, h, 42)
    c.add(fitted(text, face_of(lang), w / 2, h / 2 - 6, w - 40, h - 60, fill, outline))
    left, _, right, _ = measure(text, face_of(lang), fit_size(text, face_of(lang), w - 40,
                                                               h - 60, outline))
    half = min((right - left) / 2, w / 2 - 30)
    c.add(strokes([[(w / 2 - half, h - 26), (w / 2, h - 20), (w / 2 + half, h - 28)]], 8,
                  color=style.REWARD))
    return c.svg()


def tight_word(name, text, lang, max_w, h, atlas):
    """Ink word in a picture as wide as the word and its 8-unit margins, so that a screen can
    set it beside another part as one group."""
    face = face_of(lang)
    size = fit_size(text, face, max_w - 16, h - 24)
    left, top, right, bottom = measure(text, face, size)
    w = int(math.ceil(right - left)) + 16
    c = Canvas(w, h, 43)
    c.add(word(text, face, w / 2, h / 2, size, style.INK))
    return Picture(name, w, h, c.svg(), atlas=atlas)


def popup(text, lang, w, h, fill, outline=14):
    c = Canvas(w, h, 44)
    face = face_of(lang)
    size = fit_size(text, face, w - 24, h - 24, outline)
    c.add(shadowed(text, face, w / 2 - 3, h / 2 - 4, size, fill, outline))
    return c.svg()


def toast(text, lang):
    c = Canvas(640, 200, 45)
    c.add(fitted(text, face_of(lang), 320, 100, 600, 110, style.INK))
    return c.svg()


def hero_name(hero, lang):
    c = Canvas(400, 120, 46 + hero)
    en, cn = HERO_NAMES[hero]
    text = cn if lang == "cn" else en
    face = face_of(lang)
    # One size for all seven, so the cards match as they slide past.
    size = min(fit_size(n[1] if lang == "cn" else n[0], face, 380, 100, 12) for n in HERO_NAMES)
    c.add(shadowed(text, face, 198, 58, size, WAX[hero], 12, drop=(4, 5)))
    return c.svg()


def plate_button(text, lang, fill, ink, tick):
    c = Canvas(476, 136, 47)
    sw = style.stroke_for(1.0)
    c.add(path(rrect_d(12, 16, 458, 112, 56), fill=style.INK, stroke=None,
               extra='fill-opacity="0.18"'))
    shaded(c, rrect_d(6, 8, 458, 112, 56, c.rng, 3), fill, darken(fill, 0.86), sw, offset=(0, -9))
    face = face_of(lang)
    room = 270 if tick else 380
    size = fit_size(text, face, room, 70, 10 if ink == WHITE else 0)
    cx = 286 if tick else 238
    c.add(word(text, face, cx, 62, size, ink, 10 if ink == WHITE else 0))
    if tick:
        c.add(strokes([[(62, 64), (82, 84), (116, 44)]], sw * 2.6),
              strokes([[(62, 64), (82, 84), (116, 44)]], sw * 1.1, color=WHITE))
    return c.svg()


def reward_plate(text, lang, fill):
    """A hero's price plate that asks for a rating or a share instead of coins."""
    c = Canvas(560, 160, 53)
    sw = style.stroke_for(1.0)
    c.add(path(rrect_d(12, 18, 540, 132, 66), fill=style.INK, stroke=None, extra='fill-opacity="0.18"'))
    shaded(c, rrect_d(6, 8, 540, 132, 66, c.rng, 3), fill, darken(fill, 0.86), sw, offset=(0, -10))
    face = face_of(lang)
    c.add(word(text, face, 280, 72, fit_size(text, face, 420, 84, 10), WHITE, 10))
    return c.svg()


def language_pictures(lang):
    a = ATLAS[lang]
    pics = [
        Picture("title.png", 760, 440, title(lang), atlas=a),
        Picture("title_pause.png", 600, 200, heading(text_of("paused", lang), lang, 600, 200),
                atlas=a),
        Picture("av_title.png", 600, 200, heading(text_of("heroes", lang), lang, 600, 200), atlas=a),
        Picture("text_tryagainlater.png", 640, 200, toast(text_of("tryagainlater", lang), lang),
                atlas=a),
        tight_word("text_best.png", text_of("best", lang), lang, 320, 120, a),
        Picture("text_newrecord.png", 560, 100,
                popup(text_of("newrecord", lang), lang, 560, 100, style.REWARD, 10), atlas=a),
        Picture("text_perfect.png", 640, 160,
                popup(text_of("perfect", lang), lang, 640, 160, style.REWARD), atlas=a),
        Picture("text_timeover.png", 640, 160,
                popup(text_of("timeover", lang), lang, 640, 160, style.KILLS), atlas=a),
        Picture("av_select_btn.png", 476, 136,
                plate_button(text_of("selected", lang), lang, style.SAFE, WHITE, True), atlas=a),
        Picture("av_noselect_btn.png", 476, 136,
                plate_button(text_of("select", lang), lang, style.REWARD, style.INK, False), atlas=a),
        Picture("btn_commentforhero.png", 560, 160, reward_plate(text_of("rate", lang), lang, style.PINK),
                atlas=a),
        Picture("btn_shareforhero.png", 560, 160, reward_plate(text_of("share", lang), lang, style.SAFE),
                atlas=a),
    ]
    pics += [Picture(f"av_heroname_{i}.png", 400, 120, hero_name(i, lang), atlas=a)
             for i in range(len(HERO_NAMES))]
    return pics


def pictures():
    return language_pictures("en") + language_pictures("cn")
