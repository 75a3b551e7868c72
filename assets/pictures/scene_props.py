"""Club furniture: loudspeakers, diner tables and stools, a chest, fences."""
import math

from pictures.isometric import Box, box, cylinder, shade

SPEAKER_BLACK = (30, 30, 34)
SPEAKER_EDGE = (95, 95, 105)
CHROME = (200, 202, 210)


def loudspeaker(scene, x, y, z, width, depth, height, facing="left"):
    """One black cabinet; its cones look out of the left (+y) or right (+x) side."""
    cabinet = box(scene, x, y, z, width, depth, height, SPEAKER_BLACK, edge=SPEAKER_EDGE)
    face = cabinet.left if facing == "left" else cabinet.right
    across = width if facing == "left" else depth
    face.rect(0.06, 0.05, 0.94, 0.95, shade(SPEAKER_BLACK, 0.85), (55, 55, 62), 0.5)

    def cone(cb, radius):
        ra, rb = radius / across, radius / height
        face.ellipse(0.5, cb, ra, rb, (70, 70, 80))
        face.ellipse(0.5, cb, ra * 0.8, rb * 0.8, (16, 16, 18))
        face.ellipse(0.5, cb, ra * 0.3, rb * 0.3, (55, 55, 62))
        face.ellipse(0.45, cb - rb * 0.12, ra * 0.12, rb * 0.1, (150, 150, 160))

    small = min(across, height)
    if height > across * 1.2:
        cone(0.22, small * 0.18)
        cone(0.64, small * 0.36)
    else:
        cone(0.5, small * 0.36)
    return cabinet


def speaker_stack(scene, x, y, cabinets, facing="left"):
    """Cabinets [(width, depth, height)...] stacked from the floor up, centred."""
    z = 0.0
    for width, depth, height in cabinets:
        loudspeaker(scene, x - width / 2, y - depth / 2, z, width, depth, height, facing)
        z += height


def diner_table(scene, x, y, size=0.9, top=(40, 90, 200), trim=(235, 235, 240), checked=False):
    """A square table on one chrome pedestal, centred on (x, y)."""
    half = size / 2
    scene.shadow(x, y, half * 0.9, 80)
    cylinder(scene, x, y, 0, 0.22, 0.04, CHROME)
    cylinder(scene, x, y, 0.04, 0.05, 0.62, CHROME)
    table = Box(scene, x - half, y - half, 0.66, size, size, 0.08)
    table.paint(trim)
    if checked:
        for i in range(4):
            for j in range(4):
                colour = top if (i + j) % 2 == 0 else trim
                table.top.rect(i / 4, j / 4, (i + 1) / 4, (j + 1) / 4, colour)
    else:
        table.top.rect(0.06, 0.06, 0.94, 0.94, top)
        table.top.rect(0.1, 0.1, 0.5, 0.3, shade(top, 1.25))


def stool(scene, x, y, seat=(40, 90, 200)):
    scene.shadow(x, y, 0.16, 70)
    cylinder(scene, x, y, 0, 0.14, 0.03, CHROME)
    cylinder(scene, x, y, 0.03, 0.035, 0.38, CHROME)
    cylinder(scene, x, y, 0.41, 0.17, 0.07, seat)


def chest(scene, x, y, dx, dy, dz, wood=(70, 45, 30)):
    """A dark wooden chest with metal bands."""
    body = box(scene, x, y, 0, dx, dy, dz, wood)
    lid = box(scene, x - 0.02, y - 0.02, dz, dx + 0.04, dy + 0.04, 0.08, shade(wood, 1.1))
    for face in (body.left, body.right):
        for a in (0.15, 0.85):
            face.rect(a - 0.03, 0, a + 0.03, 1, (120, 110, 90))
    body.left.rect(0.45, 0.05, 0.55, 0.3, (170, 150, 90))
    return lid


def picket_fence(scene, start, end, height=0.55, colour=(250, 250, 250)):
    """A white picket fence on the floor line start -> end."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    count = max(2, round(length / 0.16))
    for rail in (0.18, 0.42):
        scene.line([scene.point(x0, y0, height * rail), scene.point(x1, y1, height * rail)],
                   shade(colour, 0.75), 1.6)
    for k in range(count + 1):
        t = k / count
        px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        bottom, top = scene.point(px, py, 0), scene.point(px, py, height)
        w = scene.px(2.0)
        scene.polygon([(bottom[0] - w, bottom[1]), (bottom[0] + w, bottom[1]), (top[0] + w, top[1]),
                       (top[0], top[1] - w * 1.5), (top[0] - w, top[1])], colour, shade(colour, 0.6), 0.4)


def iron_fence(scene, start, end, height=0.5, colour=(28, 28, 32)):
    """A low wrought-iron fence: two rails, thin bars, spear tips."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    count = max(2, round(length / 0.2))
    for rail in (0.15, 0.85):
        scene.line([scene.point(x0, y0, height * rail), scene.point(x1, y1, height * rail)], colour, 1.4)
    for k in range(count + 1):
        t = k / count
        px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        top = scene.point(px, py, height * 1.05)
        scene.line([scene.point(px, py, 0), top], colour, 1.0 if k % 4 else 1.8)
        tip = scene.px(1.8)
        scene.polygon([(top[0] - tip, top[1]), (top[0], top[1] - tip * 2), (top[0] + tip, top[1])], colour)


def figures_sign(scene, x, y, height=1.4, colour=(40, 90, 210)):
    """A small blue sign on a post, showing two people side by side."""
    scene.shadow(x, y, 0.15, 70)
    box(scene, x - 0.04, y - 0.04, 0, 0.08, 0.08, height, (80, 80, 90))
    board = box(scene, x - 0.3, y + 0.04, height - 0.05, 0.6, 0.05, 0.5, colour, edge=(200, 210, 250))
    face = board.left
    face.rect(0.05, 0.08, 0.95, 0.92, None, (240, 240, 255), 0.6)
    for centre in (0.33, 0.67):
        face.ellipse(centre, 0.28, 0.06, 0.1, (250, 250, 255))
        face.polygon([(centre - 0.1, 0.42), (centre + 0.1, 0.42), (centre + 0.08, 0.85), (centre - 0.08, 0.85)],
                     (250, 250, 255))
