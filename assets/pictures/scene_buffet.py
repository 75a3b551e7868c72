"""A party buffet: a clothed table, a drinks fountain, trays of food and
covered silver dishes."""
import math

from pictures.isometric import Box, box, cylinder, shade

CLOTH = (246, 246, 250)
SILVER = (196, 198, 208)
FOOD = [(230, 170, 60), (200, 60, 50), (120, 180, 70), (240, 220, 150), (150, 90, 50), (250, 140, 160)]


def buffet_table(scene, x, y, dx, dy, cloth=CLOTH, height=0.72):
    """A long table under a cloth that hangs to the floor; returns its top height."""
    scene.polygon([scene.point(x - 0.1, y - 0.1), scene.point(x + dx + 0.15, y - 0.1),
                   scene.point(x + dx + 0.15, y + dy + 0.15), scene.point(x - 0.1, y + dy + 0.15)],
                  (0, 0, 0, 80))
    table = Box(scene, x, y, 0, dx, dy, height).paint(cloth)
    # Folds of the cloth on the two faces that show.
    for face, count in ((table.left, max(2, round(dx * 3))), (table.right, max(2, round(dy * 3)))):
        for k in range(1, count):
            a = k / count
            face.line([(a, 0.08), (a, 1)], shade(cloth, 0.82), 0.8)
        face.line([(0, 0.08), (1, 0.08)], shade(cloth, 0.88), 0.7)
    return height


def drinks_fountain(scene, x, y, z, punch=(240, 110, 150)):
    """A two-tier punch fountain with a spray at the top."""
    cylinder(scene, x, y, z, 0.2, 0.06, SILVER)
    cylinder(scene, x, y, z + 0.06, 0.05, 0.3, SILVER)
    cylinder(scene, x, y, z + 0.36, 0.32, 0.1, SILVER)
    scene.polygon(scene.floor_ellipse(x, y, 0.27, 0.27, z + 0.46), punch)
    cylinder(scene, x, y, z + 0.46, 0.04, 0.3, SILVER)
    cylinder(scene, x, y, z + 0.76, 0.17, 0.07, SILVER)
    scene.polygon(scene.floor_ellipse(x, y, 0.13, 0.13, z + 0.83), shade(punch, 1.15))
    top = scene.point(x, y, z + 0.95)
    for k in range(7):
        angle = math.pi * (0.15 + 0.7 * k / 6)
        reach = scene.px(7)
        end = (top[0] - math.cos(angle) * reach, top[1] + reach * 0.9)
        middle = (top[0] - math.cos(angle) * reach * 0.6, top[1] - reach * 0.45)
        scene.line([top, middle, end], (250, 220, 235, 200), 0.7)


def food_tray(scene, x, y, z, dx, dy, seed=0):
    """A silver tray with rows of small bites."""
    tray = box(scene, x, y, z, dx, dy, 0.04, SILVER, edge=(240, 240, 245))
    columns, rows = max(2, round(dx * 5)), max(2, round(dy * 5))
    for i in range(columns):
        for j in range(rows):
            colour = FOOD[(i * 3 + j * 5 + seed) % len(FOOD)]
            tray.top.ellipse((i + 0.5) / columns, (j + 0.5) / rows, 0.32 / columns, 0.32 / rows, colour)
            tray.top.ellipse((i + 0.4) / columns, (j + 0.4) / rows, 0.1 / columns, 0.1 / rows, shade(colour, 1.3))


def covered_dish(scene, x, y, z, radius=0.22):
    """A silver dish under a domed cover."""
    cylinder(scene, x, y, z, radius * 1.15, 0.03, SILVER)
    base = scene.floor_ellipse(x, y, radius, radius, z + 0.03, 40)
    left, right = min(base, key=lambda p: p[0]), max(base, key=lambda p: p[0])
    height = scene.height_px(radius * 0.9)
    cx = (left[0] + right[0]) / 2
    cy = (left[1] + right[1]) / 2
    rx = (right[0] - left[0]) / 2
    dome = [(cx + rx * math.cos(t), cy - height * math.sin(t)) for t in
            (math.pi * k / 30 for k in range(31))]
    front = [p for p in base if p[1] >= cy]
    scene.polygon(dome + sorted(front, key=lambda p: p[0]), SILVER, shade(SILVER, 0.6), 0.5)
    scene.pen.ellipse((cx - rx * 0.6, cy - height * 0.8, cx - rx * 0.1, cy - height * 0.4),
                      fill=(250, 250, 255))
    scene.disc((cx, cy - height), scene.px(1.6), shade(SILVER, 0.8))
