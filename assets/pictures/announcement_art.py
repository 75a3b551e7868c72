"""The announcement art: a tropical island under swirled clouds, a rocky peak
behind it and palms in front, with the next release's name over it.

Places are in final pixels. The right 3 columns and the bottom 7 rows are
cut off on the screen, so nothing that must be read goes there.
"""
import math
import random

from PIL import Image, ImageDraw

from pictures import common

SCALE = 2

EXPANSION = "The Sims House Party"
LINE_NAME = "Reefmark"
NUMBER = "4"
ISLAND = "- Isle of Corvana -"
DEVELOPER = "Vaskel."

HORIZON = 176

# Each cloud: puffs as (centre x, centre y, radius x, radius y), then where its swirl turns.
CLOUDS = [
    ([(150, 48, 46, 22), (196, 36, 40, 26), (238, 50, 40, 20), (120, 60, 30, 14)], (190, 44)),
    ([(390, 28, 44, 20), (432, 40, 38, 22), (356, 42, 34, 16), (470, 30, 30, 16)], (420, 34)),
    ([(40, 150, 30, 11), (78, 144, 34, 13), (110, 152, 26, 10)], (76, 148)),
]

MOUNTAIN = [(170, HORIZON + 6), (214, 120), (236, 104), (252, 70), (268, 58), (282, 30),
            (296, 22), (306, 36), (318, 44), (330, 70), (352, 84), (366, 110), (392, 128),
            (430, 150), (470, HORIZON + 6)]
# Darker rock faces on the side turned from the light.
ROCK_SHADOWS = [
    [(296, 22), (306, 36), (318, 44), (330, 70), (352, 84), (366, 110), (392, 128),
     (430, 150), (470, HORIZON + 6), (330, HORIZON + 6), (312, 120), (304, 70)],
    [(252, 70), (262, 96), (246, 130), (236, 104)],
    [(282, 30), (288, 60), (276, 92), (268, 58)],
]

# The big palms in the left foreground: foot, crown, trunk width at the foot.
FOREGROUND_PALMS = [((28, 272), (58, 58), 16), ((96, 272), (108, 118), 11)]
# The row of small palms along the beach: foot x, height.
BEACH_PALMS = [(150, 44), (188, 54), (226, 40), (262, 50), (300, 46), (338, 56),
               (376, 42), (414, 52), (452, 46), (490, 54)]
BEACH_TOP = 216


def draw(size):
    big = (size[0] * SCALE, size[1] * SCALE)
    picture = common.linear_gradient(big, [(0.0, (22, 70, 178)), (0.55, (70, 140, 226)),
                                           (HORIZON / size[1], (170, 214, 246)),
                                           (1.0, (170, 214, 246))], 90)
    for puffs, swirl in CLOUDS:
        _draw_cloud(picture, puffs, swirl)
    _draw_sea(picture, size)
    _draw_mountain(picture)
    _draw_beach(picture, size)
    for foot, height in BEACH_PALMS:
        base = BEACH_TOP + 22 + (foot % 3) * 4
        _draw_palm(picture, (foot, base), (foot + height * 0.12, base - height),
                   4, height * 0.55, dark=True)
    for foot, crown, width in FOREGROUND_PALMS:
        _draw_palm(picture, foot, crown, width, (foot[1] - crown[1]) * 0.45, dark=False)
    _draw_titles(picture)
    return common.shrink(picture, size)


def _at(*values):
    return [v * SCALE for v in values]


def _points(points):
    return [(x * SCALE, y * SCALE) for x, y in points]


def _draw_cloud(picture, puffs, swirl):
    mask = Image.new("L", picture.size, 0)
    pen = ImageDraw.Draw(mask)
    for x, y, rx, ry in puffs:
        pen.ellipse(_at(x - rx, y - ry, x + rx, y + ry), fill=255)
    mask = common.blurred(mask, 2 * SCALE)
    top = min(y - ry for _, y, _, ry in puffs)
    bottom = max(y + ry for _, y, _, ry in puffs)
    body = common.linear_gradient(picture.size, [(0.0, (255, 255, 255)),
                                                  (top / 268, (255, 255, 255)),
                                                  (bottom / 268, (178, 196, 228)),
                                                  (1.0, (178, 196, 228))], 90)
    common.paint(picture, body, mask)
    # The swirl: a spiral that winds in towards the cloud's heart.
    cx, cy = swirl
    reach = max(rx for *_, rx, _ in puffs) * 0.9
    spiral = []
    for step in range(160):
        t = step / 159
        angle = 3.2 * math.pi * t
        r = reach * (1 - t) + 2
        spiral.append(((cx + r * math.cos(angle)) * SCALE, (cy + r * 0.45 * math.sin(angle)) * SCALE))
    lines = Image.new("L", picture.size, 0)
    ImageDraw.Draw(lines).line(spiral, fill=255, width=3 * SCALE, joint="curve")
    lines = Image.composite(lines, Image.new("L", picture.size, 0), mask)
    common.paint(picture, (150, 172, 214), common.scaled_mask(common.blurred(lines, SCALE), 0.8))


