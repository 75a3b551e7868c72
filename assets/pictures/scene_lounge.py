"""Lounge furniture for the bamboo room: a flowered sofa, a braided rug,
a wicker bar cabinet, lamps, bamboo poles and shelves, and a rack of books."""
import math
import random

from pictures.isometric import Box, Face, box, cylinder, mix, shade

BAMBOO = (214, 184, 110)
WICKER = (190, 140, 70)
CUSHION = (30, 90, 50)


def bamboo_pole(scene, start, end, radius=1.6, colour=BAMBOO):
    """A bamboo pole between two room points, with its joints, `radius` pixels thick."""
    a, b = scene.point(*start), scene.point(*end)
    scene.line([a, b], shade(colour, 0.55), radius * 2 + 0.8)
    scene.line([a, b], colour, radius * 2)
    offset = scene.px(radius * 0.45)
    scene.line([(a[0] - offset, a[1] - offset * 0.3), (b[0] - offset, b[1] - offset * 0.3)],
               shade(colour, 1.25), radius * 0.6)
    length = math.dist(start, end)
    joints = max(1, round(length / 0.6))
    for k in range(1, joints):
        t = k / joints
        p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        scene.disc(p, scene.px(radius * 1.05), shade(colour, 0.7))


def _flowered(face, count, seed, ground=CUSHION):
    """White five-petal flowers scattered over a cushion face."""
    rng = random.Random(seed)
    scene = face.scene
    face.fill(ground)
    for _ in range(count):
        cx, cy = face.at(rng.uniform(0.1, 0.9), rng.uniform(0.15, 0.85))
        reach, petal = scene.px(1.7), scene.px(1.15)
        for k in range(5):
            t = 2 * math.pi * k / 5 + 0.3
            scene.disc((cx + math.cos(t) * reach, cy + math.sin(t) * reach * 0.8), petal, (250, 250, 245))
        scene.disc((cx, cy), scene.px(0.8), (240, 200, 60))


def _cushion(scene, x, y, z, dx, dy, dz, seed, flowers=6):
    cushion = Box(scene, x, y, z, dx, dy, dz)
    _flowered(cushion.left, flowers, seed, shade(CUSHION, 0.8))
    _flowered(cushion.right, flowers, seed + 1, shade(CUSHION, 0.62))
    _flowered(cushion.top, flowers, seed + 2)
    return cushion


def sofa(scene, x, y, length, seed=1):
    """A sofa with its back to a wall along y; it faces +x."""
    depth = 0.95
    scene.polygon([scene.point(x - 0.05, y - 0.05), scene.point(x + depth + 0.12, y - 0.05),
                   scene.point(x + depth + 0.12, y + length + 0.12), scene.point(x - 0.05, y + length + 0.12)],
                  (0, 0, 0, 80))
    box(scene, x, y, 0, depth, length, 0.22, (110, 70, 35))
    _cushion(scene, x, y + 0.18, 0.22, 0.3, length - 0.36, 0.8, seed, flowers=9)
    _cushion(scene, x, y, 0.22, 0.2, 0.2, 0.45, seed + 10, flowers=1)
    _cushion(scene, x + 0.28, y + 0.18, 0.22, depth - 0.28, length - 0.36, 0.22, seed + 20, flowers=8)
    box(scene, x, y, 0, depth, 0.2, 0.65, (110, 70, 35))
    _cushion(scene, x, y - 0.02, 0.62, depth, 0.24, 0.1, seed + 30, flowers=2)
    box(scene, x, y + length - 0.2, 0, depth, 0.2, 0.65, (110, 70, 35))
    _cushion(scene, x, y + length - 0.22, 0.62, depth, 0.24, 0.1, seed + 40, flowers=2)


def braided_rug(scene, x, y, rx, ry, colours):
    """An oval braided rug: rings of many colours, centred on (x, y)."""
    scene.polygon(scene.floor_ellipse(x + 0.05, y + 0.05, rx, ry, 0, 64), (0, 0, 0, 60))
    rings = len(colours)
    for k, colour in enumerate(colours):
        share = 1 - k / rings
        points = scene.floor_ellipse(x, y, rx * share, ry * share, 0.01, 64)
        scene.polygon(points, colour, shade(colour, 0.6), 0.5)
        # The braid: little stitches around each ring.
        for i in range(0, 64, 2):
            p = points[i]
            scene.disc(p, scene.px(0.8), shade(colour, 1.25))


