#!/usr/bin/python3
"""Draws a contact sheet of a group of pictures, at the size at which they show.

    contact_sheet.py 'heroes:0_dorvin_walk_*' --scale 0.5 --out build/sheet.png

Each pattern is MODULE:NAME or NAME, shell-style (heroes:*, *_walk_*, loading??.png); pictures
are drawn in the order given, scaled, on paper (or --bg), with their names beneath.
"""

import argparse
import fnmatch
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ASSETS = Path(__file__).resolve().parent
sys.path.insert(0, str(ASSETS))

from lib import catalog, style  # noqa: E402
from lib.render import Renderer  # noqa: E402

LABEL_FONT = "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf"
GAP, LABEL = 16, 22


def select(entries, patterns):
    chosen = []
    for pattern in patterns:
        module, _, name = pattern.rpartition(":")
        for e in entries:
            if fnmatch.fnmatch(e.picture.name, name) or fnmatch.fnmatch(e.picture.name, name + ".png"):
                if (not module or fnmatch.fnmatch(e.module, module)) and e not in chosen:
                    chosen.append(e)
    return chosen


def sheet(images, names, columns: int, background: str, labels: bool) -> Image.Image:
    cell_w = max(i.width for i in images) + GAP
    cell_h = max(i.height for i in images) + GAP + (LABEL if labels else 0)
    rows = -(-len(images) // columns)
    page = Image.new("RGBA", (columns * cell_w + GAP, rows * cell_h + GAP), background)
    draw = ImageDraw.Draw(page)
    font = ImageFont.truetype(LABEL_FONT, 14)
    for k, (image, name) in enumerate(zip(images, names)):
        x, y = GAP + (k % columns) * cell_w, GAP + (k // columns) * cell_h
        draw.rectangle((x - 1, y - 1, x + image.width, y + image.height), outline="#d8d0bf")
        page.alpha_composite(image, (x, y))
        if labels:
            draw.text((x, y + image.height + 3), name, fill=style.INK, font=font)
    return page


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("patterns", nargs="+", help="MODULE:NAME or NAME patterns")
    parser.add_argument("--scale", type=float, default=0.5, help="shown size (0.5 = a 540 window)")
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--bg", default=style.PAPER, help="background colour")
    parser.add_argument("--no-labels", action="store_true")
    parser.add_argument("--out", type=Path, default=Path("build/sheet.png"))
    parser.add_argument("--cache", type=Path, default=Path("build/.assets-cache"))
    args = parser.parse_args(argv)
    try:
        entries = select(catalog.collect(ASSETS / "pictures"), args.patterns)
    except catalog.BuildError as error:
        print(f"contact sheet: {error}", file=sys.stderr)
        return 1
    if not entries:
        print("contact sheet: no picture matches", file=sys.stderr)
        return 1
    renderer = Renderer(args.cache)
    renderer.render_all(entries)
    images = []
    for e in entries:
        image = renderer.image(e.picture)
        size = (max(1, round(image.width * args.scale)), max(1, round(image.height * args.scale)))
        images.append(image.resize(size, Image.LANCZOS))
    page = sheet(images, [e.picture.name for e in entries], min(args.columns, len(images)), args.bg,
                 not args.no_labels)
    args.out.parent.mkdir(parents=True, exist_ok=True)
    page.save(args.out)
    print(f"{args.out}: {len(images)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
