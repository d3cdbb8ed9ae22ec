"""The TwoRings game's own picture: the soft, blurred copy of a ball that swells and fades when a
ball bursts. The balls, dots and hero come from the shared pictures."""

from lib.picture import Picture
from lib.ui_draw import Canvas, f

ATLAS = 2   # beside the ball it copies, so a burst batches with the balls


def blast_ball():
    """200 x 200: a white disc whose edge melts away, drawn as rings of falling opacity."""
    c = Canvas(200, 200, 460)
    for step in range(12):
        radius = 98 - step * 5
        opacity = 0.08 + step * 0.07
        c.add(f'<circle cx="100" cy="100" r="{f(radius)}" fill="#ffffff" fill-opacity="{f(min(opacity, 1))}"/>')
    return c.svg()


def pictures():
    P = Picture
    return [
        P("tr_blast_ball.png", 200, 200, blast_ball(), atlas=ATLAS),
    ]
