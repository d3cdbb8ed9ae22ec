"""Rules of the frame's, screens' and shared pictures that the eye misses: words that run off
their picture, pieces that must tile or stretch without a seam, bodies that must reach the edges."""

import importlib.util
import io
import subprocess
import sys
import unittest
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ASSETS))

MODULES = ["buttons", "frame", "words", "loading", "pieces", "ladder"]


def load(module):
    path = ASSETS / "pictures" / f"{module}.py"
    found = importlib.util.spec_from_file_location(f"pictures.{module}", path)
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod.pictures()


def render(picture):
    png = subprocess.run(["rsvg-convert", "-w", str(picture.width), "-h", str(picture.height)],
                         input=picture.svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def alpha_column(image, x):
    return [image.getpixel((x, y))[3] for y in range(image.height)]


def alpha_row(image, y):
    return [image.getpixel((x, y))[3] for x in range(image.width)]


class UiPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = [p for m in MODULES for p in load(m)]
        cls.by_name = {}
        for p in cls.pictures:
            cls.by_name.setdefault(p.name, []).append(p)

    def image(self, name, index=0):
        return render(self.by_name[name][index])

    def test_words_stay_inside_their_pictures(self):
        words = [p for p in self.pictures if p.atlas in (7, 8) or p.lang]
        self.assertGreater(len(words), 30)
        for p in words:
            with self.subTest(picture=p.name, atlas=p.atlas, lang=p.lang):
                im = render(p)
                edges = (alpha_row(im, 0) + alpha_row(im, im.height - 1) + alpha_column(im, 0)
                         + alpha_column(im, im.width - 1))
                self.assertLess(max(edges), 8, "ink touches the edge: the word does not fit")

    def test_both_languages_have_the_same_word_pictures(self):
        cn = sorted(p.name for p in self.pictures if p.atlas == 7)
        en = sorted(p.name for p in self.pictures if p.atlas == 8)
        self.assertEqual(cn, en)

    def test_ground_tiles_sideways_without_a_seam(self):
        for name in ("gl_ground01.png", "gl_ground02.png"):
            with self.subTest(picture=name):
                im = self.image(name)
                left = [im.getpixel((0, y)) for y in range(im.height)]
                right = [im.getpixel((im.width - 1, y)) for y in range(im.height)]
                differ = sum(1 for a, b in zip(left, right) if max(abs(p - q) for p, q in zip(a, b)) > 24)
                self.assertLess(differ, 6)

    def test_nine_slice_middle_repeats(self):
        im = self.image("ui_board.png")
        for k in (110, 150, 190):
            self.assertEqual(alpha_column(im, k), alpha_column(im, 150))
            self.assertEqual([im.getpixel((x, k)) for x in range(im.width)],
                             [im.getpixel((x, 150)) for x in range(im.width)])

    def test_bodies_reach_all_four_edges(self):
        for name in ("gl_sketch_circle.png", "ob_circle_mask.png", "bo_box.png", "gl_dot.png"):
            with self.subTest(picture=name):
                im = self.image(name)
                for edge in (alpha_row(im, 1), alpha_row(im, im.height - 2),
                             alpha_column(im, 1), alpha_column(im, im.width - 2)):
                    self.assertGreater(max(edge), 200)

    def test_digits_keep_to_their_cells(self):
        for name in ("gl_number_bl.png", "gl_number_wh.png"):
            im = self.image(name)
            for cell in range(1, 11):
                with self.subTest(picture=name, boundary=cell):
                    self.assertLess(max(alpha_column(im, cell * 210)), 8)

    def test_ladder_feet_stand_on_the_top_face(self):
        for p in self.pictures:
            if p.name.startswith("la_square_"):
                with self.subTest(picture=p.name):
                    im = render(p)
                    self.assertEqual((im.width, im.height), (288, 331))
                    self.assertEqual(im.getpixel((144, 331 - 252))[3], 255)


if __name__ == "__main__":
    unittest.main()
