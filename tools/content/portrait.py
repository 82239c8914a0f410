#!/usr/bin/python3
"""Draw the portrait of the settler and write core/content/portrait.jpg.

A head-and-shoulders picture in the manner of a studio photograph of the
1880s: a merchant of about fifty with side-parted hair, a full greying
beard and moustache, a white stand-up collar, a dark cravat and a dark
frock coat, lit from the upper left, in front of a plain mottled backdrop,
framed by an oval vignette that fades to pale paper at the corners.  It
is a drawing, not a photograph: every part is a shape with soft edges
and shading worked out here.

The figure is drawn four times larger in grey values between 0 and 1,
averaged down to 116 x 153 and only then given a fine film grain, so the
grain stays as sharp as it is on a real print.  The program shows the
picture stretched to 137 x 177 without smoothing, so the features are
drawn with firm contrast: dark eye sockets and brows, a lit nose with a
shaded side, a beard clearly darker than the face.

The grey picture is stored as colour with red, green and blue equal:
baseline JFIF, three components at full resolution, quality 90, nothing
else in the file.

Run from the project root:  python3 tools/content/portrait.py
Needs Debian's python3-pil and python3-numpy.  Backdrop, hair, beard,
cloth and grain come from generators with fixed seeds, so the output is
the same byte for byte on every run.
"""

import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# The helpers the picture scripts share sit next to this script; importing
# them must not leave a bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

WIDTH, HEIGHT = 116, 153
SCALE = 4  # drawing is done at SCALE times the final size
BIG_W, BIG_H = WIDTH * SCALE, HEIGHT * SCALE

OUTPUT = os.path.join("core", "content", "portrait.jpg")
QUALITY = 90

# Seeds of the random generators, one per use, so that changing one part
# of the drawing does not reshuffle the others.
SEED_BACKDROP = 1834
SEED_HAIR = 1884
SEED_BEARD = 5021
SEED_COAT = 7702
SEED_GRAIN = 2718

# Light comes from the upper left, slightly in front of the sitter.
LIGHT = np.array([-0.55, -0.45, 0.70])
LIGHT = LIGHT / np.linalg.norm(LIGHT)

# The figure is laid out in its own units and enlarged by ZOOM about the
# point ANCHOR, so its size in the frame is set in one place.  Without the
# zoom one unit is one final pixel.
ZOOM = 1.12
ANCHOR_X, ANCHOR_Y = 58.0, 58.0

# Where the head sits, in figure units: the middle between the eyes lies
# a little above HEAD_Y.
HEAD_X, HEAD_Y = 58.0, 54.0

# Grey values of the materials (0 black, 1 white) before shading.
TONE_BACKDROP = 0.60
TONE_SKIN = 0.80
TONE_HAIR = 0.30
TONE_BEARD = 0.34
TONE_COAT = 0.13
TONE_COLLAR = 0.94
TONE_CRAVAT = 0.18
TONE_PAPER = 0.92  # the pale corners outside the vignette

GRAIN = 0.022  # standard deviation of the film grain, in grey values

# Pixel-centre coordinates of the big canvas: in final pixels (XX, YY),
# used for backdrop and vignette, and in figure units (FX, FY).
YY, XX = np.mgrid[0:BIG_H, 0:BIG_W].astype(np.float64)
XX = (XX + 0.5) / SCALE
YY = (YY + 0.5) / SCALE
FX = ANCHOR_X + (XX - ANCHOR_X) / ZOOM
FY = ANCHOR_Y + (YY - ANCHOR_Y) / ZOOM


# --- helpers; all coordinates in figure units --------------------------

