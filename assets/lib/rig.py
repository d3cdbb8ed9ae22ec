"""The candle hero's rig: one body, posed by a handful of numbers and drawn as SVG.

A Pose places the figure by its ground point (between the feet) and says how the body
tilts, where the hands and feet go, which way it faces and how the flame burns. The
limbs are ink strokes solved from hip to foot and shoulder to hand, so every pose of
every hero comes from the same parts.
"""

import math
import zlib
from dataclasses import dataclass
from typing import Optional, Tuple

from . import style, wear
from .svg import circle, ellipse, group, ink, jitter, line, n, path, polar, rounded_box, two_bone

BODY_W, BODY_H, BODY_R = 120, 118, 26
HIP_H = 56                  # hips above the ground when standing
THIGH = SHIN = 27
UPPER_ARM, FOREARM = 20, 18
LIMB = 8.5                  # ink width of arms and legs
OUTLINE = 10.0              # ink width of the body's outline
WICK = 12
Point = Tuple[float, float]


@dataclass(frozen=True)
class Pose:
    view: str = "front"                # "front", "right" (three-quarter, facing right) or "back"
    at: Point = (110, 240)             # ground point in the frame: the feet stand on it
    lift: float = 0                    # hips above their standing height
    tilt: float = 0                    # body rotation, degrees clockwise
    scale: float = 1.0
    feet: Tuple[Point, Point] = ((-22, 0), (22, 0))   # relative to the ground point
    knees: float = -1                  # -1 bends the knees towards +x, +1 towards -x
    arms: Tuple[Tuple[float, float], Tuple[float, float]] = ((-50, -20), (50, 20))
    face: str = "smile"                # smile, open, grin, shut or dead
    flame: Optional[float] = 0         # lean of the flame in degrees (negative: back); None: out
    flame_size: float = 1.0
    squash: float = 1.0                # body height factor, width follows inversely
    toes: Tuple[float, float] = (0, 0) # foot angle, degrees, per leg
    swing: float = 0                   # phase that flutters loose ends (scarf, bands)
    arm_over: bool = False             # the +x arm crosses in front of the body
    fist: bool = False                 # the +x hand is a punching fist, with its swish


def hip_points(pose: Pose):
    """The two hips in frame coordinates, after tilt."""
    cx, cy = pose.at[0], pose.at[1] - (HIP_H + pose.lift) * pose.scale
    out = []
    a = math.radians(pose.tilt)
    for side in (-1, 1):
        hx = side * (5 if pose.view == "right" else 17) * pose.scale
        out.append((cx + hx * math.cos(a), cy + hx * math.sin(a)))
    return (cx, cy), out


FAR_LIMB = "#6a625b"         # the far leg from the side, a step back in depth


def leg(pose: Pose, hip: Point, foot_rel: Point, toe: float, colour: str = style.INK) -> str:
    """A leg from hip to foot: bent at the knee from the side, straight from the front or back."""
    s = pose.scale
    foot = (pose.at[0] + foot_rel[0] * s, pose.at[1] + (foot_rel[1] - (LIMB + 4) / 2) * s)
    if pose.view == "right":
        knee, foot = two_bone(hip, foot, THIGH * s, SHIN * s, pose.knees)
    else:
        knee = ((hip[0] + foot[0]) / 2, (hip[1] + foot[1]) / 2)
    # the foot points where the figure faces; from the front, outwards; from behind it is a stub
    heading = {"right": 1, "back": 0}.get(pose.view, 1 if foot[0] >= pose.at[0] else -1)
    a = math.radians(toe)
    toe_tip = (foot[0] + heading * 9 * s * math.cos(a), foot[1] + (9 * s * math.sin(a) if heading else 0.5))
    return line([hip, knee, foot], LIMB * s, colour) + line([foot, toe_tip], (LIMB + 4) * s, colour)


def arm(side: int, angles, body_w: float, fist: bool = False) -> str:
    upper, fore = angles
    shoulder = (side * (body_w / 2 - 3), -64)
    elbow = polar(*shoulder, upper, UPPER_ARM)
    hand = polar(*elbow, fore, FOREARM)
    drawn = line([shoulder, elbow, hand], LIMB)
    if not fist:
        return drawn + circle(*hand, 5.5, f'fill="{style.INK}"')
    hx, hy = hand
    swish = "".join(line([(hx - 16, hy + dy), (hx - 40, hy + dy * 1.6)], 4) for dy in (-12, 12))
    return swish + drawn + circle(hx + 3, hy, 11, ink(6, "#ffffff"))


def flame(lean: Optional[float], size: float, tilt: float, seed) -> str:
    """The flame standing on the wick, kept upright against the body's tilt; smoke when out."""
    if lean is None:
        j = jitter(seed, 3)
        d = (f"M0,-2 C{n(-10 + j())},-14 {n(10 + j())},-22 0,-32 "
             f"C{n(-9 + j())},-40 {n(8 + j())},-48 {n(2 + j())},-58")
        return group(path(d, ink(5, color=style.SMOKE)), f"rotate({n(-tilt)})")
    h, w = 46 * size, 15 * size
    tip = polar(0, 0, 180 + lean, h)
    mid = polar(0, 0, 180 + lean * 0.5, h * 0.45)
    outer = (f"M0,0 C{n(-w * 1.5)},0 {n(mid[0] - w)},{n(mid[1])} {n(tip[0])},{n(tip[1])} "
             f"C{n(mid[0] + w)},{n(mid[1])} {n(w * 1.5)},0 0,0 Z")
    tip2 = polar(0, -3, 180 + lean * 0.8, h * 0.5)
    inner = (f"M0,-3 C{n(-w * 0.8)},-3 {n(tip2[0] - w * 0.3)},{n((tip2[1] - 3) / 2)} {n(tip2[0])},{n(tip2[1])} "
             f"C{n(tip2[0] + w * 0.3)},{n((tip2[1] - 3) / 2)} {n(w * 0.8)},-3 0,-3 Z")
    return group(path(outer, ink(6, style.FLAME)) + path(inner, f'fill="{style.REWARD}"'),
                 f"rotate({n(-tilt)})")


