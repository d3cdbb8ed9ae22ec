"""A small additive/FM/noise synthesiser for the sound effects, standard library only.

An effect is a list of parts (tones, bells, noise bands) mixed into one mono buffer, then
levelled to the loudness of its class with a peak ceiling, and written as 16-bit WAV.
"""

import array
import math
import random
import wave

RATE = 44100
PEAK_CEILING_DB = -7.0  # two copies at once still stay below full scale
LEVELS_DB = {"soft": -24.0, "normal": -18.0, "loud": -16.0}  # loudest 30 ms RMS
WAVES = {
    "sine": [1.0],
    "tri": [1.0, 0.0, -1 / 9, 0.0, 1 / 25, 0.0, -1 / 49],
    "square": [1.0, 0.0, 1 / 3, 0.0, 1 / 5, 0.0, 1 / 7, 0.0, 1 / 9],
    "saw": [1.0, 1 / 2, 1 / 3, 1 / 4, 1 / 5, 1 / 6, 1 / 7, 1 / 8],
    "hollow": [1.0, 0.0, 0.5, 0.0, 0.2],
    "organ": [1.0, 0.5, 0.0, 0.25, 0.0, 0.12],
}


def envelope(n, a=0.002, tau=None, r=0.012, trem=None):
    """Gains for n samples: linear attack, optional exponential decay, tremolo, linear release."""
    na, nr = max(1, int(a * RATE)), max(1, int(r * RATE))
    out = [1.0] * n
    for i in range(n):
        t = i / RATE
        g = min(1.0, (i + 1) / na) * min(1.0, (n - i) / nr)
        if tau:
            g *= math.exp(-t / tau)
        if trem:
            g *= 1.0 - trem[1] * (0.5 + 0.5 * math.cos(2 * math.pi * trem[0] * t))
        out[i] = g
    return out


def glide(f, dur, curve="exp"):
    """Frequency at time t for a glide f=(f0, f1) or a fixed f over dur seconds."""
    f0, f1 = (f, f) if isinstance(f, (int, float)) else f
    if curve == "exp":
        return lambda t: f0 * (f1 / f0) ** min(1.0, t / dur)
    return lambda t: f0 + (f1 - f0) * min(1.0, t / dur)


def tone(dur, f, wave="sine", curve="exp", vib=None, **env):
    """A tone of a harmonic recipe gliding between two frequencies, with optional vibrato."""
    n, freq, harm = int(dur * RATE), glide(f, dur, curve), WAVES[wave]
    gains, out, ph = envelope(n, **env), [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        fi = freq(t) * (2 ** (vib[1] / 12 * math.sin(2 * math.pi * vib[0] * t)) if vib else 1)
        ph += 2 * math.pi * fi / RATE
        s = sum(h * math.sin((k + 1) * ph) for k, h in enumerate(harm) if h and fi * (k + 1) < 16000)
        out[i] = s * gains[i]
    return out


def bell(dur, f, ratio=3.5, index=2.0, itau=0.15, **env):
    """A two-operator FM bell or mallet: the brightness fades with time constant itau."""
    n, freq = int(dur * RATE), glide(f, dur)
    gains, out, ph = envelope(n, **env), [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        ph += 2 * math.pi * freq(t) / RATE
        out[i] = gains[i] * math.sin(ph + index * math.exp(-t / itau) * math.sin(ratio * ph))
    return out


def noise(dur, band=(800, 800), q=1.0, seed=1, curve="exp", **env):
    """White noise through a band-pass whose centre glides over band; a low q is narrow."""
    n, centre, rng = int(dur * RATE), glide(band, dur, curve), random.Random(seed)
    gains, out, low, mid = envelope(n, **env), [0.0] * n, 0.0, 0.0
    for i in range(n):
        fc = min(0.9, 2 * math.sin(math.pi * min(centre(i / RATE), RATE / 6) / RATE))
        high = rng.uniform(-1, 1) - low - q * mid
        mid += fc * high
        low += fc * mid
        out[i] = mid * gains[i]
    return out


KINDS = {"tone": tone, "bell": bell, "noise": noise}


def mix(parts):
    """Sums parts given as (kind, start seconds, gain, keyword arguments)."""
    rendered = [(int(at * RATE), gain, KINDS[kind](**kw)) for kind, at, gain, kw in parts]
    out = [0.0] * max(start + len(buf) for start, _, buf in rendered)
    for start, gain, buf in rendered:
        for i, s in enumerate(buf):
            out[start + i] += gain * s
    return out


def level(samples, level_name):
    """Scales to the class loudness (loudest 30 ms RMS), then lowers it under the peak ceiling."""
    win = int(0.03 * RATE)
    squares = [s * s for s in samples]
    loudest = max(
        math.sqrt(sum(squares[i : i + win]) / win) for i in range(0, max(1, len(samples) - win + 1), win // 3)
    )
    gain = 10 ** (LEVELS_DB[level_name] / 20) / max(loudest, 1e-9)
    peak = max(abs(s) for s in samples) * gain
    gain *= min(1.0, 10 ** (PEAK_CEILING_DB / 20) / max(peak, 1e-9))
    return [s * gain for s in samples]


def write_wav(path, samples):
    """Writes mono 16-bit PCM at RATE."""
    pcm = array.array("h", (max(-32767, min(32767, round(s * 32767))) for s in samples))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def render(effect, path):
    """Renders one effect entry of the table into a WAV file."""
    write_wav(path, level(mix(effect["parts"]), effect["level"]))
