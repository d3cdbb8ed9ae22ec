"""The ball-dodging game's home tile: the hero running along the grass, turning away from a
coral ball that comes down on its last hop, another bouncing in from the far side. The game
itself draws only shared pictures."""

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


def _ball(cx, bottom, r, squash=1.0):
    """A coral ball standing on `bottom`, squashed flat by the factor when it lands."""
    ry = r * squash
    cy = bottom - ry
    d = smooth_d(ellipse_pts(cx, cy, r / squash, ry, 20))
    shine = smooth_d(ellipse_pts(cx - r * 0.36, cy - ry * 0.42, r * 0.2, ry * 0.12, 12, -0.7))
    return (path(d, fill=style.KILLS, width=5) + path(shine, fill=lighten(style.KILLS, 0.55), stroke=None) +
            angry_eyes(cx, cy + ry * 0.12, r, 4.5))


def _hop_trail(x0, x1, height):
    """Small dots along the last hop's arc, smaller towards its start."""
    out = []
    for k in range(1, 10):
        t = k / 10
        x, y = x0 + (x1 - x0) * t, GROUND_Y - 38 - 4 * height * t * (1 - t)
        r = 2.5 + 2.5 * t
        out.append(path(smooth_d(ellipse_pts(x, y, r, r, 8)), fill=style.INK, stroke=None,
                        extra='fill-opacity="0.35"'))
    return "".join(out)


def _cloud(cx, base, s):
    """A flat-bottomed cloud of three bumps."""
    d = (f"M{f(cx - 62 * s)},{f(base)} A{f(22 * s)},{f(22 * s)} 0 0 1 {f(cx - 30 * s)},{f(base - 28 * s)} "
         f"A{f(32 * s)},{f(32 * s)} 0 0 1 {f(cx + 26 * s)},{f(base - 30 * s)} "
         f"A{f(22 * s)},{f(22 * s)} 0 0 1 {f(cx + 62 * s)},{f(base)} Z")
    return path(d, fill=WHITE, stroke=style.SMOKE, width=3.5)


def tile():
    c = Canvas(400, 400, 290)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=style.PAPER, stroke=None), f'<g {clip}>']
    inner.append(_cloud(100, 130, 1.0))
    inner.append(_cloud(305, 100, 0.75))
    inner.append(path(rrect_d(-10, GROUND_Y, 420, 110, 0), fill=style.EARTH, stroke=None))
    inner.append(hatch(-10, GROUND_Y + 20, 410, 410, 26, angle_deg=35, width=2.5, opacity=0.25))
    inner.append(path(rrect_d(-10, GROUND_Y - 6, 420, 14, 0), fill=style.SAFE, width=5))
    inner.append(_hop_trail(40, 250, 150))
    inner.append(_ball(250, GROUND_Y, 38, squash=0.86))
    inner.append(_ball(360, GROUND_Y - 150, 26))
    hero = HEROES[0]
    s = 0.5
    # Facing left, away from the ball that has just landed behind it.
    inner.append(f'<g transform="translate({f(150 + 110 * s)},{f(GROUND_Y - 240 * s + 4)}) scale({-s},{s})">'
                 f'{figure(hero, run_frame(3), "tile")}</g>')
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_db.png", 400, 400, tile(), atlas=TILE_ATLAS)]
