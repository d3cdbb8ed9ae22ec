"""The one thing each hero wears, drawn in the rig's body coordinates for each view.

draw() answers the SVG drawn over the body.
"""

import math

from . import style
from .svg import circle, ink, line, n, path

INK_W = 5.0


def _face_x(pose):
    return 16 if pose.view == "right" else 0


def scarf(pose, box):
    x0, y0, x1, y1 = box
    y = -30
    band = (f"M{n(x0 - 4)},{n(y - 8)} Q0,{n(y - 2)} {n(x1 + 4)},{n(y - 8)} "
            f"L{n(x1 + 4)},{n(y + 6)} Q0,{n(y + 13)} {n(x0 - 4)},{n(y + 6)} Z")
    wave = 6 * math.sin(pose.swing * 2 * math.pi)
    if pose.view == "right":
        knot = (x0 + 10, y)
        tail = (f"M{n(knot[0])},{n(y - 4)} Q{n(x0 - 24)},{n(y - 10 + wave)} {n(x0 - 46)},{n(y - 2 + wave)} "
                f"L{n(x0 - 40)},{n(y + 12 + wave)} Q{n(x0 - 20)},{n(y + 6 + wave)} {n(knot[0])},{n(y + 6)} Z")
    elif pose.view == "back":
        knot = (0, y)
        tail = f"M-4,{n(y)} L-16,{n(y + 34)} L2,{n(y + 30)} Z M4,{n(y)} L18,{n(y + 30)} L6,{n(y + 34)} Z"
    else:
        knot = (x0 + 22, y + 2)
        tail = (f"M{n(knot[0] - 4)},{n(y + 2)} L{n(knot[0] - 26)},{n(y + 34)} "
                f"L{n(knot[0] + 2)},{n(y + 24)} Z")
    front = path(band, ink(INK_W, style.REWARD)) + path(tail, ink(INK_W, style.REWARD))
    front += circle(knot[0], knot[1], 6, ink(INK_W - 1, style.REWARD))
    return front


def bow(pose, box):
    x0, y0, x1, y1 = box
    cx = x0 + 22 if pose.view == "back" else x1 - 20
    cy = y0 + 2
    loops = (f"M{n(cx)},{n(cy)} L{n(cx - 24)},{n(cy - 14)} Q{n(cx - 28)},{n(cy + 2)} {n(cx - 22)},{n(cy + 14)} Z "
             f"M{n(cx)},{n(cy)} L{n(cx + 24)},{n(cy - 16)} Q{n(cx + 29)},{n(cy)} {n(cx + 22)},{n(cy + 13)} Z")
    return path(loops, ink(INK_W, style.PURPLE)) + circle(cx, cy, 7, ink(INK_W, style.PURPLE))


def glasses(pose, box):
    x0, y0, x1, y1 = box
    if pose.view == "back":
        return line([(x0 - 3, -70), (x0 + 9, -68)], INK_W) + line([(x1 + 3, -70), (x1 - 9, -68)], INK_W)
    dx, gap = (16, 17) if pose.view == "right" else (0, 21)
    lens = ink(INK_W, "#ffffff") + ' fill-opacity="0.35"'
    rims = "".join(circle(dx + s * gap, -66, 14, lens) for s in (-1, 1))
    bridge = path(f"M{n(dx - gap + 13)},{n(-68)} Q{n(dx)},{n(-74)} {n(dx + gap - 13)},{n(-68)}", ink(INK_W))
    temple = line([(dx + gap + 14, -68), (x1 + 2, -70)], INK_W) if pose.view == "right" else \
        line([(dx - gap - 14, -68), (x0 + 1, -70)], INK_W) + line([(dx + gap + 14, -68), (x1 - 1, -70)], INK_W)
    return rims + bridge + temple


def bowtie(pose, box):
    if pose.view == "back":
        return ""
    cx, cy = _face_x(pose), -26
    wings = (f"M{n(cx)},{n(cy)} L{n(cx - 20)},{n(cy - 12)} L{n(cx - 20)},{n(cy + 12)} Z "
             f"M{n(cx)},{n(cy)} L{n(cx + 20)},{n(cy - 12)} L{n(cx + 20)},{n(cy + 12)} Z")
    return path(wings, ink(INK_W, style.INK)) + circle(cx, cy, 5.5, ink(3, style.INK, "#5c5c66"))


def headband(pose, box):
    x0, y0, x1, y1 = box
    y = y0 + 22
    band = (f"M{n(x0 - 4)},{n(y - 8)} Q0,{n(y - 4)} {n(x1 + 4)},{n(y - 8)} "
            f"L{n(x1 + 4)},{n(y + 7)} Q0,{n(y + 11)} {n(x0 - 4)},{n(y + 7)} Z")
    wave = 7 * math.sin(pose.swing * 2 * math.pi)
    kx = 0 if pose.view == "back" else x0 - 2
    tails = (f"M{n(kx)},{n(y)} Q{n(kx - 22)},{n(y - 16 + wave)} {n(kx - 44)},{n(y - 12 + wave)} "
             f"M{n(kx)},{n(y + 2)} Q{n(kx - 20)},{n(y + 6 - wave)} {n(kx - 40)},{n(y + 14 - wave)}")
    if pose.view == "back":
        tails = (f"M0,{n(y)} Q-10,{n(y + 20)} {n(-16 + wave)},{n(y + 38)} "
                 f"M0,{n(y)} Q12,{n(y + 18)} {n(14 - wave)},{n(y + 36)}")
    ties = path(tails, ink(INK_W + 4)) + path(tails, ink(INK_W - 1, color=style.PAPER))
    return path(band, ink(INK_W, style.PAPER)) + ties + circle(kx, y, 6, ink(INK_W - 1, style.PAPER))


def crown(pose, box):
    x0, y0, x1, y1 = box
    b = y0 + 8
    d = (f"M-38,{n(b)} L-40,{n(b - 34)} L-22,{n(b - 18)} L-12,{n(b - 10)} L12,{n(b - 10)} "
         f"L22,{n(b - 18)} L40,{n(b - 34)} L38,{n(b)} Q0,{n(b + 6)} -38,{n(b)} Z")
    gems = circle(-24, b - 4, 4, ink(3, style.KILLS)) + circle(24, b - 4, 4, ink(3, style.BLUE))
    return path(d, ink(INK_W, style.PAPER)) + gems


WEARS = {"scarf": scarf, "bow": bow, "glasses": glasses, "bowtie": bowtie, "headband": headband, "crown": crown}


def draw(kind: str, pose, box) -> str:
    """What the hero wears, over its body; nothing for the plain hero."""
    return WEARS[kind](pose, box) if kind else ""
