"""Reads the ABC subset the tunes are written in and checks that they are in time and in key.

In time: every bar holds exactly one measure. In key: every note belongs to the key or to the
chord over it, every chord is diatonic or a dominant leading to a diatonic chord, and the note
sounding where a chord starts is a tone of that chord. The played length (repeats expanded)
tells the renderer where to cut the loop.
"""

import re
from fractions import Fraction

LETTERS = "CDEFGAB"
NATURAL = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SHARP_ORDER, FLAT_ORDER = "FCGDAEB", "BEADGCF"
MAJOR_SIGNATURES = {"C": 0, "G": 1, "D": 2, "A": 3, "E": 4, "B": 5, "F": -1, "Bb": -2, "Eb": -3, "Ab": -4}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
TOKEN = re.compile(
    r'\s+|"(?P<chord>[^"]*)"|(?P<bar>\|\]|\|\||\|:|:\||\|)'
    r"|(?P<acc>\^|_|=)?(?P<note>[A-Ga-gz])(?P<oct>[',]*)(?P<len>\d*(?:/\d*)?)"
)


class ScoreError(Exception):
    """A tune that is out of time or out of key, or written outside the subset read here."""


def pitch_class(name):
    """Pitch class of a name such as "F#" or "Bb"."""
    return (NATURAL[name[0]] + name.count("#") - name.count("b")) % 12


def signature(key):
    """Key letter -> semitone shift for a K: field such as "G", "Bb" or "Em"."""
    minor = key.endswith("m")
    tonic = key[:-1] if minor else key
    major = LETTERS[(LETTERS.index(tonic[0]) + 2) % 7] if minor else tonic
    if minor:
        major += "b" if (pitch_class(tonic) + 3) % 12 != NATURAL[major] else ""
    count = MAJOR_SIGNATURES[major]
    order, shift = (SHARP_ORDER, 1) if count > 0 else (FLAT_ORDER, -1)
    return {letter: shift for letter in order[: abs(count)]}, pitch_class(tonic), minor


def chord_tones(symbol):
    match = re.fullmatch(r"([A-G][#b]?)(m7|maj7|m|7|)", symbol)
    if not match:
        raise ScoreError(f'chord "{symbol}" is not one this reader knows')
    root = pitch_class(match.group(1))
    return root, match.group(2), {(root + step) % 12 for step in CHORD_SHAPES[match.group(2)]}


def note_length(text, unit):
    if not text:
        return unit
    top, _, bottom = text.partition("/")
    value = Fraction(int(top) if top else 1)
    if "/" in text:
        value /= int(bottom) if bottom else 2
    return value * unit


class Tune:
    """Header fields, bars (each a list of (onset, pitch class or None, chord tones)) and played length."""

    def __init__(self, text, name="tune"):
        self.name, self.fields, self.bars, self.order = name, {}, [], []
        body = []
        for line in text.splitlines():
            if re.match(r"^[A-Z]:", line):
                self.fields[line[0]] = line[2:].strip()
            elif line.strip() and not line.startswith("%"):
                body.append(line)
        for field in "MLQK":
            if field not in self.fields:
                raise ScoreError(f"{name}: no {field}: field")
        top, bottom = self.fields["M"].split("/")
        self.measure = Fraction(int(top), int(bottom))
        self.unit = Fraction(self.fields["L"])
        self.sig, self.tonic, self.minor = signature(self.fields["K"])
        self._read(" ".join(body))

    def _read(self, body):
        chord, bar, at, accidentals, repeat_from = None, [], Fraction(0), {}, 0
        pos = 0
        while pos < len(body):
            m = TOKEN.match(body, pos)
            if not m:
                raise ScoreError(f"{self.name}: cannot read {body[pos:pos + 12]!r}")
            pos = m.end()
            if m.group("chord") is not None:
                chord = chord_tones(m.group("chord"))
                bar.append(("chord", at, chord))
            elif m.group("bar"):
                if bar or at:
                    self._close(bar, at)
                    bar, at, accidentals = [], Fraction(0), {}
                if m.group("bar") == "|:":
                    repeat_from = len(self.bars)
                elif m.group("bar") == ":|":
                    self.order += list(range(repeat_from, len(self.bars)))
                    repeat_from = len(self.bars)
            elif m.group("note"):
                at += self._note(m, bar, at, chord, accidentals)
        if bar:
            self._close(bar, at)

    def _note(self, m, bar, at, chord, accidentals):
        length, letter = note_length(m.group("len"), self.unit), m.group("note")
        if letter == "z":
            bar.append(("rest", at, None))
            return length
        upper = letter.upper()
        if m.group("acc"):
            accidentals[upper] = {"^": 1, "_": -1, "=": 0}[m.group("acc")]
        pc = (NATURAL[upper] + accidentals.get(upper, self.sig.get(upper, 0))) % 12
        bar.append(("note", at, pc))
        return length

    def _close(self, bar, length):
        number = len(self.bars) + 1
        if length != self.measure:
            raise ScoreError(f"{self.name}: bar {number} holds {length}, not {self.measure}")
        self.bars.append(bar)
        self.order.append(len(self.bars) - 1)

    def played_measures(self):
        return len(self.order)

    def quarter_notes(self):
        return self.played_measures() * self.measure * 4

    def seconds(self):
        beat, bpm = self.fields["Q"].split("=")
        return float(self.quarter_notes() / (Fraction(beat) * 4) * 60 / int(bpm))


def scale(tune):
    steps = (0, 2, 3, 5, 7, 8, 10) if tune.minor else (0, 2, 4, 5, 7, 9, 11)
    return {(tune.tonic + s) % 12 for s in steps}


def check_harmony(tune):
    """Raises ScoreError at the first note or chord that is out of key."""
    in_key = scale(tune)
    for number, bar in enumerate(tune.bars, 1):
        chord, waiting = None, False
        for kind, at, value in bar:
            where = f"{tune.name}: bar {number} at {at}"
            if kind == "chord":
                root, quality, tones = value
                dominant = quality in ("", "7") and (root + 5) % 12 in in_key
                if not (tones <= in_key or dominant):
                    raise ScoreError(f"{where}: chord is neither in the key nor a dominant of it")
                chord, waiting = value, True
            elif kind == "note":
                if value not in in_key and not (chord and value in chord[2]):
                    raise ScoreError(f"{where}: note is outside the key and the chord")
                if waiting and value not in chord[2]:
                    raise ScoreError(f"{where}: the note where the chord starts is not in the chord")
                waiting = False
            else:
                waiting = False


def read(path):
    """Reads and checks a tune file; raises ScoreError naming the file and bar."""
    with open(path, encoding="utf-8") as f:
        tune = Tune(f.read(), name=str(path))
    check_harmony(tune)
    return tune
