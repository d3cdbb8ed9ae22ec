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
    """120 x 1240: a plain stone slab, nine-slice with a 40 border."""
    c = Canvas(120, 1240, 321)
    c.add(path(rrect_d(3, 3, 114, 1234, 16), fill=STONE, stroke=None))
    c.add(f'<rect x="12" y="10" width="96" height="14" fill="{lighten(STONE, 0.5)}"/>')
    c.add(f'<rect x="92" y="30" width="16" height="1190" fill="{darken(STONE, 0.9)}"/>')
    c.add(path(rrect_d(3, 3, 114, 1234, 16), fill="none", width=6))
    return c.svg()


def _slab(c, x, top, w, bottom=400):
    c.add(path(rrect_d(x, top, w, bottom - top + 20, 10), fill=STONE, width=5))
    c.add(f'<rect x="{f(x + 8)}" y="{f(top + 6)}" width="{f(w - 16)}" height="7" fill="{lighten(STONE, 0.5)}"/>')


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
        Picture("th_ground.png", 120, 1240, slab(), atlas=ATLAS),
        Picture("logo_ni.png", 400, 400, tile(), atlas=TILE_ATLAS),
    ]
