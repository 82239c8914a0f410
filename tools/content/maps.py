#!/usr/bin/python3
"""Draw the two land-allocation maps of Deutsch-Quelvarien.

Writes core/content/map_1902.jpg and core/content/map_1911.jpg.  Both show the same
country (coast, rivers and border come from colony.py): inside the border
the land is European farms, tribal land or land not yet given out; around
it the sea and the neighbours.  From 1902 to 1911 the farms spread over
tribal and unallocated land; nothing else changes.

How the land is shared out: the country is cut into squares of 20 km, the
size of a block of surveyed farms.  Each square gets a score, its distance
from the farming centres around the towns (measured in each centre's
reach) plus a smooth noise, plus a surcharge where farming was hard to
start: the coastal desert, the north, the tribal reserves, the dry east.
A square is farmland when its score is below the year's limit; the limit
for 1911 is higher, so every farm of 1902 is still a farm in 1911.  Tribal
land and unallocated land under the farms are shaped by the same kind of
noise and are the same in both years.  The Caprivi-Zipfel is tribal land
throughout.

Land, lines and dots are drawn four times larger and averaged down;
lettering is drawn afterwards at the final size with a light halo, in
Liberation Sans from Debian's fonts-liberation2.  The program stretches the
map to 769 x 585 without smoothing, so lines are at least two pixels wide
and capitals are at least 13 pixels high (14 in most lettering).

Format: JPEG, 800 x 566, baseline JFIF, full-resolution colour (4:4:4),
quality 90, nothing else in it.

Run from the project root:  python3 tools/content/maps.py
Needs Debian's python3-pil, python3-numpy and fonts-liberation2.  All
randomness comes from fixed seeds; the output is the same byte for byte on
every run.
"""

import os
import random
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

# The shared geography and helpers sit next to this script; importing them
# must not leave a bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import colony  # noqa: E402
import common  # noqa: E402

WIDTH, HEIGHT = 800, 566
SCALE = 4  # land, lines and dots are drawn at SCALE times the final size

# The map frame between the title band and the credit line, in final pixels.
MAP_TOP = 46
MAP_BOTTOM = 536
KM_PER_PX = 2.5

TITLE_SIZE = common.TITLE_SIZE
TEXT_SIZE = common.TEXT_SIZE
FONT_REGULAR = common.FONT_REGULAR
FONT_BOLD = common.FONT_BOLD
FONT_ITALIC = common.FONT_ITALIC

PAPER = (250, 248, 241)
SEA = (170, 206, 230)
SEA_TEXT = (28, 74, 132)
NEIGHBOUR = (220, 218, 210)
NEIGHBOUR_TEXT = (88, 86, 80)
NEIGHBOUR_BORDER = (140, 136, 128)
FARMS = (226, 138, 58)
TRIBAL = (110, 168, 84)
UNALLOCATED = (243, 230, 188)
COAST_LINE = (46, 92, 150)
RIVER = (42, 112, 196)
BORDER = (44, 30, 30)
TEXT = (20, 20, 20)
HALO = (255, 255, 255)
FRAME = (60, 60, 60)

# Land categories in the allocation grid.
OUTSIDE, UNALLOCATED_LAND, TRIBAL_LAND, FARM_LAND = 0, 1, 2, 3

FARM_BLOCK_KM = 20.0
FARM_LIMIT = {1902: 0.78, 1911: 1.08}

# Farming centres: position in km and reach in km.
FARM_CENTRES = [
    ((760.0, 612.0), 200.0),   # around Halmsfeld
    ((930.0, 850.0), 165.0),   # around Weißenquell
    ((735.0, 1030.0), 120.0),  # along the Oskari at Marienfurt
    ((700.0, 470.0), 140.0),   # the road north from Halmsfeld
    ((610.0, 790.0), 130.0),   # the highland west of Weißenquell
]

# Tribal reserves in the south: centre and radius in km.
RESERVES = [
    ((1035.0, 600.0), 95.0),
    ((640.0, 905.0), 62.0),
    ((1120.0, 960.0), 85.0),
]

# Tip of the north arrow, in final pixels: out at sea, where nothing else is.
NORTH_ARROW = (60, 468)

# The north is tribal land down to about this line.
NORTH_LINE_KM = 410.0

# The coastal desert reaches this far inland from the smoothed coast.
DESERT_WIDTH_KM = 80.0
SMOOTH_COAST = ([155.0, 270.0, 330.0, 420.0, 500.0, 560.0, 636.0, 760.0, 860.0, 980.0, 1110.0],
                [500.0, 478.0, 452.0, 468.0, 422.0, 436.0, 480.0, 446.0, 488.0, 478.0, 537.0])

