"""Effects of movement: jumps rise, flights swish, bumps thud, falls sink, steps tap softly."""

from recipe import B, N, T, chime, hz, thud  # noqa: F401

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
    # hits, steps, hops and tubes; the steps are short and soft
    "sound_gl_kick.mp3": {
        "level": "soft",
        "parts": [
            T(0, 1, dur=0.12, f=(210, 95), wave="sine", tau=0.04),
            N(0, 0.6, dur=0.025, band=(3000, 1800), q=0.7, seed=21, tau=0.006),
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
    "sound_la_left.mp3": {"level": "soft", "parts": thud(260, 140, 0.06, 3000, tau=0.02)},
    "sound_la_right.mp3": {"level": "soft", "parts": thud(300, 165, 0.06, 3600, tau=0.02)},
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
