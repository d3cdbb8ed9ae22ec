"""Lettering for word pictures: the game's three faces, measured so words fit their boxes.

Words are drawn as SVG text that rsvg-convert sets through fontconfig; the widths come
from the same font files through PIL, so a word can be sized to the box it must fill.
"""

from functools import lru_cache

from PIL import ImageFont

from . import style
from .ui_draw import f

FACES = {
    "en": ("Dosis", 600, "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf"),
    "cn": ("Smiley Sans", 400, "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf"),
    "num": ("Comic Neue", 700, "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"),
}


@lru_cache(maxsize=None)
def _font(face, size):
    return ImageFont.truetype(FACES[face][2], size)


def measure(text, face, size):
    """Ink box (left, top, right, bottom) of the text at the size, from the baseline origin."""
    left, top, right, bottom = _font(face, 200).getbbox(text, anchor="ls")
    k = size / 200.0
    return left * k, top * k, right * k, bottom * k


def fit_size(text, face, max_w, max_h, outline=0.0):
    """The largest font size whose ink, with its outline, fits max_w x max_h."""
    left, top, right, bottom = measure(text, face, 100)
    w, h = (right - left) / 100.0, (bottom - top) / 100.0
    return min((max_w - outline) / w, (max_h - outline) / h)


def word(text, face, cx, cy, size, fill, outline=0.0, outline_color=style.INK, extra=""):
    """Text whose ink box is centred on (cx, cy), outlined behind its fill."""
    family, weight, _ = FACES[face]
    left, top, right, bottom = measure(text, face, size)
    x = cx - (left + right) / 2
    y = cy - (top + bottom) / 2
    stroke = ""
    if outline:
        stroke = (f'stroke="{outline_color}" stroke-width="{f(outline)}" '
                  'stroke-linejoin="round" paint-order="stroke"')
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{f(size)}" fill="{fill}" {stroke} {extra}>{text}</text>')


def fitted(text, face, cx, cy, max_w, max_h, fill, outline=0.0, outline_color=style.INK):
    size = fit_size(text, face, max_w, max_h, outline)
    return word(text, face, cx, cy, size, fill, outline, outline_color)


def face_of(lang):
    return "cn" if lang == "cn" else "en"


# Short words of the screens, English and Chinese.
WORDS = {
    "title": ("Tumblewick", "图布维克"),
    "best": ("Best", "最高"),
    "newrecord": ("New record!", "新纪录！"),
    "perfect": ("Perfect!", "完美！"),
    "timeover": ("Time over", "时间到"),
    "paused": ("Paused", "暂停"),
    "heroes": ("Heroes", "英雄"),
    "tryagainlater": ("Try again later", "请稍后再试"),
    "selected": ("Selected", "已选择"),
    "select": ("Select", "选择"),
    "rate": ("Rate", "评分"),
    "share": ("Share", "分享"),
}

# The two lines of the play-time notice shown on the Chinese loading screen.
NOTICE_LINES = ["抵制不良游戏，拒绝盗版游戏。", "注意自我保护，谨防受骗上当。"]

# The seven heroes' names, by hero id.
HERO_NAMES = [
    ("Dorvin", "多文"),
    ("Skye", "小天"),
    ("Posy", "波西"),
    ("Fennel", "小茴"),
    ("Mauve", "紫绅"),
    ("Kip", "阿奇"),
    ("Regalia", "金冠"),
]


def text_of(key, lang):
    en, cn = WORDS[key]
    return cn if lang == "cn" else en
