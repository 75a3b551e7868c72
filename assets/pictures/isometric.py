"""The game's angled top-down view: where a point of a room lands in a picture,
and the flat faces, boxes and cylinders that every screenshot is built from.

Room coordinates are in floor tiles: x runs to the lower right of the picture,
y to the lower left, z straight up. A scene is drawn at SUPERSAMPLE times its
final size and shrunk at the end, which gives the soft edges of a rendered game.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SUPERSAMPLE = 3
# Height of one tile side standing upright, in tile widths: a 2:1 floor is a
# floor seen from 30 degrees above, and cos 30 / sqrt 2 is about 0.61.
HEIGHT_PER_TILE = 0.61

# How much light each visible side of a box gets: the sun of the game sits
# behind the viewer's left shoulder.
LIGHT_TOP = 1.0
LIGHT_LEFT = 0.78
LIGHT_RIGHT = 0.58


def shade(colour, factor):
    """The colour under more (factor > 1) or less light, alpha kept."""
    rgb = tuple(max(0, min(255, round(c * factor))) for c in colour[:3])
    return rgb + tuple(colour[3:])


def mix(first, second, amount):
    """The colour that lies `amount` of the way from first to second."""
    return tuple(round(a + (b - a) * amount) for a, b in zip(first, second))


class Scene:
    """One picture under construction: a canvas, a camera and a queue of
    things to paint from the back of the room to the front."""

    def __init__(self, size, origin, tile, background=(0, 0, 0)):
        self.size = size
        self.origin = (origin[0] * SUPERSAMPLE, origin[1] * SUPERSAMPLE)
        self.tile = tile * SUPERSAMPLE
        # RGB, so that a pen colour with alpha blends over what lies beneath.
        self.image = Image.new("RGB", (size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE), background[:3])
        self.pen = ImageDraw.Draw(self.image, "RGBA")
        self._queue = []

    # --- the camera -----------------------------------------------------
    def point(self, x, y, z=0.0):
        ox, oy = self.origin
        return (ox + (x - y) * self.tile / 2,
                oy + (x + y) * self.tile / 4 - z * self.tile * HEIGHT_PER_TILE)

    def px(self, pixels):
        """A length given in pixels of the finished picture, on the canvas."""
        return pixels * SUPERSAMPLE

    def height_px(self, height):
        """How tall something `height` tiles high stands on the canvas."""
        return height * self.tile * HEIGHT_PER_TILE

    # --- painting in order ----------------------------------------------
    def add(self, depth, paint):
        """Queue paint(scene); things with a larger depth stand nearer."""
        self._queue.append((depth, len(self._queue), paint))

    def paint_queue(self):
        for _, _, paint in sorted(self._queue, key=lambda item: item[:2]):
            paint(self)
        self._queue = []

    # --- primitives -----------------------------------------------------
    def polygon(self, points, fill, outline=None, width=1):
        self.pen.polygon([tuple(p) for p in points], fill=fill)
        if outline is not None:
            self.pen.line([tuple(p) for p in points] + [tuple(points[0])],
                          fill=outline, width=max(1, round(width * SUPERSAMPLE)), joint="curve")

    def line(self, points, fill, width=1):
        self.pen.line([tuple(p) for p in points], fill=fill,
                      width=max(1, round(width * SUPERSAMPLE)), joint="curve")

    def disc(self, centre, radius, fill, outline=None, width=1):
        cx, cy = centre
        self.pen.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=fill,
                         outline=outline, width=max(1, round(width * SUPERSAMPLE)))

    def floor_ellipse(self, x, y, rx, ry, z=0.0, steps=36):
        """Screen points of an upright-axis ellipse lying flat at height z."""
        return [self.point(x + rx * math.cos(t), y + ry * math.sin(t), z)
                for t in (2 * math.pi * i / steps for i in range(steps))]

    def shadow(self, x, y, radius, strength=110, z=0.0):
        self.polygon(self.floor_ellipse(x + 0.06, y + 0.06, radius, radius, z),
                     (0, 0, 0, strength))

    def light(self, paint, blur):
        """Paint light onto a black layer with paint(pen), soften it and add it
        to the picture the way light adds up (a screen blend)."""
        layer = Image.new("RGB", self.image.size, (0, 0, 0))
        paint(ImageDraw.Draw(layer))
        if blur:
            layer = layer.filter(ImageFilter.GaussianBlur(blur * SUPERSAMPLE))
        self.image.paste(ImageChops.screen(self.image, layer))

    def dim(self, colour):
        """Darken everything drawn so far, as night does: a multiply by colour."""
        self.image.paste(ImageChops.multiply(self.image, Image.new("RGB", self.image.size, colour)))

    def finish(self):
        self.paint_queue()
        return self.image.resize(self.size, Image.LANCZOS)


class Face:
    """A flat rectangle of the room, addressed by fractions (a, b) of its two
    sides: `across` and `down` are the room vectors of those sides."""

    def __init__(self, scene, corner, across, down):
        self.scene = scene
        self.corner = corner
        self.across = across
        self.down = down

    def at(self, a, b):
        x, y, z = (c + a * u + b * v for c, u, v in zip(self.corner, self.across, self.down))
        return self.scene.point(x, y, z)

    def part(self, a0, b0, a1, b1):
        """The smaller face that covers fractions a0..a1 across and b0..b1 down."""
        corner = tuple(c + a0 * u + b0 * v for c, u, v in zip(self.corner, self.across, self.down))
        return Face(self.scene, corner, tuple(u * (a1 - a0) for u in self.across),
                    tuple(v * (b1 - b0) for v in self.down))

    def outline(self):
        return [self.at(0, 0), self.at(1, 0), self.at(1, 1), self.at(0, 1)]

    def fill(self, colour, outline=None, width=1):
        self.scene.polygon(self.outline(), colour, outline, width)

    def polygon(self, points, fill, outline=None, width=1):
        self.scene.polygon([self.at(a, b) for a, b in points], fill, outline, width)

    def rect(self, a0, b0, a1, b1, fill, outline=None, width=1):
        self.polygon([(a0, b0), (a1, b0), (a1, b1), (a0, b1)], fill, outline, width)

    def line(self, points, fill, width=1):
        self.scene.line([self.at(a, b) for a, b in points], fill, width)

    def ellipse_points(self, ca, cb, ra, rb, steps=32):
        return [(ca + ra * math.cos(t), cb + rb * math.sin(t))
                for t in (2 * math.pi * i / steps for i in range(steps))]

    def ellipse(self, ca, cb, ra, rb, fill, outline=None, width=1):
        self.polygon(self.ellipse_points(ca, cb, ra, rb), fill, outline, width)

    def texture(self, picture, opacity=255):
        """Stretch a picture over the face, its top left at the face's (0, 0)."""
        (x0, y0), (x1, y1), (x2, y2) = self.at(0, 0), self.at(1, 0), self.at(0, 1)
        ux, uy, vx, vy = x1 - x0, y1 - y0, x2 - x0, y2 - y0
        det = ux * vy - uy * vx
        if abs(det) < 1e-6:
            return
        corners = self.outline()
        left = math.floor(min(p[0] for p in corners))
        top = math.floor(min(p[1] for p in corners))
        right = math.ceil(max(p[0] for p in corners))
        bottom = math.ceil(max(p[1] for p in corners))
        w, h = picture.size
        # Canvas point (X, Y) -> face fractions (a, b) -> picture pixel.
        ia, ib = vy / det, -vx / det
        ja, jb = -uy / det, ux / det
        ox, oy = left - x0, top - y0
        coefficients = (w * ia, w * ib, w * (ia * ox + ib * oy),
                        h * ja, h * jb, h * (ja * ox + jb * oy))
        patch = picture.convert("RGBA").transform(
            (right - left, bottom - top), Image.AFFINE, coefficients, Image.BILINEAR)
        mask = Image.new("L", patch.size, 0)
        ImageDraw.Draw(mask).polygon([(px - left, py - top) for px, py in corners],
                                     fill=opacity)
        alpha = patch.getchannel("A")
        patch.putalpha(ImageChops.multiply(alpha, mask))
        self.scene.image.paste(patch, (left, top), patch)


