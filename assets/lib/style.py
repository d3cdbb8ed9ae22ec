"""The palette and line weights that every picture shares."""

INK = "#2e2e2e"
PAPER = "#fbf6ea"
KILLS = "#ef5b4c"    # coral: whatever kills
REWARD = "#ffc53d"   # yellow: whatever rewards
SAFE = "#4cc2ae"     # teal: safe to stand on
EARTH = "#ead9b5"
BLUE = "#8ccbf2"
PURPLE = "#bda5f0"
GREEN = "#a5d66a"
PINK = "#f7a8c4"

PALETTE = [INK, PAPER, KILLS, REWARD, SAFE, EARTH, BLUE, PURPLE, GREEN, PINK]

# Outlines are about this thick as shown on the canvas; a picture shown at scale s
# draws them at STROKE / s in its own pixels.
STROKE = 6.0


def stroke_for(shown_scale: float) -> float:
    """Outline width in picture pixels for a picture shown at the given scale."""
    return STROKE / shown_scale

# The flame of the candle heroes: an orange outer tongue round a yellow heart.
FLAME = "#ffa33a"
SMOKE = "#b9b2a6"
