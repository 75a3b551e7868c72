"""Drawing helpers shared by the picture modules: fonts, gradients, glows,
shadows, and the draw-big-then-shrink step that gives smooth edges.

Colours are (r, g, b) tuples; a gradient is a list of stops (position, colour)
with positions rising from 0.0 to 1.0. Masks are mode "L" images of the same
size as the picture they belong to.
"""
import math
import pathlib

from PIL import Image, ImageDraw, ImageFilter, ImageFont

# Only fonts from Debian's fonts-dejavu-core and fonts-urw-base35, so that the
# pictures come out the same on every machine that can run make_pictures.py.
FONT_DIRS = [
    pathlib.Path("/usr/share/fonts/truetype/dejavu"),
    pathlib.Path("/usr/share/fonts/opentype/urw-base35"),
]
SANS = "DejaVuSans.ttf"
SANS_BOLD = "DejaVuSans-Bold.ttf"
SERIF_BOLD = "DejaVuSerif-Bold.ttf"
MONO_BOLD = "DejaVuSansMono-Bold.ttf"
TYPEWRITER = "NimbusMonoPS-Regular.otf"
TYPEWRITER_BOLD = "NimbusMonoPS-Bold.otf"
GEOMETRIC_BOLD = "URWGothic-Demi.otf"
BOOKMAN_BOLD = "URWBookman-Demi.otf"
HELVETICA_BOLD = "NimbusSans-Bold.otf"

RAINBOW = [
    (0 / 6, (255, 0, 0)),
    (1 / 6, (255, 255, 0)),
    (2 / 6, (0, 255, 0)),
    (3 / 6, (0, 255, 255)),
    (4 / 6, (0, 0, 255)),
    (5 / 6, (255, 0, 255)),
    (6 / 6, (255, 0, 0)),
]

# Entries in a gradient's colour table: fine enough that neighbouring entries
# never differ by more than one step of a colour channel, so no bands show.
_TABLE_SIZE = 2048


def font(file_name, size):
    """The font file_name (one of the names above, or any file in FONT_DIRS) at size pixels."""
    for folder in FONT_DIRS:
        path = folder / file_name
        if path.exists():
            return ImageFont.truetype(str(path), size)
    raise FileNotFoundError(f"font {file_name} is in none of {[str(d) for d in FONT_DIRS]}")


def big_canvas(size, scale, colour=(0, 0, 0), mode="RGB"):
    """A canvas scale times size, to be drawn on and then shrunk with shrink()."""
    return Image.new(mode, (size[0] * scale, size[1] * scale), colour)


