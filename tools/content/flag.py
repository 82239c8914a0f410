#!/usr/bin/python3
"""Draw the flag of Deutsch-Quelvarien and write core/content/flag.jpg.

Black, white and red stripes of equal height; in the middle of the white
stripe a blue shield with a gold rim bearing a white ox head.

The picture is drawn eight times larger without antialiasing and then
averaged down to 282 x 172, so every edge is smooth, while the stripe
borders fall exactly on pixel rows and stay sharp.  The JPEG is baseline
JFIF with full-resolution colour (4:4:4), quality 92, nothing else in it.

Run from the project root:  python3 tools/content/flag.py
Needs Debian's python3-pil.  The output is the same byte for byte on every run.
"""

import os
import sys

from PIL import Image, ImageDraw

# The helpers the picture scripts share sit next to this script; importing
# them must not leave a bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

WIDTH, HEIGHT = 282, 172
SCALE = 8  # drawing is done at SCALE times the final size

# Stripe borders in final pixels: 57 + 58 + 57 rows.
STRIPE_TOP_END = 57
STRIPE_MID_END = 115

BLACK = (16, 16, 16)
WHITE = (255, 255, 255)
RED = (214, 18, 26)
BLUE = (22, 66, 156)
GOLD = (232, 184, 36)
OUTLINE = (40, 40, 40)

# Centre of the arms, in final pixels: the middle of the white stripe.
CENTRE_X = WIDTH / 2.0
CENTRE_Y = (STRIPE_TOP_END + STRIPE_MID_END) / 2.0

OUTPUT = os.path.join("core", "content", "flag.jpg")


def path(start, *curves):
    """A closed outline from a start point and a chain of cubic curves."""
    return common.path(start, *curves, steps=48)


def mirror(pts):
    """The same outline mirrored about the vertical axis x = 0."""
    return [(-x, y) for (x, y) in pts]


def to_canvas(pts, ox, oy):
    """Points around the origin (ox, oy), in final pixels, to canvas pixels."""
    return [((ox + x) * SCALE, (oy + y) * SCALE) for (x, y) in pts]


def shield_outline(half_w, top, bottom):
    """A heater shield, flat top, straight sides that curve into a point."""
    side_end = top + 0.42 * (bottom - top)
    right = path(
        (0.0, top),
        ((half_w, top),),
        ((half_w, side_end),),
        ((half_w, side_end + 0.34 * (bottom - top)),
         (half_w * 0.42, bottom - 0.10 * (bottom - top)),
         (0.0, bottom)),
    )
    left = list(reversed(mirror(right)))[1:-1]
    return right + left


def draw_shield(draw):
    half_w, top, bottom = 25.0, -32.0, 32.0
    ox, oy = CENTRE_X, CENTRE_Y
    # Layers from the outside in: a thin dark line that separates the rim
    # from the white stripe, the gold rim, the blue field.  The rim is
    # two pixels wide so it survives the halving in the program's window.
    for grow, colour in ((2.0, OUTLINE), (1.0, GOLD), (-1.4, BLUE)):
        pts = shield_outline(half_w + grow, top - grow, bottom + grow * 1.5)
        draw.polygon(to_canvas(pts, ox, oy), fill=colour)


def draw_ox(draw):
    # The head sits a little above the middle of the shield, where the
    # field is widest.
    ox, oy = CENTRE_X, CENTRE_Y - 1.0

    # Horns: thick crescents that leave the poll sideways and sweep up.
    horn = path(
        (5.0, -10.5),
        ((10.0, -12.5), (16.5, -12.0), (19.0, -18.0)),
        ((20.0, -21.0), (19.5, -24.5), (18.0, -27.0)),
        ((17.0, -24.0), (15.5, -19.5), (13.0, -17.5)),
        ((10.0, -15.5), (7.0, -15.5), (4.0, -14.0)),
    )
    # Ears: leaves pointing outwards and a little down, below the horns.
    ear = path(
        (8.0, -10.0),
        ((12.0, -12.0), (17.5, -10.0), (20.5, -5.0)),
        ((16.5, -3.0), (11.5, -3.0), (8.5, -4.5)),
    )
    # Head: broad forehead, narrowing cheeks, a rounded muzzle.
    head_right = path(
        (0.0, -14.0),
        ((4.0, -14.5), (8.5, -13.5), (10.0, -10.0)),
        ((10.5, -6.0), (8.0, -1.0), (6.5, 5.0)),
        ((6.0, 8.0), (8.5, 10.5), (8.5, 14.0)),
        ((8.5, 18.5), (4.5, 20.0), (0.0, 20.0)),
    )
    head = head_right + list(reversed(mirror(head_right)))[1:-1]

    for shape in (horn, mirror(horn), ear, mirror(ear), head):
        draw.polygon(to_canvas(shape, ox, oy), fill=WHITE)

    # Features cut out of the white in the colour of the field.
    for side in (-1, 1):
        # Eyes, slanting slightly.
        eye = path(
            (3.2, -5.0),
            ((4.2, -6.6), (6.4, -6.8), (7.4, -5.6)),
            ((6.4, -4.2), (4.4, -4.0), (3.2, -5.0)),
        )
        draw.polygon(to_canvas([(side * x, y) for (x, y) in eye], ox, oy), fill=BLUE)
        # Nostrils.
        nostril = path(
            (2.0, 13.6),
            ((2.2, 11.6), (4.4, 10.8), (5.2, 12.4)),
            ((5.4, 14.2), (3.4, 15.4), (2.0, 13.6)),
        )
        draw.polygon(to_canvas([(side * x, y) for (x, y) in nostril], ox, oy), fill=BLUE)


def render():
    big = Image.new("RGB", (WIDTH * SCALE, HEIGHT * SCALE), WHITE)
    draw = ImageDraw.Draw(big)
    draw.rectangle([0, 0, WIDTH * SCALE - 1, STRIPE_TOP_END * SCALE - 1], fill=BLACK)
    draw.rectangle([0, STRIPE_MID_END * SCALE, WIDTH * SCALE - 1, HEIGHT * SCALE - 1], fill=RED)
    draw_shield(draw)
    draw_ox(draw)
    # Box filter: a plain average of each 8 x 8 block, so the stripe
    # borders, which lie on block borders, come out without ringing.
    return big.resize((WIDTH, HEIGHT), Image.BOX)


def main():
    image = render()
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    common.save_jpeg(image, OUTPUT, quality=92)


if __name__ == "__main__":
    sys.exit(main())
