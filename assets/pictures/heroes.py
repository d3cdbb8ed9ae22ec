"""Every pose of the seven candle heroes, drawn with one rig."""

import math
import re

from lib import style
from lib.heroes import HEROES
from lib.picture import Picture
from lib.cycle import run_frame
from lib.rig import BODY_H, HIP_H, OUTLINE, Pose, figure
from lib.svg import circle, doc, ink, line, path

W, H = 220, 240
ATLAS = {0: 9, 1: 9, 2: 10, 3: 10, 4: 11, 5: 11, 6: 12}
SILHOUETTE = "#4a4541"


def flappy(hero) -> Pose:
    # The propeller stands on the top of the head at (108, 205) from the bottom left; hero 4's lower.
    head_top, tilt, reach = H - (195 if hero.id == 4 else 205), 6, BODY_H - 4
    a = math.radians(tilt)
    return Pose(view="right", at=(108 - reach * math.sin(a), head_top + reach * math.cos(a) + HIP_H), tilt=tilt, knees=1,
                feet=((-22, -4), (-6, 2)), toes=(35, 20), arms=((-135, -165), (125, 160)),
                face="open", flame=-60, flame_size=0.85, swing=0.3)


def compact(**kw) -> Pose:
    """The short-legged figure of the grid games: same height, legs tucked, body a little larger."""
    return Pose(**{"scale": 1.1, "lift": -38, "feet": ((-18, 0), (18, 0)), "arms": ((-70, -40), (70, 40)), **kw})


def poses(hero):
    yield from ((f"walk_{k}", run_frame(k)) for k in range(1, 9))
    yield "jump_1", Pose(view="right", at=(100, 224), tilt=14, squash=0.94, lift=-10, feet=((16, -30), (30, -24)),
                         toes=(30, 20), knees=-1, arms=((30, 100), (60, 135)), face="shut",
                         flame=-40, arm_over=True)
    yield "flappy_1", flappy(hero)
    yield "right_1", Pose(view="right", feet=((-14, 0), (12, 0)), arms=((-30, -10), (30, 15)), flame=-6)
    yield "right_2", Pose(view="right", at=(98, 240), tilt=10, feet=((-30, 0), (26, 0)), arms=((-75, -120), (92, 92)),
                          face="grin", flame=-25, arm_over=True, fist=True, swing=0.6)
    yield "leftup_1", Pose(view="back", tilt=-8, feet=((-24, -14), (14, 0)), knees=1,
                           arms=((-60, -150), (40, 10)), flame=22, swing=0.2)
    yield "down_1", Pose()
    yield "up_1", Pose(view="back", arms=((-40, -15), (40, 15)))
    yield "faceup_1", compact(view="back")
    yield "facedown_1", compact()
    yield "faceright_1", compact(view="right", feet=((-12, 0), (14, 0)), flame=-8)
    yield "facedie_1", compact(face="dead", flame=None, arms=((-20, 0), (20, 0)))
    yield "bodydead_1", Pose(view="right", tilt=-22, lift=-34, at=(112, 240), knees=1,
                             feet=((40, -2), (56, -18)), toes=(-10, -30), arms=((-110, -60), (120, 60)),
                             face="dead", flame=None)
    yield "slide_1", Pose(view="right", tilt=-20, lift=-18, at=(108, 240), feet=((50, 0), (-10, 0)),
                          toes=(-20, 0), arms=((-125, -150), (70, 100)), face="open", flame=-55, swing=0.4)
    yield "stand_1", Pose(view="right", at=(110, 240), lift=-6, feet=((-26, 0), (26, 0)),
                          arms=((-85, -105), (75, 55)), flame=-14)


def needle(hero) -> Picture:
    name = f"{hero.id}_dorvin_needle_1.png"
    small = Pose(at=(24, 268), scale=0.36, arms=((-160, -178), (160, 178)), feet=((-14, 0), (14, 0)), flame=0)
    shaft = line([(24, 2), (24, 200)], 5)
    body = shaft + figure(hero, small, name)
    return Picture(name, 48, 270, doc(48, 270, body), atlas=ATLAS[hero.id])


