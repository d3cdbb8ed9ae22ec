"""Small helpers for writing SVG sources by hand: documents, ink strokes, slightly-off curves."""

import math
import random

from . import style


def doc(width: int, height: int, body: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def n(value: float) -> str:
    """A coordinate, short and the same on every run."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points) -> str:
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def ink(width: float, fill: str = "none", color: str = style.INK) -> str:
    """Attributes of an inked shape: round caps and joins."""
    return (f'fill="{fill}" stroke="{color}" stroke-width="{n(width)}" '
            'stroke-linecap="round" stroke-linejoin="round"')


def group(body: str, transform: str = "", extra: str = "") -> str:
    attr = f' transform="{transform}"' if transform else ""
    return f"<g{attr}{extra}>{body}</g>"


def path(d: str, attrs: str) -> str:
    return f'<path d="{d}" {attrs}/>'


def line(points, width: float, color: str = style.INK) -> str:
    return f'<polyline points="{pts(points)}" {ink(width, color=color)}/>'


def circle(cx, cy, r, attrs) -> str:
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {attrs}/>'


def ellipse(cx, cy, rx, ry, attrs) -> str:
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" {attrs}/>'


def jitter(seed, amount: float):
    """A repeatable source of small offsets that keep hand-drawn curves slightly off true."""
    rng = random.Random(seed)
    return lambda: rng.uniform(-amount, amount)


def rounded_box(x0, y0, x1, y1, r, wobble=None) -> str:
    """A closed rounded rectangle whose sides bow a little, as if drawn by hand."""
    j = wobble or (lambda: 0.0)
    k = 0.55 * r
    return (f"M{n(x0 + r)},{n(y0)} "
            f"C{n((x0 + x1) / 2)},{n(y0 + j())} {n((x0 + x1) / 2)},{n(y0 + j())} {n(x1 - r)},{n(y0)} "
            f"C{n(x1 - r + k)},{n(y0)} {n(x1)},{n(y0 + r - k)} {n(x1)},{n(y0 + r)} "
            f"C{n(x1 + j())},{n((y0 + y1) / 2)} {n(x1 + j())},{n((y0 + y1) / 2)} {n(x1)},{n(y1 - r)} "
            f"C{n(x1)},{n(y1 - r + k)} {n(x1 - r + k)},{n(y1)} {n(x1 - r)},{n(y1)} "
            f"C{n((x0 + x1) / 2)},{n(y1 + j())} {n((x0 + x1) / 2)},{n(y1 + j())} {n(x0 + r)},{n(y1)} "
            f"C{n(x0 + r - k)},{n(y1)} {n(x0)},{n(y1 - r + k)} {n(x0)},{n(y1 - r)} "
            f"C{n(x0 + j())},{n((y0 + y1) / 2)} {n(x0 + j())},{n((y0 + y1) / 2)} {n(x0)},{n(y0 + r)} "
            f"C{n(x0)},{n(y0 + r - k)} {n(x0 + r - k)},{n(y0)} {n(x0 + r)},{n(y0)} Z")


def polar(x, y, angle_deg, length):
    """The point `length` from (x, y) in a direction measured from straight down, towards +x."""
    a = math.radians(angle_deg)
    return x + length * math.sin(a), y + length * math.cos(a)


def two_bone(hip, foot, upper, lower, bend=1.0):
    """The knee (or elbow) joining hip to foot with bones of the given lengths; bend picks the side."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    d = math.hypot(dx, dy)
    reach = upper + lower - 0.01
    if d > reach:
        foot = (hip[0] + dx * reach / d, hip[1] + dy * reach / d)
        dx, dy, d = foot[0] - hip[0], foot[1] - hip[1], reach
    a = (upper * upper - lower * lower + d * d) / (2 * d)
    h = math.sqrt(max(upper * upper - a * a, 0.0))
    mx, my = hip[0] + dx * a / d, hip[1] + dy * a / d
    return (mx - bend * h * dy / d, my + bend * h * dx / d), foot
