"""The walking-and-running game's home tile: the hero hurrying under a bouncing ball that is
at the top of its bounce, a double star turning beyond it. The game itself draws only shared
pictures."""

from lib import style
from lib.cycle import run_frame
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_button import WHITE
from lib.ui_draw import Canvas, ellipse_pts, f, hatch, lighten, path, rrect_d, smooth_d
from pictures.onrush import angry_eyes

TILE_ATLAS = 1
GROUND_Y = 300


def _ball(cx, cy, r):
    d = smooth_d(ellipse_pts(cx, cy, r, r, 20))
    shine = smooth_d(ellipse_pts(cx - r * 0.36, cy - r * 0.42, r * 0.2, r * 0.12, 12, -0.7))
    return (path(d, fill=style.KILLS, width=5) + path(shine, fill=lighten(style.KILLS, 0.55), stroke=None) +
            angry_eyes(cx, cy + r * 0.12, r, 4.5))


def _cloud(cx, base, s):
    d = (f"M{f(cx - 62 * s)},{f(base)} A{f(22 * s)},{f(22 * s)} 0 0 1 {f(cx - 30 * s)},{f(base - 28 * s)} "
         f"A{f(32 * s)},{f(32 * s)} 0 0 1 {f(cx + 26 * s)},{f(base - 30 * s)} "
         f"A{f(22 * s)},{f(22 * s)} 0 0 1 {f(cx + 62 * s)},{f(base)} Z")
    return path(d, fill=WHITE, stroke=style.SMOKE, width=3.5)


def _hill(x0, x1, top):
    mid = (x0 + x1) / 2
    d = f"M{f(x0)},{GROUND_Y} Q{f(mid)},{f(top)} {f(x1)},{GROUND_Y} Z"
    return path(d, fill=lighten(style.SAFE, 0.6), stroke=style.SMOKE, width=3)


def tile():
    c = Canvas(400, 400, 350)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=style.PAPER, stroke=None), f'<g {clip}>']
    inner.append(_cloud(110, 110, 0.9))
    inner.append(_hill(230, 420, 170))
    inner.append(path(rrect_d(-10, GROUND_Y, 420, 110, 0), fill=style.EARTH, stroke=None))
    inner.append(hatch(-10, GROUND_Y + 20, 410, 410, 26, angle_deg=35, width=2.5, opacity=0.25))
    inner.append(path(rrect_d(-10, GROUND_Y - 6, 420, 14, 0), fill=style.SAFE, width=5))
    inner.append(_ball(175, 105, 30))
    for k in range(1, 5):
        y = 150 + 30 * k
        inner.append(path(smooth_d(ellipse_pts(175, y, 3, 3, 8)), fill=style.INK, stroke=None,
                          extra='fill-opacity="0.3"'))
    inner.append(path(smooth_d(ellipse_pts(330, 190, 62, 62, 24)), fill="none", stroke=style.INK, width=3,
                      extra='stroke-dasharray="6 10" stroke-opacity="0.35"'))
    inner.append(_ball(330 + 44, 190 - 44, 20))
    inner.append(_ball(330 - 44, 190 + 44, 20))
    hero = HEROES[0]
    s = 0.5
    inner.append(f'<g transform="translate({f(130 - 110 * s)},{f(GROUND_Y - 240 * s + 4)}) scale({s})">'
                 f'{figure(hero, run_frame(2), "tile")}</g>')
    for k in range(3):
        y = GROUND_Y - 40 - 16 * k
        inner.append(path(f"M{f(60 - 10 * k)},{f(y)} L{f(90 - 10 * k)},{f(y)}", stroke=style.INK, width=3.5,
                          extra='stroke-opacity="0.35"'))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_wa.png", 400, 400, tile(), atlas=TILE_ATLAS)]
