"""What a picture module hands the build: a named SVG and where the picture goes.

Each module in assets/pictures/ defines `pictures()` returning a list of Picture.
A picture goes either into a numbered atlas (atlas=N; 7 is Chinese, 8 English) or
into a file of its own (folder="res/other" and the like, relative to the resource root);
lang="en" or "cn" marks the language folder of a file picture.
"""

from dataclasses import dataclass
from typing import Optional


@dataclass(frozen=True)
class Picture:
    name: str                      # full resource name, e.g. "btn_home.png"
    width: int
    height: int
    svg: str                       # the whole SVG document, width x height user units
    atlas: Optional[int] = None    # 1..12
    folder: Optional[str] = None   # a file of its own, under this folder of the resource root
    lang: Optional[str] = None     # "en" or "cn" for language-dependent file pictures
    stretch: bool = False          # stretched or tiled: needs a wider repeated border
    jpeg: bool = False             # written as JPEG (names ending in .jpg)
