"""A small candle hero for tiles, buttons and cards, drawn in a 220 x 240 frame.

The figure follows the style sheet: a wax stub with a drip of melted wax on top, a
face, stick arms and legs, and a flame that leans the way the hero moves.
"""

from . import style
from .ui_draw import (darken, ellipse_pts, line_d, path, rrect_d, smooth_d, strokes, f)

WAX = ["#ffffff", style.BLUE, style.PINK, style.GREEN, style.PURPLE, style.SAFE, style.REWARD]
DRIP = [style.EARTH] + ["#ffffff"] * 6
FLAME = "#ffa63d"


def _drip_d(x0, x1, y, depth):
    """The melted wax cap's lower edge with three rounded drips, closed over the top."""
    w = x1 - x0
    edge = [(x0 - 4, y + depth * 0.35), (x0 + w * 0.12, y + depth * 1.0), (x0 + w * 0.22, y + depth * 0.55),
            (x0 + w * 0.4, y + depth * 0.5), (x0 + w * 0.52, y + depth * 1.3), (x0 + w * 0.64, y + depth * 0.5),
            (x0 + w * 0.8, y + depth * 0.45), (x0 + w * 0.9, y + depth * 0.95), (x1 + 4, y + depth * 0.3)]
    top = [(x1 + 4, y - depth * 2), (x0 - 4, y - depth * 2)]
    return smooth_d(edge, closed=False) + "".join(f" L{f(x)},{f(y2)}" for x, y2 in top) + "Z", \
        smooth_d(edge, closed=False)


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
    w = sw * 0.9
    if hero == 1:
        return (path(smooth_d([(52, 176), (110, 184), (168, 176), (168, 192), (110, 200), (52, 192)]),
                     fill=style.REWARD, width=w)
                + path(line_d([(66, 194), (52, 222), (80, 212)]), fill=style.REWARD, width=w))
    if hero == 2:
        return path(line_d([(146, 94), (170, 78), (172, 108), (146, 94), (122, 80), (122, 108)]),
                    fill=style.PURPLE, width=w)
    if hero == 3:
        return (path(smooth_d(ellipse_pts(90, 150, 16, 14, 10)), fill="none", width=w * 0.8)
                + path(smooth_d(ellipse_pts(130, 150, 16, 14, 10)), fill="none", width=w * 0.8)
                + strokes([[(106, 150), (114, 150)]], w * 0.8))
    if hero == 4:
        return path(line_d([(110, 194), (88, 182), (88, 206), (110, 194), (132, 182), (132, 206)]),
                    fill=style.INK, width=w * 0.7)
    if hero == 5:
        return (path(line_d([(50, 112), (170, 112), (170, 128), (50, 128)]), fill="#ffffff", width=w)
                + strokes([[(50, 118), (26, 106)], [(50, 124), (28, 136)]], w))
    if hero == 6:
        return path(line_d([(78, 96), (76, 66), (94, 82), (110, 58), (126, 82), (144, 66), (142, 96)]),
                    fill=style.REWARD, width=w)
    return ""


def face(cx, cy, sw, mood="smile"):
    eyes = "".join(path(smooth_d(ellipse_pts(cx + dx, cy, 5.5, 6.5, 8)), fill=style.INK, stroke=None)
                   for dx in (-20, 20))
    cheeks = "".join(path(smooth_d(ellipse_pts(cx + dx, cy + 13, 8, 4.5, 8)), fill=style.PINK,
                          stroke=None, extra='fill-opacity="0.8"') for dx in (-34, 34))
    if mood == "oh":
        mouth = path(smooth_d(ellipse_pts(cx, cy + 16, 6, 7, 8)), fill=style.INK, stroke=None)
    else:
        mouth = strokes([[(cx - 9, cy + 11), (cx, cy + 17), (cx + 9, cy + 11)]], sw * 0.8)
    return eyes + cheeks + mouth


BODY = (50, 92, 120, 118, 26)   # x, y, width, height, corner radius in the 220 x 240 frame


def body(hero, sw, rng):
    """Wax body with its cap of melted wax and one soft shade down its right side."""
    x, y, w, h, r = BODY
    d = rrect_d(x, y, w, h, r, rng, 1.5)
    cid = f"hb{rng.randrange(10 ** 9)}"
    cap, edge = _drip_d(x, x + w, y + 14, 18)
    wax = WAX[hero]
    shade = path(rrect_d(x + w - 26, y - 10, 40, h + 20, 12), fill=darken(wax, 0.9), stroke=None)
    return (f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'
            + path(d, fill=wax, stroke=None)
            + f'<g clip-path="url(#{cid})">{shade}{path(cap, fill=DRIP[hero], stroke=None)}'
            + path(edge, fill="none", width=sw * 0.8) + "</g>"
            + path(d, fill="none", width=sw * 1.5))


def hero_front(hero, x, y, scale, sw, rng, lean=0.0, mood="smile", pose="stand"):
    """The hero facing the viewer; (x, y) is the frame's top-left, sw the stroke as shown."""
    s = sw / scale
    if pose == "jump":
        limbs = [[(52, 150), (30, 128), (26, 102)], [(168, 150), (190, 128), (194, 102)],
                 [(88, 208), (78, 226), (66, 232)], [(132, 208), (142, 226), (154, 232)]]
        feet = ""
    else:
        limbs = [[(52, 150), (36, 168), (32, 190)], [(168, 150), (184, 168), (188, 190)],
                 [(92, 208), (92, 234)], [(128, 208), (128, 234)]]
        feet = strokes([[(82, 234), (96, 234)], [(124, 234), (138, 234)]], s * 2.0)
    g = (strokes(limbs, s * 1.4) + feet + strokes([[(110, 80), (110, 94)]], s * 1.1)
         + flame(110, 80, 54, lean, s) + body(hero, s, rng) + face(110, 150, s, mood)
         + _accessory_front(hero, s))
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{g}</g>'


def hero_back(hero, x, y, scale, sw, rng, lean=-0.6):
    """The hero from behind, stepping up and to the left."""
    s = sw / scale
    limbs = [[(52, 150), (32, 128), (28, 104)], [(168, 150), (184, 168), (188, 190)],
             [(90, 208), (82, 224), (70, 228)], [(130, 208), (132, 234)]]
    extra = ""
    if hero == 5:
        extra = strokes([[(170, 120), (196, 108)], [(170, 124), (194, 138)]], s * 0.9)
    g = (strokes(limbs, s * 1.4) + strokes([[(132, 234), (144, 234)]], s * 2.0)
         + strokes([[(110, 80), (110, 94)]], s * 1.1) + flame(110, 80, 54, lean, s)
         + body(hero, s, rng) + extra)
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{g}</g>'
