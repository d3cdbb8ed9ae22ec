"""The OnePath board: the lit floor tile.

"gl_grid_on.png" is the shared floor slab "gl_grid.png" with its top lit yellow and a small
star, drawn on the same outline and canvas so that a cell keeps its scale when its picture
changes. The board shows the cells that the path leaves out lit, so the path reads as the
plain teal slabs among them.
"""

from lib import style
from lib.picture import Picture
from lib.ui_draw import Canvas, darken, lighten, line_d, path, rrect_d, shaded, star_pts, strokes


def grid_tile_on():
    c = Canvas(300, 260, 80)  # the plain slab's seed: the same wobble of the outline
    sw = 12.0
    c.add(path(rrect_d(8, 46, 284, 206, 34), fill=darken(style.FLAME, 0.85), width=sw))
    top = rrect_d(8, 8, 284, 200, 34, c.rng, 3)
    shaded(c, top, style.REWARD, darken(style.REWARD, 0.9), sw, offset=(-14, -16))
    c.add(strokes([[(40, 60), (70, 40)], [(230, 170), (256, 150)]], 6, color=lighten(style.REWARD, 0.5)),
          path(line_d(star_pts(150, 108, 46, 21)), fill=lighten(style.REWARD, 0.55),
               width=sw * 0.6))
    return c.svg()


def pictures():
    return [Picture("gl_grid_on.png", 300, 260, grid_tile_on(), atlas=3)]
