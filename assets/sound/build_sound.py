#!/usr/bin/python3
"""Builds the music and the sound effects into DIR/res/music and DIR/res/sound.

Tunes: ABC (tunes/*.abc) -> abc2midi -> FluidSynth -> a loop of exactly the played length with
the ringing tail folded into its start -> levelled to one loudness -> AAC in MP4 (.m4a).
Effects: the synthesiser recipes of effects.py -> WAV -> MP3. Each output is cached under
CACHE/sound by a hash of its own source and of the build code, so only changed ones are rebuilt;
the same sources give the same bytes.
"""

import argparse
import array
import hashlib
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import effects  # noqa: E402
import score  # noqa: E402
import synth  # noqa: E402

SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
MUSIC_RATE = 48000
AAC_FRAME = 1024  # a loop of whole frames decodes to exactly its length
MUSIC_LUFS = -19.0
MUSIC_PEAK_DB = -1.0
REVERB_SEND = 80  # every channel a little more room than the soundfont's default
TUNE_NAMES = ["bg_menu"] + [f"bg_scene_{i}" for i in range(1, 11)]
FFMPEG = ["ffmpeg", "-nostdin", "-v", "error", "-y"]
BITEXACT = ["-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact"]


class BuildError(Exception):
    """A source or a tool failed; the message names the file."""


def run(cmd, what):
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise BuildError(f"{what}: {cmd[0]} failed: {result.stderr.strip() or result.stdout.strip()}")
    return result


def code_digest():
    """Hash of the code that turns sources into files: a change to it rebuilds everything."""
    h = hashlib.sha256()
    for name in ("build_sound.py", "score.py", "synth.py"):
        h.update((HERE / name).read_bytes())
    h.update(f"{SOUNDFONT}:{SOUNDFONT.stat().st_size}".encode())
    return h.hexdigest()


def loop_frames(tune):
    """Played length in sample frames; it must be whole AAC frames so the loop has no padding."""
    beat, bpm = tune.fields["Q"].split("=")
    per_quarter = Fraction(60 * MUSIC_RATE) / (int(bpm) * Fraction(beat) * 4)
    frames = tune.quarter_notes() * per_quarter
    if frames.denominator != 1 or frames % AAC_FRAME:
        raise BuildError(f"{tune.name}: {float(frames)} samples is not a whole number of {AAC_FRAME}-sample frames")
    return int(frames)


def fold_tail(samples, frames):
    """Cuts interleaved stereo to frames and adds what rings on past the end onto the start."""
    size = 2 * frames
    out = samples[:size]
    out.extend([0.0] * (size - len(out)))
    for i in range(size, len(samples)):
        out[i % size] += samples[i]
    return out


def integrated_lufs(raw, name):
    cmd = ["ffmpeg", "-nostdin", "-hide_banner", "-f", "f32le", "-ar", str(MUSIC_RATE), "-ac", "2", "-i", raw]
    err = run(cmd + ["-af", "ebur128", "-f", "null", "-"], name).stderr
    found = re.findall(r"I:\s+(-?[\d.]+) LUFS", err)
    if not found:
        raise BuildError(f"{name}: no loudness reading")
    return float(found[-1])