# The dry east, beyond this meridian, is settled last.
DRY_EAST_KM = 1090.0

NOISE_SEED = 1902

OUTPUTS = {1902: os.path.join("core", "content", "map_1902.jpg"),
           1911: os.path.join("core", "content", "map_1911.jpg")}


# --- projection ---------------------------------------------------------

def px(point):
    """A point in km to final pixels."""
    return (point[0] / KM_PER_PX, MAP_TOP + point[1] / KM_PER_PX)


def big(points):
    """Points in km to pixels of the enlarged drawing."""
    return [(x * SCALE, y * SCALE) for (x, y) in map(px, points)]


# --- noise and land allocation -------------------------------------------

def value_noise(xs, ys, cell_km, seed):
    """Smooth noise in -1..1: random values on a grid, blended smoothly."""
    rng = random.Random(seed)
    cols = int(colony.VIEW_WIDTH_KM / cell_km) + 3
    rows = int(colony.VIEW_HEIGHT_KM / cell_km) + 3
    grid = np.array([[rng.uniform(-1.0, 1.0) for _ in range(cols)]
                     for _ in range(rows)])
    gx = np.clip(xs / cell_km, 0.0, cols - 2.001)
    gy = np.clip(ys / cell_km, 0.0, rows - 2.001)
    ix, iy = gx.astype(int), gy.astype(int)
    fx, fy = gx - ix, gy - iy
    fx = fx * fx * (3.0 - 2.0 * fx)
    fy = fy * fy * (3.0 - 2.0 * fy)
    top = grid[iy, ix] * (1 - fx) + grid[iy, ix + 1] * fx
    bottom = grid[iy + 1, ix] * (1 - fx) + grid[iy + 1, ix + 1] * fx
    return top * (1 - fy) + bottom * fy


def fractal_noise(xs, ys, seed):
    """Two octaves of value noise, about -1..1."""
    return (0.6 * value_noise(xs, ys, 150.0, seed)
            + 0.4 * value_noise(xs, ys, 55.0, seed + 1))


def polygon_mask(points, size):
    """Boolean array, True inside the polygon (points in km)."""
    mask = Image.new("1", size, 0)
    ImageDraw.Draw(mask).polygon(big(points), fill=1)
    return np.array(mask, dtype=bool)


def zones(xs, ys):
    """The desert, the north and the reserves, for points in km."""
    wobble = fractal_noise(xs, ys, NOISE_SEED)
    coast_x = np.interp(ys, *SMOOTH_COAST)
    desert = xs < coast_x + DESERT_WIDTH_KM + 45.0 * wobble
    north = ys < NORTH_LINE_KM + 60.0 * wobble
    reserve = np.zeros(xs.shape, dtype=bool)
    core = np.zeros(xs.shape, dtype=bool)
    for (cx, cy), r in RESERVES:
        d = np.hypot(xs - cx, ys - cy)
        reserve |= d < r * (1.0 + 0.35 * wobble)
        core |= d < 0.6 * r * (1.0 + 0.35 * wobble)
    return desert, north, reserve, core


def base_land(xs, ys):
    """Tribal or unallocated land before any farms, for points in km."""
    desert, north, reserve, _ = zones(xs, ys)
    tribal = (north & ~desert) | reserve
    return np.where(tribal, TRIBAL_LAND, UNALLOCATED_LAND)


def farm_score(xs, ys):
    """Lower is farmed earlier; see the module description."""
    reach = np.full(xs.shape, np.inf)
    for (cx, cy), r in FARM_CENTRES:
        reach = np.minimum(reach, np.hypot(xs - cx, ys - cy) / r)
    score = reach + 0.5 * fractal_noise(xs, ys, NOISE_SEED + 10)
    desert, north, reserve, core = zones(xs, ys)
    score += np.where(desert, 0.7, 0.0)
    score += np.where(north, 0.55, 0.0)
    score += np.where(xs > DRY_EAST_KM, 0.25, 0.0)
    score += np.where(reserve, 0.2, 0.0) + np.where(core, 0.4, 0.0)
    return score


def allocation(year, size):
    """Land category for every pixel of the enlarged map frame."""
    w, h = size
    # Pixel centres in km.
    xs = (np.arange(w) + 0.5) / SCALE * KM_PER_PX
    ys = (np.arange(h) + 0.5) / SCALE * KM_PER_PX - MAP_TOP * KM_PER_PX
    xs, ys = np.meshgrid(xs, ys)

    land = base_land(xs, ys)

    # Farms go by whole blocks: score each block at its centre.
    bx = np.floor(xs / FARM_BLOCK_KM)
    by = np.floor(ys / FARM_BLOCK_KM)
    score = farm_score((bx + 0.5) * FARM_BLOCK_KM, (by + 0.5) * FARM_BLOCK_KM)
    farms = score < FARM_LIMIT[year]
    land = np.where(farms, FARM_LAND, land)

    inside = polygon_mask(colony.OUTLINE, size)
    # The strip stays tribal land in both years.
    strip = polygon_mask(colony.STRIP, size)
    land = np.where(strip, TRIBAL_LAND, land)
    return np.where(inside, land, OUTSIDE)


