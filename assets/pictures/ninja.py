"""The colour game's stone slab and home tile; its masked runners are drawn with the figures.

The slab is stretched by its middle with a border of 40, so its detail lives in the border:
an ink outline with round corners, a light band under the top edge and a shade along the right.
Thief's floors and ceilings and the parkour's spare walls use it too.
"""

import importlib.util
from pathlib import Path

from lib import style
from lib.heroes import HEROES, Hero
from lib.cycle import run_frame
from lib.picture import Picture
from lib.rig import figure
from lib.ui_draw import Canvas, darken, lighten, path, rrect_d, strokes, f
from lib.ui_text import word

ATLAS = 12       # beside the masked runners
TILE_ATLAS = 1   # beside the other home tiles
STONE = "#cfc6b4"


def _figures():
    """The module that draws the masked runners, for their body."""
    found = importlib.util.spec_from_file_location("pictures.figures", Path(__file__).with_name("figures.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def _ninja(colour, frame):
    figures = _figures()
    wrap, shade = figures.NINJAS[colour]
    ninja = Hero(-colour, f"ninja{colour}", "", wrap, shade, wrap, "")
    return figure(ninja, run_frame(frame), f"logo_ni_{colour}", torso_of=figures.ninja_torso)


def slab():
    """120 x 1240: an earth slab, nine-slice with a 40 border.

    The top border is the teal walking band under an ink outline; the left border carries
    the hatching and the right one the shade, so both ends of a slab show them however wide
    it is stretched. The middle holds only level strata, which survive any stretch.
    """
    c = Canvas(120, 1240, 321)
    body = rrect_d(3, 3, 114, 1234, 16)
    clip = c.clip(body)
    inside = [path(body, fill=style.EARTH, stroke=None)]
    # Strata: level strokes across the whole slab, a little darker than the earth.
    for y in (230, 560, 790, 1080):
        inside.append(f'<rect x="0" y="{y}" width="120" height="4" fill="{darken(style.EARTH, 0.86)}"/>')
    # The soft shade along the right end and the bottom.
    inside.append(f'<rect x="90" y="0" width="30" height="1240" fill="{darken(style.EARTH, 0.9)}"/>')
    inside.append(f'<rect x="0" y="1206" width="120" height="34" fill="{darken(style.EARTH, 0.9)}"/>')
    # Hatching on the left end, ticks and pebbles kept inside the border.
    ticks = [[(10, y + 14), (26, y)] for y in range(80, 1190, 46)]
    inside.append(strokes(ticks, 3, opacity=0.28))
    for y in range(110, 1180, 190):
        inside.append(path(rrect_d(100, y, 10, 7, 3.5), fill=darken(style.EARTH, 0.75), stroke=None))
    # The walking band: teal with a highlight and a shaded lower edge, ruled off in ink.
    inside.append(f'<rect x="0" y="0" width="120" height="34" fill="{style.SAFE}"/>')
    inside.append(f'<rect x="0" y="9" width="120" height="5" fill="{lighten(style.SAFE, 0.45)}"/>')
    inside.append(f'<rect x="0" y="26" width="120" height="8" fill="{darken(style.SAFE, 0.86)}"/>')
    inside.append(f'<rect x="0" y="34" width="120" height="3" fill="{style.INK}"/>')
    c.add(f'<g {clip}>', *inside, "</g>")
    c.add(path(body, fill="none", width=6))
    return c.svg()


def _slab(c, x, top, w, bottom=400):
    """A platform on the tile, drawn like "th_ground.png" at the tile's scale."""
    h = bottom - top + 20
    body = rrect_d(x, top, w, h, 10)
    clip = c.clip(body)
    c.add(f'<g {clip}>', path(body, fill=style.EARTH, stroke=None),
          f'<rect x="{f(x + w - 16)}" y="{f(top)}" width="16" height="{f(h)}" fill="{darken(style.EARTH, 0.9)}"/>',
          f'<rect x="{f(x)}" y="{f(top + 60)}" width="{f(w)}" height="3" fill="{darken(style.EARTH, 0.86)}"/>',
          strokes([[(x + 8, y + 8), (x + 17, y)] for y in range(int(top) + 30, int(bottom), 26)], 2.5,
                  opacity=0.28),
          f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="18" fill="{style.SAFE}"/>',
          f'<rect x="{f(x)}" y="{f(top + 5)}" width="{f(w)}" height="3" fill="{lighten(style.SAFE, 0.45)}"/>',
          f'<rect x="{f(x)}" y="{f(top + 14)}" width="{f(w)}" height="4" fill="{darken(style.SAFE, 0.86)}"/>',
          f'<rect x="{f(x)}" y="{f(top + 18)}" width="{f(w)}" height="2.5" fill="{style.INK}"/>',
          "</g>", path(body, fill="none", width=5))


def _runner(body, at, scale, flip=False):
    mirror = f" translate(220,0) scale(-1,1)" if flip else ""
    return (f'<g transform="translate({f(at[0])},{f(at[1])}) scale({scale}){mirror}">{body}</g>')


def tile():
    """The hero leaping from one slab towards a weaker masked runner on the next."""
    c = Canvas(400, 400, 322)
    card = rrect_d(8, 38, 384, 354, 40)
    clip = c.clip(card)
    inner = Canvas(400, 400, 323)
    inner.add(path(card, fill=style.PINK, stroke=None))
    _slab(inner, -20, 300, 170)
    _slab(inner, 232, 270, 190)
    hero = figure(HEROES[0], run_frame(2), "logo_ni_hero")
    inner.add(f'<g transform="rotate(-16 150 200)">{_runner(hero, (96, 118), 0.5)}</g>')
    inner.add(_runner(_ninja(2, 4), (262, 150), 0.5, flip=True))
    dots = [(70 + k * 16, 292 - 150 * (k / 6) * (1.6 - k / 6)) for k in range(1, 6)]
    for x, y in dots:
        inner.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.5" fill="{style.INK}" fill-opacity="0.4"/>')
    c.defs += inner.defs
    c.add(f'<g {clip}>', *inner.parts, "</g>", path(card, fill="none", width=7))
    return c.svg()


def pictures():
    return [
        Picture("th_ground.png", 120, 1240, slab(), atlas=ATLAS, stretch=True),
        Picture("logo_ni.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
