"""Pictures the loading screen shows before any atlas exists: files of their own."""

import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, f
from lib.ui_text import FACES, NOTICE_LINES, fit_size, measure, word

FOLDER = "res/other"
CELL_W, CELL_H = 210, 280
GLYPHS = "0123456789+"


def background():
    """Pale paper: faint fibres only, since it is stretched by up to a third in x."""
    c = Canvas(1080, 1920, 60)
    c.add(f'<rect width="1080" height="1920" fill="{style.PAPER}"/>')
    rng = random.Random(61)
    fibres = []
    for _ in range(900):
        x, y = rng.uniform(0, 1080), rng.uniform(0, 1920)
        dx, dy = rng.uniform(-5, 5), rng.uniform(-3, 3)
        fibres.append(f"M{f(x)},{f(y)} l{f(dx)},{f(dy)}")
    c.add(f'<path d="{"".join(fibres)}" stroke="#d9cfb8" stroke-width="2" stroke-opacity="0.5" '
          'stroke-linecap="round" fill="none"/>')
    return c.svg()


DIGITS = "0123456789"
GAP = 10  # between the inks of two neighbouring cells, so that "57" reads as one number
MAX_STRETCH = 1.2  # narrow glyphs ("1", "7") widen this much at most and stay narrow


def _digit_size(outline):
    """One font size for every cell, the tallest digit filling the cell's height, so that
    all glyphs share a baseline and a height."""
    return min(fit_size(g, "num", 10 * CELL_W, CELL_H - 30, outline) for g in DIGITS)


def _stretch(g, size, outline):
    """The glyph's horizontal scale: a digit's ink fills its cell's width but for the gap."""
    if g not in DIGITS:
        return 1.0
    left, _, right, _ = measure(g, "num", size)
    return min((CELL_W - GAP - outline) / (right - left), MAX_STRETCH)


def _glyph(g, x0, fill, outline):
    size = _digit_size(outline)
    if g not in DIGITS:  # the "+" keeps the look it had beside the digits' former size
        size = min(size, fit_size(g, "num", CELL_W - 24, CELL_H - 30, outline))
    _, top, _, bottom = measure("0", "num", size)
    left, _, right, _ = measure(g, "num", size)
    baseline = CELL_H / 2 - (top + bottom) / 2
    family, weight, _ = FACES["num"]
    stroke = (f'stroke="{style.INK}" stroke-width="{f(outline)}" stroke-linejoin="round" '
              'paint-order="stroke"') if outline else ""
    return (f'<g transform="translate({f(x0 + CELL_W / 2)},{f(baseline)}) scale({f(_stretch(g, size, outline))},1)">'
            f'<text x="{f(-(left + right) / 2)}" y="0" font-family="{family}" font-weight="{weight}" '
            f'font-size="{f(size)}" fill="{fill}" {stroke}>{g}</text></g>')


def number_strip(fill, outline):
    c = Canvas(CELL_W * len(GLYPHS), CELL_H, 62)
    for i, g in enumerate(GLYPHS):
        c.add(_glyph(g, i * CELL_W, fill, outline))
    return c.svg()


def percent():
    c = Canvas(CELL_W, CELL_H, 63)
    c.add(_glyph("%", 0, style.INK, 0))
    return c.svg()


def notice():
    c = Canvas(800, 160, 64)
    size = min(fit_size(line, "cn", 780, 66) for line in NOTICE_LINES)
    for i, line in enumerate(NOTICE_LINES):
        c.add(word(line, "cn", 400, 42 + 76 * i, size, "#6b655b"))
    return c.svg()


def circle_mask():
    """An opaque white disc touching all four edges."""
    c = Canvas(1920, 1920, 65)
    c.add(f'<circle cx="960" cy="960" r="960" fill="{WHITE}"/>')
    return c.svg()


def pictures():
    strip_w = CELL_W * len(GLYPHS)
    return [
        Picture("background.jpg", 1080, 1920, background(), folder=FOLDER, jpeg=True),
        Picture("gl_number_bl.png", strip_w, CELL_H, number_strip(style.INK, 0), folder=FOLDER),
        Picture("gl_number_wh.png", strip_w, CELL_H, number_strip(WHITE, 12), folder=FOLDER),
        Picture("gl_percent.png", CELL_W, CELL_H, percent(), folder=FOLDER),
        Picture("text_corvane.png", 800, 160, notice(), folder=FOLDER, lang="cn"),
        Picture("ob_circle_mask.png", 1920, 1920, circle_mask(), folder=FOLDER),
    ]
