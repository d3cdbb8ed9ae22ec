"""The seven heroes: name in both languages, wax colours and the one thing each wears.

Read by the figure modules (poses) and by the hero dialog's pictures (names).
"""

from dataclasses import dataclass

from . import style


@dataclass(frozen=True)
class Hero:
    id: int
    name_en: str
    name_cn: str
    wax: str      # the body
    shade: str    # the body's one soft shade
    cap: str      # the drip of melted wax over the top
    wears: str    # "", "scarf", "bow", "glasses", "bowtie", "headband", "crown"


HEROES = [
    Hero(0, "Dorvin", "多文", "#fffdf7", "#ece4d3", style.EARTH, ""),
    Hero(1, "Skye", "小天", style.BLUE, "#74b4dd", style.PAPER, "scarf"),
    Hero(2, "Posy", "波西", style.PINK, "#e690b0", style.PAPER, "bow"),
    Hero(3, "Fennel", "小茴", style.GREEN, "#8cbf53", style.PAPER, "glasses"),
    Hero(4, "Mauve", "紫绅", style.PURPLE, "#a48bdc", style.PAPER, "bowtie"),
    Hero(5, "Kip", "阿奇", style.SAFE, "#38a996", style.PAPER, "headband"),
    Hero(6, "Regalia", "金冠", style.REWARD, "#f0ad1f", style.PAPER, "crown"),
]
