"""The FlyUp game's obstacles: the pipe and the pendulum (shared with another game), the round
bouncing ball (shared with several), the scissors and windmill arms and their hubs; the arms'
deadly tip, fu_dot, is drawn with the stick game's pictures. Whatever kills is coral; arms and hubs are neutral."""

import random

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, ellipse_pts, path, rrect_d, smooth_d, f
from lib.ui_hero import hero_front

ATLAS = 3
TILE_ATLAS = 1   # beside the other tiles, so the home grid batches
ARMS_ATLAS = 6   # beside the arms' tip and the clouds, so a windmill is drawn at once


def pipe():
    """960 x 80: a horizontal pipe, both ends alike, so it is never flipped."""
    c = Canvas(960, 80, 170)
    sw = style.stroke_for(1.0)
    body = rrect_d(4, 12, 952, 56, 14, random.Random(1), bow=0.6)
    c.add(path(body, fill=style.KILLS, width=sw))
    for x in (4, 900):
        c.add(path(rrect_d(x, 4, 56, 72, 12), fill=style.KILLS, width=sw))
    c.add(path(f"M70,26 L890,26", width=sw * 0.8, stroke="#ffffff", extra='opacity="0.45"'))
    return c.svg()


def swing_stick():
    """24 x 400: the rod of a pendulum, its pivot 28 below the top."""
    c = Canvas(24, 400, 171)
    c.add(path(rrect_d(5, 4, 14, 392, 7), fill=style.EARTH, width=4))
    c.add(path(smooth_d(ellipse_pts(12, 28, 7, 7, 10)), fill=style.INK, stroke=None))
    return c.svg()


def ball(size, fill, seed):
    """A round ball filling its picture, with a highlight."""
    c = Canvas(size, size, seed)
    sw = style.stroke_for(size / 200 * 0.6 if size >= 150 else 1.0)
    r = size / 2 - sw / 2 - 1
    c.add(path(smooth_d(ellipse_pts(size / 2, size / 2, r, r, 16)), fill=fill, width=sw))
    k = size / 200
    c.add(path(smooth_d(ellipse_pts(size * 0.36, size * 0.34, 22 * k, 14 * k, 10, -0.6)),
               fill="#ffffff", stroke=None, extra='opacity="0.55"'))
    return c.svg()


def stick():
    """240 x 16: a thin arm along x."""
    c = Canvas(240, 16, 172)
    c.add(path(rrect_d(2, 3, 236, 10, 5), fill=style.EARTH, width=3))
    return c.svg()


def tile():
    """A home tile: the hero rising between two pipe ends under a pendulum, free of detail in
    the top 32."""
    c = Canvas(400, 400, 177)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    c.add(path(card, fill=style.BLUE, stroke=None))
    inner = [f'<g {clip}>']
    for x in (-60, 290):
        inner.append(path(rrect_d(x, 150, 170, 34, 10), fill=style.KILLS, width=6))
    inner.append(path("M200,40 L250,140", width=5))
    inner.append(path(smooth_d(ellipse_pts(256, 150, 26, 26, 14)), fill=style.KILLS, width=6))
    inner.append(path("M170,252 L150,244 M230,252 L250,244", width=5))
    inner.append(hero_front(2, 160, 236, 0.36, 4.5, random.Random(3), mood="oh", pose="jump"))
    inner.append(f'<g transform="translate({f(150)},{f(240)})">'
                 + path(rrect_d(0, 0, 100, 12, 6), fill=style.EARTH, width=4) + "</g>")
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    P = Picture
    return [
        P("sm_pipe.png", 960, 80, pipe(), atlas=ATLAS),
        P("sm_swing_stick.png", 24, 400, swing_stick(), atlas=ATLAS),
        P("sm_swing_ball.png", 150, 150, ball(150, style.KILLS, 173), atlas=ATLAS),
        P("fu_stick.png", 240, 16, stick(), atlas=ARMS_ATLAS),
        P("fu_ball.png", 50, 50, ball(50, style.EARTH, 176), atlas=ARMS_ATLAS),
        P("logo_fu.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
