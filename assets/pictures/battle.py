"""The Battle game's bomb and the thorn strip that hangs along the top of its screen.

The bomb's body is its whole box at 0.4, so the round shell reaches close to every edge; the
fuse and its spark trail behind, to the left, since every bomb is turned to its flight. The
thorn tiles sideways: its dark base runs edge to edge and its point hangs to the bottom edge.
"""

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, ellipse_pts, lighten, line_d, path, shaded, smooth_d, star_pts, strokes, wobble

ATLAS = 12        # beside the monster, so the bombs and the enemies batch together
THORN_ATLAS = 6   # beside the other thorns


def bomb():
    """A coral shell flying right, a short fuse and a spark behind it, 120 x 120."""
    c = Canvas(120, 120, 1601)
    sw = style.stroke_for(0.4) * 0.8
    cx, cy, r = 66, 64, 48
    shell = smooth_d(wobble(ellipse_pts(cx, cy, r, r, 18), c.rng, 1.0))
    fuse = [(cx - r * 0.72, cy - r * 0.72), (24, 22), (14, 16)]
    c.add(path(line_d(fuse, closed=False), width=sw * 0.8, stroke=style.INK))
    c.add(path(line_d(star_pts(13, 15, 12, 5, 5, -90)), fill=style.REWARD, width=sw * 0.45))
    shaded(c, shell, style.KILLS, darken(style.KILLS, 0.8), sw, offset=(-10, -10))
    cap = line_d([(cx - r * 0.86, cy - r * 0.46), (cx - r * 0.46, cy - r * 0.86),
                  (cx - r * 0.3, cy - r * 0.7), (cx - r * 0.7, cy - r * 0.3)])
    c.add(path(cap, fill=style.INK, width=sw * 0.5))
    c.add(path(smooth_d(ellipse_pts(cx + 12, cy - 20, 11, 7, 10, -0.6)), fill=lighten(style.KILLS, 0.6),
               stroke=None))
    return c.svg()


def thorn_up():
    """A thorn hanging point down from a dark band, 100 x 100, tiling sideways."""
    c = Canvas(100, 100, 1602)
    sw = style.STROKE
    band = 14
    tri = line_d([(0, band), (100, band), (50, 100 - sw / 2)])
    shade = line_d([(50, band), (100, band), (50, 100 - sw / 2)])
    c.add(path(tri, fill=style.KILLS, stroke=None),
          path(shade, fill=darken(style.KILLS, 0.85), stroke=None),
          path(line_d([(0, band), (50, 100 - sw / 2), (100, band)], closed=False), width=sw),
          strokes([[(30, 30), (40, 52)]], 4, color=lighten(style.KILLS, 0.5)))
    c.add(f'<rect x="0" y="0" width="100" height="{band}" fill="{style.INK}"/>')
    return c.svg()


def pictures():
    return [
        Picture("ba_bomb.png", 120, 120, bomb(), atlas=ATLAS),
        Picture("fl_thorn_up.png", 100, 100, thorn_up(), atlas=THORN_ATLAS, stretch=True),
    ]
