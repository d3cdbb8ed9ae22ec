"""The closing letter: a sheet of ruled paper thanking the player for playing every game, in
each language, signed by the hero, who waves from its corner.

It is a file of its own, 760 x 1100, shown with its top 100 (Chinese) or 250 below the top of
the window, above the page's row of buttons.
"""

import random
from xml.sax.saxutils import escape

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, line_d, path, rrect_d, star_pts, strokes
from lib.ui_hero import hero_front
from lib.ui_text import measure, word

FOLDER = "res/other"
W, H = 760, 1100
MARGIN = 84          # text inset from the sheet's sides
TEXT_W = W - 2 * MARGIN
RULE = "#c9dcec"

# Paragraphs of the letter; an empty one is a blank line. The indent of the Chinese
# paragraphs is the letter's own.
LETTERS = {
    "en": {
        "size": 54, "lead": 78, "indent": "",
        "paragraphs": ["Dear friend:", "", "Thank you for playing all the dorvin games!", "",
                       "More exciting dorvin games coming your way soon!"],
        "sign": "Dorvin",
    },
    "cn": {
        "size": 44, "lead": 64, "indent": "\u3000\u3000",
        "paragraphs": ["亲爱的朋友：", "", "您好！", "",
                       "看到这里，说明您已经体验完了\u201c图布维克\u201d里的所有游戏。非常感谢您的支持！"
                       "希望您能喜欢这个游戏系列！更多好玩、虐心的多尔文游戏，敬请期待！", "",
                       "祝您玩得开心，生活愉快！"],
        "sign": "多文",
    },
}


def _width(text, face, size):
    left, _, right, _ = measure(text, face, size)
    return right - left


NO_START = "，。！？、：；”）"   # hang at the end of the line before instead
NO_END = "“（"                 # go down with the character after


def wrap(text, face, size, width):
    """Lines of the paragraph that fit the width: at spaces in English, between characters in
    Chinese, where closing punctuation may hang past the width and never starts a line."""
    units = text.split(" ") if face == "en" else list(text)
    glue = " " if face == "en" else ""
    lines, current = [], ""
    for unit in units:
        trial = current + glue + unit if current else unit
        if current and _width(trial, face, size) > width and unit not in NO_START:
            carried = ""
            while current and current[-1] in NO_END and face != "en":
                carried, current = current[-1] + carried, current[:-1]
            lines.append(current)
            current = carried + unit
        else:
            current = trial
    if current:
        lines.append(current)
    return lines


def _text_left(text, face, size, x, baseline):
    family = {"en": "Dosis", "cn": "Smiley Sans"}[face]
    weight = 600 if face == "en" else 400
    return (f'<text x="{x}" y="{baseline}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{size}" fill="{style.INK}" xml:space="preserve">{escape(text)}</text>')


def _sheet(c):
    sheet = rrect_d(14, 14, W - 28, H - 28, 30, random.Random(5), bow=1.5)
    c.add(path(rrect_d(24, 26, W - 36, H - 36, 30), fill=darken(style.EARTH, 0.9), stroke=None))
    c.add(path(sheet, fill=style.PAPER, width=6))
    return sheet


def letter(lang):
    text = LETTERS[lang]
    face = "cn" if lang == "cn" else "en"
    size, lead = text["size"], text["lead"]
    c = Canvas(W, H, 150 + (lang == "cn"))
    clip = c.clip(_sheet(c))
    top = 150
    rules = [[(40, y), (W - 40, y)] for y in range(top + 14, H - 60, lead)]
    c.add(f'<g {clip}>', strokes(rules, 2.5, color=RULE), "</g>")
    c.add(strokes([[(MARGIN - 22, 40), (MARGIN - 22, H - 40)]], 2.5, color="#f2b3ab"))
    baseline = top
    for paragraph in text["paragraphs"]:
        if not paragraph:
            baseline += lead
            continue
        first = paragraph.endswith("：") or paragraph.endswith(":")
        indent = "" if first else text["indent"]
        for line in wrap(indent + paragraph, face, size, TEXT_W):
            c.add(_text_left(line, face, size, MARGIN, baseline))
            baseline += lead
    c.add(word("\u2014 " + text["sign"], face, W - MARGIN - 120, H - 150, size, style.INK))
    c.add(hero_front(0, 70, H - 270, 0.85, 5, random.Random(3), lean=0.4, pose="jump"))
    for (x, y, r) in ((300, H - 150, 22), (370, H - 210, 14)):
        c.add(path(line_d(star_pts(x, y, r, r * 0.45, 5, -90)), fill=style.REWARD, width=4))
    return c.svg()


def pictures():
    return [Picture("mail_text.png", W, H, letter(lang), folder=FOLDER, lang=lang) for lang in ("en", "cn")]
