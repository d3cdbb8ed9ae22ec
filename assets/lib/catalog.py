"""Collects every picture that the modules of assets/pictures/ describe, and checks them.

A fault here stops the build with a message that names the picture and its module:
a name used twice, a picture with no place or two, an atlas out of range, an SVG that
does not parse or whose size disagrees with its description.
"""

import importlib.util
import re
import sys
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from .picture import Picture

ATLASES = range(1, 13)
CHINESE_ATLAS, ENGLISH_ATLAS = 7, 8
LANGS = ("en", "cn")


class BuildError(Exception):
    """A fault in the sources; its message names what is wrong."""


@dataclass(frozen=True)
class Entry:
    picture: Picture
    module: str


def load_modules(folder: Path):
    """Imports every module of the folder (sorted by name) and yields (module name, pictures)."""
    lib_parent = str(folder.parent)
    if lib_parent not in sys.path:
        sys.path.insert(0, lib_parent)
    for path in sorted(folder.glob("*.py")):
        if path.name.startswith("_"):
            continue
        yield path.stem, _pictures_of(path)


def _pictures_of(path: Path):
    found = importlib.util.spec_from_file_location(f"pictures.{path.stem}", path)
    module = importlib.util.module_from_spec(found)
    try:
        found.loader.exec_module(module)
        return list(module.pictures())
    except Exception as error:  # any fault in a module is a broken source
        raise BuildError(f"{path.name}: cannot make its pictures: {error!r}") from error


def collect(folder: Path):
    """Every picture of the folder's modules as checked Entries, in a stable order."""
    entries = [Entry(p, name) for name, pictures in load_modules(folder) for p in pictures]
    for entry in entries:
        check_picture(entry)
    check_names(entries)
    return entries


def slot(picture: Picture):
    """Where a name must be unique: an atlas's language, or a file's language folder."""
    if picture.atlas == CHINESE_ATLAS:
        return "cn"
    if picture.atlas == ENGLISH_ATLAS:
        return "en"
    return picture.lang


def check_names(entries):
    seen = {}
    for entry in entries:
        name, lang = entry.picture.name, slot(entry.picture)
        for other_lang in ((None,) + LANGS if lang is None else (lang, None)):
            other = seen.get((name, other_lang))
            if other is not None:
                raise BuildError(f"{name}: used twice, by {other.module} and {entry.module}")
        seen[(name, lang)] = entry
    check_language_pair(entries)


def check_language_pair(entries):
    """Atlases 7 and 8 hold the same names, one set for each language."""
    cn = {e.picture.name for e in entries if e.picture.atlas == CHINESE_ATLAS}
    en = {e.picture.name for e in entries if e.picture.atlas == ENGLISH_ATLAS}
    for name in sorted(cn ^ en):
        where = CHINESE_ATLAS if name in cn else ENGLISH_ATLAS
        raise BuildError(f"{name}: only in atlas {where}; atlases 7 and 8 must hold the same names")


def check_picture(entry: Entry):
    p, who = entry.picture, f"{entry.picture.name} ({entry.module})"
    if not re.fullmatch(r"[A-Za-z0-9_\-]+\.(png|jpg)", p.name):
        raise BuildError(f"{who}: a name is letters, digits and _ with .png or .jpg")
    if (p.atlas is None) == (p.folder is None):
        raise BuildError(f"{who}: give either an atlas or a folder")
    if p.atlas is not None and p.atlas not in ATLASES:
        raise BuildError(f"{who}: atlas {p.atlas} is not one of 1 to 12")
    if p.atlas is not None and (p.name.endswith(".jpg") or p.lang):
        raise BuildError(f"{who}: an atlas frame is a .png without lang (atlases 7 and 8 are the languages)")
    if p.lang not in (None,) + LANGS:
        raise BuildError(f"{who}: lang is 'en' or 'cn'")
    if not (0 < p.width <= 4096 and 0 < p.height <= 4096):
        raise BuildError(f"{who}: size {p.width}x{p.height} is out of range")
    check_svg(who, p)


def check_svg(who: str, p: Picture):
    try:
        root = ET.fromstring(p.svg)
    except ET.ParseError as error:
        raise BuildError(f"{who}: broken SVG: {error}") from error
    if not root.tag.endswith("svg"):
        raise BuildError(f"{who}: the source is not an SVG document")
    size = (root.get("width"), root.get("height"))
    if size != (str(p.width), str(p.height)):
        raise BuildError(f"{who}: the SVG is {size[0]}x{size[1]}, the picture {p.width}x{p.height}")
