"""The rope game: a hanging rope with a teal grip at its tip, and the home tile.

The rope is drawn upright and the game scales it to its length; its top few pixels are left
clear so that the end hides under the bar the ropes hang from. The grip is the tip that the
hero must reach, in the colour of what is safe to hold.
"""

import random

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, darken, ellipse_pts, f, line_d, path, rrect_d, smooth_d, strokes, wobble
from pictures.heroes import flappy

ATLAS = 6        # with the preview's dots, so rope and dots batch
TILE_ATLAS = 1
ROPE_W, ROPE_H = 24, 256
TOP_CLEAR = 8    # under the bar
KNOT_H = 30
GRIP_H = 40      # the teal grip at the tip, the part the hero catches
SW = 5.5         # shown at 0.8 to 1.05 of its size
ROPE = style.EARTH
ROPE_SHADE = darken(style.EARTH, 0.8)
GRIP = style.SAFE
GRIP_SHADE = darken(style.SAFE, 0.8)


def _rope_markup(x, top, bottom, width, sw, rng, knot=True, grip_h=0.0, clip=None):
    """A twisted cord from top to bottom, centred on x.

    It ends in a round knot, or (with grip_h) in a wider teal grip wrapped round the tip: teal
    is what the hero may hold on to. `clip` is a Canvas that owns the clip paths of the shading.
    """
    half = width / 2
    if grip_h:
        body_bottom = bottom - grip_h + 4
    else:
        body_bottom = bottom - (KNOT_H * 0.55 if knot else 0)
    cord = rrect_d(x - half, top, width, body_bottom - top, half * 0.6)
    out = []
    if clip is not None:
        cid = clip.clip(cord)
        out.append(path(cord, fill=ROPE_SHADE, stroke=None))
        out.append(f'<g {cid}>{path(rrect_d(x - half - 2, top - 2, width * 0.62 + 2, body_bottom - top + 4, 2), fill=ROPE, stroke=None)}</g>')
        out.append(path(cord, fill="none", width=sw))
    else:
        out.append(path(cord, fill=ROPE, width=sw))
    twists = []
    y = top + 10
    while y < body_bottom - 8:
        twists.append([(x - half + 1.5, y + 5), (x + half - 1.5, y - 4)])
        y += 12
    out.append(strokes(twists, sw * 0.45, opacity=0.55))
    if grip_h:
        gw = width + 5
        gtop = bottom - grip_h
        grip = rrect_d(x - gw / 2, gtop, gw, grip_h - sw / 2, gw * 0.4)
        if clip is not None:
            gid = clip.clip(grip)
            out.append(path(grip, fill=GRIP_SHADE, stroke=None))
            out.append(f'<g {gid}>{path(rrect_d(x - gw / 2 - 2, gtop - 2, gw * 0.6 + 2, grip_h + 4, 2), fill=GRIP, stroke=None)}</g>')
            out.append(path(grip, fill="none", width=sw))
        else:
            out.append(path(grip, fill=GRIP, width=sw))
        bands = [[(x - gw / 2 + 2, gtop + grip_h * k + 3), (x + gw / 2 - 2, gtop + grip_h * k - 3)]
                 for k in (0.36, 0.64)]
        out.append(strokes(bands, sw * 0.55, opacity=0.8))
    elif knot:
        kr = KNOT_H * 0.42
        ky = bottom - kr - sw / 2
        knot_d = smooth_d(wobble(ellipse_pts(x, ky, half + 1.5, kr, 14), rng, 0.6))
        out.append(path(knot_d, fill=ROPE, width=sw))
        out.append(strokes([[(x - half * 0.6, ky - 2), (x + half * 0.6, ky + 3)]], sw * 0.6, opacity=0.6))
    return "".join(out)


def rope():
    c = Canvas(ROPE_W, ROPE_H, 261)
    c.add(_rope_markup(ROPE_W / 2, TOP_CLEAR, ROPE_H, ROPE_W - 4.5 - SW, SW, random.Random(3), grip_h=GRIP_H,
                       clip=c))
    return c.svg()


def _tile_rope(c, pivot, length, angle_deg, rng):
    """A rope hung from pivot and turned by angle (degrees, positive swings the tip right)."""
    px, py = pivot
    body = _rope_markup(px, py, py + length, 12, 5.0, rng, grip_h=30, clip=c)
    return f'<g transform="rotate({f(-angle_deg)} {f(px)} {f(py)})">{body}</g>', _tip(pivot, length, angle_deg)


def _tip(pivot, length, angle_deg):
    import math
    a = math.radians(angle_deg)
    return pivot[0] + length * math.sin(a), pivot[1] + length * math.cos(a)


def tile():
    """The hero hanging from a swinging rope, the dotted throw curving to the next rope's knot."""
    c = Canvas(400, 400, 262)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    rng = random.Random(26)
    inner = [path(card, fill=style.BLUE, stroke=None), f'<g {clip}>']
    inner.append(path(line_d(wobble([(-10, 380), (90, 352), (200, 366), (320, 346), (410, 362), (410, 410),
                                      (-10, 410)], rng, 1.0)), fill=style.GREEN, stroke=None))
    bar_y = 96
    ropes = [((110, bar_y), 150, 28), ((290, bar_y), 150, -8)]
    tips = []
    for pivot, length, angle in ropes:
        markup, tip = _tile_rope(c, pivot, length, angle, rng)
        inner.append(markup)
        tips.append(tip)
    inner.append(path(rrect_d(-10, bar_y - 8, 420, 8, 3), fill=style.INK, stroke=None))
    (hx, hy), (nx, ny) = tips
    dots = []
    for k in range(1, 8):
        t = k / 8
        x = hx + (nx - hx) * t
        y = hy + (ny - hy) * t - 150 * t * (1 - t)
        dots.append(path(smooth_d(ellipse_pts(x, y, 7, 7, 10)), fill=WHITE, width=3.5))
    inner.extend(dots)
    s = 0.55
    hero = HEROES[0]
    # The pose hangs by the point (0.7, 0.9) of its 220 x 240 frame: put that on the knot.
    inner.append(f'<g transform="translate({f(hx)},{f(hy)}) rotate(-28) '
                 f'translate({f(-154 * s)},{f(-24 * s)}) scale({s})">{figure(hero, flappy(hero), "tile")}</g>')
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("sr_rope01.png", ROPE_W, ROPE_H, rope(), atlas=ATLAS),
        Picture("logo_sr.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
