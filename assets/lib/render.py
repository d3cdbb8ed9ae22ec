"""Turns SVG sources into pixels with rsvg-convert, caching each result by content.

The cache key covers the SVG text, the size and the renderer's version, so an edited
picture renders again and an unchanged one is read back from the cache.
"""

import hashlib
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from .catalog import BuildError

RSVG = "rsvg-convert"
WORKERS = min(8, os.cpu_count() or 1)


def renderer_version():
    try:
        done = subprocess.run([RSVG, "--version"], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        raise BuildError(f"{RSVG} is needed to draw the pictures: {error}") from error
    return done.stdout.strip()


def cache_key(picture, version: str) -> str:
    text = f"{version}\n{picture.width}x{picture.height}\n{picture.svg}"
    return hashlib.sha256(text.encode()).hexdigest()


class Renderer:
    """Renders pictures into a cache folder; `image(picture)` gives the RGBA pixels."""

    def __init__(self, cache: Path):
        self.cache = cache / "render"
        self.cache.mkdir(parents=True, exist_ok=True)
        self.version = renderer_version()
        self.rendered = 0

    def path(self, picture) -> Path:
        key = cache_key(picture, self.version)
        return self.cache / key[:2] / f"{key}.png"

    def render_all(self, entries):
        """Renders every picture that the cache lacks, in parallel."""
        todo = [e for e in entries if not self.path(e.picture).exists()]
        with ThreadPoolExecutor(WORKERS) as pool:
            for _ in pool.map(self._render, todo):
                pass
        self.rendered = len(todo)

    def _render(self, entry):
        p, target = entry.picture, self.path(entry.picture)
        target.parent.mkdir(exist_ok=True)
        partial = target.with_suffix(f".{os.getpid()}.{id(entry)}.part")
        args = [RSVG, "-w", str(p.width), "-h", str(p.height), "-f", "png", "-o", str(partial)]
        done = subprocess.run(args, input=p.svg.encode(), capture_output=True)
        if done.returncode != 0:
            partial.unlink(missing_ok=True)
            message = done.stderr.decode(errors="replace").strip()
            raise BuildError(f"{p.name} ({entry.module}): rsvg-convert failed: {message}")
        os.replace(partial, target)

    def image(self, picture) -> Image.Image:
        with Image.open(self.path(picture)) as image:
            return image.convert("RGBA")
