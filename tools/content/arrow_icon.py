#!/usr/bin/python3
"""Draw the arrow picture, a thick black arrow pointing right, and write
core/content/arrow.bmp.

The picture is 32 x 32 pixels in exactly two colours: the arrow in pure
black on pure white.  The program takes the colour of the bottom-left
pixel as transparent, so the white must stay pure white and the arrow
must have no grey edge pixels that would show as a seam once the white
is keyed out.  The program stretches the picture to 25 x 25 without
smoothing, so every part of the arrow is several pixels thick.

The arrow is worked out pixel by pixel: a shaft of ten rows, then a head
whose edges step back one column a row, which gives clean 45-degree
stairs on both sides and a two-row tip in the middle.  It is centred in
the square, three pixels from the left and right edges.

Run from the project root:  python3 tools/content/arrow_icon.py
Needs Debian's python3-pil.  The output is the same byte for byte on every run.
"""

import os
import sys

from PIL import Image

# The helpers the picture scripts share sit next to this script; importing
# them must not leave a bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

SIZE = 32
OUTPUT = os.path.join("core", "content", "arrow.bmp")

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# The middle of the picture lies between rows 15 and 16.
MID_UPPER, MID_LOWER = 15, 16

# Shaft: columns SHAFT_LEFT .. HEAD_LEFT - 1, rows SHAFT_TOP .. SHAFT_BOTTOM.
SHAFT_LEFT = 3
SHAFT_TOP, SHAFT_BOTTOM = 11, 20

# Head: starts at column HEAD_LEFT; rows 15 and 16 reach the tip column,
# each row further out ends one column earlier, down to a single column.
HEAD_LEFT = 16
TIP = 28


def distance_from_middle(y):
    """0 for the two middle rows, 1 for the rows next to them, and so on."""
    return MID_UPPER - y if y <= MID_UPPER else y - MID_LOWER


def is_arrow(x, y):
    if SHAFT_LEFT <= x < HEAD_LEFT and SHAFT_TOP <= y <= SHAFT_BOTTOM:
        return True
    return HEAD_LEFT <= x <= TIP - distance_from_middle(y)


def draw():
    image = Image.new("RGB", (SIZE, SIZE), WHITE)
    for y in range(SIZE):
        for x in range(SIZE):
            if is_arrow(x, y):
                image.putpixel((x, y), BLACK)
    return image


def main():
    image = draw()
    common.save_bitmap(image, OUTPUT)


if __name__ == "__main__":
    sys.exit(main())
