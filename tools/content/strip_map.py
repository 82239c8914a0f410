#!/usr/bin/python3
"""Draw the detail map of the Caprivi-Zipfel and write core/content/strip_map.bmp.

The strip of colony land that reaches east along the Ruvanga, with the
north-east corner of the main country, the neighbours on both sides, the
rivers Ruvanga and Tsemba, and the strip's two places, Sibango and
Tserebe.  Rivers and border come from colony.py, the same lines as on
the large maps, seen closer.

The information panel widens to uncover this map and shows it at its own
size, so it is drawn directly at that size on a small palette: filled
shapes, lines and lettering without antialiasing (DejaVu Sans, 10 pixels,
from Debian's fonts-dejavu-core), no dithering.

Format: Windows bitmap, 230 x 115 pixels, 8 bits per pixel with a colour
table of the palette's colours only, uncompressed, bottom row first.

Run from the project root:  python3 tools/content/strip_map.py
Needs Debian's python3-pil and fonts-dejavu-core.  The output is the same
byte for byte on every run.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

# The shared geography sits next to this script; importing it must not
# leave a bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import colony  # noqa: E402
import common  # noqa: E402

WIDTH, HEIGHT = 230, 115
OUTPUT = os.path.join("core", "content", "strip_map.bmp")

# The part of the country shown: x from VIEW_LEFT_KM, KM_PER_PX per pixel.
VIEW_LEFT_KM = 945.0
VIEW_TOP_KM = 22.0
KM_PER_PX = 3.8

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_REGULAR = os.path.join(FONT_DIR, "DejaVuSans.ttf")
FONT_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")

# The palette, one index per colour; the picture uses every one of them.
PALETTE = [
    (214, 212, 204),   # 0 neighbours
    (242, 228, 176),   # 1 colony land
    (228, 184, 100),   # 2 the strip, a stronger shade of the colony's colour
    (40, 108, 196),    # 3 rivers
    (44, 30, 30),      # 4 border
    (20, 20, 20),      # 5 lettering
    (84, 82, 76),      # 6 neighbours' names
]
NEIGHBOUR, COLONY, STRIP, RIVER, BORDER, TEXT, NEIGHBOUR_TEXT = range(len(PALETTE))


def px(point):
    """A point in km to pixels of the detail map."""
    x, y = point
    return ((x - VIEW_LEFT_KM) / KM_PER_PX, (y - VIEW_TOP_KM) / KM_PER_PX)


def pxs(points):
    return [px(p) for p in points]


def dashed(draw, points, dash, gap, width, fill):
    """A dashed polyline; points and lengths in pixels of the drawing."""
    for piece in colony.dashes(points, dash, gap):
        draw.line(piece, fill=fill, width=width)


def text(draw, xy, words, font, fill, anchor="lm", halo=None):
    """Lettering, optionally with a one-pixel halo in another colour."""
    if halo is not None:
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            draw.text((xy[0] + dx, xy[1] + dy), words, font=font, fill=halo, anchor=anchor)
    draw.text(xy, words, font=font, fill=fill, anchor=anchor)


def town(draw, where):
    x, y = (round(c) for c in px(where))
    draw.rectangle([x - 1, y - 2, x + 1, y + 2], fill=TEXT)
    draw.rectangle([x - 2, y - 1, x + 2, y + 1], fill=TEXT)


def render():
    image = Image.new("P", (WIDTH, HEIGHT), NEIGHBOUR)
    flat = [c for rgb in PALETTE for c in rgb]
    image.putpalette(flat)
    draw = ImageDraw.Draw(image)
    draw.fontmode = "1"

    draw.polygon(pxs(colony.OUTLINE), fill=COLONY)
    draw.polygon(pxs(colony.STRIP), fill=STRIP)

    # The border under the rivers and wider, so a border river shows as a
    # blue line between dark dashes.
    dashed(draw, pxs(colony.LAND_BORDER), 4, 3, 4, BORDER)
    for river in (colony.RUVANGA, colony.TSEMBA):
        draw.line(pxs(river), fill=RIVER, width=2)

    regular = ImageFont.truetype(FONT_REGULAR, 10)
    bold = ImageFont.truetype(FONT_BOLD, 10)

    text(draw, (118, 12), "Portugiesisch-Ambara", regular, NEIGHBOUR_TEXT, "mm")
    text(draw, (165, 100), "Britisch-Kalonien", regular, NEIGHBOUR_TEXT, "mm")
    text(draw, (3, 70), "Deutsch-", regular, TEXT, "lm", halo=COLONY)
    text(draw, (3, 81), "Quelvarien", regular, TEXT, "lm", halo=COLONY)
    text(draw, (140, 77), "Caprivi-Zipfel", bold, TEXT, "mm")
    text(draw, (196, 24), "Ruvanga", regular, RIVER, "mm")
    text(draw, (24, 102), "Tsemba", regular, RIVER, "mm", halo=COLONY)

    for name, where, _ in (colony.SIBANGO, colony.TSEREBE):
        town(draw, where)
        x, y = px(where)
        text(draw, (round(x) + 5, round(y)), name, regular, TEXT, "lm")
    return image


def main():
    image = render()
    common.save_bitmap(image, OUTPUT)


if __name__ == "__main__":
    sys.exit(main())
