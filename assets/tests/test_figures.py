"""The figures' rules that a look at a contact sheet misses: every frame that the animations
name exists, the frames of one cycle differ, standing figures reach the bottom edge."""

import importlib.util
import io
import subprocess
import sys
import unittest
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ASSETS))

from lib.heroes import HEROES  # noqa: E402

# (frame-name prefix, first, last) of every animation the game registers
HERO_POSES = [("walk_", 1, 8), ("flappy_", 1, 1), ("up_", 1, 1), ("down_", 1, 1), ("right_", 1, 2),
              ("leftup_", 1, 1), ("bodydead_", 1, 1), ("jump_", 1, 1), ("faceup_", 1, 1),
              ("facedown_", 1, 1), ("faceright_", 1, 1), ("facedie_", 1, 1), ("needle_", 1, 1),
              ("slide_", 1, 1), ("stand_", 1, 1)]
OTHERS = [(f"colorninja_{k}_", 1, 8) for k in range(1, 5)] + [("gl_swing_fly_", 1, 5), ("la_jump0", 1, 2),
                                                                ("tt_jump0", 1, 2)]


def load(module):
    found = importlib.util.spec_from_file_location(f"pictures.{module}", ASSETS / "pictures" / f"{module}.py")
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return {p.name: p for p in mod.pictures()}


def render(picture):
    png = subprocess.run(["rsvg-convert", "-w", str(picture.width), "-h", str(picture.height)],
                         input=picture.svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


class Figures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {**load("heroes"), **load("figures")}

    def test_every_animation_frame_exists_at_its_size(self):
        wanted = [(f"{h.id}_dorvin_{p}", a, b) for h in HEROES for p, a, b in HERO_POSES] + OTHERS
        for prefix, first, last in wanted:
            for i in range(first, last + 1):
                name = f"{prefix}{i}.png"
                with self.subTest(name):
                    self.assertIn(name, self.pictures)
                    size = (self.pictures[name].width, self.pictures[name].height)
                    expected = (48, 270) if "needle" in name else None
                    if "dorvin" in name or "colorninja" in name:
                        self.assertEqual(size, expected or (220, 240))

    def test_frames_of_a_cycle_differ(self):
        for prefix, count in [("3_dorvin_walk_", 8), ("colorninja_2_", 8), ("gl_swing_fly_", 5)]:
            frames = [render(self.pictures[f"{prefix}{i}.png"]).tobytes() for i in range(1, count + 1)]
            with self.subTest(prefix):
                self.assertEqual(len(set(frames)), count)

    def test_standing_figures_stand_on_the_bottom_edge(self):
        for hero in (0, 6):
            for pose in ("walk_5", "right_1", "down_1", "up_1", "facedown_1", "stand_1"):
                image = render(self.pictures[f"{hero}_dorvin_{pose}.png"])
                bottom = [image.getpixel((x, image.height - 3))[3] for x in range(image.width)]
                with self.subTest(hero=hero, pose=pose):
                    self.assertGreater(max(bottom), 200)

    def test_bodies_keep_to_the_middle_of_the_frame(self):
        """The wax stays in the middle 60 % of the width, where the games take the body to be."""
        for hero in HEROES:
            if hero.wears == "headband":  # its tails share the drip's colour and fly out behind
                continue
            wax = {tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) + (255,) for c in (hero.wax, hero.shade, hero.cap)}
            for pose in [f"walk_{k}" for k in range(1, 9)] + ["down_1", "up_1", "right_1", "facedown_1"]:
                image = render(self.pictures[f"{hero.id}_dorvin_{pose}.png"])
                xs = [x for x in range(image.width) for y in range(40, image.height, 3)
                      if image.getpixel((x, y)) in wax]
                with self.subTest(hero=hero.id, pose=pose):
                    self.assertGreaterEqual(min(xs), 44)
                    self.assertLessEqual(max(xs), 176)

    def test_silhouettes_are_one_colour(self):
        for hero in HEROES:
            image = render(self.pictures[f"av_herooutline_{hero.id}.png"])
            colours = {px[:3] for px in image.getdata() if px[3] == 255}
            spread = max(max(c[i] for c in colours) - min(c[i] for c in colours) for i in range(3))
            with self.subTest(hero=hero.id):
                self.assertLessEqual(spread, 2)  # the renderer rounds a few pixels apart


if __name__ == "__main__":
    unittest.main()
