"""The AA game's pictures: the rope that a figure hangs from, with the round tag that carries
its number, and the home tile, a numbered disc with figures standing on it and the next one
hanging above.

The disc itself is drawn by the game from shared lines and digits.
"""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, ellipse_pts, f, path, rrect_d, smooth_d, strokes, wobble
from lib.ui_hero import hero_front
from lib.ui_text import word

ROPE_ATLAS = 6   # the game's own atlas for its small pieces
TILE_ATLAS = 1   # with the other home tiles
ROPE_W, ROPE_H = 140, 480
SHOWN = 0.6      # the game shows the rope at this scale
TAG_Y = 0.47     # the tag's centre, of the height from the bottom (the number sits there)
TAG_R = 60
CORD = darken(style.EARTH, 0.8)


def _cord(x, top, bottom, width, sw):
    """A twisted cord between two heights, centred on x."""
    half = width / 2
    out = [path(rrect_d(x - half, top, width, bottom - top, half * 0.6), fill=CORD, width=sw)]
    twists = []
    y = top + 14
    while y < bottom - 10:
        twists.append([(x - half + 3, y + 6), (x + half - 3, y - 5)])
        y += 22
    out.append(strokes(twists, sw * 0.55, opacity=0.6))
    return "".join(out)


def _tag(cx, cy, r, sw, rng):
    """A round paper tag with a small ring where the cord passes through it."""
    disc = smooth_d(wobble(ellipse_pts(cx, cy, r, r, 24), rng, 0.8))
    shade = smooth_d(ellipse_pts(cx + 5, cy + 6, r - 4, r - 4, 24))
    return (path(shade, fill=darken(style.PAPER, 0.9), stroke=None)
            + path(disc, fill=style.PAPER, width=sw)
            + path(smooth_d(ellipse_pts(cx, cy, r - 14, r - 14, 20)), fill="none",
                   stroke=style.INK, width=sw * 0.35, extra='opacity="0.25"'))


def _plaque(cx, cy, r, sw, rng):
    """The rope's number plate: a wooden rim round a paper face, shaded at the lower right."""
    rim = smooth_d(wobble(ellipse_pts(cx, cy, r, r, 28), rng, 0.8))
    face_r = r - 16
    face = smooth_d(wobble(ellipse_pts(cx, cy, face_r, face_r, 24), rng, 0.6))
    wood = darken(style.EARTH, 0.86)
    grain = [[(cx + (r - 8) * math.cos(math.radians(d)), cy + (r - 8) * math.sin(math.radians(d)))
              for d in range(start, start + 50, 10)] for start in (20, 130, 250)]
    return (path(smooth_d(ellipse_pts(cx + 6, cy + 7, r, r, 28)), fill=darken(style.EARTH, 0.7),
                 stroke=None, extra='opacity="0.35"')
            + path(rim, fill=wood, width=sw)
            + strokes(grain, sw * 0.3, color=darken(style.EARTH, 0.6), opacity=0.7)
            + path(face, fill=darken(style.PAPER, 0.93), stroke=None)
            + path(smooth_d(ellipse_pts(cx - 3, cy - 3, face_r - 4, face_r - 4, 24)), fill=style.PAPER,
                   stroke=None)
            + path(face, fill="none", width=sw * 0.6))


def rope():
    """Cord from the top edge to the bottom edge, the number plate in between and a knot at the
    bottom, where the figure hangs."""
    c = Canvas(ROPE_W, ROPE_H, 3701)
    sw = style.stroke_for(SHOWN)
    cx, cy = ROPE_W / 2, ROPE_H * (1 - TAG_Y)
    rng = random.Random(5)
    knot = smooth_d(wobble(ellipse_pts(cx, ROPE_H - 26, 20, 16, 16), rng, 1.0))
    c.add(_cord(cx, -sw, cy, 30, sw), _cord(cx, cy, ROPE_H - 30, 30, sw),
          path(knot, fill=CORD, width=sw),
          strokes([[(cx - 10, ROPE_H - 30), (cx + 8, ROPE_H - 22)]], sw * 0.5, opacity=0.6),
          _plaque(cx, cy, ROPE_W / 2 - sw / 2 - 2, sw, rng))
    return c.svg()


def _disc(cx, cy, r, sectors, turn):
    """A numbered disc turned by `turn` degrees counter-clockwise; sector 1 starts at the top."""
    out = [path(smooth_d(ellipse_pts(cx + 6, cy + 8, r + 2, r + 2, 40)), fill=darken(style.BLUE, 0.85),
                stroke=None),
           path(smooth_d(ellipse_pts(cx, cy, r, r, 40)), fill=style.PAPER, width=6)]
    a = 2 * math.pi / sectors
    base = math.radians(turn)
    lines = []
    for i in range(sectors):
        theta = math.pi / 2 + a / 2 + i * a + base
        lines.append([(cx, cy), (cx + r * math.cos(theta), cy - r * math.sin(theta))])
        mid = theta - a / 2
        x, y = cx + 0.6 * r * math.cos(mid), cy - 0.6 * r * math.sin(mid)
        out.append(f'<g transform="rotate({f(90 - math.degrees(mid))} {f(x)} {f(y)})">'
                   f'{word(str(i + 1), "num", x, y, 40, style.INK)}</g>')
    out.insert(2, strokes(lines, 5))
    return "".join(out)


def _standing(cx, cy, r, degrees, hero, rng):
    """A small figure standing on the rim at that angle, feet towards the centre."""
    t = math.radians(degrees)
    x, y = cx + r * math.cos(t), cy - r * math.sin(t)
    scale = 0.28
    body = hero_front(hero, -110 * scale, -236 * scale, scale, 3.5, rng)
    return f'<g transform="translate({f(x)},{f(y)}) rotate({f(90 - degrees)})">{body}</g>'


def tile():
    c = Canvas(400, 400, 3702)
    rng = random.Random(3703)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    cx, cy, r = 200, 316, 92
    inner = [f'<g {clip}>', path(card, fill=style.BLUE, stroke=None),
             strokes([[(8, 62), (392, 62)]], 6)]
    inner.append(_disc(cx, cy, r, 3, 20))
    for degrees, hero in ((140, 2), (40, 4)):
        inner.append(_standing(cx, cy, r, degrees, hero, rng))
    # The centre rope with its figure, about to drop; a second rope waits at the left.
    for x, number, hero in ((200, "2", 0), (82, "3", 5)):
        inner.append(_cord(x, 62, 124, 9, 4) + _tag(x, 96, 22, 4, rng)
                     + word(number, "num", x, 96, 28, style.INK))
        inner.append(hero_front(hero, x - 110 * 0.28, 120, 0.28, 3.5, rng))
    inner.append(strokes([[(200, 196), (200, 208)], [(193, 202), (200, 210), (207, 202)]], 4, opacity=0.5))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("aa_rope.png", ROPE_W, ROPE_H, rope(), atlas=ROPE_ATLAS),
        Picture("logo_aa.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
