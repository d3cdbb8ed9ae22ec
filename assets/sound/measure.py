#!/usr/bin/python3
"""Measures the built music and effects, since nobody here can listen to them.

Prints one line per file and fails (exit 1) when a file is missing, not in the format its name
says (AAC in MP4 for .m4a, MPEG layer 3 for .mp3), silent, clips, starts late,
is too much like another, when the tunes' loudness spreads over more than 2 LU, when a tune
steps at its loop point or lasts outside 30-60 s, or when a score is out of time or key.
Usage: measure.py DIR  (the resource root given to build_sound.py --out)
"""

import array
import math
import re
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import build_sound  # noqa: E402
import effects  # noqa: E402
import score  # noqa: E402

START_DB, START_MS = -40.0, 10.0
TUNE_PEAK_DB, EFFECT_PEAK_DB = -1.0, -6.0
LOUDNESS_SPREAD_LU = 2.0
SEAM_MS, SEAM_SLACK_DB = 20.0, 1.0
ALIKE = 0.08  # feature distance under which two files count as the same sound


def db(x):
    return 20 * math.log10(max(x, 1e-12))


def decode(path, channels):
    cmd = ["ffmpeg", "-nostdin", "-v", "error", "-i", str(path), "-f", "f32le", "-ac", str(channels), "-"]
    samples = array.array("f")
    samples.frombytes(subprocess.run(cmd, capture_output=True, check=True).stdout)
    return samples


def probe(path):
    """Sample rate, codec and container of the first stream."""
    cmd = ["ffprobe", "-v", "error", "-show_entries", "stream=sample_rate,codec_name:format=format_name",
           "-of", "default=nw=1", str(path)]
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
    fields = dict(line.split("=", 1) for line in out.split())
    return int(fields["sample_rate"]), fields["codec_name"], fields["format_name"]


def lufs(path):
    err = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-i", str(path), "-af", "ebur128", "-f", "null", "-"],
                         capture_output=True, text=True).stderr
    return float(re.findall(r"I:\s+(-?[\d.]+) LUFS", err)[-1])


def rms(xs):
    return math.sqrt(sum(x * x for x in xs) / max(1, len(xs)))


