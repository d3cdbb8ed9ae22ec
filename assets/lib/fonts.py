"""The three fonts of the game, copied unchanged from Debian's packages with their licences."""

import shutil
from pathlib import Path

from .catalog import BuildError

# (file in the resource root's fonts/, Debian package, font file the package installs)
FONTS = [
    ("en_content.ttf", "fonts-dosis", "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf"),
    ("cn_content.ttf", "fonts-smiley-sans", "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf"),
    ("en_number.ttf", "fonts-comic-neue", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"),
]


def copy_fonts(root: Path):
    """Copies each font and its package's copyright file; answers the files written."""
    folder = root / "fonts"
    folder.mkdir(parents=True, exist_ok=True)
    written = []
    for name, package, source in FONTS:
        licence = Path(f"/usr/share/doc/{package}/copyright")
        for src, dst in ((Path(source), folder / name), (licence, folder / f"{Path(name).stem}.copyright")):
            if not src.exists():
                raise BuildError(f"{dst.name}: {src} is missing; install the Debian package {package}")
            if not dst.exists() or dst.read_bytes() != src.read_bytes():
                shutil.copyfile(src, dst)
            written.append(dst)
    return written
