"""The other figures: the colour ninjas, the monster, the propeller and the two springs."""

import math
import zlib

from lib import style
from lib.heroes import Hero
from lib.picture import Picture
from lib.cycle import run_frame
from lib.rig import figure
from lib.svg import circle, doc, ellipse, group, ink, jitter, line, n, path, rounded_box


ATLAS = 12
# Ninja colours: wrap, its shade and the band's tails
NINJAS = {1: (style.KILLS, "#d44637"), 2: ("#6fb6ea", "#4f97cc"), 3: (style.GREEN, "#86b94d"),
          4: (style.PURPLE, "#9c84d6")}


def ninja_torso(hero, pose, seed):
    """A round wrapped body with a dark mask across the eyes, band tails flying back."""
    x0, x1, y0, y1 = -54, 54, -112, 6
    outline = rounded_box(x0, y0, x1, y1, 48, jitter(seed, 1.5))
    clip = f"n{zlib.crc32(seed.encode()):08x}"
    shade = f'<rect x="{x1 - 24}" y="{y0}" width="30" height="130" fill="{hero.shade}"/>'
    mask = (f'<path d="M{x0 - 4},-80 Q0,-88 {x1 + 4},-80 L{x1 + 4},-52 Q0,-58 {x0 - 4},-52 Z" '
            f'fill="{style.INK}"/>')
    eyes = "".join(ellipse(16 + s * 16, -68, 9, 6.5, 'fill="#ffffff"') + circle(20 + s * 16, -68, 3.6, f'fill="{style.INK}"')
                   for s in (-1, 1))
    wave = 6 * math.sin(pose.swing * 2 * math.pi)
    tails = (f"M{x0 + 2},-70 Q{x0 - 20},{n(-84 + wave)} {x0 - 44},{n(-78 + wave)} "
             f"M{x0 + 2},-64 Q{x0 - 18},{n(-60 - wave)} {x0 - 38},{n(-50 - wave)}")
    inner = group(shade + mask, extra=f' clip-path="url(#{clip})"')
    art = (path(tails, ink(10)) + f'<clipPath id="{clip}"><path d="{outline}"/></clipPath>'
           f'<path d="{outline}" fill="{hero.wax}"/>' + inner + path(outline, ink(9)) + eyes
           + circle(x0 + 2, -66, 6, ink(4, style.INK)))
    return art, (x0, y0, x1, y1)


def ninjas():
    for k, (wrap, shade) in NINJAS.items():
        ninja = Hero(-k, f"ninja{k}", "", wrap, shade, wrap, "")
        for f in range(1, 9):
            name = f"colorninja_{k}_{f}.png"
            pose = run_frame(f)
            art = figure(ninja, pose, name, torso_of=ninja_torso)
            yield Picture(name, 220, 240, doc(220, 240, art), atlas=ATLAS)


def monster(view: str) -> str:
    """The spiky coral monster: horns, teeth, stubby feet. It kills, and looks it."""
    j = jitter("monster" + view, 2)
    spikes = "".join(f"M{n(x - 14)},{n(62 - 10 * math.cos((x - 100) / 40))} L{n(x + j())},{n(36 - 12 * math.cos((x - 100) / 40))} "
                     f"L{n(x + 14)},{n(62 - 10 * math.cos((x - 100) / 40))} Z " for x in (60, 86, 114, 140))
    feet = "".join(ellipse(x, 182, 20, 11, ink(8, style.KILLS)) for x in (68, 132))
    blob = f"M34,128 C30,74 58,50 100,50 C142,50 170,74 166,128 C164,166 138,178 100,178 C62,178 36,166 34,128 Z"
    horns = (f"M56,72 Q34,48 40,24 Q58,44 72,60 Z M144,72 Q166,48 160,24 Q142,44 128,60 Z")
    art = feet + path(spikes, ink(7, "#d44637")) + path(horns, ink(7, style.PAPER)) + path(blob, ink(9, style.KILLS))
    belly = path("M58,150 Q100,176 142,150", ink(5, "none", "#d44637"))
    if view == "up":
        # from behind: a ridge of small spikes down the back and a stubby tail
        ridge = "".join(path(f"M{92},{y + 10} L100,{y - 4} L{108},{y + 10} Z", ink(5, "#d44637"))
                        for y in (84, 110, 136))
        tail = path("M100,164 C96,184 120,188 124,174", ink(8, "none"))
        return art + ridge + tail
    look = {"down": (0, 0), "face": (-7, 0), "right": (10, 0)}[view]
    cx = 122 if view == "right" else 100
    gap = 18 if view == "right" else 24
    eyes = ""
    for s in (-1, 1):
        ex = cx + s * gap
        eyes += circle(ex, 98, 15, ink(6, "#ffffff")) + circle(ex + look[0] + (4 if view == "right" else 0), 100, 7, f'fill="{style.INK}"')
    brows = line([(cx - gap - 14, 78), (cx - 6, 88)], 7) + line([(cx + 6, 88), (cx + gap + 14, 78)], 7)
    mx = cx + (8 if view == "right" else 0)
    mouth = path(f"M{mx - 34},130 Q{mx},{158} {mx + 34},130 Q{mx},{138} {mx - 34},130 Z", ink(6, style.INK))
    teeth = "".join(path(f"M{mx + d - 7},{133 + abs(d) / 6} L{mx + d},{146 - abs(d) / 5} L{mx + d + 7},{133 + abs(d) / 6} Z", ink(3, "#ffffff"))
                    for d in (-18, 0, 18))
    return art + belly + eyes + brows + mouth + teeth


