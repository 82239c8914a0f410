"""What the picture scripts share.

- save_jpeg: the one JPEG format of the photo-like pictures: baseline
  (not progressive), JFIF, three components at full resolution (4:4:4),
  no EXIF, ICC or comment segments.
- save_bitmap: uncompressed Windows bitmaps, as Pillow writes them.
- bezier and path: outlines made of cubic curves.
- The lettering of the maps and charts: Liberation Sans from Debian's
  fonts-liberation2, opened by its file path.

Imported by the scripts next to it; it draws nothing itself.
"""

import os

# Lettering sizes in pixels: at TEXT_SIZE capitals are 14 pixels high.
TITLE_SIZE = 28
TEXT_SIZE = 20

FONT_DIR = "/usr/share/fonts/truetype/liberation2"
FONT_REGULAR = os.path.join(FONT_DIR, "LiberationSans-Regular.ttf")
FONT_BOLD = os.path.join(FONT_DIR, "LiberationSans-Bold.ttf")
FONT_ITALIC = os.path.join(FONT_DIR, "LiberationSans-Italic.ttf")


def save_jpeg(image, path, quality):
    """Writes `image` (mode RGB) as a baseline JFIF JPEG and says so."""
    image.save(path, "JPEG", quality=quality, subsampling=0,
               progressive=False, optimize=False)
    print("wrote", path, os.path.getsize(path), "bytes")


def save_bitmap(image, path):
    """Writes `image` as an uncompressed Windows bitmap and says so: mode
    "RGB" gives 24 bits per pixel, mode "P" 8 bits with a colour table;
    BITMAPINFOHEADER, bottom row first."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "BMP")
    print("wrote", path, os.path.getsize(path), "bytes")


def bezier(p0, p1, p2, p3, steps):
    """Points along a cubic Bezier curve, without the start point."""
    pts = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1.0 - t
        x = u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0]
        y = u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]
        pts.append((x, y))
    return pts


def path(start, *curves, steps):
    """An outline from a start point and a chain of cubic curves.

    Each curve is (control1, control2, end); a straight piece is a single
    end point. Every curve is followed in `steps` points.
    """
    pts = [start]
    for c in curves:
        if len(c) == 1:
            pts.append(c[0])
        else:
            pts.extend(bezier(pts[-1], c[0], c[1], c[2], steps))
    return pts
