"""Round buttons of the screens and dialogs (atlas 1)."""

import math
import random

from lib import style
from lib.picture import Picture
from lib.ui_button import WHITE, arc_pts, button, fade, slash
from lib.ui_draw import ellipse_pts, line_d, path, smooth_d, star_pts, strokes
from lib.ui_hero import hero_front

ATLAS = 1


def play_icon(c, cx, cy, r, sw):
    pts = [(cx - r * 0.28, cy - r * 0.45), (cx + r * 0.52, cy), (cx - r * 0.28, cy + r * 0.45)]
    c.add(path(line_d(pts), fill=WHITE, width=sw * 1.1))


def again_icon(c, cx, cy, r, sw):
    ring = arc_pts(cx, cy, r * 0.46, -50, 235, 14)
    c.add(strokes([ring], sw * 3.4, color=style.INK), strokes([ring], sw * 1.5, color=WHITE))
    a = math.radians(-50)
    px, py = cx + r * 0.46 * math.cos(a), cy + r * 0.46 * math.sin(a)
    tx, ty = math.sin(a), -math.cos(a)          # heading anticlockwise, into the gap
    nx, ny = -ty, tx
    k = r * 0.22
    head = [(px + tx * k * 1.4, py + ty * k * 1.4), (px + nx * k, py + ny * k),
            (px - nx * k, py - ny * k)]
    c.add(path(line_d(head), fill=WHITE, width=sw))


def pause_icon(c, cx, cy, r, sw):
    for dx in (-0.2, 0.2):
        c.add(path(smooth_d(_bar(cx + dx * r, cy, r * 0.11, r * 0.42)), fill=style.INK, width=sw * 0.5))


def _bar(x, y, hw, hh):
    return [(x - hw, y - hh + hw), (x, y - hh), (x + hw, y - hh + hw),
            (x + hw, y + hh - hw), (x, y + hh), (x - hw, y + hh - hw)]


def back_icon(c, cx, cy, r, sw):
    c.add(strokes([[(cx + r * 0.14, cy - r * 0.4), (cx - r * 0.26, cy), (cx + r * 0.14, cy + r * 0.4)]],
                  sw * 1.6))


def close_icon(c, cx, cy, r, sw):
    k = r * 0.34
    c.add(strokes([[(cx - k, cy - k), (cx + k, cy + k)], [(cx + k, cy - k), (cx - k, cy + k)]], sw * 1.7))


def tick_icon(c, cx, cy, r, sw):
    tick = [(cx - r * 0.42, cy + r * 0.02), (cx - r * 0.1, cy + r * 0.34), (cx + r * 0.44, cy - r * 0.32)]
    c.add(strokes([tick], sw * 3.2), strokes([tick], sw * 1.3, color=WHITE))


def home_icon(c, cx, cy, r, sw):
    house = [(cx - r * 0.5, cy - r * 0.02), (cx, cy - r * 0.5), (cx + r * 0.5, cy - r * 0.02),
             (cx + r * 0.36, cy - r * 0.02), (cx + r * 0.36, cy + r * 0.44),
             (cx - r * 0.36, cy + r * 0.44), (cx - r * 0.36, cy - r * 0.02)]
    c.add(path(line_d(house), fill=style.EARTH, width=sw))
    door = [(cx - r * 0.1, cy + r * 0.44), (cx - r * 0.1, cy + r * 0.14), (cx + r * 0.1, cy + r * 0.14),
            (cx + r * 0.1, cy + r * 0.44)]
    c.add(path(line_d(door), fill=style.REWARD, width=sw * 0.8))


def like_icon(c, cx, cy, r, sw):
    pts = [(cx, cy + r * 0.42), (cx - r * 0.34, cy + r * 0.1), (cx - r * 0.46, cy - r * 0.16),
           (cx - r * 0.34, cy - r * 0.38), (cx - r * 0.12, cy - r * 0.36), (cx, cy - r * 0.2),
           (cx + r * 0.12, cy - r * 0.36), (cx + r * 0.34, cy - r * 0.38), (cx + r * 0.46, cy - r * 0.16),
           (cx + r * 0.34, cy + r * 0.1)]
    c.add(path(smooth_d(pts), fill=style.PINK, width=sw))
    c.add(strokes([[(cx - r * 0.3, cy - r * 0.18), (cx - r * 0.22, cy - r * 0.27)]], sw * 0.8,
                  color=WHITE))


