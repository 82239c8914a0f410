"""Geography of Deutsch-Quelvarien, shared by the maps.

The coastline, the rivers and the border are drawn once here, in
kilometres, and every map projects them with its own scale; so the two
land-allocation maps and the detail map of the Caprivi-Zipfel show the
same country.  The origin lies at the north-west corner of the large
maps, x runs east and y south; the large maps cover 2000 x 1225 km.

Lines are made rough by midpoint displacement with a fixed seed: each
straight piece between two fixed points is split in the middle, the
middle is pushed sideways by a random share of the piece's length, and
so on a few times.  The fixed points stay where they are, so the border
follows the coast and the rivers exactly.

This module draws nothing; maps.py and strip_map.py import it.  Besides
the lines it cuts a line into dashes, for the border on both kinds of map.
"""

import math
import random

VIEW_WIDTH_KM = 2000.0
VIEW_HEIGHT_KM = 1225.0

SEED = 1884  # one seed for all lines; each line takes its own stream


def wiggle(points, roughness, depth, seed):
    """A rough line through the fixed points, by midpoint displacement.

    Each pass halves every piece and moves the new middle point sideways
    by up to roughness times the piece's length.  The result keeps every
    given point as a vertex.
    """
    rng = random.Random(seed)
    pts = [tuple(map(float, p)) for p in points]
    for _ in range(depth):
        out = [pts[0]]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dx, dy = x1 - x0, y1 - y0
            length = math.hypot(dx, dy)
            shift = rng.uniform(-1.0, 1.0) * roughness * length
            if length > 0:
                nx, ny = -dy / length, dx / length
            else:
                nx = ny = 0.0
            out.append(((x0 + x1) / 2 + nx * shift, (y0 + y1) / 2 + ny * shift))
            out.append((x1, y1))
        pts = out
    return pts


def dashes(points, dash, gap):
    """The dashes of a dashed line along a polyline, as (start, end) pairs.

    The pattern runs on across the corners, so a bent line looks evenly
    dashed; lengths are in the units of the points.
    """
    out = []
    on, left = True, dash
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        pos = 0.0
        while length - pos > 1e-9:
            step = min(left, length - pos)
            if on:
                t0, t1 = pos / length, (pos + step) / length
                out.append(((x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0),
                            (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)))
            pos += step
            left -= step
            if left <= 1e-9:
                on = not on
                left = dash if on else gap
    return out


