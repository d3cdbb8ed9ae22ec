"""The asset build on small fixture modules: layout of res/, the texture format, and the faults
that must stop a build with a message naming their picture."""

import plistlib
import re
import struct
import sys
import tempfile
import textwrap
import unittest
import zlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ASSETS))

import build  # noqa: E402
from lib.catalog import BuildError  # noqa: E402

MODULE = textwrap.dedent('''
    from lib.picture import Picture

    def svg(w, h, fill, extra=""):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
                f'<rect width="{w}" height="{h}" fill="{fill}" fill-opacity="0.5"/>'
                f'<rect width="{w // 2}" height="{h}" fill="#2e2e2e"/>{extra}</svg>')

    def pictures():
        out = [Picture(f"f{i}.png", 40 + 9 * i, 30 + 5 * i, svg(40 + 9 * i, 30 + 5 * i, "#ffc53d"),
                       atlas=1 + i % 2, stretch=i == 3) for i in range(12)]
        out += [Picture("word.png", 50, 20, svg(50, 20, "#ef5b4c"), atlas=7),
                Picture("word.png", 50, 20, svg(50, 20, "#4cc2ae"), atlas=8),
                Picture("bg.jpg", 60, 90, svg(60, 90, "#fbf6ea"), folder="res/other"),
                Picture("t.png", 30, 10, svg(30, 10, "#8ccbf2"), folder="res/other", lang="en"),
                Picture("t.png", 30, 10, svg(30, 10, "#bda5f0"), folder="res/other", lang="cn")]
        return out + EXTRA
    EXTRA = []
''')


def make_sources(folder: Path, extra: str = "[]") -> Path:
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "fixture.py").write_text(MODULE.replace("EXTRA = []", f"EXTRA = {extra}"))
    return folder


def read_ccz(path: Path):
    data = path.read_bytes()
    magic, kind, version, reserved, length = struct.unpack(">4sHHII", data[:16])
    pixels = zlib.decompress(data[16:])
    return (magic, kind, version, reserved, length), pixels


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)

    def tearDown(self):
        self.tmp.cleanup()

    def build(self, out="out", cache="cache", extra="[]"):
        sources = make_sources(self.root / f"src-{abs(hash(extra))}", extra)
        build.build_pictures(self.root / out, self.root / cache, sources)
        return self.root / out

    def test_layout_and_texture(self):
        out = self.build()
        for name in ("res/other/bg.jpg", "res/other/en/t.png", "res/other/cn/t.png",
                     "fonts/en_content.ttf", "fonts/cn_content.ttf", "fonts/en_number.ttf",
                     "fonts/en_content.copyright"):
            self.assertTrue((out / name).is_file(), name)
        self.assertTrue((out / "res/other/bg.jpg").read_bytes().startswith(b"\xff\xd8"))
        for atlas in range(1, 13):
            self.assertTrue((out / f"res/plist/{atlas}.plist").is_file())
        self.check_atlas(out, 1)

    def check_atlas(self, out: Path, atlas: int):
        meta = plistlib.loads((out / f"res/plist/{atlas}.plist").read_bytes())
        width, height = map(int, re.findall(r"\d+", meta["metadata"]["size"]))
        self.assertEqual(meta["metadata"]["textureFileName"], f"{atlas}.pvr.ccz")
        header, data = read_ccz(out / f"res/plist/{atlas}.pvr.ccz")
        self.assertEqual(header, (b"CCZ!", 0, 2, 0, len(data)))
        version, flags, fmt = struct.unpack("<IIQ", data[:16])
        h, w = struct.unpack("<II", data[24:32])
        self.assertEqual((version, flags, fmt.to_bytes(8, "little")), (0x03525650, 2, b"rgba\x08\x08\x08\x08"))
        self.assertEqual((w, h, len(data)), (width, height, 52 + 4 * w * h))
        rects = []
        for name, frame in meta["frames"].items():
            x, y, fw, fh = map(int, re.findall(r"\d+", frame["frame"]))
            self.assertEqual((frame["rotated"], frame["offset"], frame["sourceSize"]),
                             (False, "{0,0}", f"{{{fw},{fh}}}"))
            pixel = lambda px, py: data[52 + 4 * (py * w + px):56 + 4 * (py * w + px)]
            # left half ink, right half half-transparent colour, stored premultiplied
            self.assertEqual(pixel(x, y), b"\x2e\x2e\x2e\xff", name)
            r, g, b, a = pixel(x + fw - 1, y + fh - 1)
            self.assertIn(a, (127, 128))
            self.assertTrue(max(r, g, b) <= a, name)
            # the border repeats the edge pixels
            self.assertEqual(pixel(x - 4, y - 4), pixel(x, y))
            self.assertEqual(pixel(x + fw + 3, y + fh), pixel(x + fw - 1, y + fh - 1))
            rects.append((x - 4, y - 4, x + fw + 4, y + fh + 4))
        for i, a in enumerate(rects):
            self.assertTrue(0 <= a[0] and 0 <= a[1] and a[2] <= width and a[3] <= height)
            for b in rects[i + 1:]:
                self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3])

    def test_same_bytes_each_time_and_cached(self):
        first = self.build("a", "c1")
        second = self.build("b", "c2")
        files = sorted(p.relative_to(first) for p in first.rglob("*") if p.is_file())
        self.assertEqual(files, sorted(p.relative_to(second) for p in second.rglob("*") if p.is_file()))
        for name in files:
            self.assertEqual((first / name).read_bytes(), (second / name).read_bytes(), name)

    def test_removed_picture_leaves_no_file(self):
        extra = '[Picture("gone.png", 20, 20, svg(20, 20, "#ffc53d"), folder="res/other")]'
        out = self.build(extra=extra)
        self.assertTrue((out / "res/other/gone.png").exists())
        self.build()
        self.assertFalse((out / "res/other/gone.png").exists())

    def test_faults_stop_the_build_naming_the_picture(self):
        cases = {
            "twice": ('[Picture("f1.png", 20, 20, svg(20, 20, "#fff"), atlas=5)]', "f1.png: used twice"),
            "twice across languages": ('[Picture("t.png", 30, 10, svg(30, 10, "#fff"), atlas=3)]',
                                       "t.png: used twice"),
            "broken": ('[Picture("bad.png", 20, 20, "<svg width=\'20\' height=\'20\'><g></svg>", atlas=2)]',
                       "bad.png (fixture): broken SVG"),
            "size": ('[Picture("big.png", 20, 20, svg(30, 20, "#fff"), atlas=2)]', "big.png (fixture): the SVG is 30x20"),
            "full": ('[Picture(f"h{i}.png", 2100, 2100, svg(2100, 2100, "#fff"), atlas=4) for i in range(2)]',
                     "atlas 4 is full"),
            "one language": ('[Picture("only.png", 20, 20, svg(20, 20, "#fff"), atlas=7)]', "only.png: only in atlas 7"),
            "no place": ('[Picture("lost.png", 20, 20, svg(20, 20, "#fff"))]', "lost.png (fixture): give either"),
            "module": ('[1 / 0]', "fixture.py: cannot make its pictures"),
        }
        for case, (extra, message) in cases.items():
            with self.subTest(case), self.assertRaises(BuildError) as raised:
                self.build(extra=extra)
            self.assertIn(message, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
