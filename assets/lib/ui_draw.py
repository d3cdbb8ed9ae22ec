"""Ink-on-paper drawing helpers for the frame, screen and shared game pictures.

Shapes are point lists turned into smooth or straight closed paths with a small,
repeatable wobble, so that curves sit slightly off true the way a hand draws them.
Every helper returns SVG markup; `Canvas` collects it into one document.
"""

import math
import random

from . import style

ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


class Canvas:
    """One SVG document of width x height user units."""

    def __init__(self, width, height, seed=0):
        self.width, self.height = width, height
        self.parts = []
        self.defs = []
        self.rng = random.Random(seed)
        self._ids = 0

    def add(self, *markup):
        self.parts.extend(markup)
        return self

    def new_id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def clip(self, shape_d):
        """Registers a clip path of the path data; returns the clip-path attribute."""
        cid = self.new_id("c")
        self.defs.append(f'<clipPath id="{cid}"><path d="{shape_d}"/></clipPath>')
        return f'clip-path="url(#{cid})"'

    def svg(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
                f"{defs}{''.join(self.parts)}</svg>")


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def wobble(points, rng, amount):
    return [(x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount))
            for x, y in points]


def smooth_d(points, closed=True):
    """Catmull-Rom spline through the points as cubic Bezier path data."""
    n = len(points)
    if n < 3:
        return line_d(points, closed)
    pts = points
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return "".join(d) + ("Z" if closed else "")


def line_d(points, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def ellipse_pts(cx, cy, rx, ry, n=16, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n),
             cy + ry * math.sin(start + 2 * math.pi * i / n)) for i in range(n)]


def rrect_pts(x, y, w, h, r, per_corner=4):
    """Points round a rounded rectangle, clockwise from the top-left corner's end."""
    r = min(r, w / 2, h / 2)
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0),
               (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for cx, cy, a0 in corners:
        for k in range(per_corner + 1):
            a = math.radians(a0 + 90 * k / per_corner)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def path(d, fill="none", stroke=style.INK, width=6.0, extra=""):
    s = f'stroke="{stroke}" stroke-width="{f(width)}" {ROUND}' if stroke else 'stroke="none"'
    return f'<path d="{d}" fill="{fill}" {s} {extra}/>'


def shaded(canvas, d, fill, shade, width, offset=(-10, -10), shift_d=None):
    """A filled shape with one soft shade along its lower right, then its outline.

    The shade is the shape's own colour darkened, left where a copy of the shape
    moved up-left no longer covers it.
    """
    clip = canvas.clip(d)
    dx, dy = offset
    inner = shift_d or d
    canvas.add(path(d, fill=shade, stroke=None),
               f'<g {clip}><g transform="translate({f(dx)},{f(dy)})">'
               f'{path(inner, fill=fill, stroke=None)}</g></g>',
               path(d, fill="none", width=width))


def _clip_segment(p, q, x0, y0, x1, y1):
    """The part of segment p-q inside the box (Liang-Barsky), or None."""
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for den, num in ((-dx, p[0] - x0), (dx, x1 - p[0]), (-dy, p[1] - y0), (dy, y1 - p[1])):
        if den == 0:
            if num < 0:
                return None
            continue
        t = num / den
        if den < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return None
    return (p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1)


def hatch(x0, y0, x1, y1, gap, angle_deg=45, width=3.0, color=style.INK, opacity=0.35,
          clip=""):
    """Parallel strokes filling a box, for texture inside a shape."""
    lines = []
    a = math.radians(angle_deg)
    dx, dy = math.cos(a), math.sin(a)
    span = (x1 - x0) + (y1 - y0)
    k = -span + gap / 2
    while k < span:
        cx, cy = (x0 + x1) / 2 + k * -dy, (y0 + y1) / 2 + k * dx
        seg = _clip_segment((cx - dx * span, cy - dy * span), (cx + dx * span, cy + dy * span),
                            x0, y0, x1, y1)
        if seg:
            (ax, ay), (bx, by) = seg
            lines.append(f"M{f(ax)},{f(ay)} L{f(bx)},{f(by)}")
        k += gap
    return (f'<g {clip}><path d="{"".join(lines)}" fill="none" stroke="{color}" '
            f'stroke-width="{f(width)}" stroke-opacity="{opacity}" {ROUND}/></g>')


def rrect_d(x, y, w, h, r, rng=None, bow=0.0):
    """Rounded rectangle path: round corners, edges bowed a little off straight."""
    r = min(r, w / 2, h / 2)

    def b():
        return rng.uniform(-bow, bow) if rng else 0.0

    return (f"M{f(x + r)},{f(y)} Q{f(x + w / 2)},{f(y + b())} {f(x + w - r)},{f(y)} "
            f"A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} "
            f"Q{f(x + w + b())},{f(y + h / 2)} {f(x + w)},{f(y + h - r)} "
            f"A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(y + h)} "
            f"Q{f(x + w / 2)},{f(y + h + b())} {f(x + r)},{f(y + h)} "
            f"A{f(r)},{f(r)} 0 0 1 {f(x)},{f(y + h - r)} "
            f"Q{f(x + b())},{f(y + h / 2)} {f(x)},{f(y + r)} "
            f"A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y)}Z")


def strokes(segments, width, color=style.INK, opacity=1.0):
    """Loose hand strokes: each segment a list of points, drawn as an open curve."""
    d = "".join(smooth_d(s, closed=False) if len(s) > 2 else line_d(s, closed=False)
                for s in segments)
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
            f'stroke-opacity="{opacity}" {ROUND}/>')


def darken(hex_color, k=0.82):
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def lighten(hex_color, k=0.5):
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * k) for c in (r, g, b))
