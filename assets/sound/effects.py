"""Every sound effect by file name: the recipes of the movement and the signal tables.

Sounds that repeat every step or tap are short and "soft"; each recipe is the source that the
build hashes, so changing one rebuilds only that file.
"""

import effects_motion
import effects_signals


def merge(*tables):
    """One table from several; a file name given twice is an error that names it."""
    merged = {}
    for table in tables:
        for name, recipe in table.items():
            if name in merged:
                raise ValueError(f"effect {name} is defined twice")
            merged[name] = recipe
    return merged


EFFECTS = merge(effects_motion.EFFECTS, effects_signals.EFFECTS)