def wicker_cabinet(scene, x, y, radius=0.42, height=1.05):
    """A barrel-shaped wicker bar cabinet with bottles standing on its lid."""
    scene.shadow(x, y, radius * 1.05, 90)
    bulge = [0.0, 0.05, 0.08, 0.05, 0.0]
    step = height / (len(bulge) - 1)
    for k in range(len(bulge) - 1):
        r = radius * (1 + (bulge[k] + bulge[k + 1]) / 2)
        cylinder(scene, x, y, k * step, r, step, WICKER, top=shade(WICKER, 1.05), bands=16)
    # The weave: rings and diagonal strands over the front half.
    for k in range(1, 12):
        z = height * k / 12
        r = radius * (1 + 0.08 * math.sin(math.pi * k / 12))
        front = [scene.point(x + r * math.cos(t), y + r * math.sin(t), z)
                 for t in (-math.pi / 4 + math.pi * i / 20 for i in range(21))]
        scene.line(front, shade(WICKER, 0.62), 0.5)
    for i in range(0, 21, 2):
        t = -math.pi / 4 + math.pi * i / 20
        scene.line([scene.point(x + radius * math.cos(t), y + radius * math.sin(t), 0.03),
                    scene.point(x + radius * math.cos(t + 0.2), y + radius * math.sin(t + 0.2), height - 0.03)],
                   shade(WICKER, 1.2), 0.4)
    cylinder(scene, x, y, height, radius * 1.06, 0.06, shade(WICKER, 0.85))
    bottles = [((0.15, -0.18), (40, 120, 50)), ((-0.15, -0.1), (140, 60, 30)), ((0.05, 0.05), (200, 220, 240)),
               ((-0.2, 0.12), (120, 30, 50)), ((0.2, 0.15), (60, 90, 30))]
    for (dx, dy), colour in sorted(bottles, key=lambda b: b[0][0] + b[0][1]):
        bottle(scene, x + dx, y + dy, height + 0.06, colour)


def bottle(scene, x, y, z, colour):
    cylinder(scene, x, y, z, 0.06, 0.28, colour)
    cylinder(scene, x, y, z + 0.28, 0.025, 0.14, shade(colour, 0.9))
    bottom, top = scene.point(x - 0.02, y + 0.02, z + 0.05), scene.point(x - 0.02, y + 0.02, z + 0.25)
    scene.line([bottom, top], (255, 255, 255, 120), 0.6)


