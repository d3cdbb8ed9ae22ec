"""The DoubleEater game's home tile. Its floor slab, shadow, drumstick and fish bone are
shared pieces; the tile shows them as the game does.

Two tracks of two columns seen from above, a hero standing in the left track and one
hopping across the right, a drumstick ahead of one and a fish bone ahead of the other.
"""

import re

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import figure
from lib.ui_draw import Canvas, darken, path, rrect_d, f
from pictures.heroes import compact
from pictures.pieces import bone, chicken, grid_tile

TILE_ATLAS = 1   # beside the other home tiles
COLUMNS = (50, 150, 250, 350)
ROWS = (92, 172, 252, 332)     # cell centres, 80 apart
CELL_W, CELL_H = 74, 64         # the slab's 300 x 260, scaled


def _nested(svg, x, y, w, h):
    """Another picture's document placed as a box of this one."""
    return re.sub(r"^<svg ", f'<svg x="{f(x)}" y="{f(y)}" ', svg.replace(
        f'width="{_size(svg)[0]}" height="{_size(svg)[1]}"', f'width="{f(w)}" height="{f(h)}"', 1), count=1)


def _size(svg):
    found = re.search(r'width="([\d.]+)" height="([\d.]+)"', svg)
    return found.group(1), found.group(2)


def _cell(cx, cy):
    return _nested(grid_tile(), cx - CELL_W / 2, cy - CELL_H / 2, CELL_W, CELL_H)


def _prop(svg, cx, cy):
    """A prop stands on the cell's centre, 40 wide as on a cell of 74."""
    return _nested(svg, cx - 20, cy - 40, 40, 40)


def _hero(name, feet, scale, hop=False):
    pose = compact(arms=((-120, -150), (120, 150))) if hop else compact()
    hero = figure(HEROES[0], pose, name)
    x, y = feet[0] - 110 * scale, feet[1] - 240 * scale
    return f'<g transform="translate({f(x)},{f(y)}) scale({scale})">{hero}</g>'


def tile():
    c = Canvas(400, 400, 300)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = [path(card, fill=style.PINK, stroke=None),
             f'<rect x="196" y="38" width="8" height="360" fill="{darken(style.PINK, 0.9)}"/>']
    inner += [_cell(x, y) for y in ROWS for x in COLUMNS]
    inner.append(_prop(chicken(), COLUMNS[0], ROWS[2]))
    inner.append(_prop(bone(), COLUMNS[3], ROWS[2]))
    inner.append(_hero("logo_de_a", (COLUMNS[1], ROWS[1] + 6), 0.36))
    inner.append(_hero("logo_de_b", (300, ROWS[1] - 30), 0.36, hop=True))
    c.add(f'<g {clip}>', *inner, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [Picture("logo_de.png", 400, 400, tile(), atlas=TILE_ATLAS)]
