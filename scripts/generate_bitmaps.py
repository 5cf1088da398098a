#!/usr/bin/env python3
"""Writes the tool's bitmaps and icons as XPM files under res/.

    scripts/generate_bitmaps.py [REPO_ROOT]

res/bitmaps/152..163.xpm  point symbols, 16 x 16 (cross, circle, square in four colours)
res/bitmaps/133..136.xpm  colour swatches of the "Parameters" dialog, 48 x 8
res/bitmaps/128.xpm       toolbar strip, 18 button images of 24 x 24 side by side
res/icons/128.xpm         application icon, 32 x 32
res/icons/129.xpm         document icon, 32 x 32

The images are drawn here pixel by pixel, so running the script again gives the same files.
"""

import math
import os
import sys

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
FACE_GREY = (192, 192, 192)
SHADOW_GREY = (128, 128, 128)
NONE = None  # transparent

# Characters for palette entries, readable ones first.
PALETTE_CHARS = (".#+@$%&*=-;:>,<1234567890qwertyuiopasdfghjklzxcvbnm"
                 "QWERTYUIOPASDFGHJKLZXCVBNM!~^/()_`'][{}|")


class Image:
    def __init__(self, width, height, fill=WHITE):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_rect(self, x0, y0, x1, y1, colour):
        """Fills the pixels from (x0, y0) to (x1, y1), both corners included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.set(left + x, top + y, other.get(x, y))


def colour_key(colour):
    return "None" if colour is None else "#%02X%02X%02X" % colour


def write_xpm(path, image, name):
    colours = []
    for row in image.pixels:
        for c in row:
            if c not in colours:
                colours.append(c)
    # White (or transparency) first so that the background reads as '.'.
    colours.sort(key=lambda c: 0 if c in (WHITE, None) else 1)
    per_pixel = 1 if len(colours) <= len(PALETTE_CHARS) else 2
    if per_pixel == 1:
        codes = {c: PALETTE_CHARS[i] for i, c in enumerate(colours)}
    else:
        codes = {c: PALETTE_CHARS[i // len(PALETTE_CHARS)] + PALETTE_CHARS[i % len(PALETTE_CHARS)]
                 for i, c in enumerate(colours)}
    lines = ["/* XPM */", "static const char *%s[] = {" % name,
             '"%d %d %d %d",' % (image.width, image.height, len(colours), per_pixel)]
    for c in colours:
        lines.append('"%s c %s",' % (codes[c], colour_key(c)))
    for y, row in enumerate(image.pixels):
        end = "," if y + 1 < image.height else ""
        lines.append('"%s"%s' % ("".join(codes[c] for c in row), end))
    lines.append("};")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def tint(colour, coverage):
    """The colour laid over white with the given coverage (0 to 1)."""
    return tuple(round(255 + (c - 255) * coverage) for c in colour)


# ---------------------------------------------------------------- point symbols

def symbol_cross(colour):
    img = Image(16, 16)
    for i in range(2, 14):
        for x, y in ((i, i), (15 - i, i)):
            img.set(x, y, colour)
            # Neighbours along the row widen each stroke to 2-3 pixels, within 2..13.
            for dx in (-1, 1):
                if 2 <= x + dx <= 13:
                    img.set(x + dx, y, colour)
    return img


def symbol_square(colour):
    img = Image(16, 16)
    for y in range(2, 14):
        for x in range(2, 14):
            if not (4 <= x <= 11 and 4 <= y <= 11):
                img.set(x, y, colour)
    return img


def symbol_circle(colour):
    """A ring centred on pixel (8, 8), rows 2 to 14, with edges softened by tints."""
    img = Image(16, 16)
    outer, inner, samples = 6.45, 4.1, 8
    for y in range(16):
        for x in range(16):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x - 0.5 + (sx + 0.5) / samples
                    py = y - 0.5 + (sy + 0.5) / samples
                    r = math.hypot(px - 8, py - 8)
                    hits += inner <= r <= outer
            coverage = hits / samples ** 2
            if coverage >= 0.75:
                img.set(x, y, colour)
            elif coverage >= 0.45:
                img.set(x, y, tint(colour, 0.6))
            elif coverage >= 0.15:
                img.set(x, y, tint(colour, 0.3))
    return img


SYMBOL_RED = (255, 0, 0)
SYMBOL_BLUE_DARK = (0, 0, 204)
SYMBOL_BLUE = (0, 0, 255)
SYMBOL_GREEN = (0, 153, 0)
SYMBOL_BLACK = (0, 0, 0)

# Bitmap id, shape and colour of each symbol index 0 to 11.
SYMBOLS = [
    (152, symbol_cross, SYMBOL_RED),
    (161, symbol_circle, SYMBOL_RED),
    (162, symbol_square, SYMBOL_RED),
    (157, symbol_cross, SYMBOL_BLUE_DARK),
    (155, symbol_circle, SYMBOL_BLUE_DARK),
    (156, symbol_square, SYMBOL_BLUE),
    (160, symbol_cross, SYMBOL_GREEN),
    (158, symbol_circle, SYMBOL_GREEN),
    (159, symbol_square, SYMBOL_GREEN),
    (154, symbol_cross, SYMBOL_BLACK),
    (163, symbol_circle, SYMBOL_BLACK),
    (153, symbol_square, SYMBOL_BLACK),
]

SWATCHES = [(136, (255, 0, 0)), (134, (0, 0, 255)), (133, (0, 128, 0)), (135, (0, 0, 0))]

# ---------------------------------------------------------------- toolbar

# Glyphs as rows of 'X' (ink) and '.' (paper).
GLYPHS = {
    "N": ["XX....XX",
          "XXX...XX",
          "XXX...XX",
          "XXXX..XX",
          "XX.XX.XX",
          "XX..XXXX",
          "XX...XXX",
          "XX...XXX",
          "XX....XX"],
    "k": ["XX....",
          "XX....",
          "XX..XX",
          "XX.XX.",
          "XXXX..",
          "XXXX..",
          "XX.XX.",
          "XX..XX",
          "XX..XX"],
    "C": ["..XXXX.",
          ".XX..XX",
          "XX.....",
          "XX.....",
          "XX.....",
          "XX.....",
          "XX.....",
          ".XX..XX",
          "..XXXX."],
    "0": [".XX.",
          "X..X",
          "X..X",
          "X..X",
          ".XX."],
    "Inc": ["XXX..........",
            ".X...........",
            ".X..X.XX...XX",
            ".X..XX..X.X..",
            ".X..X...X.X..",
            ".X..X...X.X..",
            "XXX.X...X..XX"],
}


def draw_glyph(img, glyph, left, top, colour=BLACK):
    for dy, row in enumerate(glyph):
        for dx, ch in enumerate(row):
            if ch == "X":
                img.set(left + dx, top + dy, colour)


def glyph_width(glyph):
    return max(len(r) for r in glyph)


def arrow_button(up):
    img = Image(24, 24, FACE_GREY)
    # A white square sunk into the button face: dark edge top and left, white inside.
    img.fill_rect(3, 3, 20, 20, SHADOW_GREY)
    img.fill_rect(4, 4, 20, 20, WHITE)
    # Arrow head 11 pixels wide, shaft 4 pixels wide, pointing up or down.
    rows = []
    for i in range(6):  # head, from its tip
        rows.append((11 - i, 11 + i + 1))
    for _ in range(6):  # shaft
        rows.append((10, 13))
    top = 6
    for i, (x0, x1) in enumerate(rows):
        y = top + i if up else top + len(rows) - 1 - i
        img.fill_rect(x0, y, x1, y, RED)
    return img


def label_button(letter, subscript_zero, with_inc):
    img = Image(24, 24, WHITE)
    main = GLYPHS[letter]
    sub = GLYPHS["0"] if subscript_zero else None
    width = glyph_width(main) + (1 + glyph_width(sub) if sub else 0)
    left = (24 - width) // 2
    top = 3 if with_inc else (24 - len(main)) // 2
    draw_glyph(img, main, left, top)
    if sub:
        draw_glyph(img, sub, left + glyph_width(main) + 1, top + len(main) - 3)
    if with_inc:
        inc = GLYPHS["Inc"]
        draw_glyph(img, inc, (24 - glyph_width(inc)) // 2, 14)
    return img


def toolbar_strip():
    strip = Image(18 * 24, 24, FACE_GREY)
    buttons = []
    for with_inc in (False, True):
        for letter, sub in (("N", False), ("k", False), ("C", True)):
            buttons += [arrow_button(True), label_button(letter, sub, with_inc),
                        arrow_button(False)]
    for i, b in enumerate(buttons):
        strip.paste(b, i * 24, 0)
    return strip


# ---------------------------------------------------------------- icons

def coverage_image(width, height, shapes, background, samples=4):
    """Renders shapes (each a function (x, y) -> colour or None, later ones on top) with
    supersampling; colours are mixed over the background."""
    img = Image(width, height, background)
    for y in range(height):
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]  # r, g, b, alpha
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    c = None
                    for shape in shapes:
                        c = shape(px, py) or c
                    if c is not None:
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        acc[3] += 1
            n = samples * samples
            if acc[3] == 0:
                continue
            alpha = acc[3] / n
            mean = tuple(v / acc[3] for v in acc[:3])
            if background is None:
                if alpha < 0.25:
                    continue
                img.set(x, y, quantise(mean))
            else:
                mixed = tuple(m * alpha + b * (1 - alpha) for m, b in zip(mean, background))
                img.set(x, y, quantise(mixed))
    return img


def quantise(colour, step=17):
    return tuple(min(255, int(round(c / step)) * step) for c in colour)


def rounded_rect(x0, y0, x1, y1, radius, colour):
    def shape(px, py):
        if not (x0 <= px <= x1 and y0 <= py <= y1):
            return None
        cx = min(max(px, x0 + radius), x1 - radius)
        cy = min(max(py, y0 + radius), y1 - radius)
        return colour if math.hypot(px - cx, py - cy) <= radius else None
    return shape


def polyline(points, half_width, colour):
    def shape(px, py):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
            if math.hypot(px - ax - t * dx, py - ay - t * dy) <= half_width:
                return colour
        return None
    return shape


def disc(cx, cy, radius, colour):
    return lambda px, py: colour if math.hypot(px - cx, py - cy) <= radius else None


def conversion_curve(left, bottom, width, height, rate=4.0, steps=24):
    """A first-order conversion curve rising from the origin to a plateau."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        x = 1 - math.exp(-rate * t)
        pts.append((left + t * width, bottom - x * height * 0.92))
    return pts


