"""The cloud-climbing game: its two bouncy clouds and its home tile.

A cloud is what the hero bounces on, so it fills its picture: round puffs over a flat teal
base (teal is safe to stand on), outlined in ink. Its body is the middle 80 %, which the
puffs and the base cover.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, darken, ellipse_pts, lighten, path, rrect_d, smooth_d, strokes, wobble, f
from pictures.figures import propeller
from pictures.heroes import flappy

ATLAS = 6        # with the shared clouds and the trail squares
TILE_ATLAS = 1   # beside the other home tiles
W, H = 200, 100
SW = 6.0         # shown at scale 1 at first, smaller later

# Puffs (x, y, r) of the two clouds; there is no cloud 2.
PUFFS = {
    1: [(44, 62, 30), (88, 40, 36), (138, 44, 32), (166, 64, 26)],
    3: [(52, 52, 38), (116, 38, 36), (160, 62, 28)],
}


def _cloud_shapes(rng, n, sx=1.0, sy=1.0, ox=0.0, oy=0.0):
    puffs = [smooth_d(wobble(ellipse_pts(ox + x * sx, oy + y * sy, r * sx, r * 0.9 * sy, 14), rng, 1.0))
             for x, y, r in PUFFS[n]]
    base = rrect_d(ox + 6 * sx, oy + 58 * sy, 188 * sx, 36 * sy, 18 * min(sx, sy))
    return puffs, base


def _cloud_markup(c, n, sx=1.0, sy=1.0, ox=0.0, oy=0.0, sw=SW):
    """Outlines first, fills over them, so the puffs read as one body; then the teal base."""
    puffs, base = _cloud_shapes(c.rng, n, sx, sy, ox, oy)
    out = [path(d, fill=WHITE, width=sw * 2) for d in puffs + [base]]
    out += [path(d, fill=WHITE, stroke=None) for d in puffs + [base]]
    band = rrect_d(ox + 6 * sx, oy + 76 * sy, 188 * sx, 18 * sy, 9 * min(sx, sy))
    clip = c.clip(base)
    out.append(f'<g {clip}>{path(band, fill=style.SAFE, stroke=None)}</g>')
    out.append(strokes([[(ox + 16 * sx, oy + 76 * sy), (ox + 184 * sx, oy + 76 * sy)]], sw * 0.6,
                       color=darken(style.SAFE, 0.7)))
    shine = [(ox + (PUFFS[n][1][0] - 14) * sx, oy + (PUFFS[n][1][1] - 12) * sy),
             (ox + (PUFFS[n][1][0] + 6) * sx, oy + (PUFFS[n][1][1] - 20) * sy)]
    out.append(strokes([shine], sw * 0.7, color=lighten(style.BLUE, 0.4)))
    return out


def cloud(n):
    c = Canvas(W, H, 210 + n)
    c.add(*_cloud_markup(c, n))
    return c.svg()


def tile():
    """The hero bouncing off a cloud towards the next one up the column."""
    c = Canvas(400, 400, 220)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 221)
    inner.add(path(card, fill=style.BLUE, stroke=None))
    for n, (x, y, s) in ((3, (40, 300, 0.9)), (1, (210, 196, 0.8)), (3, (60, 84, 0.7))):
        inner.add(*_cloud_markup(inner, n, s, s, x, y, sw=5.0))
    dots = [(130 + 150 * t, 310 - 150 * t - 420 * t * (1 - t)) for t in (k / 10 for k in range(0, 9))]
    for x, y in dots:
        inner.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.5" fill="{style.INK}" fill-opacity="0.4"/>')
    hero = HEROES[0]
    s = 0.46
    hx, hy = 306, 178
    inner.add(f'<g transform="translate({f(hx - 108 * s)},{f(hy - 200 * s)}) scale({s})">'
              f'<g transform="translate(63,0)">{propeller(3)}</g>{figure(hero, flappy(hero), "logo_jb")}</g>')
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("jb_cloud_1.png", W, H, cloud(1), atlas=ATLAS),
        Picture("jb_cloud_3.png", W, H, cloud(3), atlas=ATLAS),
        Picture("logo_jb.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
