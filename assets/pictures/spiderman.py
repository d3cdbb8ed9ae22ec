"""The SpiderMan cave: the plain white square that its walls are drawn with.

"white_line.png" is tinted and stretched to whole bands (the rock fill, W wide, and the black
outline pieces, 10 thick), so it is opaque white to its edges. It is a file of its own: the
walls batch their pieces on its texture, and stretching it shows no neighbour.
"""

from lib.picture import Picture
from lib.ui_draw import Canvas


def white_square():
    c = Canvas(8, 8, 160)
    c.add('<rect width="8" height="8" fill="#ffffff"/>')
    return c.svg()


def pictures():
    return [Picture("white_line.png", 8, 8, white_square(), folder="res/other")]