def hero_pictures(hero):
    for pose_name, pose in poses(hero):
        name = f"{hero.id}_dorvin_{pose_name}.png"
        art = figure(hero, pose, name)
        yield Picture(name, W, H, doc(W, H, art), atlas=ATLAS[hero.id])
    yield needle(hero)


def outline(hero) -> Picture:
    """The hero's silhouette, from the front: every colour becomes one."""
    art = figure(hero, Pose(), f"outline{hero.id}")
    art = re.sub(r'(fill|stroke)="#[0-9a-fA-F]{6}"', rf'\1="{SILHOUETTE}"', art)
    art = re.sub(r' (fill-)?opacity="[0-9.]+"', "", art)
    return Picture(f"av_herooutline_{hero.id}.png", W, H, doc(W, H, art), atlas=12)


def fallen(kind: int) -> str:
    """A fallen body: toppled on its side (0), or melted to a puddle (1)."""
    hero = HEROES[0]
    if kind == 0:
        pose = Pose(view="right", at=(58, 196), tilt=90, lift=-10, feet=((-44, -22), (-40, -58)),
                    toes=(-90, -90), arms=((-150, -120), (20, 60)), face="dead", flame=None, knees=1)
        return figure(hero, pose, "db0")
    puddle = path("M18,226 C10,196 52,190 64,204 C70,170 150,168 160,200 C184,190 214,206 202,226 Z",
                  ink(OUTLINE, hero.wax))
    drip = path("M40,212 Q70,200 96,210 Q130,196 176,212", ink(5, "none", style.EARTH))
    eyes = line([(84, 196), (96, 208)], 5) + line([(84, 208), (96, 196)], 5) + \
        line([(120, 196), (132, 208)], 5) + line([(120, 208), (132, 196)], 5)
    wick = line([(108, 186), (112, 160)], 5)
    smoke = path("M112,150 C100,136 122,126 110,110 C100,98 118,88 112,72", ink(5, color=style.SMOKE))
    return puddle + drip + eyes + wick + smoke


def piece(kind: int, k: int) -> str:
    """Scattered bits: a leg, a chunk of wax, the wick; or a drip, a crumb, an ember."""
    hero = HEROES[0]
    art = {
        (0, 1): line([(14, 12), (30, 34), (36, 48)], 8.5) + line([(36, 48), (48, 48)], 12),
        (0, 2): path("M10,30 L22,12 L46,16 L52,40 L30,52 L12,46 Z", ink(6, hero.wax)) +
                path("M22,12 L46,16 L44,26 Q34,22 24,26 Z", ink(4, style.EARTH)),
        (0, 3): line([(30, 52), (30, 34)], 5) + path("M30,30 C22,22 38,16 30,8", ink(4, color=style.SMOKE)),
        (1, 1): path("M14,14 Q30,8 46,14 Q48,30 40,34 Q34,50 28,36 Q16,34 14,14 Z", ink(5, style.EARTH)),
        (1, 2): path("M18,40 Q14,22 30,20 Q46,22 44,40 Q30,48 18,40 Z", ink(6, hero.wax)),
        (1, 3): path("M30,50 C16,46 18,30 30,14 C42,30 44,46 30,50 Z", ink(5, style.SMOKE)),
    }[(kind, k)]
    return art


def spare_bits():
    out = []
    for kind in (0, 1):
        out.append(Picture(f"dorvin_db_{kind}_0.png", W, H, doc(W, H, fallen(kind)), atlas=12))
        out += [Picture(f"dorvin_db_{kind}_{k}.png", 60, 60, doc(60, 60, piece(kind, k)), atlas=12)
                for k in (1, 2, 3)]
    return out


def pictures():
    out = []
    for hero in HEROES:
        out += hero_pictures(hero)
        out.append(outline(hero))
    return out + spare_bits()