def arc(cx, cy, r, start_deg, end_deg, steps):
    """Points on a circle from start to end angle (degrees, 0 = east, clockwise)."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Fixed points where lines meet.
COAST_NORTH_END = (555.0, -30.0)    # the coast leaves the maps at the top
NORTH_WEST_CORNER = (500.0, 155.0)  # the border reaches the sea
OSKARI_MOUTH = (537.0, 1110.0)
COAST_SOUTH_END = (572.0, 1260.0)
RUVANGA_BEND = (825.0, 155.0)       # the Ruvanga turns east and becomes the border
STRIP_TIP = (1800.0, 166.0)         # the eastern end of the strip, on the Ruvanga
STRIP_SOUTH_EAST = (1800.0, 262.0)
STRIP_SOUTH_WEST = (1200.0, 262.0)
EAST_STEP_NORTH = (1200.0, 710.0)
EAST_STEP_SOUTH = (1262.0, 710.0)
OSKARI_BORDER_EAST = (1262.0, 1080.0)  # the Oskari becomes the border here

# The bay of Korrabucht: a round bite out of the coast.
BAY_CENTRE = (482.0, 636.0)
BAY_RADIUS = 52.0
_BAY_ARC = arc(BAY_CENTRE[0], BAY_CENTRE[1], BAY_RADIUS, -140.0, 140.0, 14)

# Coast from north to south, with the bay in it.
_coast_north = wiggle([COAST_NORTH_END, (520.0, 60.0), NORTH_WEST_CORNER],
                      0.22, 4, SEED + 1)
_coast_middle = wiggle([NORTH_WEST_CORNER, (478.0, 270.0), (452.0, 330.0),
                        (468.0, 420.0), (422.0, 500.0), (436.0, 560.0), _BAY_ARC[0]],
                       0.22, 4, SEED + 2)
_bay = wiggle(_BAY_ARC, 0.1, 2, SEED + 3)
_coast_south = wiggle([_BAY_ARC[-1], (446.0, 760.0), (488.0, 860.0),
                       (478.0, 980.0), OSKARI_MOUTH],
                      0.22, 4, SEED + 4)
_coast_far_south = wiggle([OSKARI_MOUTH, (552.0, 1190.0), COAST_SOUTH_END],
                          0.22, 4, SEED + 5)

COAST = (_coast_north + _coast_middle[1:] + _bay[1:] + _coast_south[1:]
         + _coast_far_south[1:])
# The colony's share of the coast, north to south.
COLONY_COAST = _coast_middle + _bay[1:] + _coast_south[1:]

# The Ruvanga comes down from the north, turns east at the bend and runs
# along the whole strip; past the strip's tip it parts the two neighbours.
_ruvanga_upper = wiggle([(735.0, -30.0), (770.0, 70.0), RUVANGA_BEND], 0.2, 4, SEED + 6)
_ruvanga_border = wiggle([RUVANGA_BEND, (1050.0, 140.0), (1200.0, 160.0),
                          (1500.0, 152.0), STRIP_TIP], 0.07, 5, SEED + 7)
_ruvanga_lower = wiggle([STRIP_TIP, (1900.0, 150.0), (2030.0, 128.0)], 0.12, 4, SEED + 8)
RUVANGA = _ruvanga_upper + _ruvanga_border[1:] + _ruvanga_lower[1:]
RUVANGA_BORDER = _ruvanga_border

# The Tsemba rises in the north-east of the main country, enters the
# strip and flows along it until it joins the Ruvanga just before the tip.
TSEMBA = wiggle([(1065.0, 420.0), (1120.0, 310.0), (1200.0, 244.0),
                 (1260.0, 238.0), (1400.0, 238.0), (1600.0, 242.0),
                 (1745.0, 232.0), (1790.0, 168.0)],
                0.06, 4, SEED + 9)

# The Oskari comes from the east and is the southern border all the way
# to the sea.
_oskari_upper = wiggle([(1560.0, 1010.0), (1400.0, 1060.0), OSKARI_BORDER_EAST],
                       0.15, 4, SEED + 10)
_oskari_border = wiggle([OSKARI_BORDER_EAST, (1000.0, 1090.0), (760.0, 1076.0),
                         OSKARI_MOUTH], 0.13, 5, SEED + 11)
OSKARI = _oskari_upper + _oskari_border[1:]

# The colony's border on land, clockwise from the north-west corner; with
# the coast it closes the outline.
LAND_BORDER = ([NORTH_WEST_CORNER, (650.0, 170.0)]
               + _ruvanga_border
               + [STRIP_SOUTH_EAST, STRIP_SOUTH_WEST, EAST_STEP_NORTH,
                  EAST_STEP_SOUTH]
               + _oskari_border)

# Outline of the colony as one closed polygon (clockwise).
OUTLINE = LAND_BORDER + list(reversed(COLONY_COAST))[1:-1]

# The sea: everything west of the coast.
SEA = COAST + [(-50.0, COAST_SOUTH_END[1]), (-50.0, COAST_NORTH_END[1])]

# Borders between the neighbours (they meet the colony's border).
VELDEN_EAST_BORDER = [OSKARI_BORDER_EAST, (1262.0, 1260.0)]

# The Caprivi-Zipfel as a polygon of its own (west end on the line
# x = 1200, where it leaves the main country).
STRIP = ([p for p in _ruvanga_border if p[0] >= STRIP_SOUTH_WEST[0]]
         + [STRIP_SOUTH_EAST, STRIP_SOUTH_WEST])

# Settlements: name, position in km, and whether it is the capital.
KORRABUCHT = (BAY_CENTRE[0] + 0.8 * BAY_RADIUS + 8.0,
              BAY_CENTRE[1] + 0.6 * BAY_RADIUS + 6.0)  # on the bay's south-east shore
TSEREBE = ("Tserebe", (1570.0, 202.0), False)
SETTLEMENTS = [
    ("Korrabucht", KORRABUCHT, False),
    ("Halmsfeld", (760.0, 612.0), True),
    ("Ondavi", (748.0, 330.0), False),
    ("Weißenquell", (930.0, 850.0), False),
    ("Marienfurt", (735.0, 1030.0), False),
    TSEREBE,
]
# A smaller place in the strip, named only on the detail map.
SIBANGO = ("Sibango", (1300.0, 198.0), False)