def table_lamp(scene, x, y, shade_colour=(250, 140, 40)):
    """A lamp with an orange shade on a tall wicker stand."""
    scene.shadow(x, y, 0.28, 80)
    cylinder(scene, x, y, 0, 0.26, 0.08, shade(WICKER, 0.8))
    for k in range(6):
        r = 0.22 - 0.015 * k
        cylinder(scene, x, y, 0.08 + k * 0.12, r, 0.12, WICKER if k % 2 else shade(WICKER, 0.88), bands=10)
    cylinder(scene, x, y, 0.8, 0.3, 0.04, shade(WICKER, 0.8))
    cylinder(scene, x, y, 0.84, 0.03, 0.2, (90, 70, 40))
    glow_at = scene.point(x, y, 1.2)

    def glow(pen):
        r = scene.px(22)
        pen.ellipse((glow_at[0] - r, glow_at[1] - r, glow_at[0] + r, glow_at[1] + r),
                    fill=mix(shade_colour, (0, 0, 0), 0.55))
    scene.light(glow, 8)
    lower = scene.floor_ellipse(x, y, 0.3, 0.3, 1.0)
    upper = scene.floor_ellipse(x, y, 0.17, 0.17, 1.38)
    left = min(range(len(lower)), key=lambda i: lower[i][0])
    right = max(range(len(lower)), key=lambda i: lower[i][0])
    front = [lower[i] for i in range(len(lower)) if lower[i][1] >= (lower[left][1] + lower[right][1]) / 2]
    front.sort(key=lambda p: p[0])
    upper_left, upper_right = min(upper), max(upper)
    scene.polygon([upper_left, upper_right] + front[::-1], shade_colour)
    scene.polygon([upper_left, upper_right, front[-1], front[len(front) // 2]], shade(shade_colour, 1.15))
    scene.polygon(upper, shade(shade_colour, 0.75))


def bamboo_shelf(scene, x, y, width=1.4, depth=0.5, height=2.0):
    """An open bamboo shelf against a wall along x; returns the heights of its boards."""
    posts = [(x, y), (x + width, y), (x, y + depth), (x + width, y + depth)]
    for px, py in posts[:2]:
        bamboo_pole(scene, (px, py, 0), (px, py, height), 2.0)
    boards = [0.45, 1.2, height - 0.05]
    for z in boards:
        box(scene, x, y, z - 0.05, width, depth, 0.05, shade(BAMBOO, 0.9))
        bamboo_pole(scene, (x, y + depth, z), (x + width, y + depth, z), 1.4)
    for px, py in posts[2:]:
        bamboo_pole(scene, (px, py, 0), (px, py, height), 2.0)
    return boards


def mirror_ring(scene, x, y, z, radius=0.38, colour=(210, 170, 60)):
    """A ring-shaped mirror frame standing upright, facing +y."""
    face = Face(scene, (x - radius, y, z + 2 * radius), (2 * radius, 0, 0), (0, 0, -2 * radius))
    face.ellipse(0.5, 0.5, 0.5, 0.5, shade(colour, 0.7))
    face.ellipse(0.5, 0.5, 0.46, 0.46, colour)
    face.ellipse(0.5, 0.5, 0.34, 0.34, (170, 200, 215))
    face.ellipse(0.4, 0.38, 0.12, 0.08, (235, 245, 250))


def bust(scene, x, y, z, stone=(225, 222, 212)):
    """A small bust on a square plinth."""
    box(scene, x - 0.12, y - 0.12, z, 0.24, 0.24, 0.12, shade(stone, 0.9))
    cylinder(scene, x, y, z + 0.12, 0.14, 0.12, stone, ry=0.1)
    neck = scene.point(x, y, z + 0.3)
    head = scene.point(x, y, z + 0.44)
    scene.line([scene.point(x, y, z + 0.22), neck], shade(stone, 0.85), 3)
    r = scene.px(4.2)
    scene.pen.ellipse((head[0] - r, head[1] - r * 1.2, head[0] + r, head[1] + r * 1.1), fill=stone,
                      outline=shade(stone, 0.6))
    scene.pen.ellipse((head[0] - r * 0.2, head[1] - r * 0.9, head[0] + r * 0.9, head[1] + r),
                      fill=shade(stone, 0.85))


def book_rack(scene, x, y, width=1.6, depth=0.45, height=1.1, seed=3):
    """A low wooden rack of books, open towards +y."""
    wood = (120, 75, 40)
    rng = random.Random(seed)
    box(scene, x, y, 0, width, depth, 0.06, wood)
    box(scene, x, y, 0, width, 0.05, height, shade(wood, 0.8))
    for z in (0.06, height / 2 + 0.03):
        a = 0.05
        while a < width - 0.1:
            thickness = rng.uniform(0.06, 0.11)
            tall = rng.uniform(0.28, 0.42)
            colour = rng.choice([(180, 40, 40), (40, 70, 150), (40, 120, 60), (200, 170, 60), (120, 50, 120),
                                 (220, 220, 210), (60, 40, 30)])
            box(scene, x + a, y + 0.08, z, thickness, depth - 0.12, tall, colour)
            a += thickness + 0.01
        box(scene, x, y, z + height / 2 - 0.06, width, depth, 0.05, wood)
    box(scene, x - 0.06, y, 0, 0.06, depth, height + 0.04, wood)
    box(scene, x + width, y, 0, 0.06, depth, height + 0.04, wood)