def _draw_sea(picture, size):
    height = size[1] - HORIZON
    sea = common.linear_gradient((picture.size[0], height * SCALE),
                                 [(0.0, (20, 110, 170)), (0.5, (20, 170, 190)),
                                  (1.0, (80, 220, 210))], 90)
    picture.paste(sea, (0, HORIZON * SCALE))
    pen = ImageDraw.Draw(picture)
    for row, y in enumerate(range(HORIZON + 4, size[1], 7)):
        for x in range(-20 + (row % 2) * 23, size[0], 46):
            pen.line(_points([(x, y), (x + 14, y)]), fill=(150, 230, 235), width=SCALE)


def _draw_mountain(picture):
    mask = Image.new("L", picture.size, 0)
    ImageDraw.Draw(mask).polygon(_points(MOUNTAIN), fill=255)
    rock = common.linear_gradient(picture.size, [(0.0, (196, 180, 160)), (0.3, (160, 140, 116)),
                                                 (0.7, (110, 110, 80)), (1.0, (80, 100, 60))], 90)
    common.paint(picture, rock, mask)
    pen = ImageDraw.Draw(picture)
    for face in ROCK_SHADOWS:
        shade = Image.new("L", picture.size, 0)
        ImageDraw.Draw(shade).polygon(_points(face), fill=110)
        common.paint(picture, (40, 34, 44), Image.composite(shade, Image.new("L", picture.size, 0), mask))
    # Cracks and ledges in the rock.
    for crack in ([(296, 22), (292, 48), (298, 72), (290, 100)],
                  [(268, 58), (262, 84), (270, 112)],
                  [(330, 70), (322, 96), (336, 126), (330, 150)],
                  [(236, 104), (232, 130), (240, 150)]):
        pen.line(_points(crack), fill=(70, 58, 52), width=SCALE, joint="curve")
    # Jungle at the mountain's foot: clumps of trees of uneven size, the same every run.
    chance = random.Random(4)
    for x in range(172, 474, 9):
        lift = 10 + 12 * math.sin((x - 172) / 300 * math.pi) + chance.uniform(-4, 6)
        radius = chance.uniform(8, 14)
        shade = chance.choice([(28, 92, 40), (34, 106, 44), (24, 80, 36)])
        pen.ellipse(_at(x - radius, HORIZON - lift, x + radius, HORIZON + 8), fill=shade)
        top = HORIZON - lift
        pen.chord(_at(x - radius * 0.7, top + 1, x + radius * 0.3, top + radius * 0.9), 180, 360,
                  fill=(62, 132, 56))


def _draw_beach(picture, size):
    pen = ImageDraw.Draw(picture)
    shore = [(0, BEACH_TOP + 10), (110, BEACH_TOP + 4), (250, BEACH_TOP), (390, BEACH_TOP + 3),
             (size[0], BEACH_TOP - 1)]
    sand = common.linear_gradient(picture.size, [(0.0, (240, 222, 160)),
                                                 (BEACH_TOP / size[1], (240, 222, 160)),
                                                 (1.0, (206, 176, 110))], 90)
    mask = Image.new("L", picture.size, 0)
    ImageDraw.Draw(mask).polygon(_points(shore + [(size[0], size[1]), (0, size[1])]), fill=255)
    common.paint(picture, sand, mask)
    pen.line(_points(shore), fill=(250, 252, 255), width=2 * SCALE)


