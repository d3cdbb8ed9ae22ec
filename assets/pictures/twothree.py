"""The TwoThree game: slabs of the zig-zag staircase, its thorns, their debris and its tile.

Slabs are 310 wide and shown 170 wide. The top face is centred on the picture's middle
(99 of 198), which is where the hero's feet land; the front edge fills the bottom.
Thorn pictures keep that slab at their bottom and add spikes above it.
"""

import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE
from lib.ui_draw import (Canvas, darken, ellipse_pts, hatch, lighten, line_d, path, rrect_d,
                         smooth_d, star_pts, strokes, wobble, f)
from lib.ui_hero import hero_back

ATLAS = 3
TILE_ATLAS = 1   # with the other home tiles
SLAB_W, SLAB_H = 310, 198
SW = style.stroke_for(170 / 310)
TOP_H, FRONT_H = 110, 38   # the top face and the front edge, in picture units
SPIKE_H = 112


def slab(c, base, top_fill, seed, marks="", front=style.EARTH):
    """A slab whose bottom edge is at y = base; marks are drawn on its top face."""
    rng = random.Random(seed)
    y0 = base - 6 - FRONT_H - TOP_H
    body = rrect_d(8, y0, SLAB_W - 16, TOP_H + FRONT_H, 30, rng, 2.0)
    top = rrect_d(8, y0, SLAB_W - 16, TOP_H, 30, rng, 2.5)
    clip = c.clip(body)
    out = [path(body, fill=front, stroke=None),
           hatch(8, y0 + TOP_H, SLAB_W - 8, base, 22, -60, SW * 0.35, opacity=0.3, clip=clip),
           path(top, fill=top_fill, stroke=None)]
    shade = rrect_d(8, y0 + TOP_H - 18, SLAB_W - 16, 18, 9)
    out.append(f'<g {c.clip(top)}>{path(shade, fill=darken(top_fill, 0.9), stroke=None)}</g>')
    gleam = [[(48, y0 + 26), (86, y0 + 18)], [(60, y0 + 40), (80, y0 + 36)]]
    out += [strokes(gleam, SW * 0.45, color=lighten(top_fill, 0.5)), marks,
            path(body, width=SW), path(top, width=SW)]
    return "".join(out)


def _target_marks(cy):
    ring = smooth_d(ellipse_pts(155, cy, 78, 34, 16))
    return (path(ring, fill=lighten(style.REWARD, 0.3), stroke=style.REWARD, width=SW * 1.1)
            + path(ring, fill="none", width=SW * 0.45, extra='stroke-dasharray="20 16"')
            + path(line_d(star_pts(155, cy, 26, 11, 4, -90)), fill=WHITE, width=SW * 0.45))


def square(kind):
    c = Canvas(SLAB_W, SLAB_H, 300)
    fill, marks = style.SAFE, ""
    if kind == "on":
        marks = _target_marks(SLAB_H / 2)
    elif kind == "point":
        fill = style.REWARD
        plus = [[(155, 72), (155, 126)], [(128, 99), (182, 99)]]
        marks = strokes(plus, SW * 2.2) + strokes(plus, SW * 0.9, color=WHITE)
    elif kind == "minus":
        fill = style.PINK
        minus = [[(124, 99), (186, 99)]]
        marks = strokes(minus, SW * 2.2) + strokes(minus, SW * 0.9, color=WHITE)
    c.add(slab(c, SLAB_H, fill, 301 + len(kind), marks))
    return c.svg()


def spike(x, base_y, w, h, lean, rng):
    """One coral spike standing on base_y, its tip leaning by `lean`."""
    pts = wobble([(x - w / 2, base_y), (x + lean, base_y - h), (x + w / 2, base_y)], rng, 1.5)
    tip = pts[1]
    light = [(x - w / 2 + 6, base_y - 4), (tip[0] - 2, tip[1] + 14), (x - w / 8, base_y - 4)]
    return (path(line_d(pts), fill=style.KILLS, stroke=None)
            + path(line_d(light), fill=lighten(style.KILLS, 0.3), stroke=None)
            + path(line_d(pts), fill="none", width=SW))


def _spike_row(rng, face_y, tall):
    """Spikes across a thorn slab's top face, the back row first."""
    out = []
    for row, (dy, hmul) in enumerate(((-22, 1.0), (10, 0.86))):
        xs = (70, 155, 240) if row == 0 else (112, 198)
        for x in xs:
            out.append(spike(x + rng.uniform(-4, 4), face_y + dy, 78, tall * hmul, rng.uniform(-6, 6),
                             rng))
    return "".join(out)


def thorn(marked):
    c = Canvas(SLAB_W, 240, 310)
    rng = random.Random(311)
    face_y = 240 - 6 - FRONT_H - TOP_H / 2
    marks = _target_marks(face_y) if marked else ""
    c.add(slab(c, 240, darken(style.EARTH, 0.92), 312, marks, front=darken(style.EARTH, 0.97)))
    c.add(_spike_row(rng, face_y, SPIKE_H))
    return c.svg()


