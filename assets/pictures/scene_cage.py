"""The dancing cage: a glass box behind bars on a base lit from within."""
from pictures.isometric import Face, box, mix, shade

BAR = (45, 45, 55)
BAR_SHINE = (170, 175, 195)
GLASS = (170, 220, 255)


def glass_cage(scene, x, y, size=1.4, height=2.5, occupant=None, lit=(60, 140, 255), bars=7):
    """A cage on the square (x, y)..(x+size, y+size); occupant(scene, cx, cy, z)
    draws whoever dances inside, between the far and the near panes."""
    base_height = 0.3
    scene.shadow(x + size / 2, y + size / 2, size * 0.8, 90)
    spill = scene.floor_ellipse(x + size / 2, y + size / 2, size * 1.0, size * 1.0)
    scene.light(lambda pen: pen.polygon(spill, fill=mix(lit, (0, 0, 0), 0.65)), 6)
    base = box(scene, x, y, 0, size, size, base_height, (40, 46, 70), edge=(120, 150, 220))
    base.top.rect(0.08, 0.08, 0.92, 0.92, mix(lit, (255, 255, 255), 0.25))
    base.left.rect(0.05, 0.3, 0.95, 0.6, shade(lit, 0.9))
    base.right.rect(0.05, 0.3, 0.95, 0.6, shade(lit, 0.7))

    def glow(pen):
        # The light rises from the base and fades towards the top of the cage.
        pen.polygon(base.top.outline(), fill=lit)
        left, right = (x + 0.25, y + size - 0.25), (x + size - 0.25, y + 0.25)
        column = [scene.point(*left, base_height), scene.point(*right, base_height),
                  scene.point(*right, height * 0.6), scene.point(*left, height * 0.6)]
        pen.polygon(column, fill=mix(lit, (0, 0, 0), 0.6))
    scene.light(glow, 8)
    scene.light(lambda pen: pen.polygon(base.top.outline(), fill=mix(lit, (0, 0, 0), 0.4)), 2)

    z0 = base_height
    corners = [(x, y + size), (x, y), (x + size, y), (x + size, y + size)]
    far = [(corners[0], corners[1]), (corners[1], corners[2])]
    near = [(corners[0], corners[3]), (corners[3], corners[2])]
    for start, end in far:
        _pane(scene, start, end, z0, height, bars, near_side=False)
    if occupant is not None:
        occupant(scene, x + size / 2, y + size / 2, z0)
    for start, end in near:
        _pane(scene, start, end, z0, height, bars, near_side=True)
    _rim(scene, corners, height)


def _pane(scene, start, end, z0, height, bars, near_side):
    face = Face(scene, (*start, height), (end[0] - start[0], end[1] - start[1], 0), (0, 0, -(height - z0)))
    face.fill((*GLASS, 55 if near_side else 35))
    if near_side:
        face.polygon([(0.1, 0.05), (0.3, 0.05), (0.12, 0.6), (0.02, 0.6)], (255, 255, 255, 45))
    for k in range(bars + 1):
        a = k / bars
        face.line([(a, 0), (a, 1)], BAR, 1.4 if near_side else 1.0)
        if near_side:
            face.line([(a - 0.012, 0.02), (a - 0.012, 0.98)], BAR_SHINE, 0.4)
    for b in (0.0, 0.5, 1.0):
        face.line([(0, b), (1, b)], BAR, 1.8 if near_side else 1.2)


def _rim(scene, corners, height):
    ring = [scene.point(cx, cy, height) for cx, cy in corners]
    scene.line(ring + [ring[0]], shade(BAR, 0.8), 2.6)
    scene.line(ring + [ring[0]], BAR_SHINE, 0.6)
