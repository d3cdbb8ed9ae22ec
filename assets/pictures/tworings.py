"""The TwoRings game's own pictures: the soft, blurred copy of a ball that swells and fades when a
ball bursts, the play and share buttons of its own menu, and the home tile, the hero running
the small ring among the balls and the energy dots. The balls, dots and hero come from the
shared pictures."""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE, button
from lib.ui_draw import Canvas, ellipse_pts, f, line_d, path, rrect_d, smooth_d, strokes
from lib.ui_hero import hero_front

ATLAS = 2        # beside the ball it copies, so a burst batches with the balls
MENU_ATLAS = 1   # beside the shared buttons of the same menu
TILE_ATLAS = 1   # with the other home tiles


def blast_ball():
    """200 x 200: a white disc whose edge melts away, drawn as rings of falling opacity."""
    c = Canvas(200, 200, 460)
    for step in range(12):
        radius = 98 - step * 5
        opacity = 0.08 + step * 0.07
        c.add(f'<circle cx="100" cy="100" r="{f(radius)}" fill="#ffffff" fill-opacity="{f(min(opacity, 1))}"/>')
    return c.svg()


def play_icon(c, cx, cy, r, sw):
    pts = [(cx - r * 0.28, cy - r * 0.45), (cx + r * 0.52, cy), (cx - r * 0.28, cy + r * 0.45)]
    c.add(path(line_d(pts), fill=WHITE, width=sw * 1.1))


def share_icon(c, cx, cy, r, sw):
    """Three joined dots, the middle one on the left: something sent on."""
    dots = [(cx + r * 0.3, cy - r * 0.34), (cx - r * 0.32, cy), (cx + r * 0.3, cy + r * 0.34)]
    c.add(strokes([[dots[0], dots[1], dots[2]]], sw * 1.2))
    for x, y in dots:
        c.add(path(smooth_d(ellipse_pts(x, y, r * 0.15, r * 0.15, 12)), fill=style.SAFE, width=sw * 0.8))


def _disc(x, y, r, fill, width):
    return path(smooth_d(ellipse_pts(x, y, r, r, 20)), fill=fill, width=width)


def _ring(cx, cy, r, width):
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{style.INK}" '
            f'stroke-width="{f(width)}"/>')


def _ball(x, y, r):
    """A coral ball as the game shows it, with a shine and a scowl."""
    out = [_disc(x, y, r, style.KILLS, 4),
           path(smooth_d(ellipse_pts(x - r * 0.38, y - r * 0.42, r * 0.22, r * 0.13, 10, -0.7)),
                fill="#ffffff", stroke=None, extra='fill-opacity="0.6"')]
    for side in (-1, 1):
        ex = x + side * r * 0.36
        out.append(path(smooth_d(ellipse_pts(ex, y + r * 0.1, r * 0.1, r * 0.13, 8)), fill=style.INK,
                        stroke=None))
        out.append(strokes([[(ex - side * r * 0.2, y - r * 0.1), (ex + side * r * 0.16, y - r * 0.22)]], 2.5))
    return "".join(out)


def tile():
    """The two rings: the hero flying across from the small ring to the big one, balls on both,
    the energy dots just inside the big ring, some already taken."""
    c = Canvas(400, 400, 461)
    rng = random.Random(462)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    cx, cy = 200, 222
    small, big, dots = 80, 146, 130
    inner = [f'<g {clip}>', path(card, fill=style.BLUE, stroke=None),
             _ring(cx, cy, small, 4), _ring(cx, cy, big, 4)]
    for i in range(15):
        if i in (11, 12, 13):
            continue  # already taken
        a = 2 * math.pi * i / 15 + 0.2
        inner.append(_disc(cx + dots * math.cos(a), cy - dots * math.sin(a), 7.5, "#ffffff", 3))
    for angle, r, size in ((158, big, 19), (30, big, 19), (250, small, 13)):
        a = math.radians(angle)
        inner.append(_ball(cx + r * math.cos(a), cy - r * math.sin(a), size))
    # the hero in flight through the centre, from the top of the small ring towards the
    # bottom of the big one, a dashed trace behind it
    trace = [[(cx + 2, cy - small + 6 + k * 22), (cx + 2, cy - small + 16 + k * 22)] for k in range(5)]
    inner.append(strokes(trace, 4, opacity=0.45))
    hx, hy = cx + 2, cy + 30
    hero = hero_front(0, 0, 0, 1, 14, rng)
    inner.append(f'<g transform="translate({f(hx)},{f(hy)}) scale(0.3) translate(-110,-120)">{hero}</g>')
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    P = Picture
    return [
        P("tr_blast_ball.png", 200, 200, blast_ball(), atlas=ATLAS),
        P("tr_btn_play.png", 300, 300, button(300, style.stroke_for(1.0), 463, play_icon, style.REWARD),
          atlas=MENU_ATLAS),
        P("tr_btn_share.png", 200, 200, button(200, style.stroke_for(1.0), 464, share_icon, WHITE),
          atlas=MENU_ATLAS),
        P("logo_tr.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