def build_tune(path, frames, target):
    with tempfile.TemporaryDirectory() as tmp:
        midi, raw, loop, sends = (os.path.join(tmp, n) for n in ("tune.mid", "tune.raw", "loop.raw", "sends.txt"))
        out = run(["abc2midi", str(path), "-o", midi], str(path)).stdout
        if "Error" in out or not os.path.exists(midi):
            raise BuildError(f"{path}: abc2midi: {out.strip()}")
        Path(sends).write_text("".join(f"cc {channel} 91 {REVERB_SEND}\n" for channel in range(16)))
        synth_cmd = ["fluidsynth", "-ni", "-q", "-C0", "-R1", "-f", sends, "-g", "0.6", "-r", str(MUSIC_RATE)]
        room = ["-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.damp=0.4"]
        run(synth_cmd + room + ["-O", "float", "-T", "raw", "-F", raw, str(SOUNDFONT), midi], str(path))
        samples = array.array("f")
        samples.frombytes(Path(raw).read_bytes())
        looped = fold_tail(samples, frames)
        Path(loop).write_bytes(looped.tobytes())
        peak_db = 20 * math.log10(max(map(abs, looped)))
        gain = min(MUSIC_LUFS - integrated_lufs(loop, str(path)), MUSIC_PEAK_DB - peak_db)
        src = ["-f", "f32le", "-ar", str(MUSIC_RATE), "-ac", "2", "-i", loop]
        codec = ["-af", f"volume={gain:.2f}dB", "-c:a", "aac", "-b:a", "96k", "-f", "ipod"]
        run(FFMPEG + src + BITEXACT + codec + [str(target)], str(path))


def build_effect(name, target):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "effect.wav")
        synth.render(effects.EFFECTS[name], wav)
        codec = ["-c:a", "libmp3lame", "-b:a", "96k", "-f", "mp3"]
        run(FFMPEG + ["-i", wav] + BITEXACT + codec + [str(target)], name)


def build_one(job):
    """Builds one cached file unless it is there already; answers (name, built)."""
    kind, name, arg, target = job
    if target.exists():
        return name, False
    part = target.with_suffix(".part")
    try:
        if kind == "tune":
            build_tune(HERE / "tunes" / f"{name}.abc", arg, part)
        else:
            build_effect(name, part)
        part.replace(target)
    except BuildError as e:
        return name, str(e)
    return name, True


def plan(cache):
    """Every output with its cache file; reads and checks each score first."""
    digest, jobs = code_digest(), []
    found = sorted(p.stem for p in (HERE / "tunes").glob("*.abc"))
    if found != sorted(TUNE_NAMES):
        raise BuildError(f"tunes/: expected {sorted(TUNE_NAMES)}, found {found}")
    for name in TUNE_NAMES:
        path = HERE / "tunes" / f"{name}.abc"
        frames = loop_frames(score.read(path))
        key = hashlib.sha256((digest + path.read_text(encoding="utf-8")).encode()).hexdigest()[:20]
        jobs.append(("tune", name, frames, cache / f"{name}.{key}.m4a", Path("music") / f"{name}.m4a"))
    for name, effect in sorted(effects.EFFECTS.items()):
        key = hashlib.sha256((digest + repr(effect)).encode()).hexdigest()[:20]
        jobs.append(("effect", name, None, cache / f"{Path(name).stem}.{key}.mp3", Path("sound") / name))
    return jobs


def prune(cache, current):
    """Removes cached files that a newer source of the same name has replaced."""
    names = {path.name.split(".")[0] for path in current}
    for path in cache.iterdir():
        if path.name.split(".")[0] in names and path not in current:
            path.unlink()


def build(out, cache, workers):
    cache.mkdir(parents=True, exist_ok=True)
    jobs = plan(cache)
    with ProcessPoolExecutor(max_workers=workers) as pool:
        results = list(pool.map(build_one, [job[:4] for job in jobs]))
    failures = [result for _, result in results if isinstance(result, str)]
    if failures:
        raise BuildError("\n".join(failures))
    for job in jobs:
        dest = out / "res" / job[4]
        dest.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(job[3], dest)
    prune(cache, {job[3] for job in jobs})
    return sum(1 for _, built in results if built is True), len(jobs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=Path, help="resource root; files go to OUT/res/...")
    parser.add_argument("--cache", required=True, type=Path, help="cache folder shared between builds")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="parallel workers")
    args = parser.parse_args()
    start = time.monotonic()
    try:
        built, total = build(args.out, args.cache / "sound", args.jobs)
    except (BuildError, score.ScoreError) as e:
        sys.exit(f"sound: {e}")
    print(f"sound: {total} files ({built} built, {total - built} cached) in {time.monotonic() - start:.1f} s")


if __name__ == "__main__":
    main()