def smoothstep(e0, e1, v):
    t = np.clip((v - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def ellipse(cx, cy, rx, ry, soft=0.6, angle=0.0):
    """Coverage (0..1) of an ellipse whose edge is blurred over about
    `soft` units; `angle` turns it, in degrees, clockwise."""
    a = np.radians(angle)
    dx, dy = FX - cx, FY - cy
    u = dx * np.cos(a) + dy * np.sin(a)
    v = -dx * np.sin(a) + dy * np.cos(a)
    d = np.sqrt((u / rx) ** 2 + (v / ry) ** 2)
    edge = (1.0 - d) * min(rx, ry)  # distance inside the edge, roughly
    return np.clip(edge / soft + 0.5, 0.0, 1.0)


def polygon(points, soft=0.6):
    """Coverage of a polygon, its edge blurred over about `soft` units."""
    def canvas_point(x, y):
        return ((ANCHOR_X + (x - ANCHOR_X) * ZOOM) * SCALE,
                (ANCHOR_Y + (y - ANCHOR_Y) * ZOOM) * SCALE)
    mask = Image.new("L", (BIG_W, BIG_H), 0)
    ImageDraw.Draw(mask).polygon([canvas_point(x, y) for (x, y) in points], fill=255)
    if soft > 0:
        mask = mask.filter(ImageFilter.GaussianBlur(soft * ZOOM * SCALE / 2.0))
    return np.asarray(mask, dtype=np.float64) / 255.0


def path(start, *curves):
    """An outline from a start point and a chain of cubic curves; a
    straight piece is a single end point."""
    return common.path(start, *curves, steps=24)


def mirror(pts, axis=HEAD_X):
    return [(2 * axis - x, y) for (x, y) in pts]


def symmetric(right):
    """A closed outline from its right half, which runs from a point on
    the middle line to another point on it."""
    return right + list(reversed(mirror(right)))[1:-1]


def blur(a, sigma):
    """Gaussian blur of an array, `sigma` in canvas pixels; edges repeat."""
    radius = int(np.ceil(3.0 * sigma))
    taps = np.arange(-radius, radius + 1, dtype=np.float64)
    kernel = np.exp(-0.5 * (taps / sigma) ** 2)
    kernel /= kernel.sum()
    for axis in (0, 1):
        padded = np.pad(a, [(radius, radius) if ax == axis else (0, 0) for ax in (0, 1)], mode="edge")
        out = np.zeros_like(a)
        n = a.shape[axis]
        for k, w in enumerate(kernel):
            out += w * (padded[k:k + n, :] if axis == 0 else padded[:, k:k + n])
        a = out
    return a


def shifted(mask, dx, dy):
    """The mask moved by (dx, dy) figure units; what moves in is empty."""
    sx, sy = int(round(dx * ZOOM * SCALE)), int(round(dy * ZOOM * SCALE))
    out = np.zeros_like(mask)
    h, w = mask.shape
    out[max(sy, 0):h + min(sy, 0), max(sx, 0):w + min(sx, 0)] = \
        mask[max(-sy, 0):h + min(-sy, 0), max(-sx, 0):w + min(-sx, 0)]
    return out


def cast_shadow(canvas, mask, dx, dy, spread, strength):
    """Darken the canvas under a soft copy of `mask` moved by (dx, dy):
    the shadow a part throws on what lies behind it."""
    canvas *= 1.0 - strength * blur(shifted(mask, dx, dy), spread * ZOOM * SCALE)


def noise(rng, cells_x, cells_y, soften=0.0):
    """Smooth random field in about -1..1: random values on a coarse grid,
    enlarged with bicubic interpolation to the canvas.  Few cells across
    and many down give streaks running across, and the other way round."""
    grid = rng.random((cells_y, cells_x)).astype(np.float32)
    img = Image.fromarray(grid, mode="F").resize((BIG_W, BIG_H), Image.BICUBIC)
    a = np.asarray(img, dtype=np.float64)
    if soften > 0:
        a = blur(a, soften * SCALE)
    return np.clip((a - 0.5) * 2.0, -1.0, 1.0)


def flow_noise(rng, cx, cy, across, along):
    """Random strands in about -1..1 that follow the direction of a field
    around (cx, cy): with `across` the number of cells round the full
    circle and `along` the number per 100 units of distance from the
    centre, many cells round and few along give strands running out from
    the centre, few round and many along give arcs round it."""
    angle = (np.arctan2(FY - cy, FX - cx) / (2.0 * np.pi) + 0.5) * across
    radius = np.hypot(FX - cx, FY - cy) / 100.0 * along
    grid = rng.random((int(radius.max()) + 2, int(across) + 1))
    grid[:, -1] = grid[:, 0]  # the circle closes without a seam
    i0 = np.floor(radius).astype(int)
    j0 = np.floor(angle).astype(int) % int(across)
    fr = smoothstep(0.0, 1.0, radius - np.floor(radius))
    fa = smoothstep(0.0, 1.0, angle - np.floor(angle))
    top = grid[i0, j0] * (1 - fa) + grid[i0, j0 + 1] * fa
    bottom = grid[i0 + 1, j0] * (1 - fa) + grid[i0 + 1, j0 + 1] * fa
    return (top * (1 - fr) + bottom * fr - 0.5) * 2.0


def dome(cx, cy, rx, ry):
    """Light falling on half an ellipsoid bulging towards the viewer."""
    nx = (FX - cx) / rx
    ny = (FY - cy) / ry
    r = np.sqrt(nx * nx + ny * ny)
    factor = np.where(r > 0.999, 0.999 / np.maximum(r, 1e-9), 1.0)
    nx, ny = nx * factor, ny * factor
    nz = np.sqrt(np.clip(1.0 - nx * nx - ny * ny, 0.0, 1.0))
    return np.clip(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0.0, 1.0)


def lay(canvas, mask, tone):
    """Paint `tone` (a value or an array) over the canvas where `mask` covers."""
    canvas *= 1.0 - mask
    canvas += mask * tone


# --- the parts of the picture, from the back to the front ---------------

def backdrop():
    """A painted studio cloth: mottled, lighter behind the head on the lit
    side, darker towards the lower right."""
    rng = np.random.default_rng(SEED_BACKDROP)
    mottle = 0.6 * noise(rng, 7, 9) + 0.4 * noise(rng, 16, 21)
    glow = np.exp(-(((XX - 44) / 46.0) ** 2 + ((YY - 46) / 52.0) ** 2))
    tone = TONE_BACKDROP + 0.16 * glow - 0.10 * (YY / HEIGHT) - 0.04 * (XX / WIDTH)
    return tone + 0.045 * mottle


def coat(canvas):
    """Shoulders in a dark frock coat, its lapels, the waistcoat and the
    white shirt front."""
    cx = HEAD_X
    rng = np.random.default_rng(SEED_COAT)
    folds = noise(rng, 10, 6, soften=1.5)

    # The shoulder line drops gently from the neck, rounds over the
    # shoulder and runs down the arm out of the picture.
    shoulders = polygon(symmetric(path(
        (cx, 84.0),
        ((cx + 13.0, 84.0),),
        ((cx + 24.0, 89.0), (cx + 40.0, 93.0), (cx + 47.0, 104.0)),
        ((cx + 52.0, 112.0), (cx + 53.0, 128.0), (cx + 55.0, 150.0)),
        ((cx, 150.0),),
    )), soft=0.8)
    cast_shadow(canvas, shoulders, 2.5, 1.0, 3.0, 0.25)
    body = 0.30 + 0.9 * dome(cx - 4.0, 140.0, 58.0, 58.0)
    lay(canvas, shoulders, TONE_COAT * body + 0.025 * folds)

    # Waistcoat, a little lighter than the coat, with two buttons.
    vest = polygon([(cx - 13, 92), (cx + 13, 92), (cx + 9, 150), (cx - 9, 150)], soft=0.8)
    lay(canvas, vest, 0.20 + 0.03 * folds - 0.05 * smoothstep(cx - 4, cx + 8, FX))
    for y in (124.0, 133.0):
        lay(canvas, ellipse(cx + 0.5, y, 1.0, 1.0, soft=0.5), 0.06)
        lay(canvas, ellipse(cx + 0.1, y - 0.4, 0.45, 0.45, soft=0.4), 0.40)

    # Shirt front: a white wedge between the waistcoat's edges.
    shirt = polygon([(cx - 8.5, 92), (cx + 8.5, 92), (cx + 3.0, 114), (cx - 3.0, 114)], soft=0.7)
    lay(canvas, shirt, TONE_COLLAR - 0.14 * smoothstep(cx - 2, cx + 6, FX) - 0.08 * smoothstep(96, 118, FY))

    # Lapels: broad, with a notch below the coat collar and a pale edge
    # where the cloth rolls over.
    for side in (-1, 1):
        def s(points):
            return [(cx + side * x, y) for (x, y) in points]
        lapel = s([(12.5, 86.0), (20.0, 89.0), (25.0, 101.0), (17.5, 105.0),
                   (21.5, 110.0), (11.0, 135.0), (6.5, 150.0), (4.0, 150.0),
                   (7.0, 128.0), (9.5, 98.0)])
        lit = 0.20 if side < 0 else 0.10
        lay(canvas, polygon(lapel, soft=0.7), lit + 0.02 * folds)
        edge = s([(9.5, 98.0), (11.0, 98.0), (8.3, 128.0), (5.6, 150.0), (4.0, 150.0), (7.0, 128.0)])
        lay(canvas, 0.85 * polygon(edge, soft=0.6), 0.40 if side < 0 else 0.24)
        notch = s([(25.0, 101.0), (17.5, 105.0), (19.0, 107.0), (26.0, 102.5)])
        lay(canvas, 0.7 * polygon(notch, soft=0.8), 0.05)
        # The outer edge of the lapel, a faint light line on the lit side.
        if side < 0:
            rim = s([(21.5, 110.0), (22.5, 110.5), (12.0, 136.0), (11.0, 135.0)])
            lay(canvas, 0.6 * polygon(rim, soft=0.6), 0.30)


def collar_and_cravat(canvas):
    """A white stand-up collar round the neck and a dark silk cravat."""
    cx = HEAD_X
    # Neck, mostly hidden by the beard: shaded skin above the collar.
    neck = polygon([(cx - 12, 72), (cx + 12, 72), (cx + 13, 88), (cx - 13, 88)], soft=1.0)
    lay(canvas, neck, TONE_SKIN * (0.35 + 0.35 * dome(cx - 3, 80, 14, 14)))

    # The band: seen from the front its lower edge sags towards the middle.
    band = polygon(path(
        (cx - 16.0, 80.0),
        ((cx - 8.0, 82.5), (cx + 8.0, 82.5), (cx + 16.0, 80.0)),
        ((cx + 15.0, 89.0),),
        ((cx + 8.0, 93.5), (cx - 8.0, 93.5), (cx - 15.0, 89.0)),
    ), soft=0.6)
    cast_shadow(canvas, band, 1.5, 1.2, 1.2, 0.35)
    rounded = 0.78 + 0.22 * dome(cx - 2.0, 87.0, 19.0, 12.0)
    lay(canvas, band, TONE_COLLAR * rounded - 0.12 * smoothstep(cx - 2, cx + 15, FX))

    # Cravat: a knot under the beard, its broad ends spreading into the
    # opening of the waistcoat, with a pin.
    knot = ellipse(cx, 94.5, 4.4, 3.4, soft=0.6)
    ends = polygon([(cx - 3.5, 95.0), (cx + 3.5, 95.0), (cx + 7.0, 114.0),
                    (cx, 118.0), (cx - 7.0, 114.0)], soft=0.7)
    silk = TONE_CRAVAT + 0.30 * dome(cx - 1.5, 103.0, 9.0, 14.0) ** 2
    cravat = np.maximum(knot, ends)
    cast_shadow(canvas, cravat, 1.2, 0.8, 1.0, 0.25)
    lay(canvas, cravat, silk)
    lay(canvas, ellipse(cx - 0.6, 103.0, 0.9, 0.9, soft=0.5), 0.88)


def ears(canvas):
    cx, cy = HEAD_X, HEAD_Y
    for side in (-1, 1):
        ex = cx + side * 16.6
        ear = ellipse(ex, cy + 1.5, 2.9, 5.6, soft=0.6, angle=side * 10)
        tone = TONE_SKIN * (0.30 + 0.70 * dome(ex + side * 0.5, cy + 1.0, 3.5, 6.5))
        lay(canvas, ear, tone)
        # The hollow of the ear.
        canvas -= 0.12 * ellipse(ex - side * 0.2, cy + 1.8, 1.2, 3.0, soft=0.8, angle=side * 10)


def face(canvas):
    """The face and the shading that models it."""
    cx, cy = HEAD_X, HEAD_Y
    # The oval of the face, widened above by the skull, so the skin
    # reaches under the hair everywhere along the hairline.
    shape = np.maximum(ellipse(cx, cy + 1.0, 15.6, 21.0, soft=0.7),
                       ellipse(cx, cy - 8.0, 16.2, 17.0, soft=0.7))
    light = dome(cx - 0.5, cy - 1.0, 17.0, 24.0)
    lay(canvas, shape, TONE_SKIN * (0.30 + 0.85 * light))
    # Temples, hollows under the cheekbones: faint shadows for structure.
    for side in (-1, 1):
        canvas -= 0.07 * shape * ellipse(cx + side * 11.5, cy + 10.0, 3.5, 4.5, soft=3.0)
        canvas -= 0.04 * shape * ellipse(cx + side * 13.0, cy - 10.0, 2.5, 4.0, soft=2.5)
    # The forehead and the lit cheek catch the light.
    canvas += 0.05 * shape * ellipse(cx - 3.0, cy - 12.0, 8.0, 3.5, soft=4.0)
    canvas += 0.05 * shape * ellipse(cx - 8.0, cy + 5.0, 3.5, 3.0, soft=3.0)
    # Two faint lines on the forehead of a man of fifty.
    for dy in (-14.0, -11.8):
        canvas -= 0.035 * ellipse(cx, cy + dy, 7.0, 0.35, soft=0.5)


def eyes(canvas):
    cx, cy = HEAD_X, HEAD_Y
    eye_y = cy - 2.5
    for side in (-1, 1):
        ex = cx + side * 6.8
        # The socket under the brow, a soft shadow, deeper on the far side.
        canvas -= (0.16 if side < 0 else 0.22) * ellipse(ex, eye_y - 0.5, 5.0, 3.2, soft=2.0)
        # The eye: a greyish white, a dark iris, the upper lid and a catch light.
        white = ellipse(ex, eye_y, 3.0, 1.35, soft=0.5)
        lay(canvas, white, 0.76 if side < 0 else 0.62)
        lay(canvas, ellipse(ex + 0.25, eye_y + 0.05, 1.45, 1.45, soft=0.45) * np.clip(white * 1.8, 0, 1), 0.08)
        lay(canvas, 0.9 * ellipse(ex, eye_y - 1.2, 3.3, 0.55, soft=0.5), 0.14)
        lay(canvas, ellipse(ex - 0.4, eye_y - 0.35, 0.45, 0.45, soft=0.4), 0.88)
        # Lower lid and a faint bag under it.
        canvas -= 0.06 * ellipse(ex, eye_y + 1.5, 2.8, 0.5, soft=0.6)
        canvas -= 0.05 * ellipse(ex, eye_y + 2.9, 3.0, 0.7, soft=0.9)
        # Eyebrow: thick, greying, the outer end lower.
        brow = ellipse(ex + side * 0.5, eye_y - 4.6, 4.7, 1.25, soft=0.7, angle=side * 3)
        brow = np.maximum(brow, ellipse(ex + side * 1.5, eye_y - 4.9, 3.0, 1.0, soft=0.7))
        lay(canvas, 0.92 * brow, 0.24 if side < 0 else 0.18)


def nose(canvas):
    cx, cy = HEAD_X, HEAD_Y
    top, tip = cy - 2.5, cy + 9.5
    # The shaded flank on the right, away from the light.
    flank = polygon([(cx + 0.9, top), (cx + 2.6, top + 2.5), (cx + 3.8, tip - 0.5),
                     (cx + 2.3, tip + 1.2), (cx + 0.7, tip - 2.0)], soft=1.3)
    canvas -= 0.22 * flank
    # The lit bridge and the rounded tip with its highlight.
    bridge = polygon([(cx - 1.0, top + 1.5), (cx + 0.4, top + 1.5), (cx + 0.8, tip - 1.5), (cx - 1.3, tip - 1.5)], soft=1.2)
    canvas += 0.07 * bridge
    canvas += 0.06 * ellipse(cx - 0.3, tip - 0.3, 2.8, 2.3, soft=1.0) * (1.0 - smoothstep(cx - 1, cx + 3, FX))
    canvas += 0.10 * ellipse(cx - 0.8, tip - 1.2, 0.9, 0.8, soft=0.6)
    # Shadow under the nose, the nostrils and the wings of the nose.
    canvas -= 0.20 * ellipse(cx + 0.8, tip + 2.0, 3.8, 1.1, soft=1.0)
    for side in (-1, 1):
        lay(canvas, 0.85 * ellipse(cx + side * 1.6, tip + 1.2, 1.0, 0.6, soft=0.5), 0.16)
        canvas -= 0.10 * ellipse(cx + side * 2.9, tip + 0.2, 0.8, 1.6, soft=0.8)


def hair(canvas):
    """Side-parted hair: parted on the sitter's right (the left of the
    picture), combed across and up into a wave, greying at the temples,
    cut above the ears."""
    cx, cy = HEAD_X, HEAD_Y
    rng = np.random.default_rng(SEED_HAIR)
    mask = polygon(path(
        (cx - 15.5, cy - 2.0),
        ((cx - 18.0, cy - 4.0), (cx - 19.5, cy - 11.0), (cx - 19.0, cy - 18.0)),
        ((cx - 18.0, cy - 25.0), (cx - 11.0, cy - 30.0), (cx + 0.5, cy - 30.0)),
        ((cx + 12.0, cy - 30.0), (cx + 19.5, cy - 25.0), (cx + 20.0, cy - 17.0)),
        ((cx + 20.5, cy - 10.0), (cx + 18.5, cy - 4.0), (cx + 15.5, cy - 2.0)),
        # the hairline, back over the temples and across the forehead
        ((cx + 15.5, cy - 8.0), (cx + 14.0, cy - 15.0), (cx + 9.0, cy - 18.0)),
        ((cx + 3.0, cy - 19.5), (cx - 5.0, cy - 19.5), (cx - 10.0, cy - 17.5)),
        ((cx - 14.5, cy - 15.0), (cx - 15.5, cy - 8.0), (cx - 15.5, cy - 2.0)),
    ), soft=0.9)
    cast_shadow(canvas, mask, 0.8, 1.2, 1.2, 0.30)
    # Strands run in arcs over the skull, away from the parting.
    strands = flow_noise(rng, cx - 4.0, cy + 4.0, 28, 130)
    fine = flow_noise(rng, cx - 4.0, cy + 4.0, 60, 320)
    light = dome(cx - 2.0, cy - 13.0, 24.0, 21.0)
    tone = TONE_HAIR * (0.35 + 1.05 * light) + 0.06 * strands + 0.05 * fine
    # Grey at the temples.
    for side in (-1, 1):
        tone = tone + 0.12 * ellipse(cx + side * 17.0, cy - 6.0, 3.0, 6.0, soft=3.0)
    lay(canvas, mask, tone)
    # The parting: a pale line from the hairline back towards the crown,
    # short because it runs away from the viewer.
    part = path((cx - 8.8, cy - 18.5), ((cx - 9.3, cy - 21.0), (cx - 9.5, cy - 23.5), (cx - 9.4, cy - 26.0)),
                ((cx - 8.9, cy - 26.0),), ((cx - 8.9, cy - 23.5), (cx - 8.6, cy - 21.0), (cx - 7.9, cy - 18.6)))
    lay(canvas, 0.7 * polygon(part, soft=0.5) * mask, 0.58)
    # Right of the parting the hair is combed up and over: a lit wave and
    # the shadow under it.
    canvas += 0.10 * mask * ellipse(cx + 1.5, cy - 24.5, 8.5, 2.8, soft=2.0, angle=-5)
    canvas -= 0.07 * mask * ellipse(cx + 3.0, cy - 21.5, 10.0, 1.5, soft=1.2, angle=-4)
    # Left of it, the short side lies flat and darker.
    canvas -= 0.05 * mask * ellipse(cx - 14.0, cy - 22.0, 4.0, 5.0, soft=2.5)


def beard(canvas):
    """A full beard from the sideburns round the jaw, and a heavy moustache."""
    cx, cy = HEAD_X, HEAD_Y
    rng = np.random.default_rng(SEED_BEARD)
    # From under the lower lip along the bare cheek up to the sideburn in
    # front of the ear, across to the hair, down behind the jaw, round
    # under the ear and down to a full, rounded end over the collar.
    mask = polygon(symmetric(path(
        (cx, cy + 20.5),
        ((cx + 4.0, cy + 20.5), (cx + 7.0, cy + 19.0), (cx + 9.5, cy + 16.0)),
        ((cx + 12.5, cy + 11.0), (cx + 13.5, cy + 5.0), (cx + 14.0, cy - 2.0)),
        ((cx + 16.0, cy - 2.5),),
        ((cx + 16.0, cy + 1.0), (cx + 15.5, cy + 4.0), (cx + 16.0, cy + 7.0)),
        ((cx + 18.5, cy + 11.0), (cx + 19.5, cy + 17.0), (cx + 18.0, cy + 24.0)),
        ((cx + 16.0, cy + 31.0), (cx + 10.0, cy + 38.0), (cx + 3.0, cy + 39.5)),
        ((cx + 1.5, cy + 40.0), (cx + 0.5, cy + 40.5), (cx, cy + 40.5)),
    )), soft=1.2)
    cast_shadow(canvas, mask, 1.2, 1.8, 1.6, 0.35)
    # Hair falling down and a little outwards from under the face, with
    # some curl that breaks the strands into locks.
    strands = flow_noise(rng, cx, cy - 6.0, 240, 7)
    fine = flow_noise(rng, cx, cy - 6.0, 560, 16)
    curl = noise(rng, 30, 40, soften=0.2)
    light = dome(cx - 2.0, cy + 20.0, 22.0, 22.0)
    tone = TONE_BEARD * (0.30 + 1.10 * light) + 0.06 * strands + 0.05 * fine + 0.04 * curl
    # Grey at the chin, as befits his age.
    tone = tone + 0.10 * ellipse(cx - 1.5, cy + 29.0, 6.5, 6.0, soft=4.0)
    lay(canvas, mask, tone)

    # The lower lip shows between moustache and beard.
    lay(canvas, ellipse(cx, cy + 19.3, 3.4, 1.1, soft=0.7), TONE_SKIN * 0.62)
    canvas -= 0.25 * ellipse(cx, cy + 18.0, 4.5, 0.6, soft=0.6)

    # Moustache: two heavy wings from under the nose, drooping into the
    # beard, its hairs running out from under the nose.
    tache = flow_noise(rng, cx, cy + 8.0, 200, 30)
    for side in (-1, 1):
        wing = polygon(path(
            (cx, cy + 12.0),
            ((cx + side * 3.0, cy + 11.2), (cx + side * 7.0, cy + 11.8), (cx + side * 9.5, cy + 14.8)),
            ((cx + side * 11.0, cy + 17.0), (cx + side * 11.0, cy + 19.5), (cx + side * 10.0, cy + 21.0)),
            ((cx + side * 7.0, cy + 18.0), (cx + side * 3.0, cy + 17.2), (cx, cy + 17.6)),
        ), soft=0.8)
        cast_shadow(canvas, wing, 0.4, 0.9, 0.6, 0.25)
        lit = 0.40 if side < 0 else 0.28
        top_light = 0.10 * ellipse(cx + side * 4.0, cy + 13.0, 4.5, 1.3, soft=1.5)
        lay(canvas, wing, lit + 0.07 * tache + top_light)


def vignette(canvas):
    """The oval mask of a cabinet print: the picture fades to pale paper."""
    d = np.sqrt(((XX - WIDTH / 2.0) / (WIDTH * 0.50)) ** 2 + ((YY - HEIGHT * 0.47) / (HEIGHT * 0.52)) ** 2)
    fade = smoothstep(0.78, 1.08, d)
    return canvas * (1.0 - fade) + TONE_PAPER * fade


def render():
    canvas = backdrop()
    coat(canvas)
    collar_and_cravat(canvas)
    ears(canvas)
    face(canvas)
    eyes(canvas)
    nose(canvas)
    hair(canvas)
    beard(canvas)
    canvas = vignette(np.clip(canvas, 0.0, 1.0))

    # Average each 4 x 4 block, then add the grain at the final size.
    small = canvas.reshape(HEIGHT, SCALE, WIDTH, SCALE).mean(axis=(1, 3))
    rng = np.random.default_rng(SEED_GRAIN)
    small = small + rng.normal(0.0, GRAIN, small.shape)
    grey = np.clip(np.rint(small * 255.0), 0, 255).astype(np.uint8)
    return Image.fromarray(np.stack([grey, grey, grey], axis=-1), mode="RGB")


def main():
    image = render()
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    # Red, green and blue are equal, so the colour components carry
    # nothing; the file still has three components like a colour JPEG.
    common.save_jpeg(image, OUTPUT, quality=QUALITY)


if __name__ == "__main__":
    sys.exit(main())
