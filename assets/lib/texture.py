"""Composes an atlas page and writes it as a zlib-compressed PVR texture (N.pvr.ccz).

The file is a 16-byte header, big-endian: "CCZ!", u16 compression type (0 = zlib),
u16 version (2), u32 reserved (0), u32 length of the uncompressed data; then the zlib
stream. The data is a PVR version 3 texture: a 52-byte little-endian header (version
0x03525650, flags 2 = premultiplied alpha, pixel format 'r','g','b','a' with 8 bits
each, colour space 0, channel type 0, height, width, depth 1, one surface, one face,
one mipmap level, no metadata), then the rows of RGBA8888 pixels from the top,
colour premultiplied by alpha.
"""

import struct
import zlib

from PIL import Image

PVR_VERSION = 0x03525650
PVR_PREMULTIPLIED = 0x02
PVR_RGBA8888 = b"rgba" + bytes([8, 8, 8, 8])
CCZ_ZLIB, CCZ_VERSION = 0, 2


def extrude(page: Image.Image, image: Image.Image, x: int, y: int, border: int):
    """Pastes the image at (x, y) and repeats its edge pixels `border` wide round it."""
    w, h = image.size
    page.paste(image, (x, y))
    strips = [((0, 0, w, 1), (x, y - border), (w, border)),
              ((0, h - 1, w, h), (x, y + h), (w, border)),
              ((0, 0, 1, h), (x - border, y), (border, h)),
              ((w - 1, 0, w, h), (x + w, y), (border, h))]
    corners = [((0, 0), (x - border, y - border)), ((w - 1, 0), (x + w, y - border)),
               ((0, h - 1), (x - border, y + h)), ((w - 1, h - 1), (x + w, y + h))]
    for box, at, size in strips:
        page.paste(image.crop(box).resize(size, Image.NEAREST), at)
    for (cx, cy), at in corners:
        page.paste(Image.new("RGBA", (border, border), image.getpixel((cx, cy))), at)


def compose(size, placed, images) -> Image.Image:
    """The atlas page: each placed frame with its border, straight alpha."""
    page = Image.new("RGBA", size, (0, 0, 0, 0))
    for frame in placed:
        extrude(page, images[frame.name], frame.x, frame.y, frame.border)
    return page


def pvr(page: Image.Image) -> bytes:
    width, height = page.size
    header = struct.pack("<IIQIIIIIIIII", PVR_VERSION, PVR_PREMULTIPLIED,
                         int.from_bytes(PVR_RGBA8888, "little"), 0, 0,
                         height, width, 1, 1, 1, 1, 0)
    return header + page.convert("RGBa").tobytes()


def ccz(data: bytes) -> bytes:
    header = b"CCZ!" + struct.pack(">HHII", CCZ_ZLIB, CCZ_VERSION, 0, len(data))
    return header + zlib.compress(data, 9)
