"""A small candle hero for tiles, buttons and cards, drawn in a 220 x 240 frame.

The figure follows the style sheet: a wax stub with a drip of melted wax on top, a
face, stick arms and legs, and a flame that leans the way the hero moves.
"""

from . import style
from .ui_draw import (darken, ellipse_pts, line_d, path, rrect_pts, smooth_d, strokes,
                      wobble, f)

WAX = ["#ffffff", style.BLUE, style.PINK, style.GREEN, style.PURPLE, style.SAFE, style.REWARD]
DRIP = [style.EARTH] + ["#ffffff"] * 6
FLAME = "#ffa63d"


def _drip_d(x0, x1, y, depth):
    """The melted wax cap: a band over the top with three rounded drips."""
    w = x1 - x0
    pts = [(x0, y + depth * 0.2), (x0 + w * 0.02, y - depth * 0.35), (x0 + w * 0.5, y - depth * 0.5),
           (x1 - w * 0.02, y - depth * 0.35), (x1, y + depth * 0.3), (x1 - w * 0.12, y + depth * 0.9),
           (x1 - w * 0.22, y + depth * 0.35), (x1 - w * 0.36, y + depth * 0.5),
           (x0 + w * 0.5, y + depth * 1.25), (x0 + w * 0.38, y + depth * 0.45),
           (x0 + w * 0.2, y + depth * 0.55), (x0 + w * 0.1, y + depth * 1.05)]
    return smooth_d(pts)


def flame(cx, base_y, size, lean, sw):
    """A flame rising from (cx, base_y), leaning by lean (-1 left .. 1 right)."""
    tip = (cx + lean * size * 0.45, base_y - size)
    pts = [(cx, base_y), (cx + size * 0.33, base_y - size * 0.3), tip,
           (cx - size * 0.33, base_y - size * 0.3)]
    outer = smooth_d(pts)
    inner = smooth_d([(cx, base_y - size * 0.08), (cx + size * 0.15, base_y - size * 0.3),
                      (cx + lean * size * 0.2, base_y - size * 0.62),
                      (cx - size * 0.15, base_y - size * 0.3)])
    return (path(outer, fill=FLAME, width=sw) + path(inner, fill=style.REWARD, stroke=None))


def _accessory_front(hero, sw):
    if hero == 1:
        return (path(smooth_d([(62, 168), (110, 176), (158, 168), (158, 182), (110, 190), (62, 182)]),
                     fill=style.REWARD, width=sw * 0.8)
                + path(line_d([(72, 184), (60, 212), (84, 204)]), fill=style.REWARD, width=sw * 0.8))
    if hero == 2:
        return path(line_d([(140, 92), (162, 78), (164, 104), (140, 92), (118, 78), (116, 104)]),
                    fill=style.PURPLE, width=sw * 0.8)
    if hero == 3:
        return (path(smooth_d(ellipse_pts(92, 142, 14, 13, 10)), fill="none", width=sw * 0.7)
                + path(smooth_d(ellipse_pts(128, 142, 14, 13, 10)), fill="none", width=sw * 0.7)
                + strokes([[(106, 142), (114, 142)]], sw * 0.7))
    if hero == 4:
        return path(line_d([(110, 184), (90, 174), (90, 196), (110, 184), (130, 174), (130, 196)]),
                    fill=style.INK, width=sw * 0.6)
    if hero == 5:
        return (path(line_d([(60, 116), (160, 116), (160, 130), (60, 130)]), fill="#ffffff",
                     width=sw * 0.7)
                + strokes([[(60, 122), (36, 112)], [(60, 126), (38, 136)]], sw * 0.7))
    if hero == 6:
        return path(line_d([(80, 100), (80, 72), (96, 88), (110, 66), (124, 88), (140, 72), (140, 100)]),
                    fill=style.REWARD, width=sw * 0.8)
    return ""


def face(cx, cy, sw, mood="smile"):
    eyes = (path(smooth_d(ellipse_pts(cx - 17, cy, 4.5, 5.5, 8)), fill=style.INK, stroke=None)
            + path(smooth_d(ellipse_pts(cx + 17, cy, 4.5, 5.5, 8)), fill=style.INK, stroke=None))
    cheeks = (path(smooth_d(ellipse_pts(cx - 29, cy + 12, 7, 4, 8)), fill=style.PINK, stroke=None,
                   extra='fill-opacity="0.7"')
              + path(smooth_d(ellipse_pts(cx + 29, cy + 12, 7, 4, 8)), fill=style.PINK, stroke=None,
                     extra='fill-opacity="0.7"'))
    if mood == "oh":
        mouth = path(smooth_d(ellipse_pts(cx, cy + 14, 5, 6, 8)), fill=style.INK, stroke=None)
    else:
        mouth = strokes([[(cx - 8, cy + 10), (cx, cy + 15), (cx + 8, cy + 10)]], sw * 0.7)
    return eyes + cheeks + mouth


def body(hero, sw, rng):
    """Wax body 100 x 104 from (60, 96), with its drip and soft shade."""
    out = rrect_pts(60, 96, 100, 104, 20, 3)
    d = smooth_d(wobble(out, rng, 0.8))
    wax = WAX[hero]
    shade = path(smooth_d(rrect_pts(136, 104, 22, 94, 11, 2)), fill=darken(wax, 0.9), stroke=None)
    return (path(d, fill=wax, stroke=None) + shade + path(_drip_d(60, 160, 104, 22),
                                                           fill=DRIP[hero], stroke=None)
            + path(d, fill="none", width=sw) + path(_drip_d(60, 160, 104, 22), fill="none",
                                                     width=sw * 0.8))


def hero_front(hero, x, y, scale, sw, rng, lean=0.0, mood="smile", pose="stand"):
    """The hero facing the viewer; (x, y) is the frame's top-left, sw the stroke as shown."""
    s = sw / scale
    if pose == "jump":
        limbs = [[(62, 150), (36, 128), (30, 104)], [(158, 150), (184, 128), (190, 104)],
                 [(90, 200), (80, 222), (70, 230)], [(130, 200), (140, 222), (152, 230)]]
    else:
        limbs = [[(62, 150), (44, 168), (40, 188)], [(158, 150), (176, 168), (180, 188)],
                 [(92, 200), (92, 236)], [(128, 200), (128, 236)]]
    feet = strokes([[(84, 236), (94, 236)], [(126, 236), (136, 236)]], s) if pose != "jump" else ""
    g = (strokes(limbs, s) + feet + strokes([[(110, 82), (110, 94)]], s * 0.8)
         + flame(110, 82, 46, lean, s) + body(hero, s, rng) + face(110, 148, s, mood)
         + _accessory_front(hero, s))
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{g}</g>'


def hero_back(hero, x, y, scale, sw, rng, lean=-0.6):
    """The hero from behind, stepping up and to the left."""
    s = sw / scale
    limbs = [[(62, 150), (40, 130), (34, 108)], [(158, 150), (176, 166), (180, 186)],
             [(92, 200), (84, 220), (74, 226)], [(128, 200), (132, 236)]]
    extra = ""
    if hero == 5:
        extra = strokes([[(160, 122), (186, 110)], [(160, 126), (184, 138)]], s * 0.7)
    g = (strokes(limbs, s) + strokes([[(110, 82), (110, 94)]], s * 0.8)
         + flame(110, 82, 46, lean, s) + body(hero, s, rng) + extra)
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{g}</g>'
