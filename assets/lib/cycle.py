"""The run cycle: eight frames of feet, arms, bob and lean that every runner shares."""

import math

from .rig import BODY_H, Pose

# A foot's path while it swings forward: toe-off behind, heel kicked up, passing low under
# the body (so that the passing frame also reads as standing), reaching and landing in front.
SWING = [(0, (-24, 0, 30)), (0.25, (-30, -30, 40)), (0.5, (-12, -7, 8)), (0.75, (18, -20, -10)), (1, (24, 0, 0))]
STRIDE = 24


def swing_foot(u: float):
    for (u0, a), (u1, b) in zip(SWING, SWING[1:]):
        if u <= u1:
            k = (1 - math.cos(math.pi * (u - u0) / (u1 - u0))) / 2
            return tuple(p + (q - p) * k for p, q in zip(a, b))
    return SWING[-1][1]


def run_frame(k: int) -> Pose:
    """Frame k (1..8) of the run cycle; frame 5 is the settled passing frame that also serves as standing."""
    t = (k - 1) / 8
    feet, toes = [], []
    for phase in ((t + 0.75) % 1, (t + 0.25) % 1):
        if phase < 0.5:          # planted, sliding back under the body
            feet.append((STRIDE - 2 * STRIDE * phase / 0.5, 0))
            toes.append(0)
        else:
            x, y, toe = swing_foot((phase - 0.5) / 0.5)
            feet.append((x, y))
            toes.append(toe)
    bob = 2.5 * math.cos(4 * math.pi * (t - 0.5))
    swing = math.sin(2 * math.pi * t)
    tilt = 6 + 1.5 * math.cos(4 * math.pi * (t - 0.5))
    # the lean turns about the hips; moving them back keeps the body in the middle of the frame
    at = (110 - BODY_H / 2 * math.sin(math.radians(tilt)), 240)
    return Pose(view="right", at=at, lift=1 - bob, tilt=tilt, feet=tuple(feet), toes=tuple(toes),
                arms=((-45 - 35 * swing, -20 - 35 * swing), (45 - 35 * swing, 30 + 30 * max(-swing, 0))),
                flame=-22 - 6 * math.cos(4 * math.pi * t), swing=t)
