"""The sound effects as synthesiser recipes: file name -> loudness class and parts.

Parts are (kind, start s, gain, settings) for synth.tone, synth.bell and synth.noise. Sounds
that repeat every step or tap are short and "soft"; rewards chime, jumps rise, falls sink.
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


EFFECTS = {
    # jumps: three rising steps for a first, second and third jump
    "sound_jump01.mp3": {"level": "normal", "parts": [T(0, 1, dur=0.13, f=(330, 660), wave="tri", tau=0.09)]},
    "sound_jump02.mp3": {"level": "normal", "parts": [T(0, 1, dur=0.13, f=(440, 880), wave="tri", tau=0.09)]},
    "sound_jump03.mp3": {
        "level": "normal",
        "parts": [
            T(0, 1, dur=0.16, f=(560, 1200), wave="tri", tau=0.1),
            B(0.06, 0.4, dur=0.15, f=hz("E7"), ratio=2, index=0.6, tau=0.05),
        ],
    },
    "sound_gl_jump03.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.22, f=(220, 620), wave="hollow", vib=(28, 0.6), tau=0.12)],
    },
    "sound_gl_downcount.mp3": {
        "level": "soft",
        "parts": [B(0, 1, dur=0.12, f=hz("A5"), ratio=1, index=0.5, itau=0.03, tau=0.05)],
    },
    # flights: a swish with a tone, down for 01, up for 02
    "sound_gl_fly01.mp3": {
        "level": "normal",
        "parts": [
            N(0, 1, dur=0.24, band=(3200, 700), q=0.5, seed=5, a=0.02, tau=0.1),
            T(0, 0.5, dur=0.2, f=(760, 420), wave="sine", tau=0.08),
        ],
    },
    "sound_gl_fly02.mp3": {
        "level": "normal",
        "parts": [
            N(0, 1, dur=0.24, band=(700, 3200), q=0.5, seed=6, a=0.02, tau=0.1),
            T(0, 0.5, dur=0.2, f=(420, 760), wave="sine", tau=0.08),
        ],
    },
    # bumps thud, from light to the crash that is always played twice
    "sound_bump01.mp3": {"level": "normal", "parts": thud(170, 70, 0.2, 2400)},
    "sound_bump02.mp3": {
        "level": "normal",
        "parts": thud(120, 48, 0.3, 1500, tau=0.09)
        + [N(0.01, 0.7, dur=0.22, band=(900, 200), q=0.9, seed=8, tau=0.06)],
    },
    "sound_bump03.mp3": {
        "level": "loud",
        "parts": thud(95, 38, 0.45, 1100, tau=0.13)
        + [N(0, 0.9, dur=0.4, band=(2600, 300), q=1.2, seed=9, tau=0.1)],
    },
    "sound_gl_swingfly.mp3": {
        "level": "normal",
        "parts": [N(0, 1, dur=0.38, band=(500, 2600), q=0.35, seed=10, curve="lin", a=0.08, tau=0.14)],
    },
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
    "sound_gl_kick.mp3": {
        "level": "soft",
        "parts": [
            T(0, 1, dur=0.12, f=(210, 95), wave="sine", tau=0.04),
            N(0, 0.6, dur=0.025, band=(3000, 1800), q=0.7, seed=21, tau=0.006),
        ],
    },
    # failure: a sinking wah
    "sound_la_fast.mp3": {
        "level": "normal",
        "parts": [
            T(0, 1, dur=0.28, f=(392, 330), wave="saw", vib=(7, 0.3), tau=0.4),
            T(0.3, 1, dur=0.5, f=(311, 180), wave="saw", vib=(7, 0.4), tau=0.3),
        ],
    },
    "sound_gl_gather.mp3": {
        "level": "soft",
        "parts": [
            T(0, 1, dur=1.5, f=(180, 720), wave="organ", a=0.008, trem=(12, 0.4), r=0.05),
            T(0, 0.3, dur=1.5, f=(360, 1440), wave="sine", a=0.2, trem=(18, 0.5), r=0.05),
        ],
    },
    "sound_gl_huo01.mp3": {
        "level": "normal",
        "parts": [
            N(0, 1, dur=0.22, band=(2400, 500), q=0.8, seed=25, tau=0.06),
            T(0, 0.7, dur=0.16, f=(300, 110), wave="tri", tau=0.05),
        ],
    },
    "sound_gl_huo02.mp3": {
        "level": "normal",
        "parts": [
            N(0, 1, dur=0.22, band=(3200, 800), q=0.7, seed=26, tau=0.05),
            T(0, 0.7, dur=0.16, f=(380, 150), wave="tri", tau=0.05),
        ],
    },
    "sound_gl_die.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.75, f=(620, 90), wave="square", vib=(9, 0.7), a=0.005, tau=0.5, r=0.05)],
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
    "sound_la_doublejump.mp3": {
        "level": "normal",
        "parts": [
            T(0, 1, dur=0.1, f=(400, 800), wave="tri", tau=0.07),
            T(0.1, 1, dur=0.13, f=(600, 1300), wave="tri", tau=0.08),
        ],
    },
    "sound_la_drop.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.6, f=(1100, 180), wave="sine", vib=(6, 0.2), a=0.004, tau=0.6, r=0.05)],
    },
    # footsteps in turn, short and soft
    "sound_la_left.mp3": {"level": "soft", "parts": thud(260, 140, 0.06, 3000, tau=0.02)},
    "sound_la_right.mp3": {"level": "soft", "parts": thud(300, 165, 0.06, 3600, tau=0.02)},
    "sound_la_newrole.mp3": {
        "level": "normal",
        "parts": [T(0, 0.6, dur=0.08, f=(300, 700), wave="tri", tau=0.05)]
        + [B(0.06 + i * 0.08, 1, dur=0.25, f=hz(n), ratio=4, index=1.0, tau=0.1) for i, n in enumerate(("G5", "C6", "E6"))],
    },
    "sound_tt_tocube.mp3": {
        "level": "soft",
        "parts": [B(0, 1, dur=0.09, f=hz("D5"), ratio=2.5, index=2.2, itau=0.015, tau=0.025)],
    },
    "sound_tt_doublejump.mp3": {
        "level": "normal",
        "parts": [
            B(0, 1, dur=0.12, f=(hz("A4"), hz("E5")), ratio=1, index=1.5, itau=0.04, tau=0.05),
            B(0.11, 1, dur=0.16, f=(hz("E5"), hz("B5")), ratio=1, index=1.5, itau=0.04, tau=0.06),
        ],
    },
    "sound_tt_bonus.mp3": {
        "level": "loud",
        "parts": chime(["A5", "C#6", "E6", "A6", "C#7", "E7"], 0.05, 0.35, ratio=5, index=0.8, tau=0.12)
        + [T(0, 0.3, dur=0.6, f=(hz("A4"), hz("A5")), wave="sine", trem=(20, 0.6), a=0.02, tau=0.3)],
    },
    "sound_fl_open.mp3": {
        "level": "normal",
        "parts": [
            N(0, 1, dur=0.32, band=(600, 2400), q=0.3, seed=39, curve="lin", a=0.01, tau=0.12),
            T(0.04, 0.4, dur=0.28, f=(300, 600), wave="hollow", tau=0.1),
        ],
    },
    "sound_or_run01.mp3": {
        "level": "soft",
        "parts": [N(0, 1, dur=0.05, band=(900, 400), q=1.0, seed=40, tau=0.012), T(0, 0.6, dur=0.05, f=(120, 80), tau=0.02)],
    },
    "sound_or_run02.mp3": {
        "level": "soft",
        "parts": [N(0, 1, dur=0.05, band=(1300, 600), q=1.0, seed=41, tau=0.012), T(0, 0.6, dur=0.05, f=(140, 95), tau=0.02)],
    },
    "sound_ob_hole.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.85, f=(820, 70), wave="hollow", vib=(11, 1.2), a=0.005, tau=0.6, r=0.08)],
    },
    "sound_ob_jump.mp3": {
        "level": "normal",
        "parts": [B(0, 1, dur=0.13, f=(500, 1000), ratio=2, index=1.2, itau=0.04, tau=0.07)],
    },
    "sound_cg_pipe01.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.2, f=(180, 420), wave="hollow", tau=0.07), N(0, 0.4, dur=0.12, band=(400, 900), q=0.15, seed=44, tau=0.04)],
    },
    "sound_cg_pipe02.mp3": {
        "level": "normal",
        "parts": [T(0, 1, dur=0.2, f=(420, 170), wave="hollow", tau=0.07), N(0, 0.4, dur=0.12, band=(900, 400), q=0.15, seed=45, tau=0.04)],
    },
}