def monsters():
    for view in ("up", "down", "right", "face"):
        yield Picture(f"monster_{view}.png", 200, 200, doc(200, 200, monster(view)), atlas=ATLAS)


def propeller(k: int) -> str:
    """Two blades on a hub, turned k fifths of a half turn. Their foreshortening shows the turn;
    the nearer blade hangs lower and brighter, so that no two frames look alike."""
    theta = math.pi * (k - 1) / 5
    stem = line([(45, 27), (45, 16)], 6)
    hub_y, blades = 12, []
    for phi in (theta, theta + math.pi):
        half, depth = 40 * math.cos(phi), math.sin(phi)
        half = math.copysign(max(abs(half), 6), half)
        y = hub_y + 2.5 * depth
        colour = style.REWARD if depth >= 0 else "#e9a92c"
        d = (f"M45,{n(y)} C{n(45 + half * 0.3)},{n(y - 12)} {n(45 + half * 0.9)},{n(y - 10)} {n(45 + half)},{n(y - 2)} "
             f"C{n(45 + half * 0.8)},{n(y + 7)} {n(45 + half * 0.3)},{n(y + 6)} 45,{n(y)} Z")
        blades.append((depth, path(d, ink(3.5, colour))))
    drawn = "".join(svg for _, svg in sorted(blades, key=lambda b: b[0]))
    return stem + drawn + circle(45, hub_y, 5, ink(3.5, style.KILLS))


def spring_la(up: bool) -> str:
    """A coil under a teal pad: pressed down, then thrown up."""
    top = 28 if up else 92
    base = path("M34,146 L166,146 L160,156 L40,156 Z", ink(6, style.EARTH))
    turns = 5
    pts = []
    for i in range(turns * 2 + 1):
        y = 144 - (144 - (top + 16)) * i / (turns * 2)
        pts.append((60 if i % 2 else 140, y))
    coil = line(pts, 9, style.INK) + line(pts, 4, "#c9c2b6")
    pad = path(rounded_box(40, top, 160, top + 18, 8), ink(6, style.SAFE))
    lines = (path("M36,18 L26,6 M100,14 L100,2 M164,18 L174,6", ink(5)) if up else "")
    return base + coil + pad + lines


def spring_tt(up: bool) -> str:
    """A little drum trampoline: the teal skin dips under a weight, then springs flat."""
    legs = line([(46, 150), (34, 192)], 8) + line([(154, 150), (166, 192)], 8)
    rim = path("M24,118 Q100,100 176,118 L176,150 Q100,168 24,150 Z", ink(7, style.EARTH))
    skin = ("M24,118 Q100,148 176,118 Q100,108 24,118 Z" if not up else "M24,118 Q100,96 176,118 Q100,136 24,118 Z")
    bands = "".join(line([(x, 128 + abs(x - 100) / -8 + 6), (x, 150 + (8 - abs(x - 100) / 12))], 4, "#c8ae80")
                    for x in (52, 76, 100, 124, 148))
    bounce = path("M70,64 Q100,40 130,64 M84,84 Q100,72 116,84", ink(5)) if up else ""
    return legs + rim + bands + path(skin, ink(6, style.SAFE)) + bounce


def pictures():
    out = list(ninjas()) + list(monsters())
    out += [Picture(f"gl_swing_fly_{k}.png", 90, 30, doc(90, 30, propeller(k)), atlas=ATLAS) for k in range(1, 6)]
    for k, up in ((1, False), (2, True)):
        out.append(Picture(f"la_jump0{k}.png", 200, 160, doc(200, 160, spring_la(up)), atlas=ATLAS))
        out.append(Picture(f"tt_jump0{k}.png", 200, 200, doc(200, 200, spring_tt(up)), atlas=ATLAS))
    return out
