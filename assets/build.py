#!/usr/bin/python3
"""Builds the resource root from the sources in assets/: atlases, picture files, fonts, particles, sound.

    build.py --out build/release/res --cache build/.assets-cache

Every module of assets/pictures/ is imported; its pictures are checked, rendered (only
what changed since the cache saw it), packed into the twelve atlases or written as files.
A fault in a source stops the build with a message that names it.
"""

import argparse
import hashlib
import json
import os
import subprocess
import sys
import time
from io import BytesIO
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ASSETS = Path(__file__).resolve().parent
sys.path.insert(0, str(ASSETS))

from lib import catalog, packer, texture  # noqa: E402
from lib.catalog import BuildError  # noqa: E402
from lib.fonts import copy_fonts  # noqa: E402
from lib.render import WORKERS, Renderer  # noqa: E402

PLIST_FOLDER = "res/plist"
MANIFEST = ".pictures-manifest"
SOUND_BUILD = ASSETS / "sound" / "build_sound.py"
PARTICLES = ASSETS / "particles"


def write_if_changed(path: Path, data: bytes):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def copy_if_changed(source: Path, path: Path):
    write_if_changed(path, source.read_bytes())


def atlas_texture(atlas, size, placed, frames, renderer, cache: Path) -> bytes:
    """The atlas's .pvr.ccz bytes, from the cache when its layout and frames are unchanged."""
    key = hashlib.sha256(repr((size, placed, [renderer.path(frames[f.name]).name
                                              for f in placed])).encode()).hexdigest()
    cached = cache / "atlas" / f"{atlas}-{key}.pvr.ccz"
    if not cached.exists():
        images = {f.name: renderer.image(frames[f.name]) for f in placed}
        page = texture.compose(size, placed, images)
        cached.parent.mkdir(parents=True, exist_ok=True)
        partial = cached.with_suffix(f".{os.getpid()}.part")
        partial.write_bytes(texture.ccz(texture.pvr(page)))
        os.replace(partial, cached)
    return cached.read_bytes()


def write_atlas(atlas, entries, renderer, out: Path, cache: Path):
    frames = {e.picture.name: e.picture for e in entries if e.picture.atlas == atlas}
    size, placed = packer.pack(atlas, list(frames.values()))
    folder = out / PLIST_FOLDER
    write_if_changed(folder / f"{atlas}.plist", packer.plist(atlas, size, placed))
    data = atlas_texture(atlas, size, placed, frames, renderer, cache)
    write_if_changed(folder / f"{atlas}.pvr.ccz", data)
    return [folder / f"{atlas}.plist", folder / f"{atlas}.pvr.ccz"]


def write_file(entry, renderer, out: Path) -> Path:
    p = entry.picture
    path = out / p.folder / (p.lang or "") / p.name
    if p.name.endswith(".jpg"):
        buffer = BytesIO()
        renderer.image(p).convert("RGB").save(buffer, "JPEG", quality=90)
        write_if_changed(path, buffer.getvalue())
    else:
        copy_if_changed(renderer.path(p), path)
    return path


def copy_particles(out: Path, sources: Path = PARTICLES):
    """The particle files go beside the atlases' lists, unchanged."""
    written = []
    for source in sorted(sources.glob("*.plist")):
        path = out / PLIST_FOLDER / source.name
        copy_if_changed(source, path)
        written.append(path)
    return written


def remove_stale(out: Path, written):
    """Deletes what an earlier build wrote and this one did not."""
    manifest = out / MANIFEST
    now = sorted(str(p.relative_to(out)) for p in written)
    before = json.loads(manifest.read_text()) if manifest.exists() else []
    for name in set(before) - set(now):
        (out / name).unlink(missing_ok=True)
    write_if_changed(manifest, json.dumps(now, indent=0).encode())


def build_pictures(out: Path, cache: Path, sources: Path = ASSETS / "pictures"):
    entries = catalog.collect(sources)
    renderer = Renderer(cache)
    renderer.render_all(entries)
    with ThreadPoolExecutor(WORKERS) as pool:
        atlases = pool.map(lambda a: write_atlas(a, entries, renderer, out, cache), catalog.ATLASES)
        files = pool.map(lambda e: write_file(e, renderer, out),
                         [e for e in entries if e.picture.folder])
        written = [p for pair in atlases for p in pair] + list(files)
    written += copy_fonts(out)
    written += copy_particles(out)
    remove_stale(out, written)
    return len(entries), renderer.rendered


def start_sound(out: Path, cache: Path):
    if not SOUND_BUILD.exists():
        return None
    return subprocess.Popen([sys.executable, str(SOUND_BUILD), "--out", str(out),
                             "--cache", str(cache)])


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, required=True, help="the resource root to fill")
    parser.add_argument("--cache", type=Path, required=True, help="where renders are kept")
    args = parser.parse_args(argv)
    start = time.monotonic()
    sound = start_sound(args.out, args.cache)
    try:
        count, rendered = build_pictures(args.out, args.cache)
    except BuildError as error:
        print(f"assets: error: {error}", file=sys.stderr)
        if sound:
            sound.terminate()
            sound.wait()
        return 1
    if sound and sound.wait() != 0:
        print("assets: error: the sound build failed", file=sys.stderr)
        return 1
    print(f"assets: {count} pictures ({rendered} drawn) in {time.monotonic() - start:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