def shrink(image, size):
    """The image resampled to size; drawing big and shrinking smooths every edge."""
    return image.resize(size, Image.LANCZOS)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def colour_at(stops, t):
    """The gradient's colour at position t, clamped to its ends."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 1.0)
    return stops[-1][1]


def _colour_table(stops):
    return [colour_at(stops, i / (_TABLE_SIZE - 1)) for i in range(_TABLE_SIZE)]


def _paint_by_position(size, stops, position_of_row):
    """An RGB image whose pixel colours come from position_of_row(y) -> [t for each x]."""
    table = _colour_table(stops)
    top = _TABLE_SIZE - 1
    pixels = []
    for y in range(size[1]):
        pixels.extend(table[min(top, max(0, int(t * top + 0.5)))] for t in position_of_row(y))
    image = Image.new("RGB", size)
    image.putdata(pixels)
    return image


def linear_gradient(size, stops, degrees=0.0):
    """Stops laid along a line through the middle at degrees (0: left to right, 90: top to bottom)."""
    w, h = size
    dx, dy = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    # Extent of the picture along the direction, so the stops span it exactly.
    corners = [x * dx + y * dy for x in (0, w - 1) for y in (0, h - 1)]
    low, span = min(corners), (max(corners) - min(corners)) or 1.0
    xs = [x * dx for x in range(w)]
    return _paint_by_position(size, stops, lambda y: [(x + y * dy - low) / span for x in xs])


def radial_gradient(size, centre, radii, stops):
    """Stops from the centre (0.0) outwards to the ellipse of the given radii (1.0) and beyond."""
    cx, cy = centre
    rx, ry = radii
    xs = [((x - cx) / rx) ** 2 for x in range(size[0])]

    def row(y):
        dy2 = ((y - cy) / ry) ** 2
        return [math.sqrt(x2 + dy2) for x2 in xs]

    return _paint_by_position(size, stops, row)


def conical_gradient(size, centre, stops, start_degrees=0.0):
    """Stops swept once clockwise round the centre, starting at start_degrees (0: to the right)."""
    cx, cy = centre
    start = math.radians(start_degrees)
    turn = 2 * math.pi

    def row(y):
        dy = y - cy
        return [((math.atan2(dy, x - cx) - start) % turn) / turn for x in range(size[0])]

    return _paint_by_position(size, stops, row)


def text_mask(size, text, typeface, position, anchor="la", stroke_width=0):
    """A mask, white where text in typeface stands at position (PIL anchor) on a size canvas."""
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).text(position, text, fill=255, font=typeface, anchor=anchor,
                              stroke_width=stroke_width, stroke_fill=255)
    return mask


def scaled_mask(mask, factor):
    """The mask with every value multiplied by factor, capped at full strength."""
    return mask.point(lambda v: min(255, round(v * factor)))


def blurred(mask, radius):
    return mask.filter(ImageFilter.GaussianBlur(radius))


def paint(picture, fill, mask):
    """Lays fill (a colour or an image of the picture's size) on picture where mask is set."""
    if isinstance(fill, tuple):
        fill = Image.new(picture.mode, picture.size, fill)
    picture.paste(fill, (0, 0), mask)


def glow(picture, mask, colour, radius, strength=1.0):
    """A soft halo of colour round the shape of mask; strength above 1 makes it denser."""
    paint(picture, colour, scaled_mask(blurred(mask, radius), strength))


def shadow(picture, mask, offset, radius, colour=(0, 0, 0), opacity=0.6):
    """A soft shadow of the shape of mask, cast offset (dx, dy) pixels away."""
    moved = Image.new("L", mask.size, 0)
    moved.paste(mask, offset)
    paint(picture, colour, scaled_mask(blurred(moved, radius), opacity))


def ellipse_mask(size, box):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).ellipse(box, fill=255)
    return mask


def capsule(draw, start, end, width, fill):
    """A thick line with round ends: a limb, a trunk, a stem."""
    draw.line([start, end], fill=fill, width=round(width))
    r = width / 2
    for x, y in (start, end):
        draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)


def polyline_capsules(draw, points, width, fill):
    """Round-jointed thick line through points: an arm bent at the elbow, a curved trunk."""
    for a, b in zip(points, points[1:]):
        capsule(draw, a, b, width, fill)


def points_along_ellipse(centre, radii, count):
    """count points evenly spaced by distance round an ellipse, from its rightmost point."""
    cx, cy = centre
    rx, ry = radii
    steps = 720
    outline = [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
               for i in range(steps + 1)]
    lengths = [0.0]
    for a, b in zip(outline, outline[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    points, j = [], 0
    for k in range(count):
        wanted = lengths[-1] * k / count
        while lengths[j + 1] < wanted:
            j += 1
        points.append(outline[j])
    return points


def tapered_limb(draw, points, widths, fill):
    """A thick line through points whose width runs through widths (one per point),
    with round joints: an arm thinning from shoulder to wrist."""
    for (a, wa), (b, wb) in zip(zip(points, widths), zip(points[1:], widths[1:])):
        angle = math.atan2(b[1] - a[1], b[0] - a[0]) + math.pi / 2
        nx, ny = math.cos(angle), math.sin(angle)
        draw.polygon([(a[0] + nx * wa / 2, a[1] + ny * wa / 2), (b[0] + nx * wb / 2, b[1] + ny * wb / 2),
                      (b[0] - nx * wb / 2, b[1] - ny * wb / 2), (a[0] - nx * wa / 2, a[1] - ny * wa / 2)],
                     fill=fill)
    for (x, y), w in zip(points, widths):
        draw.ellipse((x - w / 2, y - w / 2, x + w / 2, y + w / 2), fill=fill)
