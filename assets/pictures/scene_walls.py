"""The two back walls of a room, and what hangs on them or is cut into them:
a metal base, windows, a door, ornaments, a small spotlight and a lamp."""
import math

from PIL import ImageEnhance

from pictures.isometric import Face, LIGHT_LEFT, LIGHT_RIGHT, mix, shade

WALL_THICKNESS = 0.12


def wall(scene, start, end, height, picture, cap=(200, 200, 205)):
    """A wall standing on the floor line start -> end, seen from the room.

    A wall running along x is lit like the left side of a box, one along y
    like the right side. Returns the face, addressed from the top of `start`.
    """
    (x0, y0), (x1, y1) = start, end
    along_x = abs(x1 - x0) > abs(y1 - y0)
    light = LIGHT_LEFT if along_x else LIGHT_RIGHT
    face = Face(scene, (x0, y0, height), (x1 - x0, y1 - y0, 0), (0, 0, -height))
    face.texture(ImageEnhance.Brightness(picture).enhance(light / 0.85))
    # The cut top of the wall, as the game shows it with the walls up.
    bx, by = (0, -WALL_THICKNESS) if along_x else (-WALL_THICKNESS, 0)
    scene.polygon([scene.point(x0, y0, height), scene.point(x1, y1, height),
                   scene.point(x1 + bx, y1 + by, height), scene.point(x0 + bx, y0 + by, height)],
                  cap, shade(cap, 0.6), 0.5)
    return face


def base_band(face, wall_height, band_height, picture):
    """A band along the foot of a wall (a skirting, or riveted metal)."""
    band = face.part(0, 1 - band_height / wall_height, 1, 1)
    band.texture(picture)
    band.line([(0, 0), (1, 0)], (20, 20, 24, 200), 0.8)
    return band


def arched_window(face, glass=(40, 60, 120), frame=(60, 50, 45), arch=0.3, panes=2):
    """A tall window whose top is a half circle, set into `face`."""
    steps = 24

    def outline(inset_a, inset_b):
        top = arch
        points = [(inset_a, 1 - inset_b)]
        for k in range(steps + 1):
            t = math.pi - math.pi * k / steps
            points.append((0.5 + (0.5 - inset_a) * math.cos(t), top - (top - inset_b) * math.sin(t)))
        points.append((1 - inset_a, 1 - inset_b))
        return points

    face.polygon(outline(-0.06, -0.03), frame)
    face.polygon(outline(0.04, 0.02), glass)
    # Night sky through the glass: lighter towards the top.
    face.polygon([(0.04, 0.6), (0.96, 0.6), (0.96, 0.98), (0.04, 0.98)], shade(glass, 0.8))
    for k in range(1, panes):
        a = k / panes
        face.line([(a, 0.02), (a, 0.98)], frame, 1.2)
    for b in (arch, arch + (1 - arch) / 2):
        face.line([(0.04, b), (0.96, b)], frame, 1.2)
    face.polygon([(0.12, arch + 0.05), (0.3, arch + 0.05), (0.18, arch + 0.3), (0.12, arch + 0.3)],
                 (255, 255, 255, 40))


def door(face, colour=(110, 70, 40), frame=(70, 45, 30)):
    """A panelled door with its frame, filling `face`."""
    face.rect(-0.08, -0.04, 1.08, 1, frame)
    face.rect(0, 0, 1, 1, colour)
    for b0, b1 in ((0.08, 0.45), (0.55, 0.92)):
        face.rect(0.15, b0, 0.85, b1, shade(colour, 0.82), shade(colour, 1.2), 0.6)
    face.ellipse(0.85, 0.52, 0.05, 0.025, (230, 200, 90))