class Box:
    """An upright box standing on the floor plan from (x, y) to (x+dx, y+dy)
    and from height z to z+dz, with the three faces the camera sees."""

    def __init__(self, scene, x, y, z, dx, dy, dz):
        self.scene = scene
        self.top = Face(scene, (x, y, z + dz), (dx, 0, 0), (0, dy, 0))
        # Seen from the front: the left face looks along +y, the right along +x;
        # both are addressed from their upper left corner downwards.
        self.left = Face(scene, (x, y + dy, z + dz), (dx, 0, 0), (0, 0, -dz))
        self.right = Face(scene, (x + dx, y + dy, z + dz), (0, -dy, 0), (0, 0, -dz))

    def paint(self, colour, top=None, left=None, right=None, edge=None):
        self.left.fill(left or shade(colour, LIGHT_LEFT))
        self.right.fill(right or shade(colour, LIGHT_RIGHT))
        self.top.fill(top or shade(colour, LIGHT_TOP))
        if edge is not None:
            # A thin catch-light along the near edges, as the old renderer had.
            self.scene.line([self.top.at(0, 1), self.top.at(1, 1), self.top.at(1, 0)], edge, 0.6)
            self.scene.line([self.left.at(1, 0), self.left.at(1, 1)], edge, 0.6)
        return self


def box(scene, x, y, z, dx, dy, dz, colour, **kwargs):
    return Box(scene, x, y, z, dx, dy, dz).paint(colour, **kwargs)


def cylinder(scene, x, y, z, radius, height, colour, top=None, bands=14, ry=None):
    """An upright cylinder (or, with ry, an elliptic one) lit from the left."""
    ry = radius if ry is None else ry
    steps = 48
    # The visible side runs from the leftmost to the rightmost point of the
    # outline, through the front; it is drawn in vertical bands of light.
    angles = [-math.pi / 4 + math.pi * i / bands for i in range(bands + 1)]
    for a0, a1 in zip(angles, angles[1:]):
        light = 0.5 + 0.55 * max(0.0, math.cos((a0 + a1) / 2 - 1.9))
        p0 = scene.point(x + radius * math.cos(a0), y + ry * math.sin(a0), z)
        p1 = scene.point(x + radius * math.cos(a1), y + ry * math.sin(a1), z)
        q0 = scene.point(x + radius * math.cos(a0), y + ry * math.sin(a0), z + height)
        q1 = scene.point(x + radius * math.cos(a1), y + ry * math.sin(a1), z + height)
        scene.polygon([q0, q1, p1, p0], shade(colour, light))
    scene.polygon(scene.floor_ellipse(x, y, radius, ry, z + height, steps),
                  top or shade(colour, 1.12))
