#!/usr/bin/python3
"""Draw the two population pie charts from population.csv.

Writes core/content/chart_1902.jpg (the population around 1902: natives,
Germans, Boers, British) and core/content/chart_before.jpg (the peoples of the
land before German settlement).  The numbers are made up for the
presentation and live in tools/content/population.csv, one row per slice:
chart (1902 or before), group, count.  The rows of a chart are its slices
in clockwise order; the first is placed at the lower left, in front.

Each chart is a pie seen from above at a slant: an ellipse for the top
and, below its front half, a side wall as deep as the pie is thick,
shaded darker towards the right.  The walls are drawn first, then the
slices of the top.  Every slice is named outside the pie with its count
("Deutsche 4.640", dot as thousands separator), joined to it by a short
line; labels on the same side are pushed apart until they do not touch.
If a label would reach over the picture's edge (longer names or numbers
in the table), the script stops with a message instead of writing it.

Shapes are drawn four times larger and averaged down; lettering is drawn
at the final size in Liberation Sans from Debian's fonts-liberation2, big
enough for the program, which stretches the chart to 769 x 585 without
smoothing.

Format: JPEG, 705 x 501, baseline JFIF, full-resolution colour (4:4:4),
quality 90, nothing else in it.

Run from the project root:  python3 tools/content/charts.py
Needs Debian's python3-pil and fonts-liberation2.  The output is the same
byte for byte on every run.
"""

import csv
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

# The helpers the picture scripts share sit next to this script; importing
# them must not leave a bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

WIDTH, HEIGHT = 705, 501
SCALE = 4

DATA = os.path.join("tools", "content", "population.csv")
OUTPUT = os.path.join("core", "content", "chart_%s.jpg")

TITLES = {
    "1902": "Bevölkerung um 1902",
    "before": "Bevölkerung vor der deutschen Besiedlung",
}
SOURCE = "Zahlen: geschätzt, fiktives Beispiel"

# Slice colours in the order of the rows.
COLOURS = {
    "1902": [(92, 152, 82), (200, 64, 54), (232, 168, 56), (66, 112, 180)],
    "before": [(60, 140, 112), (214, 150, 50), (186, 92, 62), (98, 112, 172)],
}

TITLE_SIZE = common.TITLE_SIZE
TEXT_SIZE = common.TEXT_SIZE
FONT_REGULAR = common.FONT_REGULAR
FONT_BOLD = common.FONT_BOLD

BACKGROUND = (250, 248, 241)
TEXT = (20, 20, 20)
MUTED = (90, 90, 90)
EDGE = (50, 44, 40)
SEPARATOR = (255, 255, 255)

# The pie, in final pixels: centre of the top ellipse, its radii, and
# the depth of the side wall.
CX, CY = 352.0, 256.0
RX, RY = 180.0, 110.0
DEPTH = 46.0

# The middle of the first slice, in degrees: 0 is to the right, 90 in
# front (angles turn clockwise on the screen).
FIRST_SLICE_MIDDLE = 125.0

LABEL_GAP = 30.0      # from the rim of the pie to the end of the leader
LABEL_SPACING = 27.0  # least distance between labels on the same side
MARGIN = 8            # labels keep this far from the picture's edges


def read_data(path):
    charts = {}
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            charts.setdefault(row["chart"], []).append((row["group"], int(row["count"])))
    return charts


def german_number(n):
    """12345 -> '12.345'."""
    return "{:,}".format(n).replace(",", ".")


def rim(t_deg, grow=0.0, drop=0.0):
    """A point on the top ellipse (grown by some pixels), final pixels."""
    t = math.radians(t_deg)
    return (CX + (RX + grow) * math.cos(t), CY + (RY + grow * RY / RX) * math.sin(t) + drop)


def scaled(points):
    return [(x * SCALE, y * SCALE) for (x, y) in points]


def shade(colour, factor):
    return tuple(max(0, min(255, int(round(c * factor)))) for c in colour)


def slices(rows):
    """(name, count, start, end) with angles in degrees, clockwise."""
    total = sum(count for _, count in rows)
    first = 360.0 * rows[0][1] / total
    angle = FIRST_SLICE_MIDDLE - first / 2.0
    out = []
    for name, count in rows:
        sweep = 360.0 * count / total
        out.append((name, count, angle, angle + sweep))
        angle += sweep
    return out


def steps(a, b, step=0.5):
    n = max(1, int(math.ceil((b - a) / step)))
    return [a + (b - a) * i / n for i in range(n + 1)]


def front_parts(a, b):
    """The parts of the angle range a..b that lie in the front half."""
    parts = []
    for k in range(-2, 3):
        lo, hi = max(a, 360.0 * k), min(b, 360.0 * k + 180.0)
        if hi > lo:
            parts.append((lo, hi))
    return parts


