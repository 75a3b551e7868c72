"""People of the game: a small jointed figure in clothes, in one of a few poses.

A figure is drawn in picture space around the point where it stands; its
joints are given in body heights (u to the right, v upwards from the feet).
"""
from dataclasses import dataclass

from pictures.isometric import shade

BODY_HEIGHT = 1.75  # tiles, floor to the crown of the head

SKIN_LIGHT = (238, 196, 160)
SKIN_TAN = (205, 150, 105)
SKIN_DARK = (140, 90, 60)

STANDING = {
    "foot_l": (-0.065, 0.0), "knee_l": (-0.062, 0.26), "hip_l": (-0.066, 0.48),
    "foot_r": (0.065, 0.0), "knee_r": (0.062, 0.26), "hip_r": (0.066, 0.48),
    "neck": (0.0, 0.79), "shoulder_l": (-0.125, 0.76), "shoulder_r": (0.125, 0.76),
    "elbow_l": (-0.155, 0.6), "hand_l": (-0.16, 0.45),
    "elbow_r": (0.155, 0.6), "hand_r": (0.16, 0.45),
    "head": (0.0, 0.895),
}

# Each pose says only where it differs from standing.
POSES = {
    "standing": {},
    "dancing_arm_up": {
        "elbow_l": (-0.2, 0.9), "hand_l": (-0.17, 1.06),
        "elbow_r": (0.21, 0.66), "hand_r": (0.24, 0.8),
        "knee_l": (-0.11, 0.27), "foot_l": (-0.1, 0.0), "foot_r": (0.08, 0.03),
        "hip_l": (-0.045, 0.5), "hip_r": (0.08, 0.5), "head": (0.015, 0.895),
    },
    "dancing_arms_up": {
        "elbow_l": (-0.2, 0.92), "hand_l": (-0.24, 1.07),
        "elbow_r": (0.2, 0.92), "hand_r": (0.24, 1.07),
        "knee_r": (0.1, 0.25), "foot_r": (0.11, 0.02),
    },
    "dancing_point": {
        "elbow_l": (-0.19, 0.62), "hand_l": (-0.1, 0.52),
        "elbow_r": (0.22, 0.86), "hand_r": (0.3, 1.0),
        "knee_l": (-0.1, 0.24), "foot_l": (-0.13, 0.02),
        "hip_l": (-0.075, 0.5), "hip_r": (0.05, 0.5), "head": (-0.012, 0.895),
    },
    "dancing_sway": {
        "elbow_l": (-0.22, 0.7), "hand_l": (-0.28, 0.82),
        "elbow_r": (0.22, 0.7), "hand_r": (0.28, 0.6),
        "knee_l": (-0.04, 0.25), "knee_r": (0.1, 0.27), "foot_r": (0.13, 0.0),
        "head": (0.02, 0.895),
    },
    "sitting": {
        # Thighs run towards the viewer, so they show short and wide.
        "hip_l": (-0.07, 0.28), "hip_r": (0.07, 0.28),
        "knee_l": (-0.085, 0.2), "knee_r": (0.085, 0.2),
        "foot_l": (-0.08, -0.03), "foot_r": (0.08, -0.03),
        "neck": (0.0, 0.575), "shoulder_l": (-0.125, 0.55), "shoulder_r": (0.125, 0.55),
        "elbow_l": (-0.16, 0.4), "hand_l": (-0.1, 0.3),
        "elbow_r": (0.16, 0.4), "hand_r": (0.1, 0.3),
        "head": (0.0, 0.68),
    },
    "carrying": {
        "elbow_r": (0.21, 0.6), "hand_r": (0.25, 0.7),
    },
    "working_desk": {
        "elbow_l": (-0.16, 0.62), "hand_l": (-0.1, 0.54),
        "elbow_r": (0.16, 0.62), "hand_r": (0.12, 0.55),
        "head": (0.0, 0.885),
    },
}


@dataclass
class Person:
    top: tuple
    bottom: tuple
    hair: tuple = (60, 40, 25)
    hair_style: str = "short"  # short, long, bob, spiky, bun
    skin: tuple = SKIN_LIGHT
    bottom_kind: str = "trousers"  # trousers, shorts, skirt, dress
    shoes: tuple = (35, 30, 30)
    sleeves: str = "short"  # short, long, none
    jacket_inner: tuple = None  # a jacket worn open over this colour
    hat: str = None  # "chef"
    woman: bool = False


