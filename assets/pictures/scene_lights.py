"""Stage lighting: truss towers of silver tube and the yellow spotlights they
carry, with beams and pools of light on the floor."""
import math

from pictures.isometric import Face, box, mix, shade

TRUSS = (205, 208, 218)
SPOT_BODY = (250, 200, 30)
SPOT_LIGHT = (255, 235, 130)


def truss_tower(scene, x, y, height=3.3, aims=(), side=0.16, beams=True):
    """A square truss column standing at (x, y), with a spotlight at the top
    for each floor point in `aims`."""
    scene.shadow(x, y, 0.3, 80)
    box(scene, x - 0.28, y - 0.28, 0, 0.56, 0.56, 0.05, (60, 60, 66))
    corners = {"back": (x - side, y - side), "right": (x + side, y - side),
               "front": (x + side, y + side), "left": (x - side, y + side)}
    dim = shade(TRUSS, 0.55)
    # The two far faces first, dim; then the two near faces and their chords.
    _lattice(scene, corners["back"], corners["right"], height, dim, 0.6)
    _lattice(scene, corners["left"], corners["back"], height, dim, 0.6)
    _chord(scene, corners["back"], height, dim, 1.0)
    _lattice(scene, corners["front"], corners["right"], height, TRUSS, 0.8)
    _lattice(scene, corners["left"], corners["front"], height, TRUSS, 0.8)
    for name in ("right", "left", "front"):
        _chord(scene, corners[name], height, TRUSS, 1.3)
    box(scene, x - side - 0.04, y - side - 0.04, height, 2 * side + 0.08, 2 * side + 0.08, 0.08,
        (90, 92, 100), edge=(180, 180, 190))
    for k, aim in enumerate(aims):
        spread = (k - (len(aims) - 1) / 2) * 0.35
        spotlight(scene, x + spread, y - spread, height - 0.05, aim, beam=beams)


def _chord(scene, corner, height, colour, width):
    bottom, top = scene.point(*corner, 0.05), scene.point(*corner, height)
    scene.line([bottom, top], shade(colour, 0.5), width + 0.6)
    scene.line([bottom, top], colour, width)


def _lattice(scene, start, end, height, colour, width):
    face = Face(scene, (*start, height), (end[0] - start[0], end[1] - start[1], 0), (0, 0, -height + 0.05))
    rungs = max(4, round(height / 0.3))
    points = [((k % 2), k / rungs) for k in range(rungs + 1)]
    face.line(points, shade(colour, 0.5), width + 0.4)
    face.line(points, colour, width)


def spotlight(scene, x, y, z, aim, beam=True, colour=SPOT_LIGHT):
    """A yellow can light hung at (x, y, z), turned towards floor point aim."""
    mount = scene.point(x, y, z)
    target = scene.point(aim[0], aim[1], 0)
    dx, dy = target[0] - mount[0], target[1] - mount[1]
    length = max(1e-6, math.hypot(dx, dy))
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    body_length, body_width = scene.px(14), scene.px(10)
    hang = (mount[0], mount[1] + scene.px(3))
    back = (hang[0] - ux * body_length * 0.35, hang[1] - uy * body_length * 0.35)
    lens = (hang[0] + ux * body_length * 0.65, hang[1] + uy * body_length * 0.65)
    if beam:
        def paint(pen):
            spread = 0.33 * length
            pen.polygon([(lens[0] + nx * body_width * 0.4, lens[1] + ny * body_width * 0.4),
                         (lens[0] - nx * body_width * 0.4, lens[1] - ny * body_width * 0.4),
                         (target[0] - nx * spread, target[1] - ny * spread * 0.5),
                         (target[0] + nx * spread, target[1] + ny * spread * 0.5)],
                        fill=mix(colour, (0, 0, 0), 0.78))
            pool = scene.floor_ellipse(aim[0], aim[1], 0.75, 0.75)
            pen.polygon(pool, fill=mix(colour, (0, 0, 0), 0.55))
        scene.light(paint, 6)
    scene.line([mount, hang], (50, 50, 55), 1.5)
    half = body_width / 2
    body = [(back[0] + nx * half * 0.8, back[1] + ny * half * 0.8), (lens[0] + nx * half, lens[1] + ny * half),
            (lens[0] - nx * half, lens[1] - ny * half), (back[0] - nx * half * 0.8, back[1] - ny * half * 0.8)]
    scene.polygon(body, SPOT_BODY, shade(SPOT_BODY, 0.45), 0.6)
    scene.polygon([body[0], body[1], hang, back], shade(SPOT_BODY, 1.15))
    rim = [(lens[0] + nx * half * math.cos(t) + ux * half * 0.45 * math.sin(t),
            lens[1] + ny * half * math.cos(t) + uy * half * 0.45 * math.sin(t))
           for t in (2 * math.pi * k / 24 for k in range(24))]
    scene.polygon(rim, shade(SPOT_BODY, 0.6))

    def glare(pen):
        r = half * 1.6
        pen.ellipse((lens[0] - r, lens[1] - r, lens[0] + r, lens[1] + r), fill=mix(colour, (0, 0, 0), 0.25))
    scene.light(glare, 2.5)
    scene.polygon([(lens[0] + (px - lens[0]) * 0.75, lens[1] + (py - lens[1]) * 0.75) for px, py in rim],
                  (255, 252, 220))