def draw_pie(draw, pieces, colours):
    s = SCALE
    # Side walls of the front half, in thin vertical bands so the shading
    # can change along the rim: lighter at the left, darker at the right.
    for (_, _, a, b), colour in zip(pieces, colours):
        for lo, hi in front_parts(a, b):
            ts = steps(lo, hi)
            for t0, t1 in zip(ts, ts[1:]):
                light = 0.72 - 0.16 * math.cos(math.radians((t0 + t1) / 2))
                quad = [rim(t0), rim(t1), rim(t1, drop=DEPTH), rim(t0, drop=DEPTH)]
                draw.polygon(scaled(quad), fill=shade(colour, light))
    # Where two slices meet on the wall, a white seam.
    for _, _, a, _ in pieces:
        t = a % 360.0
        if 0.0 < t < 180.0:
            draw.line(scaled([rim(t), rim(t, drop=DEPTH)]), fill=SEPARATOR, width=2 * s)
    # The wall's lower edge and its two ends.
    bottom = [rim(t, drop=DEPTH) for t in steps(0.0, 180.0)]
    draw.line(scaled(bottom), fill=EDGE, width=2 * s, joint="curve")
    for t in (0.0, 180.0):
        draw.line(scaled([rim(t), rim(t, drop=DEPTH)]), fill=EDGE, width=2 * s)

    # The top: one filled sector per slice, white seams from the centre.
    for (_, _, a, b), colour in zip(pieces, colours):
        draw.polygon(scaled([(CX, CY)] + [rim(t) for t in steps(a, b)]), fill=colour)
    for _, _, a, _ in pieces:
        draw.line(scaled([(CX, CY), rim(a)]), fill=SEPARATOR, width=2 * s)
    top = [rim(t) for t in steps(0.0, 360.0)]
    draw.line(scaled(top), fill=EDGE, width=2 * s, joint="curve")


def place_labels(pieces):
    """For each slice [text, dot, elbow, side]: the dot on the slice, the
    leader's bend outside the rim, and which side of the pie it is on."""
    labels = []
    for name, count, a, b in pieces:
        mid = (a + b) / 2.0
        c, sn = math.cos(math.radians(mid)), math.sin(math.radians(mid))
        drop = DEPTH if sn > 0 else 0.0
        dot = rim(mid, grow=-0.22 * RX)
        elbow = rim(mid, grow=LABEL_GAP, drop=drop)
        if c > 0.3:
            side = "right"
        elif c < -0.3:
            side = "left"
        else:
            side = "front" if sn > 0 else "back"
        labels.append([name + " " + german_number(count), dot, elbow, side])

    # Labels on the same side must not touch: sort by height, push apart.
    for side in ("left", "right"):
        group = sorted((l for l in labels if l[3] == side), key=lambda l: l[2][1])
        for upper, lower in zip(group, group[1:]):
            if lower[2][1] - upper[2][1] < LABEL_SPACING:
                x, _ = lower[2]
                lower[2] = (x, upper[2][1] + LABEL_SPACING)
    return labels


def draw_labels(draw, labels, fnt):
    for text, dot, elbow, side in labels:
        x, y = elbow
        if side == "right":
            end, xy, anchor = (x + 10, y), (x + 16, y), "lm"
        elif side == "left":
            end, xy, anchor = (x - 10, y), (x - 16, y), "rm"
        elif side == "front":
            end, xy, anchor = (x, y + 6), (x, y + 8), "mt"
        else:
            end, xy, anchor = (x, y - 6), (x, y - 8), "mb"
        draw.line([dot, elbow, end], fill=TEXT, width=2, joint="curve")
        draw.ellipse([dot[0] - 4, dot[1] - 4, dot[0] + 4, dot[1] + 4],
                     fill=TEXT, outline=SEPARATOR, width=1)
        left, top, right, bottom = draw.textbbox(xy, text, font=fnt, anchor=anchor)
        if left < MARGIN or right > WIDTH - MARGIN:
            sys.exit("label %r does not fit into the picture" % text)
        draw.text(xy, text, font=fnt, fill=TEXT, anchor=anchor)


def render(chart, rows):
    pieces = slices(rows)
    colours = COLOURS[chart]

    big = Image.new("RGB", (WIDTH * SCALE, HEIGHT * SCALE), BACKGROUND)
    draw_pie(ImageDraw.Draw(big), pieces, colours)
    image = big.resize((WIDTH, HEIGHT), Image.BOX)
    draw = ImageDraw.Draw(image)

    draw.text((WIDTH / 2, 30), TITLES[chart], font=ImageFont.truetype(FONT_BOLD, TITLE_SIZE),
              fill=TEXT, anchor="mm")
    total = sum(count for _, count in rows)
    draw.text((WIDTH / 2, 64), "insgesamt %s Menschen" % german_number(total),
              font=ImageFont.truetype(FONT_REGULAR, TEXT_SIZE), fill=MUTED, anchor="mm")
    draw_labels(draw, place_labels(pieces), ImageFont.truetype(FONT_BOLD, TEXT_SIZE))
    draw.text((WIDTH / 2, HEIGHT - 18), SOURCE,
              font=ImageFont.truetype(FONT_REGULAR, TEXT_SIZE - 1), fill=MUTED, anchor="mm")
    return image


def main():
    for chart, rows in read_data(DATA).items():
        image = render(chart, rows)
        path = OUTPUT % chart
        os.makedirs(os.path.dirname(path), exist_ok=True)
        common.save_jpeg(image, path, quality=90)


if __name__ == "__main__":
    sys.exit(main())