def thorn_super():
    """A tall spike on its slab, with small ones at its foot on the side the hero comes from."""
    c = Canvas(SLAB_W, 700, 320)
    rng = random.Random(321)
    face_y = 700 - 6 - FRONT_H - TOP_H / 2
    c.add(slab(c, 700, darken(style.EARTH, 0.92), 322, front=darken(style.EARTH, 0.97)))
    body = wobble([(88, face_y + 18), (150, 12), (236, face_y + 18)], rng, 2.0)
    ridge = [(126, face_y + 10), (151, 40), (150, face_y + 14)]
    bands = [[(110, y), (208 - (face_y - y) * 0.02, y - 8)] for y in (face_y - 150, face_y - 300)]
    c.add(path(line_d(body), fill=style.KILLS, stroke=None),
          path(line_d(ridge), fill=lighten(style.KILLS, 0.3), stroke=None),
          path(line_d([(236, face_y + 18), (150, 12), (186, face_y + 18)]),
               fill=darken(style.KILLS, 0.88), stroke=None),
          strokes(bands, SW * 0.6, color=darken(style.KILLS, 0.75)),
          path(line_d(body), fill="none", width=SW))
    for x, h, lean in ((52, 110, -10), (268, 90, 8), (190, 70, 4)):
        c.add(spike(x, face_y + 26, 62, h, lean, rng))
    return c.svg()


def zhazha():
    """What is left of a thorn slab: cracked halves and snapped spikes, on the bottom edge."""
    c = Canvas(220, 140, 330)
    rng = random.Random(331)
    halves = [[(10, 132), (12, 70), (60, 56), (100, 64), (88, 96), (104, 134)],
              [(114, 134), (100, 100), (118, 66), (170, 58), (208, 72), (210, 132)]]
    for pts in halves:
        d = smooth_d(wobble(pts, rng, 1.5))
        c.add(path(d, fill=darken(style.EARTH, 0.92), stroke=None),
              hatch(0, 96, 220, 140, 16, -60, 2.2, opacity=0.3, clip=c.clip(d)),
              path(d, fill="none", width=5.5))
    shards = [[(30, 72), (44, 26), (58, 66)], [(128, 66), (150, 40), (168, 62)],
              [(70, 112), (56, 90), (86, 96)], [(176, 110), (196, 88), (200, 114)],
              [(90, 58), (108, 34), (112, 62)]]
    for pts in shards:
        d = line_d(wobble(pts, rng, 1.2))
        c.add(path(d, fill=style.KILLS, width=5))
    c.add(strokes([[(100, 64), (96, 80), (104, 94)], [(160, 74), (150, 92)]], 3.5))
    return c.svg()


def _tile_slab(c, cx, bottom, k, kind, seed):
    """A slab of the tile, by its bottom centre."""
    if kind == "thorn":
        h = 240
        g = (slab(c, h, darken(style.EARTH, 0.92), seed, front=darken(style.EARTH, 0.97))
             + _spike_row(random.Random(seed), h - 6 - FRONT_H - TOP_H / 2, SPIKE_H))
    else:
        h = SLAB_H
        g = slab(c, h, style.SAFE, seed, _target_marks(SLAB_H / 2) if kind == "on" else "")
    return f'<g transform="translate({f(cx - SLAB_W * k / 2)},{f(bottom - h * k)}) scale({k})">{g}</g>'


def tile():
    """The staircase turning, the hero in mid-jump at the corner, a thorn and the target ahead."""
    c = Canvas(400, 400, 340)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    k, step = 0.42, 65
    cols = [0, 1, 2, 1, 0]
    kinds = {3: "thorn", 4: "on"}
    inner = [f"<g {clip}>", path(card, fill=style.PURPLE, stroke=None),
             path(smooth_d(ellipse_pts(322, 318, 40, 20, 12)), fill=WHITE, stroke="#9d978c", width=3)]
    for i in reversed(range(len(cols))):
        inner.append(_tile_slab(c, 135 + cols[i] * step, 396 - i * step, k, kinds.get(i, "plain"),
                                341 + i))
    arc = [(200, 290), (250, 200), (262, 150)]
    inner.append(strokes([arc], 5, color=WHITE, opacity=0.9).replace(
        "/>", ' stroke-dasharray="2 14"/>'))
    inner.append(hero_back(0, 208, 58, 0.38, 4.5, random.Random(342)))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    P = Picture
    return [
        P("tt_square_normal.png", SLAB_W, SLAB_H, square("normal"), atlas=ATLAS),
        P("tt_square_on.png", SLAB_W, SLAB_H, square("on"), atlas=ATLAS),
        P("tt_square_point.png", SLAB_W, SLAB_H, square("point"), atlas=ATLAS),
        P("gl_cube04.png", SLAB_W, SLAB_H, square("minus"), atlas=ATLAS),
        P("tt_thorn.png", SLAB_W, 240, thorn(False), atlas=ATLAS),
        P("tt_thorn_on.png", SLAB_W, 240, thorn(True), atlas=ATLAS),
        P("tt_thorn_super.png", SLAB_W, 700, thorn_super(), atlas=ATLAS),
        P("tt_zhazha.png", 220, 140, zhazha(), atlas=ATLAS),
        P("logo_tt.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
