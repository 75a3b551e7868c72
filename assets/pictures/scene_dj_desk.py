"""The DJ's desk: two turntables and a mixer on an open desk, with a crate of
records on the floor beneath it."""
from pictures.isometric import Box, shade

DESK = (48, 48, 56)
DESK_DEPTH = 0.8
DESK_HEIGHT = 0.72
RECORD_SLEEVES = [(220, 40, 40), (40, 120, 220), (240, 200, 40), (60, 170, 70), (230, 110, 30),
                  (160, 60, 190), (240, 240, 240)]


class _Plan:
    """Places along the desk (a) and from its back to its front (d)."""

    def __init__(self, scene, x, y, length, along):
        self.scene, self.x, self.y, self.length, self.along = scene, x, y, length, along

    def box(self, a, d, z, la, ld, height):
        if self.along == "y":
            return Box(self.scene, self.x + d, self.y + a, z, ld, la, height)
        return Box(self.scene, self.x + a, self.y + d, z, la, ld, height)

    def front(self, b):
        """The face of box b that looks into the room."""
        return b.right if self.along == "y" else b.left


def dj_desk(scene, x, y, length=2.0, along="y", decks=2):
    """A desk from (x, y), `length` tiles along x or y; its front faces +x for
    a desk along y and +y for one along x, and the DJ stands behind it.
    With one deck it is a single turntable on a stand, without the mixer."""
    plan = _Plan(scene, x, y, length, along)
    scene.polygon([scene.point(*p) for p in _footprint(x, y, length, along, 0.08)], (0, 0, 0, 90))
    plan.box(0, 0, 0, 0.1, DESK_DEPTH, DESK_HEIGHT).paint(DESK)
    plan.box(0.1, 0, 0, length - 0.2, 0.08, DESK_HEIGHT).paint(shade(DESK, 0.8))
    _record_crate(scene, plan, length / 2 - 0.3, 0.2, 0.6, 0.5)
    plan.box(length - 0.1, 0, 0, 0.1, DESK_DEPTH, DESK_HEIGHT).paint(DESK)
    top = plan.box(-0.04, -0.04, DESK_HEIGHT, length + 0.08, DESK_DEPTH + 0.08, 0.07)
    top.paint((60, 60, 70), edge=(120, 120, 135))
    if decks == 1:
        _turntable(scene, plan, length / 2 - 0.31, 0.1)
        return
    for a in (0.12, length - 0.12 - 0.62):
        _turntable(scene, plan, a, 0.1)
    _mixer(scene, plan, length / 2 - 0.16, 0.16)


def _footprint(x, y, length, along, grow):
    la, ld = (length, DESK_DEPTH) if along == "x" else (DESK_DEPTH, length)
    return [(x - grow, y - grow), (x + la + grow, y - grow), (x + la + grow, y + ld + grow),
            (x - grow, y + ld + grow)]


def _record_crate(scene, plan, a, d, la, ld):
    height = 0.34
    crate = plan.box(a, d, 0, la, ld, height)
    crate.paint((225, 115, 30))
    front = plan.front(crate)
    for k in range(4):
        front.rect(0.08 + k * 0.23, 0.2, 0.08 + k * 0.23 + 0.14, 0.75, (160, 70, 15))
    for k, colour in enumerate(RECORD_SLEEVES):
        t = 0.06 + k * 0.88 / len(RECORD_SLEEVES)
        plan.box(a + 0.04, d + ld * t, height - 0.05, la - 0.08, 0.05, 0.14).paint(colour)


def _turntable(scene, plan, a, d):
    deck = plan.box(a, d, DESK_HEIGHT + 0.07, 0.62, 0.6, 0.06)
    deck.paint((150, 150, 162), edge=(210, 210, 220))
    top = deck.top
    top.ellipse(0.45, 0.5, 0.4, 0.4, (20, 20, 22))
    top.ellipse(0.45, 0.5, 0.33, 0.33, (38, 38, 42))
    top.ellipse(0.45, 0.5, 0.1, 0.1, (220, 50, 50))
    top.ellipse(0.45, 0.5, 0.02, 0.02, (240, 240, 240))
    top.line([(0.9, 0.15), (0.88, 0.65), (0.62, 0.78)], (230, 230, 235), 1.0)
    top.ellipse(0.9, 0.15, 0.05, 0.05, (90, 90, 100))


def _mixer(scene, plan, a, d):
    mixer = plan.box(a, d, DESK_HEIGHT + 0.07, 0.32, 0.5, 0.08)
    mixer.paint((30, 30, 36), edge=(110, 110, 125))
    top = mixer.top
    lights = [(240, 60, 60), (250, 210, 40), (60, 220, 90), (60, 160, 250)]
    for k, colour in enumerate(lights):
        top.ellipse(0.25 + 0.5 * (k % 2), 0.2 + 0.15 * (k // 2), 0.08, 0.05, colour)
    for k in range(3):
        top.line([(0.2 + 0.3 * k, 0.55), (0.2 + 0.3 * k, 0.9)], (150, 150, 160), 0.6)
        top.rect(0.15 + 0.3 * k, 0.68, 0.25 + 0.3 * k, 0.76, (230, 230, 235))