def features(mono, rate):
    """Loudness envelope and brightness (zero crossings) over 24 slices, plus the length."""
    n, out = len(mono), [min(1.0, len(mono) / rate / 2)]
    peak = max(map(abs, mono)) or 1.0
    for k in range(24):
        part = mono[k * n // 24 : (k + 1) * n // 24] or array.array("f", [0.0])
        crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
        out += [rms(part) / peak, crossings / max(1, len(part)) * 4]
    return out


def bar_line_change(stereo, at, w):
    """Level change in dB from the 20 ms before frame `at` to the 20 ms after it."""
    after = stereo[2 * at : 2 * at + w] if at else stereo[:w]
    before = stereo[2 * at - w : 2 * at] if at else stereo[-w:]
    return db(rms(after)) - db(rms(before))


def roughness(stereo, at, w):
    """RMS of the second difference (left channel) over w samples each side of frame `at`,
    wrapping round the end: a click shows as a burst of it."""
    idx = [(2 * (at + i)) % len(stereo) for i in range(-w, w)]
    x = [stereo[i] for i in idx]
    return rms([x[i + 1] - 2 * x[i] + x[i - 1] for i in range(1, len(x) - 1)])


def seam(stereo, rate, bars):
    """How the loop point compares with the tune's own bar lines, where nothing is cut: its level
    change against their range, and its roughness (3 ms each side, wide enough to take in the
    onsets just after each bar line) over their largest."""
    w, frames = int(rate * SEAM_MS / 1000) * 2, len(stereo) // 2
    lines = [k * frames // bars for k in range(1, bars)]
    inner = [bar_line_change(stereo, at, w) for at in lines]
    rough = max(roughness(stereo, at, 3 * rate // 1000) for at in lines)
    return bar_line_change(stereo, 0, w), (min(inner), max(inner)), roughness(stereo, 0, 3 * rate // 1000) / rough


def played_measures(path):
    return score.read(HERE / "tunes" / (path.stem + ".abc")).played_measures()


def measure(args):
    path, kind = args
    channels = 2 if kind == "tune" else 1
    rate, codec, container = probe(path)
    samples = decode(path, channels)
    mono = samples[::channels] if kind == "effect" else samples[:: 2 * 4]
    threshold = 10 ** (START_DB / 20)
    first = next((i // channels for i, x in enumerate(samples) if abs(x) > threshold), None)
    row = {"name": path.name, "kind": kind, "seconds": len(samples) / channels / rate,
           "peak": db(max(map(abs, samples))), "start_ms": None if first is None else first / rate * 1000,
           "format_ok": (codec, "mp4" in container) == ("aac", True) if kind == "tune" else (codec, container) == ("mp3", "mp3"),
           "features": features(mono, rate if kind == "effect" else rate / 4)}
    if kind == "tune":
        row["lufs"] = lufs(path)
        row["seam_db"], row["bar_lines"], row["click"] = seam(samples, rate, played_measures(path))
    else:
        win = int(0.03 * rate)
        row["lufs"] = max(db(rms(samples[i : i + win])) for i in range(0, max(1, len(samples) - win), win // 3))
    return row


def nearest(rows):
    for row in rows:
        others = [(math.dist(row["features"], o["features"]), o["name"]) for o in rows if o is not row]
        row["near"], row["near_name"] = min(others)


def judge(row, expected_peak):
    faults = [] if row["format_ok"] else ["wrong format"]
    if row["start_ms"] is None:
        faults.append("silent")
    elif row["start_ms"] > START_MS:
        faults.append("starts late")
    if row["peak"] >= expected_peak:
        faults.append("too hot")
    if row["near"] < ALIKE:
        faults.append("like " + row["near_name"])
    if row["kind"] == "tune":
        if not 30 <= row["seconds"] <= 60:
            faults.append("length")
        low, high = row["bar_lines"]
        if not low - SEAM_SLACK_DB <= row["seam_db"] <= high + SEAM_SLACK_DB:
            faults.append("loop steps")
        if row["click"] > 10 ** (SEAM_SLACK_DB / 20):
            faults.append("loop clicks")
    return faults


def check_scores():
    lines, ok = [], True
    for name in build_sound.TUNE_NAMES:
        path = HERE / "tunes" / f"{name}.abc"
        try:
            t = score.read(path)
            build_sound.loop_frames(t)
            lines.append(f"  {name:<12} K:{t.fields['K']:<3} M:{t.fields['M']} Q:{t.fields['Q']:<8} "
                         f"{len(t.bars)} bars written, {t.played_measures()} played, {t.seconds():.2f} s: in time and key")
        except (score.ScoreError, build_sound.BuildError) as e:
            ok = False
            lines.append(f"  {e}")
    return ok, lines


def main():
    res = Path(sys.argv[1] if len(sys.argv) > 1 else "build/release") / "res"
    wanted = [(res / "music" / f"{n}.m4a", "tune") for n in build_sound.TUNE_NAMES]
    wanted += [(res / "sound" / n, "effect") for n in sorted(effects.EFFECTS)]
    missing = [str(p) for p, _ in wanted if not p.exists()]
    if missing:
        sys.exit("missing: " + ", ".join(missing))
    with ProcessPoolExecutor() as pool:
        rows = list(pool.map(measure, wanted))
    nearest(rows)
    failed = False
    print(f"{'file':<24}{'sec':>6}{'peak dB':>8}{'start ms':>9}{'loud':>7}{'loop dB':>8}{'bar lines dB':>14}{'click':>6}  nearest")
    for row in rows:
        faults = judge(row, TUNE_PEAK_DB if row["kind"] == "tune" else EFFECT_PEAK_DB)
        failed |= bool(faults)
        seam_cols = " " * 28
        if row["kind"] == "tune":
            seam_cols = f"{row['seam_db']:>+8.1f}{'%+.1f..%+.1f' % row['bar_lines']:>14}{row['click']:>6.2f}"
        print(f"{row['name']:<24}{row['seconds']:>6.2f}{row['peak']:>8.1f}{row['start_ms'] or 0:>9.2f}"
              f"{row['lufs']:>7.1f}{seam_cols}  {row['near_name']} {row['near']:.2f}  {' '.join(faults) or 'ok'}")
    spread = [r["lufs"] for r in rows if r["kind"] == "tune"]
    spread_ok = max(spread) - min(spread) <= LOUDNESS_SPREAD_LU
    print(f"tunes' integrated loudness {min(spread):.1f} to {max(spread):.1f} LUFS: "
          f"{'within' if spread_ok else 'NOT within'} {LOUDNESS_SPREAD_LU} LU")
    scores_ok, lines = check_scores()
    print("scores:\n" + "\n".join(lines))
    print("loud: tunes integrated LUFS, effects loudest 30 ms RMS dBFS; loop dB: level change across the loop"
          " point (20 ms each side), bar lines dB: the range of that change across the tune's other bar lines;"
          "\nclick: roughness across the loop point over the largest across the other bar lines")
    sys.exit(1 if failed or not spread_ok or not scores_ok else 0)


if __name__ == "__main__":
    main()