# --- drawing helpers ------------------------------------------------------

def dashed(draw, points, dash, gap, width, fill):
    """A dashed polyline; points and lengths in pixels of the drawing."""
    for piece in colony.dashes(points, dash, gap):
        draw.line(piece, fill=fill, width=width)


def round_line(draw, points, width, fill):
    """A solid polyline with round joints."""
    draw.line(points, fill=fill, width=width, joint="curve")
    r = width / 2.0
    for x, y in (points[0], points[-1]):
        draw.ellipse([x - r, y - r, x + r, y + r], fill=fill)


def dot(draw, centre, radius, fill, outline=None, ring=0.0):
    x, y = centre
    if outline is not None:
        r = radius + ring
        draw.ellipse([x - r, y - r, x + r, y + r], fill=outline)
    draw.ellipse([x - radius, y - radius, x + radius, y + radius], fill=fill)


def font(path, size):
    return ImageFont.truetype(path, size)


def label(draw, xy, text, fnt, fill, anchor="lm", halo=HALO, halo_width=2):
    draw.text(xy, text, font=fnt, fill=fill, anchor=anchor,
              stroke_width=halo_width if halo else 0, stroke_fill=halo)


# --- the map --------------------------------------------------------------

def draw_land(year):
    """Sea, neighbours, land categories, lines and dots, at SCALE."""
    size = (WIDTH * SCALE, HEIGHT * SCALE)
    land = allocation(year, size)

    rgb = np.empty((size[1], size[0], 3), dtype=np.uint8)
    rgb[...] = NEIGHBOUR
    for category, colour in ((UNALLOCATED_LAND, UNALLOCATED),
                             (TRIBAL_LAND, TRIBAL), (FARM_LAND, FARMS)):
        rgb[land == category] = colour
    image = Image.fromarray(rgb, "RGB")
    draw = ImageDraw.Draw(image)
    draw.polygon(big(colony.SEA), fill=SEA)

    s = SCALE
    # Borders between the neighbours: thin grey dashes.
    dashed(draw, big(colony.VELDEN_EAST_BORDER), 10 * s, 6 * s, 2 * s, NEIGHBOUR_BORDER)
    round_line(draw, big(colony.COAST), 2 * s, COAST_LINE)
    for river in (colony.RUVANGA, colony.TSEMBA, colony.OSKARI):
        round_line(draw, big(river), 3 * s, RIVER)
    dashed(draw, big(colony.LAND_BORDER), 12 * s, 6 * s, 4 * s, BORDER)

    for _, where, _ in colony.SETTLEMENTS:
        dot(draw, [c * s for c in px(where)], 5.0 * s, TEXT, outline=HALO, ring=1.5 * s)
    return image


def draw_north_arrow(draw, x, y):
    """A north arrow with its tip at (x, y), final pixels, at SCALE."""
    s = SCALE
    left = [(x * s, y * s), ((x - 11) * s, (y + 40) * s), (x * s, (y + 31) * s)]
    right = [(x * s, y * s), ((x + 11) * s, (y + 40) * s), (x * s, (y + 31) * s)]
    draw.polygon(left, fill=TEXT)
    draw.polygon(right, fill=HALO, outline=TEXT)
    draw.line(right + [right[0]], fill=TEXT, width=2 * s)


