"""Shorthands for writing effect recipes: note names, parts and a few common shapes.

A recipe is {"level": loudness class, "parts": [...]}; a part is (kind, start s, gain,
settings) for synth.tone, synth.bell or synth.noise.
"""

NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """Frequency of a note name such as "A4", "C#6" or "Bb3"."""
    step = NOTE_INDEX[name[0]] + name.count("#") - name.count("b")
    return 440.0 * 2 ** ((step + 12 * (int(name[-1]) - 4)) / 12)


def T(at, gain, **kw):
    return ("tone", at, gain, kw)


def B(at, gain, **kw):
    return ("bell", at, gain, kw)


def N(at, gain, **kw):
    return ("noise", at, gain, kw)


def chime(notes, gap, dur, ratio=3.5, index=1.6, tau=0.18):
    """Bell notes one after another, gap seconds apart."""
    return [B(i * gap, 1.0, dur=dur, f=hz(n), ratio=ratio, index=index, tau=tau) for i, n in enumerate(notes)]


def thud(f0, f1, dur, click_band, tau=0.06):
    """A low sinking body with a short band of noise on the hit."""
    return [
        T(0, 1.0, dur=dur, f=(f0, f1), wave="sine", tau=tau),
        N(0, 0.8, dur=0.05, band=(click_band, click_band / 3), q=0.7, seed=int(f0), tau=0.012),
    ]
