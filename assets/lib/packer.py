"""Packs an atlas's frames onto one page and lays out its description.

The description is an XML property list, N.plist, beside the texture N.pvr.ccz:

    frames                     dict, one entry per frame name ("hero_walk_1.png")
        frame                  "{{x,y},{w,h}}"  the frame's place on the page, in pixels
        offset                 "{0,0}"          frames are never trimmed
        rotated                false            frames are never rotated
        sourceColorRect        "{{0,0},{w,h}}"  the whole frame
        sourceSize             "{w,h}"          the picture's own size
    metadata                   dict
        format                 2
        size                   "{W,H}"          the page size
        textureFileName        "N.pvr.ccz"

Frames are placed tallest first on the skyline of those before them, each with a border of
its own edge pixels repeated round it (wider for stretched frames), at positions aligned to
ALIGN pixels so that the first mipmap levels still keep neighbours apart. The page is the smallest power-of-two
square or 2:1 rectangle that holds them, cut below the lowest picture to a multiple of PAGE_STEP
rows: the rows under it would be empty pixels that every load inflates and uploads.
"""

from dataclasses import dataclass

from .catalog import BuildError

MAX_PAGE = 4096
BORDER = 4
STRETCH_BORDER = 8
ALIGN = 4
PAGE_STEP = 16  # rows: a cut page still halves evenly four times


@dataclass(frozen=True)
class Placed:
    name: str
    x: int  # the frame's own top left, inside its border
    y: int
    width: int
    height: int
    border: int


def _up(value: int) -> int:
    return -(-value // ALIGN) * ALIGN


def _cell(picture):
    border = STRETCH_BORDER if picture.stretch else BORDER
    return border, _up(picture.width + 2 * border), _up(picture.height + 2 * border)


def page_sizes():
    """Candidate pages, smallest area first, wide before tall."""
    sides = [1 << k for k in range(3, 13)]
    sizes = [(w, h) for w in sides for h in sides if h <= w <= 2 * h]
    return sorted(sizes, key=lambda s: (s[0] * s[1], -s[0]))


def skyline_pack(pictures, width: int, height: int):
    """Places every picture on a page of the given size, or answers None when they do not fit.

    Tallest first, each goes where it sits highest on the page (then leftmost), on the skyline
    that the pictures placed so far leave: short pictures fill in beside and under tall ones.
    """
    order = sorted(pictures, key=lambda p: (-_cell(p)[2], -_cell(p)[1], p.name))
    sky = [(0, width, 0)]  # (x, width, top) spans, left to right, covering the page's width
    placed = []
    for p in order:
        border, w, h = _cell(p)
        best = None
        for i, (x, _, _) in enumerate(sky):
            if x + w > width:
                break
            top, j, right = 0, i, x
            while right < x + w:
                top, right, j = max(top, sky[j][2]), right + sky[j][1], j + 1
            if top + h <= height and (best is None or (top, x) < best):
                best = (top, x)
        if best is None:
            return None
        y, x = best
        placed.append(Placed(p.name, x + border, y + border, p.width, p.height, border))
        spans = [(x, w, y + h)]
        for sx, sw, sy in sky:
            if sx < x:
                spans.append((sx, min(sw, x - sx), sy))
            if sx + sw > x + w:
                start = max(sx, x + w)
                spans.append((start, sx + sw - start, sy))
        sky = []
        for span in sorted(spans):
            if sky and sky[-1][2] == span[2]:
                sky[-1] = (sky[-1][0], sky[-1][1] + span[1], span[2])
            else:
                sky.append(span)
    return placed


def pack(atlas: int, pictures):
    """The smallest page that holds the pictures, and their places; a full atlas stops the build."""
    if not pictures:
        return (8, 8), []
    for size in page_sizes():
        placed = skyline_pack(pictures, *size)
        if placed is not None:
            bottom = max(p.y - p.border + _up(p.height + 2 * p.border) for p in placed)
            return (size[0], min(size[1], -(-bottom // PAGE_STEP) * PAGE_STEP)), placed
    area = sum(_cell(p)[1] * _cell(p)[2] for p in pictures)
    raise BuildError(
        f"atlas {atlas} is full: {len(pictures)} pictures need {area} pixels of page, "
        f"more than one {MAX_PAGE}x{MAX_PAGE} page holds; move some to another atlas")


def plist(atlas: int, size, placed) -> bytes:
    """The atlas's XML property list, frames in name order."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", "  <key>frames</key>", "  <dict>"]
    for f in sorted(placed, key=lambda f: f.name):
        lines += [f"    <key>{f.name}</key>", "    <dict>",
                  _entry("frame", f"{{{{{f.x},{f.y}}},{{{f.width},{f.height}}}}}"),
                  _entry("offset", "{0,0}"),
                  "      <key>rotated</key>", "      <false/>",
                  _entry("sourceColorRect", f"{{{{0,0}},{{{f.width},{f.height}}}}}"),
                  _entry("sourceSize", f"{{{f.width},{f.height}}}"), "    </dict>"]
    lines += ["  </dict>", "  <key>metadata</key>", "  <dict>",
              "    <key>format</key>", "    <integer>2</integer>",
              "    " + _entry("size", f"{{{size[0]},{size[1]}}}").strip(),
              "    " + _entry("textureFileName", f"{atlas}.pvr.ccz").strip(),
              "  </dict>", "</dict>", "</plist>", ""]
    return "\n".join(lines).encode()


def _entry(key: str, value: str) -> str:
    return f"      <key>{key}</key><string>{value}</string>"
