"""The road-crossing game: the crossing car, the hero's open car, the bold road line and
the home tile.

Seen from above. A crossing car fills its picture's width and the middle three quarters of
its height (its body), with only the wheels outside; the hero's car is seen from the front,
its body the middle 65 % each way, low enough that the hero's face shows above it.
"""

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.ui_draw import Canvas, darken, f, lighten, path, rrect_d

ATLAS = 5        # beside the thin road line, so the roads batch
TILE_ATLAS = 1   # beside the other home tiles
CAR_W, CAR_H = 320, 200
ROLE_W, ROLE_H = 280, 240


def _car_art(x, y, w, h, width):
    """A coral car facing right whose body is the box (x, y, w, h); wheels stick out."""
    parts = []
    for wx in (x + w * 0.22, x + w * 0.72):
        for wy in (y - h * 0.1, y + h * 0.92):
            parts.append(path(rrect_d(wx - w * 0.08, wy, w * 0.16, h * 0.18, h * 0.06), fill=style.INK,
                              stroke=None))
    body = rrect_d(x, y, w, h, h * 0.3)
    parts.append(path(body, fill=style.KILLS, width=width))
    parts.append(path(rrect_d(x + w * 0.06, y + h * 0.62, w * 0.86, h * 0.3, h * 0.12),
                      fill=darken(style.KILLS, 0.86), stroke=None))
    parts.append(path(rrect_d(x + w * 0.3, y + h * 0.16, w * 0.42, h * 0.68, h * 0.2), fill=darken(style.KILLS, 0.9),
                      width=width * 0.7))
    glass = f"M{f(x + w * 0.62)},{f(y + h * 0.2)} Q{f(x + w * 0.74)},{f(y + h * 0.5)} {f(x + w * 0.62)},{f(y + h * 0.8)}"
    parts.append(path(glass + f" L{f(x + w * 0.7)},{f(y + h * 0.74)} Q{f(x + w * 0.78)},{f(y + h * 0.5)} "
                      f"{f(x + w * 0.7)},{f(y + h * 0.26)} Z", fill=lighten(style.BLUE, 0.3), width=width * 0.6))
    rear = f"M{f(x + w * 0.34)},{f(y + h * 0.24)} Q{f(x + w * 0.27)},{f(y + h * 0.5)} {f(x + w * 0.34)},{f(y + h * 0.76)}"
    parts.append(path(rear, width=width * 0.6))
    for ly in (y + h * 0.2, y + h * 0.8):
        parts.append(path(f"M{f(x + w - 4)},{f(ly - h * 0.07)} L{f(x + w - 4)},{f(ly + h * 0.07)}",
                          stroke=style.REWARD, width=width * 1.2))
    return "".join(parts)


def car():
    c = Canvas(CAR_W, CAR_H, 401)
    c.add(_car_art(6, CAR_H * 0.125, CAR_W - 12, CAR_H * 0.75, 10))
    return c.svg()


def _role_car_art(cx, top, s, width):
    """The hero's open car from the front, `s` times its 280 x 240 size, centred at cx."""
    def X(v):
        return cx + (v - 140) * s

    def Y(v):
        return top + v * s

    parts = []
    for wx in (26, 212):
        parts.append(path(rrect_d(X(wx), Y(176), 42 * s, 58 * s, 12 * s), fill=style.INK, stroke=None))
    shell = (f"M{f(X(30))},{f(Y(92))} Q{f(X(30))},{f(Y(60))} {f(X(70))},{f(Y(56))} L{f(X(210))},{f(Y(56))} "
             f"Q{f(X(250))},{f(Y(60))} {f(X(250))},{f(Y(92))} L{f(X(254))},{f(Y(186))} "
             f"Q{f(X(254))},{f(Y(206))} {f(X(232))},{f(Y(206))} L{f(X(48))},{f(Y(206))} "
             f"Q{f(X(26))},{f(Y(206))} {f(X(26))},{f(Y(186))} Z")
    parts.append(path(shell, fill=style.BLUE, width=width))
    parts.append(path(rrect_d(X(44), Y(150), 192 * s, 46 * s, 16 * s), fill=darken(style.BLUE, 0.85), stroke=None))
    screen = f"M{f(X(66))},{f(Y(58))} L{f(X(80))},{f(Y(18))} L{f(X(200))},{f(Y(18))} L{f(X(214))},{f(Y(58))}"
    parts.append(path(screen, fill=lighten(style.BLUE, 0.75), width=width * 0.8, extra='fill-opacity="0.35"'))
    parts.append(path(rrect_d(X(102), Y(150), 76 * s, 38 * s, 10 * s), fill=style.PAPER, width=width * 0.7))
    for gx in (118, 140, 162):
        parts.append(path(f"M{f(X(gx))},{f(Y(158))} L{f(X(gx))},{f(Y(180))}", width=width * 0.5))
    for lx in (62, 218):
        parts.append(path(rrect_d(X(lx - 20), Y(108), 40 * s, 30 * s, 14 * s), fill=style.REWARD, width=width * 0.7))
    parts.append(path(f"M{f(X(40))},{f(Y(92))} L{f(X(240))},{f(Y(92))}", width=width * 0.6))
    return "".join(parts)


def role_car():
    c = Canvas(ROLE_W, ROLE_H, 402)
    c.add(_role_car_art(ROLE_W / 2, 0, 1, 10))
    return c.svg()


def line():
    c = Canvas(12, 40, 403)
    c.add(f'<rect width="12" height="40" rx="6" ry="6" fill="{style.INK}"/>')
    return c.svg()


def _dashes(y, gap, length, width, opacity):
    return "".join(path(f"M{f(x)},{f(y)} L{f(x + length)},{f(y)}", width=width, extra=f'stroke-opacity="{opacity}"')
                   for x in range(-10, 420, gap))


def tile():
    c = Canvas(400, 400, 404)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=style.PAPER, stroke=None), f'<g {clip}>']
    inner.append(path(rrect_d(-10, 226, 420, 160, 0), fill=lighten(style.SMOKE, 0.55), stroke=None))
    inner.append(_dashes(226, 40, 24, 6, 1))
    inner.append(_dashes(306, 30, 16, 3, 0.8))
    inner.append(_dashes(386, 40, 24, 6, 1))
    inner.append(_car_art(250, 246, 104, 42, 5))
    inner.append(f'<g transform="translate(400,0) scale(-1,1)">{_car_art(290, 326, 120, 42, 5)}</g>')
    s = 0.5
    feet = 156
    inner.append(f'<g transform="translate({f(170 - 110 * s)},{f(feet - 240 * s)}) scale({s})">'
                 f'{figure(HEROES[0], Pose(view="front", face="open"), "logo_cr2")}</g>')
    car_s = 1.25 * s
    inner.append(_role_car_art(170, feet + 30 * s - ROLE_H * car_s / 2, car_s, 5))
    inner.append("</g>")
    c.add(*inner, path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("cr2_car.png", CAR_W, CAR_H, car(), atlas=ATLAS),
        Picture("cr2_rolecar.png", ROLE_W, ROLE_H, role_car(), atlas=ATLAS),
        Picture("cr2_line.png", 12, 40, line(), atlas=ATLAS, stretch=True),
        Picture("logo_cr2.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