def render(year):
    image = draw_land(year)
    draw = ImageDraw.Draw(image)
    draw_north_arrow(draw, NORTH_ARROW[0], NORTH_ARROW[1])
    image = image.resize((WIDTH, HEIGHT), Image.BOX)
    draw = ImageDraw.Draw(image)

    # Title band, frame and credit band.
    draw.rectangle([0, 0, WIDTH - 1, MAP_TOP - 1], fill=PAPER)
    draw.rectangle([0, MAP_BOTTOM, WIDTH - 1, HEIGHT - 1], fill=PAPER)
    draw.rectangle([0, MAP_TOP - 2, WIDTH - 1, MAP_TOP - 1], fill=FRAME)
    draw.rectangle([0, MAP_BOTTOM, WIDTH - 1, MAP_BOTTOM + 1], fill=FRAME)
    draw.text((WIDTH / 2, 24), "Landverteilung in Deutsch-Quelvarien %d" % year,
              font=font(FONT_BOLD, TITLE_SIZE), fill=TEXT, anchor="mm")
    draw.text((WIDTH / 2, 552),
              "Karte: Projektgruppe Geschichte LK, nach eigenen Entwürfen (fiktiv)",
              font=font(FONT_REGULAR, TEXT_SIZE), fill=(70, 70, 70), anchor="mm")

    place = font(FONT_REGULAR, TEXT_SIZE)
    capital = font(FONT_BOLD, TEXT_SIZE)
    region = font(FONT_REGULAR, TEXT_SIZE + 1)
    water = font(FONT_ITALIC, TEXT_SIZE)

    # Neighbours and the sea.
    label(draw, (420, 76), "Portugiesisch-Ambara", region, NEIGHBOUR_TEXT, "mm")
    label(draw, (640, 225), "Britisch-Kalonien", region, NEIGHBOUR_TEXT, "mm")
    label(draw, (320, 518), "Burenrepublik Velden", region, NEIGHBOUR_TEXT, "mm")
    label(draw, (80, 400), "Atlantischer", water, SEA_TEXT, "mm", halo=None)
    label(draw, (80, 422), "Ozean", water, SEA_TEXT, "mm", halo=None)

    # Rivers.
    label(draw, (610, 93), "Ruvanga", water, RIVER, "mm")
    label(draw, (418, 188), "Tsemba", water, RIVER, "mm")
    label(draw, (462, 506), "Oskari", water, RIVER, "mm")

    # The strip's name, just below it.
    label(draw, (556, 172), "Caprivi-Zipfel", font(FONT_BOLD, TEXT_SIZE), TEXT, "mm")

    # Settlements: name to the right of the dot; Korrabucht's goes over the
    # sea below the bay, Tserebe's to the left, clear of the Tsemba.
    for name, where, is_capital in colony.SETTLEMENTS:
        x, y = px(where)
        if name == "Korrabucht":
            label(draw, (x - 4, y + 20), name, place, TEXT, "rm")
        elif name == "Tserebe":
            label(draw, (x - 10, y), name, place, TEXT, "rm")
        else:
            label(draw, (x + 10, y), name, capital if is_capital else place, TEXT, "lm")

    draw.text((NORTH_ARROW[0], NORTH_ARROW[1] - 12), "N", font=font(FONT_BOLD, TEXT_SIZE),
              fill=TEXT, anchor="mm")
    draw_legend(draw)
    return image


def draw_legend(draw):
    left, top, right, bottom = 538, 286, 790, 528
    draw.rectangle([left, top, right, bottom], fill=HALO, outline=FRAME, width=2)
    heading = font(FONT_BOLD, TEXT_SIZE)
    text = font(FONT_REGULAR, TEXT_SIZE)
    draw.text((left + 12, top + 18), "Legende", font=heading, fill=TEXT, anchor="lm")

    row = top + 46
    sx0, sx1 = left + 12, left + 46
    # Border: a short dashed stroke.
    for x in range(sx0, sx1, 14):
        draw.rectangle([x, row - 2, min(x + 8, sx1), row + 1], fill=BORDER)
    draw.text((left + 56, row), "Grenze", font=text, fill=TEXT, anchor="lm")
    row += 30
    cx = (sx0 + sx1) / 2
    draw.ellipse([cx - 5, row - 5, cx + 5, row + 5], fill=TEXT)
    draw.text((left + 56, row), "Siedlung", font=text, fill=TEXT, anchor="lm")
    for name, colour in (("Europäische Farmen", FARMS), ("Stammesland", TRIBAL),
                         ("Unvergebenes Land", UNALLOCATED)):
        row += 30
        draw.rectangle([sx0, row - 10, sx1, row + 10], fill=colour, outline=FRAME, width=2)
        draw.text((left + 56, row), name, font=text, fill=TEXT, anchor="lm")

    # Scale bar: 200 km in two black and white halves.
    row += 32
    bar = 100.0 / KM_PER_PX
    x0 = left + 20
    draw.rectangle([x0, row, x0 + bar, row + 6], fill=TEXT)
    draw.rectangle([x0 + bar, row, x0 + 2 * bar, row + 6], fill=HALO, outline=TEXT, width=2)
    small = font(FONT_REGULAR, TEXT_SIZE - 1)
    for i, t in enumerate(("0", "100", "200 km")):
        anchor = "lm" if i == 2 else "mm"
        dx = -draw.textlength("200", font=small) / 2 if i == 2 else 0
        draw.text((x0 + i * bar + dx, row + 21), t, font=small, fill=TEXT, anchor=anchor)


def main():
    for year, path in OUTPUTS.items():
        image = render(year)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        common.save_jpeg(image, path, quality=90)


if __name__ == "__main__":
    sys.exit(main())