def face(kind: str, view: str) -> str:
    if view == "back":
        return ""
    dx, gap = (16, 17) if view == "right" else (0, 21)
    y = -66
    eyes = ""
    for side in (-1, 1):
        ex = dx + side * gap
        if kind == "dead":
            eyes += line([(ex - 6, y - 6), (ex + 6, y + 6)], 5) + line([(ex - 6, y + 6), (ex + 6, y - 6)], 5)
        elif kind == "shut":
            eyes += path(f"M{n(ex - 7)},{n(y + 1)} Q{n(ex)},{n(y - 6)} {n(ex + 7)},{n(y + 1)}", ink(5))
        else:
            eyes += ellipse(ex, y, 5.5, 7, f'fill="{style.INK}"') + circle(ex + 1.8, y - 2.6, 2, 'fill="#ffffff"')
    cheeks = "".join(ellipse(dx + side * (gap + 15), y + 14, 8, 5, f'fill="{style.PINK}" opacity="0.85"')
                     for side in (-1, 1)) if kind != "dead" else ""
    my = y + 16
    mouths = {
        "smile": path(f"M{n(dx - 8)},{n(my)} Q{n(dx)},{n(my + 8)} {n(dx + 8)},{n(my)}", ink(4.5)),
        "shut": path(f"M{n(dx - 7)},{n(my)} Q{n(dx)},{n(my + 6)} {n(dx + 7)},{n(my)}", ink(4.5)),
        "open": ellipse(dx, my + 3, 5, 6.5, ink(4, style.INK)),
        "grin": path(f"M{n(dx - 10)},{n(my - 1)} Q{n(dx)},{n(my + 14)} {n(dx + 10)},{n(my - 1)} Z", ink(4, "#c84b3e")),
        "dead": path(f"M{n(dx - 10)},{n(my + 3)} q5,-5 10,0 q5,5 10,0", ink(4.5)),
    }
    return cheeks + eyes + mouths.get(kind, mouths["smile"])


def body(hero, pose: Pose, seed: str):
    """Wax, drip, shade and face in body coordinates (origin between the hips), and the box."""
    w, h = BODY_W / pose.squash ** 0.5, BODY_H * pose.squash
    x0, x1, y0, y1 = -w / 2, w / 2, -h + 4, 6
    outline = rounded_box(x0, y0, x1, y1, BODY_R, jitter(seed, 1.6))
    clip = f"c{zlib.crc32(seed.encode()):08x}"
    shade_x = x0 if pose.view == "back" else x1 - 22
    shade = f'<rect x="{n(shade_x)}" y="{n(y0)}" width="22" height="{n(h + 4)}" fill="{hero.shade}"/>'
    jd = jitter(seed + "drip", 2.5)
    dy = y0 + 30
    drips = (f"M{n(x0 - 6)},{n(y0 - 6)} L{n(x0 - 6)},{n(dy + 4)} "
             f"Q{n(x0 + 12)},{n(dy + 10 + jd())} {n(x0 + 24)},{n(dy + 2)} "
             f"Q{n(x0 + 32)},{n(dy + 22 + jd())} {n(x0 + 40)},{n(dy + 2)} "
             f"Q{n(-4)},{n(dy - 6 + jd())} {n(8)},{n(dy + 4)} "
             f"Q{n(x1 - 30)},{n(dy + 14 + jd())} {n(x1 - 18)},{n(dy)} "
             f"Q{n(x1 - 8)},{n(dy - 4)} {n(x1 + 6)},{n(dy + 6)} L{n(x1 + 6)},{n(y0 - 6)} Z")
    inside = group(shade + path(drips, ink(5.5, hero.cap)), extra=f' clip-path="url(#{clip})"')
    parts = (f'<clipPath id="{clip}"><path d="{outline}"/></clipPath>'
             f'<path d="{outline}" fill="{hero.wax}"/>' + inside + path(outline, ink(OUTLINE)))
    return parts + face(pose.face, pose.view), (x0, y0, x1, y1)


def figure(hero, pose: Pose, seed: str = "hero", torso_of=None) -> str:
    """The whole hero in frame coordinates; torso_of(hero, pose, seed) may draw another body, unlit."""
    centre, hips = hip_points(pose)
    s = pose.scale
    far = FAR_LIMB if pose.view == "right" else style.INK
    legs = leg(pose, hips[0], pose.feet[0], pose.toes[0], far) + leg(pose, hips[1], pose.feet[1], pose.toes[1])
    torso, box = (torso_of or body)(hero, pose, seed)
    x0, y0, x1, y1 = box
    back_arm = arm(-1, pose.arms[0], x1 - x0)
    front_arm = arm(1, pose.arms[1], x1 - x0, pose.fist)
    top = group(flame(pose.flame, pose.flame_size, pose.tilt, seed), f"translate(0,{n(y0 - WICK + 2)})")
    wick = line([(0, y0 + 1), (0, y0 - WICK + 2)], 5)
    if torso_of:
        top = wick = ""
    arms = (back_arm, front_arm) if pose.arm_over else (back_arm + front_arm, "")
    inside = arms[0] + wick + top + torso + wear.draw(hero.wears, pose, box) + arms[1]
    transform = f"translate({n(centre[0])},{n(centre[1])}) rotate({n(pose.tilt)}) scale({n(s)})"
    return legs + group(inside, transform)
