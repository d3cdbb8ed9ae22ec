"""The loading screen: the splash, and fifteen stages of a hero lighting up inside a ring of lamps."""

import math

from lib import style
from lib.cycle import run_frame
from lib.heroes import HEROES
from lib.picture import Picture
from lib.rig import Pose, figure
from lib.svg import circle, doc, ellipse, group, ink, jitter, n, path

STAGES = 15
FOLDER = "res/other"


def stage(k: int) -> str:
    """Stage k of 15: k lamps of the ring lit, the hero's flame grown with them."""
    lamps = ""
    for i in range(STAGES):
        a = 2 * math.pi * i / STAGES
        x, y = 200 + 168 * math.sin(a), 200 - 168 * math.cos(a)
        lit = i < k
        if lit:
            lamps += circle(x, y, 21, f'fill="{style.REWARD}" opacity="0.35"')
        lamps += circle(x, y, 13, ink(6, style.REWARD if lit else style.PAPER))
    glow = circle(200, 200, 128, f'fill="{style.REWARD}" opacity="{n(0.05 + 0.15 * k / STAGES)}"')
    hero = Pose(at=(200, 318), scale=1.0, face="smile" if k < STAGES else "open",
                flame=6 * math.sin(k * 1.7), flame_size=0.35 + 0.75 * k / STAGES,
                arms=((-50, -20), (50, 20)) if k < STAGES else ((-140, -165), (140, 165)))
    return glow + lamps + figure(HEROES[0], hero, f"loading{k}")


def hill(y: float, height: float, seed: str, width: int = 1080) -> str:
    j = jitter(seed, 30)
    d = f"M0,{n(y)} "
    for x in range(0, width + 1, 270):
        d += f"Q{n(x + 135)},{n(y - height + j())} {n(x + 270)},{n(y)} "
    return d + f"L{width},1920 L0,1920 Z"


def splash() -> str:
    """Seven heroes on a pale hill under a rising sun, all inside the part that every window shows."""
    sky = f'<rect width="1080" height="1920" fill="{style.PAPER}"/>'
    sun = circle(540, 760, 330, f'fill="{style.REWARD}" opacity="0.22"') + circle(540, 760, 230, f'fill="{style.REWARD}" opacity="0.35"')
    rays = "".join(path(f"M{n(540 + 270 * math.sin(a))},{n(760 - 270 * math.cos(a))} L{n(540 + 330 * math.sin(a))},{n(760 - 330 * math.cos(a))}",
                        ink(10, "none", "#f3d27a")) for a in (math.pi * i / 8 for i in range(16)))
    clouds = "".join(group(path("M0,0 C0,-40 60,-50 80,-24 C100,-60 170,-50 170,-8 C200,-8 206,30 170,30 L10,30 C-30,30 -30,0 0,0 Z",
                                ink(5, "#ffffff", "#d8d0bf")), f"translate({x},{y})") for x, y in ((190, 420), (760, 330), (820, 1010)))
    hills = (path(hill(1420, 160, "h1"), ink(5, "#dcebc4", "#bcd39c")) +
             path(hill(1540, 120, "h2"), ink(5, "#e8f1d6", "#c4d9a6")) +
             path(hill(1640, 60, "h3"), ink(5, style.EARTH, "#d4c096")))
    cast = [(0, Pose(), 1.6, (540, 1600)),
            (1, run_frame(3), 1.2, (280, 1560)),
            (2, Pose(view="right", arms=((-140, -170), (140, 170)), face="open"), 1.2, (810, 1560)),
            (3, Pose(view="right", tilt=16, lift=40, feet=((18, -34), (34, -24)), face="shut", flame=-40), 1.0, (250, 1240)),
            (4, Pose(arms=((-60, -100), (150, 175)), face="open"), 1.05, (840, 1330)),
            (5, run_frame(7), 1.05, (430, 1330)), (6, Pose(arms=((-150, -170), (150, 170)), face="grin"), 1.05, (640, 1300))]
    cast.sort(key=lambda c: c[3][1])
    heroes = ""
    for hero_id, pose, scale, (x, y) in cast:
        shadow = ellipse(x, y - 2, 70 * scale, 12 * scale, f'fill="{style.INK}" opacity="0.12"')
        placed = Pose(**{**pose.__dict__, "at": (x, y), "scale": scale})
        heroes += shadow + figure(HEROES[hero_id], placed, f"splash{hero_id}")
    return sky + sun + rays + clouds + hills + heroes


def pictures():
    out = [Picture(f"loading{k:02d}.png", 400, 400, doc(400, 400, stage(k)), folder=FOLDER) for k in range(1, STAGES + 1)]
    out.append(Picture("loading_bg.png", 1080, 1920, doc(1080, 1920, splash()), folder=FOLDER))
    return out
