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
from lib.ui_draw import Canvas, darken, ellipse_pts, f, hatch, lighten, path, rrect_d, smooth_d, strokes, wobble
from pictures.figures import propeller
from pictures.heroes import flappy

ATLAS = 6        # with the shared clouds and the trail squares
TILE_ATLAS = 1   # beside the other home tiles
W, H = 200, 100
SW = 7.0         # shown at scale 1 at first, down to 0.4 later

# Puffs (x, y, r) of the two clouds; there is no cloud 2.
PUFFS = {
    1: [(40, 60, 32), (86, 43, 38), (138, 44, 34), (164, 62, 27)],
    3: [(50, 52, 40), (116, 42, 37), (159, 60, 30)],
}
PUFF_SHADE = lighten(style.BLUE, 0.6)
BASE_TOP = 64    # the teal cushion under the puffs, where the hero lands


def _cloud_shapes(rng, n, sx=1.0, sy=1.0, ox=0.0, oy=0.0):
    puffs = [smooth_d(wobble(ellipse_pts(ox + x * sx, oy + y * sy, r * sx, r * 0.9 * sy, 14), rng, 1.0))
             for x, y, r in PUFFS[n]]
    base = rrect_d(ox + 5 * sx, oy + BASE_TOP * sy, 190 * sx, (92 - BASE_TOP) * sy, 14 * min(sx, sy))
    return puffs, base


def _cloud_markup(c, n, sx=1.0, sy=1.0, ox=0.0, oy=0.0, sw=SW):
    """Outlines first, fills over them, so the puffs read as one body; a soft shade on the
    puffs' lower right; then the teal cushion with its own shade and a little hatching."""
    puffs, base = _cloud_shapes(c.rng, n, sx, sy, ox, oy)
    out = [path(d, fill=WHITE, width=sw * 2) for d in puffs]
    body = "".join(puffs)
    clip = c.clip(body)
    lit = f'<g transform="translate({f(-7 * sx)},{f(-9 * sy)})">{path(body, fill=WHITE, stroke=None)}</g>'
    out.append(f'<g {clip}>{path(body, fill=PUFF_SHADE, stroke=None)}{lit}</g>')
    bclip = c.clip(base)
    shade = rrect_d(ox + 5 * sx, oy + 80 * sy, 190 * sx, 12 * sy, 6 * min(sx, sy))
    out.append(f'<g {bclip}>{path(base, fill=style.SAFE, stroke=None)}'
               f'{path(shade, fill=darken(style.SAFE, 0.82), stroke=None)}</g>')
    out.append(hatch(ox + 14 * sx, oy + (BASE_TOP + 4) * sy, ox + 186 * sx, oy + 90 * sy, 14 * sx, 60,
                     width=sw * 0.4, color=darken(style.SAFE, 0.6), opacity=0.5, clip=bclip))
    out.append(path(base, fill="none", width=sw * 1.2))
    # Where the puffs sit on the cushion: a short ink line between them, as a seam.
    out.append(strokes([[(ox + 22 * sx, oy + BASE_TOP * sy), (ox + 178 * sx, oy + BASE_TOP * sy)]], sw * 0.8))
    shine = [(ox + (PUFFS[n][1][0] - 16) * sx, oy + (PUFFS[n][1][1] - 12) * sy),
             (ox + (PUFFS[n][1][0] + 6) * sx, oy + (PUFFS[n][1][1] - 22) * sy)]
    out.append(strokes([shine], sw * 0.7, color=style.BLUE))
    return out


def cloud(n):
    c = Canvas(W, H, 210 + n)
    c.add(*_cloud_markup(c, n))
    return c.svg()


def tile():
    """The hero bouncing off a cloud towards the next one up the column."""
    c = Canvas(400, 400, 220)
    card = rrect_d(8, 38, 384, 354, 40)
    inner = Canvas(400, 400, 221)
    clip = inner.clip(card)  # one canvas names every clip, so no two share an id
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