def plot_shapes(left, top, right, bottom, axis_colour, curve_colour, point_colour):
    curve = conversion_curve(left, bottom, right - left, bottom - top)
    shapes = [
        polyline([(left, top), (left, bottom), (right, bottom)], 0.7, axis_colour),
        polyline(curve, 1.1, curve_colour),
    ]
    for t, dy in ((0.12, 2.2), (0.3, -1.8), (0.55, 1.6), (0.82, -1.4)):
        x = left + t * (right - left)
        y = bottom - (1 - math.exp(-4.0 * t)) * (bottom - top) * 0.92 + dy
        shapes.append(disc(x, y, 1.5, point_colour))
    return shapes


def application_icon():
    tile = rounded_rect(1, 1, 31, 31, 5, (28, 64, 112))
    panel = rounded_rect(3, 3, 29, 29, 3.5, (250, 250, 245))
    shapes = [tile, panel] + plot_shapes(7, 7, 26, 25, (60, 60, 60), (220, 30, 30),
                                         (30, 90, 200))
    return coverage_image(32, 32, shapes, None)


def document_icon():
    page_edge = (90, 90, 90)
    fold = 7

    def page(px, py):
        if not (5 <= px <= 27 and 1 <= py <= 31):
            return None
        if px - (27 - fold) > py - 1:  # cut corner
            return None
        inside = 6 <= px <= 26 and 2 <= py <= 30 and px - (26 - fold) <= py - 2
        return (255, 255, 255) if inside else page_edge

    def folded_corner(px, py):
        if 27 - fold <= px <= 27 and 1 <= py <= 1 + fold and px - (27 - fold) <= py - 1:
            on_edge = px >= 26 or py >= fold or px - (27 - fold) >= py - 1 - 1
            return page_edge if on_edge else (225, 225, 225)
        return None

    shapes = [page, folded_corner] + plot_shapes(9, 11, 24, 27, (60, 60, 60), (220, 30, 30),
                                                 (30, 90, 200))
    return coverage_image(32, 32, shapes, None)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    bitmaps = os.path.join(root, "res", "bitmaps")
    icons = os.path.join(root, "res", "icons")
    for bitmap_id, shape, colour in SYMBOLS:
        write_xpm(os.path.join(bitmaps, "%d.xpm" % bitmap_id), shape(colour),
                  "symbol_%d" % bitmap_id)
    for bitmap_id, colour in SWATCHES:
        write_xpm(os.path.join(bitmaps, "%d.xpm" % bitmap_id), Image(48, 8, colour),
                  "swatch_%d" % bitmap_id)
    write_xpm(os.path.join(bitmaps, "128.xpm"), toolbar_strip(), "toolbar_128")
    write_xpm(os.path.join(icons, "128.xpm"), application_icon(), "icon_128")
    write_xpm(os.path.join(icons, "129.xpm"), document_icon(), "icon_129")


if __name__ == "__main__":
    main()