def _draw_palm(picture, foot, crown, width, frond_length, dark):
    pen = ImageDraw.Draw(picture)
    trunk_colour = (70, 52, 34) if dark else (122, 88, 52)
    leaf = (18, 76, 36) if dark else (34, 120, 46)
    rib = (40, 110, 50) if dark else (120, 180, 80)
    (fx, fy), (cx, cy) = foot, crown
    # The trunk bows a little away from the straight line, as palms lean into the wind.
    bow = (fy - cy) * 0.06
    joints, widths = [], []
    for i in range(9):
        t = i / 8
        joints.append(((fx + (cx - fx) * t + bow * math.sin(math.pi * t)) * SCALE,
                       (fy + (cy - fy) * t) * SCALE))
        widths.append((width * (1 - 0.55 * t)) * SCALE)
    common.tapered_limb(pen, joints, widths, trunk_colour)
    if not dark:
        for (x, y), w in zip(joints[1:-1], widths[1:-1]):
            pen.line([(x - w / 2, y), (x + w / 2, y + 3 * SCALE)], fill=(84, 60, 36), width=SCALE)
    for degrees in (-170, -140, -110, -70, -40, -10, 20, 160, 200):
        _draw_frond(pen, (cx, cy), math.radians(degrees), frond_length, leaf, rib)
    pen.ellipse(_at(cx - 3, cy - 2, cx + 3, cy + 4), fill=(96, 64, 30))


def _draw_frond(pen, crown, angle, length, leaf, rib):
    cx, cy = crown
    dx, dy = math.cos(angle), math.sin(angle)
    spine = []
    for i in range(13):
        t = i / 12
        # Fronds arch out and droop towards their tips.
        spine.append((cx + dx * length * t, cy + dy * length * t * 0.7 + length * 0.55 * t * t))
    for i, (a, b) in enumerate(zip(spine, spine[1:])):
        t = (i + 0.5) / 12
        half = length * 0.16 * math.sin(math.pi * min(1.0, t * 1.15))
        nx, ny = -(b[1] - a[1]), b[0] - a[0]
        norm = math.hypot(nx, ny) or 1
        nx, ny = nx / norm * half, ny / norm * half
        # Leaflets swept back towards the stem.
        pen.polygon(_points([a, b, (a[0] + nx - (b[0] - a[0]), a[1] + ny - (b[1] - a[1]))]), fill=leaf)
        pen.polygon(_points([a, b, (a[0] - nx - (b[0] - a[0]), a[1] - ny - (b[1] - a[1]))]), fill=leaf)
    pen.line(_points(spine), fill=rib, width=SCALE, joint="curve")


def _draw_titles(picture):
    corner_face = common.font(common.SANS_BOLD, 11 * SCALE)
    corner = common.text_mask(picture.size, EXPANSION, corner_face, _at(8, 6))
    common.shadow(picture, corner, _at(1, 1), SCALE, opacity=0.8)
    common.paint(picture, (255, 255, 255), corner)

    title_face = common.font(common.TYPEWRITER_BOLD, 66 * SCALE)
    title = common.text_mask(picture.size, LINE_NAME, title_face, _at(206, 124), anchor="mm")
    edge = common.text_mask(picture.size, LINE_NAME, title_face, _at(206, 124), anchor="mm",
                            stroke_width=SCALE)
    common.glow(picture, title, (255, 150, 0), 10 * SCALE, strength=2.2)
    common.glow(picture, title, (255, 240, 120), 3 * SCALE, strength=1.6)
    common.paint(picture, (150, 70, 0), edge)
    common.paint(picture, (255, 222, 30), title)

    _draw_number(picture)

    subtitle_face = common.font(common.TYPEWRITER_BOLD, 20 * SCALE)
    subtitle = common.text_mask(picture.size, ISLAND, subtitle_face, _at(206, 168), anchor="mm")
    common.glow(picture, subtitle, (0, 20, 80), 3 * SCALE, strength=2.0)
    common.paint(picture, (255, 236, 120), subtitle)

    credit_face = common.font(common.SANS_BOLD, 11 * SCALE)
    credit = common.text_mask(picture.size, DEVELOPER, credit_face, _at(254, 251), anchor="mm")
    common.glow(picture, credit, (40, 20, 0), 2 * SCALE, strength=2.5)
    common.paint(picture, (255, 224, 40), credit)


def _draw_number(picture):
    """The numeral as a white outline in a blue halo, lit from inside rather than filled."""
    face = common.font(common.TYPEWRITER_BOLD, 150 * SCALE)
    centre = _at(440, 130)
    shape = common.text_mask(picture.size, NUMBER, face, centre, anchor="mm")
    outline = common.text_mask(picture.size, NUMBER, face, centre, anchor="mm",
                               stroke_width=4 * SCALE)
    common.glow(picture, outline, (40, 110, 255), 12 * SCALE, strength=2.5)
    common.glow(picture, outline, (255, 255, 255), 4 * SCALE, strength=2.0)
    common.paint(picture, (255, 255, 255), outline)
    common.paint(picture, (70, 140, 255), shape)
    common.paint(picture, (170, 210, 255), common.scaled_mask(common.blurred(shape, 3 * SCALE), 0.9))
