"""Round buttons: an outlined disc with one soft shade and a flat shadow, and an icon on it."""

import math

from . import style
from .ui_draw import (Canvas, darken, ellipse_pts, path, shaded, smooth_d, wobble, f)

WHITE = "#ffffff"


def disc(c, size, sw, fill=WHITE, margin=None):
    """Draws the disc and returns (cx, cy, r) of its face."""
    m = margin if margin is not None else sw * 0.5 + size * 0.045
    r = size / 2 - m
    cx, cy = size / 2 - size * 0.012, size / 2 - size * 0.015
    shadow = smooth_d(ellipse_pts(cx + size * 0.03, cy + size * 0.035, r, r, 24))
    c.add(path(shadow, fill=style.INK, stroke=None, extra='fill-opacity="0.16"'))
    d = smooth_d(wobble(ellipse_pts(cx, cy, r, r, 20), c.rng, r * 0.006))
    shaded(c, d, fill, darken(fill, 0.9), sw, offset=(-r * 0.1, -r * 0.12))
    return cx, cy, r


def button(size, sw, seed, icon, fill=WHITE):
    """A round button: icon(c, cx, cy, r, sw) draws on the disc."""
    c = Canvas(size, size, seed)
    cx, cy, r = disc(c, size, sw, fill)
    icon(c, cx, cy, r, sw)
    return c.svg()


def arc_pts(cx, cy, r, a0, a1, n=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def slash(c, cx, cy, r, sw):
    """The off mark: a bold stroke across the icon, white under ink so it reads on any part."""
    a, b = (cx - r * 0.55, cy - r * 0.55), (cx + r * 0.55, cy + r * 0.55)
    d = f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}"
    c.add(path(d, stroke=WHITE, width=sw * 3.2), path(d, stroke=style.KILLS, width=sw * 1.6))


def fade(c, cx, cy, r):
    """Greys an icon: the disc's paper laid thinly over it."""
    d = smooth_d(ellipse_pts(cx, cy, r * 0.9, r * 0.9, 20))
    c.add(path(d, fill=WHITE, stroke=None, extra='fill-opacity="0.45"'))