def note_icon(c, cx, cy, r, sw):
    for dx in (-0.3, 0.24):
        c.add(path(smooth_d(ellipse_pts(cx + dx * r, cy + r * 0.28, r * 0.15, r * 0.11, 12,
                                        -0.4)), fill=style.INK, width=sw * 0.6))
    c.add(strokes([[(cx - r * 0.17, cy + r * 0.28), (cx - r * 0.17, cy - r * 0.4)],
                   [(cx + r * 0.37, cy + r * 0.22), (cx + r * 0.37, cy - r * 0.46)]], sw * 0.9))
    beam = [(cx - r * 0.2, cy - r * 0.42), (cx + r * 0.4, cy - r * 0.5), (cx + r * 0.4, cy - r * 0.34),
            (cx - r * 0.2, cy - r * 0.26)]
    c.add(path(line_d(beam), fill=style.INK, width=sw * 0.6))


def speaker_icon(c, cx, cy, r, sw):
    x = cx - r * 0.16
    box = [(x - r * 0.3, cy - r * 0.14), (x - r * 0.1, cy - r * 0.14), (x + r * 0.14, cy - r * 0.38),
           (x + r * 0.14, cy + r * 0.38), (x - r * 0.1, cy + r * 0.14), (x - r * 0.3, cy + r * 0.14)]
    c.add(path(line_d(box), fill=style.BLUE, width=sw))


def waves(c, cx, cy, r, sw):
    for k in (0.3, 0.52):
        c.add(strokes([arc_pts(cx - r * 0.04, cy, r * k, -40, 40, 6)], sw))


def theme_icon(c, cx, cy, r, sw):
    scale = r * 1.45 / 240
    c.add(hero_front(0, cx - 110 * scale, cy - 128 * scale, scale, sw * 0.6, random.Random(3)))


def sparkle(c, cx, cy, r, sw):
    c.add(path(smooth_d(star_pts(cx + r * 0.62, cy - r * 0.6, r * 0.16, r * 0.06, 4, -90)),
               fill=style.REWARD, width=sw * 0.5))


def _music_on(c, cx, cy, r, sw):
    note_icon(c, cx, cy, r, sw)


def _music_off(c, cx, cy, r, sw):
    note_icon(c, cx, cy, r, sw)
    fade(c, cx, cy, r)
    slash(c, cx, cy, r, sw)


def _sound_on(c, cx, cy, r, sw):
    speaker_icon(c, cx, cy, r, sw)
    waves(c, cx, cy, r, sw)


def _sound_off(c, cx, cy, r, sw):
    speaker_icon(c, cx, cy, r, sw)
    fade(c, cx, cy, r)
    slash(c, cx, cy, r, sw)


# name, size, shown scale, icon, disc colour
BUTTONS = [
    ("btn_theme", 180, 1.0, theme_icon, WHITE),
    ("btn_home", 180, 1.0, home_icon, WHITE),
    ("btn_like", 180, 1.0, like_icon, WHITE),
    ("btn_music_on", 180, 1.0, _music_on, WHITE),
    ("btn_music_off", 180, 1.0, _music_off, WHITE),
    ("btn_sound_on", 180, 1.0, _sound_on, WHITE),
    ("btn_sound_off", 180, 1.0, _sound_off, WHITE),
    ("btn_home_play", 380, 1.0, play_icon, style.REWARD),
    ("btn_again", 320, 0.75, again_icon, style.REWARD),
    ("btn_pause", 160, 0.75, pause_icon, WHITE),
    ("btn_back", 160, 0.75, back_icon, WHITE),
    ("btn_close", 180, 0.7, close_icon, WHITE),
    ("ad_close", 80, 2.0, close_icon, WHITE),
    ("ad_validate", 80, 2.0, tick_icon, style.SAFE),
]


def pictures():
    out = []
    for i, (name, size, shown, icon, fill) in enumerate(BUTTONS):
        svg = button(size, style.stroke_for(shown), 100 + i, icon, fill)
        out.append(Picture(f"{name}.png", size, size, svg, atlas=ATLAS))
    return out