def pod_ornament(face, colours, grille=(250, 210, 40)):
    """A glossy pod hung on the wall: coloured bands behind a yellow grille."""
    def pod(scale, steps=48):
        # An egg, a little narrower at the top.
        return [(0.5 + 0.5 * scale * math.sin(t) * (0.86 - 0.14 * math.cos(t)),
                 0.5 - 0.5 * scale * math.cos(t)) for t in (2 * math.pi * k / steps for k in range(steps))]

    face.polygon([(a + 0.08, b + 0.03) for a, b in pod(1.0)], (0, 0, 0, 70))
    face.polygon(pod(1.0), shade(grille, 0.55))
    inner = pod(0.86)
    bands = len(colours)
    for k, colour in enumerate(colours):
        b0, b1 = 0.07 + 0.86 * k / bands, 0.07 + 0.86 * (k + 1) / bands
        points = [(a, min(max(b, b0), b1)) for a, b in inner]
        face.polygon(points, colour)
        face.polygon([(a, b) for a, b in points if a > 0.5] or points[:1], shade(colour, 0.7))
    for k in range(1, 7):
        a = k / 7
        reach = 0.43 * max(0.0, 1 - ((a - 0.5) / 0.43) ** 2) ** 0.5
        face.line([(a, 0.5 - reach), (a, 0.5 + reach)], grille, 0.8)
    for b in (0.3, 0.5, 0.7):
        reach = 0.36 * max(0.0, 1 - ((b - 0.5) / 0.43) ** 2) ** 0.5
        face.line([(0.5 - reach, b), (0.5 + reach, b)], grille, 0.8)
    face.polygon(pod(0.93), None, grille, 1.4)
    face.ellipse(0.34, 0.25, 0.1, 0.09, (255, 255, 255, 190))
    face.ellipse(0.3, 0.42, 0.04, 0.1, (255, 255, 255, 110))


def wall_spotlight(scene, face, a, b, colour=(255, 230, 120)):
    """A small can light on a bracket, throwing a soft cone down the wall."""
    mount = face.at(a, b)
    size = scene.px(5)
    scene.line([mount, (mount[0], mount[1] + size)], (40, 40, 45), 1.6)
    body = [(mount[0] - size, mount[1] + size * 0.4), (mount[0] + size * 0.6, mount[1] + size * 0.2),
            (mount[0] + size * 0.9, mount[1] + size * 1.8), (mount[0] - size * 0.5, mount[1] + size * 2.1)]
    scene.polygon(body, (50, 50, 58), (20, 20, 24), 0.6)
    lens = (mount[0] + size * 0.2, mount[1] + size * 1.95)

    def beam(pen):
        pen.polygon([lens, (lens[0] - size * 3, lens[1] + size * 9), (lens[0] + size * 3, lens[1] + size * 9)],
                    fill=mix(colour, (0, 0, 0), 0.6))
        pen.ellipse((lens[0] - size, lens[1] - size * 0.7, lens[0] + size, lens[1] + size * 0.7), fill=colour)
    scene.light(beam, 3)
    scene.disc(lens, size * 0.55, (255, 250, 220))


def wall_lamp(scene, face, a, b, shade_colour=(240, 170, 80)):
    """A shaded lamp on an arm, glowing warm."""
    spot = face.at(a, b)
    size = scene.px(11)
    scene.line([spot, (spot[0], spot[1] - size * 0.6)], (60, 40, 25), 1.5)
    cone = [(spot[0] - size * 0.6, spot[1] - size * 1.3), (spot[0] + size * 0.6, spot[1] - size * 1.3),
            (spot[0] + size, spot[1] - size * 0.2), (spot[0] - size, spot[1] - size * 0.2)]

    def glow(pen):
        pen.ellipse((spot[0] - size * 2.5, spot[1] - size * 2.5, spot[0] + size * 2.5, spot[1] + size * 1.5),
                    fill=mix(shade_colour, (0, 0, 0), 0.5))
    scene.light(glow, 6)
    scene.polygon(cone, shade_colour, shade(shade_colour, 0.6), 0.6)
    scene.polygon(cone[:2] + [(spot[0], spot[1] - size * 0.8)], shade(shade_colour, 1.2))


def marquee_sign(scene, face, panel=(200, 30, 80), bulbs=(255, 240, 150)):
    """A sign in a frame of bright bulbs, with a cocktail glass on it."""
    face.fill((30, 20, 30))
    face.rect(0.06, 0.1, 0.94, 0.9, panel)
    face.polygon([(0.35, 0.25), (0.65, 0.25), (0.5, 0.52)], (250, 250, 255))
    face.line([(0.5, 0.52), (0.5, 0.75)], (250, 250, 255), 1.4)
    face.line([(0.4, 0.76), (0.6, 0.76)], (250, 250, 255), 1.4)
    face.ellipse(0.58, 0.3, 0.04, 0.05, (120, 220, 60))
    spots = [(k / 12, b) for k in range(13) for b in (0.03, 0.97)]
    spots += [(a, k / 6) for k in range(1, 6) for a in (0.02, 0.98)]

    def light(pen):
        for a, b in spots:
            x, y = face.at(a, b)
            r = scene.px(3)
            pen.ellipse((x - r, y - r, x + r, y + r), fill=bulbs)
    scene.light(light, 3)
    for a, b in spots:
        scene.disc(face.at(a, b), scene.px(1.3), (255, 255, 235))
