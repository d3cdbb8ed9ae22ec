"""Effects that tell the player something: rewards chime, buttons click, failures sink."""

from recipe import B, N, T, chime, hz, thud  # noqa: F401

EFFECTS = {
    # rewards chime
    "sound_gl_coin.mp3": {"level": "normal", "parts": chime(["B5", "E6"], 0.07, 0.32, ratio=1, index=0.9)},
    "sound_gl_button.mp3": {
        "level": "soft",
        "parts": [
            T(0, 1, dur=0.06, f=(620, 940), wave="sine", tau=0.025),
            N(0, 0.3, dur=0.015, band=(5000, 5000), q=1.0, seed=12, tau=0.004),
        ],
    },
    "sound_gl_choosegame.mp3": {
        "level": "normal",
        "parts": chime(["G5", "D6"], 0.08, 0.3, ratio=4, index=1.2, tau=0.12),
    },
    "sound_gl_newrecord.mp3": {
        "level": "loud",
        "parts": chime(["C5", "E5", "G5", "C6"], 0.1, 0.5, ratio=2, index=1.4, tau=0.25)
        + [B(0.4, 0.6, dur=0.9, f=hz(n), ratio=2, index=0.8, tau=0.4) for n in ("E6", "G6")]
        + [T(0.4, 0.35, dur=0.9, f=hz("C5"), wave="organ", a=0.05, tau=0.4)],
    },
    "sound_gl_power.mp3": {"level": "soft", "parts": [T(0, 1, dur=0.07, f=(520, 900), wave="tri", tau=0.03)]},
    "sound_gl_slide.mp3": {
        "level": "soft",
        "parts": [N(0, 1, dur=0.2, band=(1200, 4200), q=0.6, seed=16, a=0.03, tau=0.07)],
    },
    "sound_gl_score.mp3": {
        "level": "normal",
        "parts": [B(0, 1, dur=0.24, f=hz("G6"), ratio=2.76, index=0.8, itau=0.05, tau=0.08)],
    },
    "sound_gl_star.mp3": {
        "level": "normal",
        "parts": [
            T(0, 0.6, dur=0.14, f=(hz("C6"), hz("C7")), wave="sine", tau=0.08),
            B(0.08, 1, dur=0.36, f=hz("E7"), ratio=3.01, index=1.1, tau=0.12),
            B(0.12, 0.5, dur=0.3, f=hz("B7"), ratio=2, index=0.5, tau=0.09),
        ],
    },
    "sound_gl_hit.mp3": {
        "level": "normal",
        "parts": [
            B(0, 1, dur=0.1, f=(520, 430), ratio=1.5, index=1.8, itau=0.02, tau=0.03),
            N(0, 0.5, dur=0.03, band=(2200, 1500), q=0.8, seed=19, tau=0.008),
        ],
    },
    "sound_gl_perfect.mp3": {
        "level": "normal",
        "parts": chime(["E6", "G#6", "B6", "E7"], 0.055, 0.35, ratio=3, index=1.0, tau=0.12),
    },
    # failure (wrong, too slow, time over) sinks in two steps; dying sinks further
    "sound_la_fast.mp3": {
        "level": "normal",
        "parts": [
            T(0, 1, dur=0.28, f=(392, 330), wave="saw", vib=(7, 0.3), tau=0.4),
            T(0.3, 1, dur=0.5, f=(311, 180), wave="saw", vib=(7, 0.4), tau=0.3),
        ],
    },
    "sound_gl_die.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.75, f=(620, 90), wave="square", vib=(9, 0.7), a=0.005, tau=0.5, r=0.05)],
    },
    # power gathering, a clearing wave, speed-up, a new hero, the power dot
    "sound_gl_gather.mp3": {
        "level": "soft",
        "parts": [
            T(0, 1, dur=1.5, f=(180, 720), wave="organ", a=0.008, trem=(12, 0.4), r=0.05),
            T(0, 0.3, dur=1.5, f=(360, 1440), wave="sine", a=0.2, trem=(18, 0.5), r=0.05),
        ],
    },
    "sound_la_clear.mp3": {
        "level": "normal",
        "parts": [N(0, 0.6, dur=0.6, band=(800, 6000), q=0.4, seed=28, a=0.1, tau=0.25, r=0.1)]
        + chime(["C6", "E6", "G6", "C7", "E7"], 0.07, 0.3, ratio=2, index=0.7, tau=0.1),
    },
    "sound_la_crazy.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.55, f=(300, 1100), wave="square", vib=(14, 1.5), a=0.01, tau=0.5, r=0.06)],
    },
    "sound_la_newrole.mp3": {
        "level": "normal",
        "parts": [T(0, 0.6, dur=0.08, f=(300, 700), wave="tri", tau=0.05)]
        + [B(0.06 + i * 0.08, 1, dur=0.25, f=hz(n), ratio=4, index=1.0, tau=0.1) for i, n in enumerate(("G5", "C6", "E6"))],
    },
    "sound_tt_bonus.mp3": {
        "level": "loud",
        "parts": chime(["A5", "C#6", "E6", "A6", "C#7", "E7"], 0.05, 0.35, ratio=5, index=0.8, tau=0.12)
        + [T(0, 0.3, dur=0.6, f=(hz("A4"), hz("A5")), wave="sine", trem=(20, 0.6), a=0.02, tau=0.3)],
    },
}
