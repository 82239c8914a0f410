#!/usr/bin/python3
"""Draw the warning picture, a grey disc with an exclamation mark, and write
core/content/warning.bmp.

The picture is 32 x 32 pixels: a silver disc with a black rim two pixels
wide, a lighter crescent at the upper left and a darker one at the lower
right so that it looks slightly raised, and a black exclamation mark in
the middle, all on pure white.  The program takes the colour of the
bottom-left pixel as transparent, so:

  * the background is pure white, and nothing inside the disc is: the
    highlight is a light grey, so no hole is keyed out of the disc;
  * the disc is not smoothed against the white: every pixel is either
    background or clearly part of the disc, so no pale seam is left
    round the disc once the white is gone.

The program stretches the picture to 17 x 17 without smoothing, which
keeps only about every second row and column; the rim, the stroke of the
exclamation mark, its dot and the gap between them are therefore at least
two pixels thick, so each of them survives.

Every pixel is decided by its centre: inside the disc if the centre lies
within the radius, in the rim if it lies in the outer two pixels.

Run from the project root:  python3 tools/content/warning_icon.py
Needs Debian's python3-pil.  The output is the same byte for byte on every run.
"""

import math
import os
import sys

from PIL import Image

# The helpers the picture scripts share sit next to this script; importing
# them must not leave a bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

SIZE = 32
OUTPUT = os.path.join("core", "content", "warning.bmp")

WHITE = (255, 255, 255)      # background, keyed out by the program
BLACK = (0, 0, 0)            # rim and exclamation mark
SILVER = (192, 192, 192)     # the disc
LIGHT = (232, 232, 232)      # highlight at the upper left, never pure white
SHADE = (144, 144, 144)      # shadow at the lower right

# The disc is centred on the middle of the picture, the corner shared by
# pixels 15 and 16, and reaches from pixel 1 to pixel 30.
CENTRE = SIZE / 2.0
RADIUS = 15.0
RIM = 2.0
INNER = RADIUS - RIM

# The crescents: the part of the disc's face that a copy of it, shifted
# this far towards the lower right (or the upper left), does not cover.
CRESCENT_SHIFT = 1.6

# The exclamation mark, in pixel columns and rows (inclusive).  The stroke
# is four columns wide and narrows to two at its foot; below a gap of three
# rows sits the dot, a 4 x 4 square.
STROKE_COLUMNS = (14, 17)
STROKE_FOOT_COLUMNS = (15, 16)
STROKE_ROWS = (6, 18)
STROKE_FOOT_FROM = 16
DOT_COLUMNS = (14, 17)
DOT_ROWS = (22, 25)


def distance(x, y, cx, cy):
    """Distance of the centre of pixel (x, y) from the point (cx, cy)."""
    return math.hypot(x + 0.5 - cx, y + 0.5 - cy)


def in_exclamation_mark(x, y):
    top, bottom = STROKE_ROWS
    if top <= y <= bottom:
        left, right = STROKE_FOOT_COLUMNS if y >= STROKE_FOOT_FROM else STROKE_COLUMNS
        return left <= x <= right
    (left, right), (top, bottom) = DOT_COLUMNS, DOT_ROWS
    return left <= x <= right and top <= y <= bottom


def colour_at(x, y):
    r = distance(x, y, CENTRE, CENTRE)
    if r > RADIUS:
        return WHITE
    if r > INNER:
        return BLACK
    if in_exclamation_mark(x, y):
        return BLACK
    if distance(x, y, CENTRE + CRESCENT_SHIFT, CENTRE + CRESCENT_SHIFT) > INNER:
        return LIGHT
    if distance(x, y, CENTRE - CRESCENT_SHIFT, CENTRE - CRESCENT_SHIFT) > INNER:
        return SHADE
    return SILVER


def draw():
    image = Image.new("RGB", (SIZE, SIZE), WHITE)
    for y in range(SIZE):
        for x in range(SIZE):
            image.putpixel((x, y), colour_at(x, y))
    return image


def main():
    image = draw()
    common.save_bitmap(image, OUTPUT)


if __name__ == "__main__":
    sys.exit(main())