def draw_person(scene, x, y, person, pose="standing", facing="front", mirror=False, z=0.0,
                holding=None, shadow=True):
    """Draw a person standing at (x, y); `holding` may be "cake"."""
    if shadow:
        scene.shadow(x, y, 0.17, 70, z)
    height = scene.height_px(BODY_HEIGHT)
    fx, fy = scene.point(x, y, z)
    joints = dict(STANDING, **POSES[pose])
    flip = -1 if mirror else 1

    def at(name, du=0.0, dv=0.0):
        u, v = joints[name]
        return (fx + (u + du) * flip * height, fy - (v + dv) * height)

    figure = _Figure(scene, person, height, at, flip)
    figure.legs(pose)
    if facing == "back":
        figure.arms(front=False)
    figure.torso()
    if facing == "front":
        figure.arms(front=True)
    figure.head(facing)
    if holding == "cake":
        figure.plate_of_cake()


class _Figure:
    def __init__(self, scene, person, height, at, flip):
        self.scene, self.p, self.h, self.at, self.flip = scene, person, height, at, flip
        self.edge = 0.45

    def limb(self, points, widths, colour):
        """A rounded, tapered limb through points, lit from the left."""
        dark = shade(colour, 0.72)
        self._tube(points, widths, dark, 0.0)
        self._tube(points, [w * 0.62 for w in widths], colour, -0.22)

    def _tube(self, points, widths, colour, shift):
        scene = self.scene
        for (p0, w0), (p1, w1) in zip(zip(points, widths), zip(points[1:], widths[1:])):
            dx, dy = p1[0] - p0[0], p1[1] - p0[1]
            length = max(1e-6, (dx * dx + dy * dy) ** 0.5)
            nx, ny = -dy / length, dx / length
            r0, r1 = w0 * self.h / 2, w1 * self.h / 2
            o0 = (p0[0] + shift * r0 * 2, p0[1])
            o1 = (p1[0] + shift * r1 * 2, p1[1])
            scene.polygon([(o0[0] + nx * r0, o0[1] + ny * r0), (o1[0] + nx * r1, o1[1] + ny * r1),
                           (o1[0] - nx * r1, o1[1] - ny * r1), (o0[0] - nx * r0, o0[1] - ny * r0)], colour)
        for p, w in zip(points, widths):
            scene.disc((p[0] + shift * w * self.h, p[1]), w * self.h / 2, colour)

    # --- parts -------------------------------------------------------------
    def legs(self, pose):
        p, at = self.p, self.at
        leg_colour = p.skin if p.bottom_kind in ("skirt", "dress") else p.bottom
        for side in ("l", "r"):
            hip, knee, foot = at("hip_" + side), at("knee_" + side), at("foot_" + side, dv=0.02)
            if p.bottom_kind == "shorts":
                self.limb([hip, knee, foot], [0.085, 0.062, 0.048], p.skin)
                middle = ((hip[0] + knee[0]) / 2, (hip[1] + knee[1]) / 2 + 0.03 * self.h)
                self.limb([hip, middle], [0.095, 0.082], p.bottom)
            else:
                self.limb([hip, knee, foot], [0.088, 0.066, 0.05], leg_colour)
            sx, sy = foot
            r = 0.032 * self.h
            self.scene.pen.ellipse((sx - r * 1.1, sy - r * 0.4, sx + r * 1.1, sy + r * 0.9), fill=p.shoes)
        if p.bottom_kind in ("skirt", "dress"):
            self._skirt(pose)

    def _skirt(self, pose):
        at, colour = self.at, self.p.bottom
        hl, hr = at("hip_l", -0.01, 0.07), at("hip_r", 0.01, 0.07)
        length = 0.14 if pose == "sitting" else 0.2
        kl, kr = at("hip_l", -0.04, 0.07 - length), at("hip_r", 0.04, 0.07 - length)
        self.scene.polygon([hl, hr, kr, kl], shade(colour, 0.85), shade(colour, 0.55), self.edge)
        mid_top = ((hl[0] + hr[0]) / 2, hl[1])
        mid_bottom = ((kl[0] + kr[0]) / 2, kl[1])
        self.scene.polygon([hl, mid_top, mid_bottom, kl], colour)

    def torso(self):
        p, at, scene = self.p, self.at, self.scene
        waist_narrow = 0.022 if p.woman else 0.008
        shoulder_l, shoulder_r = at("shoulder_l", 0.005, 0.01), at("shoulder_r", -0.005, 0.01)
        hip_l, hip_r = at("hip_l", -0.008, 0.04), at("hip_r", 0.008, 0.04)
        waist_l = ((shoulder_l[0] + hip_l[0]) / 2 + waist_narrow * self.h * self.flip,
                   (shoulder_l[1] * 0.4 + hip_l[1] * 0.6))
        waist_r = ((shoulder_r[0] + hip_r[0]) / 2 - waist_narrow * self.h * self.flip,
                   (shoulder_r[1] * 0.4 + hip_r[1] * 0.6))
        body = [shoulder_l, shoulder_r, waist_r, hip_r, hip_l, waist_l]
        colour = p.top
        scene.polygon(body, shade(colour, 0.72), shade(colour, 0.45), self.edge)
        middle = lambda a, b: ((a[0] + b[0]) / 2 + (b[0] - a[0]) * 0.12, (a[1] + b[1]) / 2)
        lit = [shoulder_l, middle(shoulder_l, shoulder_r), middle(waist_l, waist_r),
               middle(hip_l, hip_r), hip_l, waist_l]
        scene.polygon(lit, colour)
        if p.jacket_inner is not None:
            neck = at("neck", 0, -0.01)
            scene.polygon([(neck[0] - 0.03 * self.h, neck[1]), (neck[0] + 0.03 * self.h, neck[1]),
                           (neck[0] + 0.02 * self.h, at("hip_l", 0, 0.04)[1]),
                           (neck[0] - 0.02 * self.h, at("hip_l", 0, 0.04)[1])], p.jacket_inner)
        if p.bottom_kind in ("trousers", "shorts"):
            belt_l, belt_r = at("hip_l", -0.01, 0.045), at("hip_r", 0.01, 0.045)
            scene.line([belt_l, belt_r], shade(p.bottom, 0.7), 1.0)
        if p.bottom_kind == "dress" or p.woman:
            neck = at("neck", 0, -0.005)
            scene.polygon([(neck[0] - 0.035 * self.h, neck[1]), (neck[0] + 0.035 * self.h, neck[1]),
                           (neck[0], neck[1] + 0.05 * self.h)], p.skin)

    def arms(self, front):
        p, at = self.p, self.at
        sleeve_to = {"none": 0.0, "short": 0.45, "long": 1.0}[p.sleeves]
        for side in ("l", "r"):
            shoulder, elbow, hand = at("shoulder_" + side), at("elbow_" + side), at("hand_" + side)
            colour = p.skin if front else shade(p.skin, 0.85)
            self.limb([shoulder, elbow, hand], [0.06, 0.05, 0.04], colour)
            if sleeve_to > 0:
                if sleeve_to >= 1:
                    self.limb([shoulder, elbow, hand], [0.066, 0.056, 0.046], p.top)
                else:
                    end = (shoulder[0] + (elbow[0] - shoulder[0]) * 0.6,
                           shoulder[1] + (elbow[1] - shoulder[1]) * 0.6)
                    self.limb([shoulder, end], [0.07, 0.062], p.top)
            self.scene.disc(hand, 0.024 * self.h, p.skin)

    def head(self, facing):
        p, scene = self.p, self.scene
        neck_top, neck_bottom = self.at("head", 0, -0.06), self.at("neck", 0, -0.01)
        scene.line([neck_bottom, neck_top], shade(p.skin, 0.85), 0.045 * self.h / 3)
        cx, cy = self.at("head")
        rx, ry = 0.072 * self.h, 0.082 * self.h
        hair = p.hair
        if p.hair_style == "long":
            scene.polygon([(cx - rx * 1.15, cy - ry * 0.3), (cx + rx * 1.15, cy - ry * 0.3),
                           (cx + rx * 1.25, cy + ry * 2.0), (cx - rx * 1.25, cy + ry * 2.0)],
                          shade(hair, 0.8), shade(hair, 0.5), self.edge)
        if facing == "back":
            scene.pen.ellipse((cx - rx * 1.08, cy - ry * 1.1, cx + rx * 1.08, cy + ry * 1.02), fill=hair,
                              outline=shade(hair, 0.55))
            scene.pen.ellipse((cx - rx * 0.7, cy - ry * 0.95, cx + rx * 0.1, cy - ry * 0.2),
                              fill=shade(hair, 1.25))
            return
        scene.pen.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=shade(p.skin, 0.8),
                          outline=shade(p.skin, 0.55))
        scene.pen.ellipse((cx - rx * 0.95, cy - ry * 0.95, cx + rx * 0.6, cy + ry * 0.9), fill=p.skin)
        eye = 0.012 * self.h
        for side in (-1, 1):
            ex = cx + side * rx * 0.38
            scene.pen.ellipse((ex - eye * 0.8, cy + ry * 0.05 - eye, ex + eye * 0.8, cy + ry * 0.05 + eye),
                              fill=(40, 30, 30))
        scene.line([(cx - rx * 0.25, cy + ry * 0.55), (cx + rx * 0.25, cy + ry * 0.55)],
                   shade(p.skin, 0.6), 0.5)
        self._hair_on_top(cx, cy, rx, ry, hair)
        if p.hat == "chef":
            hat = (250, 250, 250)
            scene.polygon([(cx - rx * 0.9, cy - ry * 0.6), (cx + rx * 0.9, cy - ry * 0.6),
                           (cx + rx * 1.0, cy - ry * 2.2), (cx - rx * 1.0, cy - ry * 2.2)], hat,
                          (170, 170, 180), self.edge)
            scene.pen.ellipse((cx - rx * 1.35, cy - ry * 3.0, cx + rx * 1.35, cy - ry * 1.7), fill=hat,
                              outline=(170, 170, 180))
            scene.pen.ellipse((cx + rx * 0.1, cy - ry * 2.7, cx + rx * 1.2, cy - ry * 1.9),
                              fill=(222, 222, 230))

    def _hair_on_top(self, cx, cy, rx, ry, hair):
        scene, style = self.scene, self.p.hair_style
        light = shade(hair, 1.3)
        if style == "spiky":
            points = []
            for k in range(9):
                t = k / 8
                reach = 1.55 if k % 2 else 1.05
                points.append((cx - rx * 1.05 + 2.1 * rx * t, cy - ry * (0.3 + (reach - 0.3) *
                               (1 - abs(t - 0.5) * 1.2))))
            points += [(cx + rx * 1.02, cy - ry * 0.15), (cx - rx * 1.02, cy - ry * 0.15)]
            scene.polygon(points, hair, shade(hair, 0.55), self.edge)
            return
        cap = (cx - rx * 1.08, cy - ry * 1.12, cx + rx * 1.08, cy + ry * 0.5)
        scene.pen.chord(cap, 180, 360, fill=hair, outline=shade(hair, 0.55))
        if style in ("long", "bob"):
            drop = 1.75 if style == "long" else 0.75
            for side in (-1, 1):
                scene.polygon([(cx + side * rx * 1.08, cy - ry * 0.4), (cx + side * rx * 0.7, cy - ry * 0.2),
                               (cx + side * rx * 0.78, cy + ry * drop), (cx + side * rx * 1.2, cy + ry * drop)],
                              hair)
        if style == "bun":
            scene.pen.ellipse((cx - rx * 0.45, cy - ry * 1.6, cx + rx * 0.45, cy - ry * 0.85), fill=hair,
                              outline=shade(hair, 0.55))
        scene.pen.chord((cx - rx * 0.7, cy - ry * 0.98, cx + rx * 0.2, cy - ry * 0.35), 180, 360, fill=light)

    def plate_of_cake(self):
        scene = self.scene
        hx, hy = self.at("hand_r", 0.0, 0.025)
        r = 0.1 * self.h
        scene.pen.ellipse((hx - r, hy - r * 0.45, hx + r, hy + r * 0.45), fill=(250, 250, 250),
                          outline=(150, 150, 160))
        cake = (245, 180, 200)
        scene.polygon([(hx - r * 0.5, hy - r * 0.05), (hx + r * 0.5, hy - r * 0.2), (hx + r * 0.5, hy - r * 0.65),
                       (hx - r * 0.5, hy - r * 0.5)], (150, 90, 60))
        scene.polygon([(hx - r * 0.5, hy - r * 0.5), (hx + r * 0.5, hy - r * 0.65), (hx + r * 0.2, hy - r * 0.9),
                       (hx - r * 0.7, hy - r * 0.75)], cake)
        scene.disc((hx - r * 0.05, hy - r * 0.85), r * 0.14, (220, 30, 40))
