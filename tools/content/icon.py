#!/usr/bin/python3
"""Draw the program icon, a written paper scroll, and write core/content/Project1.ico
and core/content/Project1.png.

The icon is one 32 x 32 image with 16 colours: the fixed Windows VGA
palette, four bits per pixel, plus a one-bit transparency mask.  It is
drawn pixel by pixel on a grid: a sheet hanging between two rolls, the
top roll curled at its left end and the bottom roll at its right end,
lines of writing on the sheet.  Outside the scroll the icon is
transparent.

Pillow cannot write four-bit icons, so the file is put together here with
struct: icon header, one directory entry, BITMAPINFOHEADER (height 64:
colour bits and mask together), the 16-entry colour table, the colour
bits and the mask, both bottom row first.

The PNG is the same picture for Linux desktops, which take their icons
from a theme folder: the very palette colours of the icon file, fully
opaque, and fully transparent wherever the icon's mask is set.  It is an
8-bit RGBA image with no text, time or gamma chunks.

Run from the project root:  python3 tools/content/icon.py
Needs Debian's python3-pil.  The output is the same byte for byte on every run.
"""

import os
import struct
import sys

from PIL import Image

SIZE = 32
OUTPUT = os.path.join("core", "content", "Project1.ico")
PNG_OUTPUT = os.path.join("core", "content", "Project1.png")

# The standard 16-colour Windows palette, in its usual order.
PALETTE = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 dark red
    (0, 128, 0),      # 2 dark green
    (128, 128, 0),    # 3 olive
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 green
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 magenta
    (0, 255, 255),    # 14 cyan
    (255, 255, 255),  # 15 white
]

# Letters used in the drawings below.  '.' leaves a pixel as it is
# (transparent on the empty canvas).
INK = {
    "K": PALETTE[0],   # outline, writing
    "R": PALETTE[1],   # heading
    "O": PALETTE[3],   # shadow on the parchment
    "Y": PALETTE[11],  # parchment
    "W": PALETTE[15],  # highlight
}

# The rolled-up end of a roll, seen end-on: the outer turn, a dark gap,
# the inner turns.
CURL = [
    "..KKK..",
    ".KYYYK.",
    "KYKKKOK",
    "KYKYKOK",
    "KYOKKOK",
    ".KOOOK.",
    "..KKK..",
]


def roll(width):
    """A roll lying across, 7 rows high, shaded light above and dark below."""
    rows = [
        "." + "K" * (width - 2) + ".",
        "K" + "W" * (width - 2) + "K",
        "K" + "Y" * (width - 2) + "K",
        "K" + "Y" * (width - 2) + "K",
        "K" + "Y" * (width - 2) + "K",
        "K" + "O" * (width - 2) + "K",
        "." + "K" * (width - 2) + ".",
    ]
    return rows


def sheet(width, height):
    """The hanging sheet: lit on the left edge, in shadow on the right and
    just below the top roll, which hides the sheet's top row."""
    inner = "W" + "Y" * (width - 4) + "O"
    rows = ["K" + inner + "K" for _ in range(height)]
    rows[1] = "K" + "W" + "O" * (width - 3) + "K"
    return rows


# Lines of writing as (row, first column, last column) runs: a short
# heading, then lines broken into words, the last one short.
HEADING = [(11, 12, 19)]
WRITING = [
    (14, 9, 12), (14, 14, 19), (14, 21, 22),
    (16, 9, 10), (16, 12, 17), (16, 19, 22),
    (18, 9, 13), (18, 15, 16), (18, 18, 22),
    (20, 9, 15),
]


def blit(canvas, sprite, left, top):
    for dy, row in enumerate(sprite):
        for dx, ch in enumerate(row):
            if ch != ".":
                canvas.putpixel((left + dx, top + dy), INK[ch] + (255,))


def draw():
    canvas = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    blit(canvas, sheet(20, 15), 6, 8)
    blit(canvas, roll(24), 5, 2)
    blit(canvas, CURL, 2, 2)
    blit(canvas, roll(24), 3, 23)
    blit(canvas, [row[::-1] for row in CURL], 23, 23)
    for runs, colour in ((HEADING, INK["R"]), (WRITING, INK["K"])):
        for y, x0, x1 in runs:
            for x in range(x0, x1 + 1):
                canvas.putpixel((x, y), colour + (255,))
    return canvas


def quantise(image):
    """Palette indices and a transparency mask for an RGBA drawing.

    Each opaque pixel takes the nearest palette colour; pixels less than
    half opaque become transparent and get index 0, so the screen shows
    through unchanged where the mask is set.
    """
    indices, mask = [], []
    for y in range(SIZE):
        for x in range(SIZE):
            r, g, b, a = image.getpixel((x, y))
            if a < 128:
                indices.append(0)
                mask.append(1)
                continue
            best = min(range(len(PALETTE)), key=lambda i: (
                (PALETTE[i][0] - r) ** 2 + (PALETTE[i][1] - g) ** 2 + (PALETTE[i][2] - b) ** 2, i))
            indices.append(best)
            mask.append(0)
    return indices, mask


def ico_bytes(indices, mask):
    # Colour bits: two pixels a byte, high nibble first, bottom row first.
    # 32 pixels make 16 bytes a row, already a multiple of four.
    xor = bytearray()
    for y in reversed(range(SIZE)):
        row = indices[y * SIZE:(y + 1) * SIZE]
        for x in range(0, SIZE, 2):
            xor.append((row[x] << 4) | row[x + 1])
    # Mask: one bit a pixel, most significant bit first, bottom row first;
    # 32 pixels make 4 bytes a row.
    andmask = bytearray()
    for y in reversed(range(SIZE)):
        row = mask[y * SIZE:(y + 1) * SIZE]
        for x in range(0, SIZE, 8):
            byte = 0
            for bit in range(8):
                byte = (byte << 1) | row[x + bit]
            andmask.append(byte)

    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    info = struct.pack(
        "<IiiHHIIiiII",
        40,                         # header size
        SIZE,                       # width
        SIZE * 2,                   # height: colour bits and mask
        1,                          # planes
        4,                          # bits per pixel
        0,                          # no compression
        len(xor) + len(andmask),    # size of the pixel data
        0, 0,                       # resolution, unused
        0,                          # colours used: all 16
        0,                          # important colours: all
    )
    image = info + colour_table + bytes(xor) + bytes(andmask)

    header = struct.pack("<HHH", 0, 1, 1)  # reserved, type icon, one image
    entry = struct.pack(
        "<BBBBHHII",
        SIZE, SIZE,                 # width, height
        16,                         # colours in the palette
        0,                          # reserved
        1,                          # planes
        4,                          # bits per pixel
        len(image),                 # bytes in the image
        len(header) + 16,           # offset of the image
    )
    return header + entry + image


def png_image(indices, mask):
    """The icon as an RGBA image: palette colours where the mask is clear,
    transparent black where it is set."""
    image = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    image.putdata([(0, 0, 0, 0) if transparent else PALETTE[index] + (255,)
                   for index, transparent in zip(indices, mask)])
    return image


def main():
    indices, mask = quantise(draw())
    data = ico_bytes(indices, mask)
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "wb") as f:
        f.write(data)
    print("wrote", OUTPUT, len(data), "bytes")
    # Pillow writes no chunks beyond the image's own unless asked to, and
    # the same pixels at the same compression give the same bytes.
    png_image(indices, mask).save(PNG_OUTPUT, format="PNG", optimize=False, compress_level=9)
    print("wrote", PNG_OUTPUT, os.path.getsize(PNG_OUTPUT), "bytes")


if __name__ == "__main__":
    sys.exit(main())
