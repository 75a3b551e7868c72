"""The title art: the product's name over a rainbow wheel, two dancers, and
the club's name on a glowing plate at the foot.

Places are given in final pixels of the image and drawn at SCALE times that
size. The image sits 2 pixels in from the window's corner, so the "Enter"
button covers image x 110..343, y 406..463, the middle of the plate; the
three small buttons cover y 6..39 above the name. Only the top left 491 by
493 pixels are ever seen.
"""
from PIL import Image, ImageDraw

from pictures import common

SCALE = 2

WHEEL_CENTRE = (215, 285)
# Puts green to the right of the centre and blue-violet to its lower left, so
# that the magenta and yellow dancers stand on their opposite colours.
WHEEL_START_DEGREES = -120

NAME = "Tavernix"
NAME_CENTRE = (245, 108)
NAME_SIZE = 90

PLATE_BOX = (96, 394, 357, 476)
PLATE_NAME = "Velvetlanes"
PLATE_NAME_CENTRE = (226.5, 435)
PLATE_BEADS = 30

YELLOW = (255, 226, 0)
MAGENTA = (236, 0, 168)

# The dancers, part by part in final pixels: ("ellipse", centre, radii),
# ("limb", joints, width at each joint) or ("polygon", corners).
YELLOW_DANCER = [
    ("ellipse", (87, 191), (27, 28)),                                  # hair
    ("limb", [(76, 180), (58, 190), (48, 212), (50, 234)], [22, 18, 13, 8]),  # pony-tail
    ("ellipse", (93, 197), (22, 25)),                                  # face
    ("limb", [(95, 214), (96, 240)], [16, 18]),                        # neck
    ("polygon", [(66, 238), (126, 236), (130, 250), (114, 300), (120, 340),
                 (70, 340), (78, 300), (62, 252)]),                    # body
    ("limb", [(70, 248), (124, 246)], [22, 22]),                       # shoulders
    ("limb", [(122, 248), (150, 206), (162, 166), (165, 150)], [21, 16, 12, 14]),  # arm up
    ("limb", [(68, 250), (44, 294), (28, 334)], [21, 15, 13]),         # arm down
    ("polygon", [(72, 326), (118, 326), (160, 430), (130, 438), (96, 432),
                 (62, 440), (32, 430)]),                               # skirt
    ("limb", [(80, 420), (70, 468), (62, 512)], [26, 20, 16]),         # legs
    ("limb", [(112, 420), (126, 468), (134, 512)], [26, 20, 16]),
]
MAGENTA_DANCER = [
    ("ellipse", (341, 213), (16, 18)),                                 # head
    ("limb", [(341, 226), (341, 244)], [12, 13]),                      # neck
    ("polygon", [(314, 244), (368, 244), (362, 300), (356, 332),
                 (326, 332), (320, 300)]),                             # body
    ("limb", [(318, 251), (364, 251)], [17, 17]),                      # shoulders
    ("limb", [(364, 252), (386, 224), (406, 188), (410, 180)], [16, 12, 9, 11]),   # arm pointing up
    ("limb", [(318, 252), (298, 280), (322, 304)], [16, 12, 10]),      # hand on hip
    ("limb", [(330, 326), (352, 326)], [22, 22]),                      # hips
    ("limb", [(332, 330), (318, 366), (310, 402)], [20, 16, 12]),      # legs
    ("limb", [(352, 330), (368, 364), (380, 398)], [20, 16, 12]),
    ("ellipse", (304, 404), (10, 5)),                                  # shoes
    ("ellipse", (386, 400), (10, 5)),
]


def draw(size):
    big = (size[0] * SCALE, size[1] * SCALE)
    picture = _wheel(big)
    _draw_name(picture)
    for dancer, colour in ((YELLOW_DANCER, YELLOW), (MAGENTA_DANCER, MAGENTA)):
        _draw_dancer(picture, dancer, colour)
    _draw_plate(picture)
    return common.shrink(picture, size)


def _at_scale(point):
    return (point[0] * SCALE, point[1] * SCALE)


def _wheel(big):
    centre = _at_scale(WHEEL_CENTRE)
    wheel = common.conical_gradient(big, centre, common.RAINBOW, WHEEL_START_DEGREES)
    # A brighter heart and darker rim give the flat wheel some depth.
    reach = max(big) * 0.9
    light = common.radial_gradient(big, centre, (reach, reach),
                                   [(0.0, (255, 255, 255)), (0.35, (0, 0, 0))])
    common.paint(wheel, (255, 255, 255), common.scaled_mask(light.convert("L"), 0.55))
    dark = common.radial_gradient(big, centre, (reach, reach),
                                  [(0.45, (0, 0, 0)), (1.0, (255, 255, 255))])
    common.paint(wheel, (20, 0, 40), common.scaled_mask(dark.convert("L"), 0.45))
    return wheel


def _draw_name(picture):
    typeface = common.font(common.BOOKMAN_BOLD, NAME_SIZE * SCALE)
    centre = _at_scale(NAME_CENTRE)
    letters = common.text_mask(picture.size, NAME, typeface, centre, anchor="mm")
    outline = common.text_mask(picture.size, NAME, typeface, centre, anchor="mm",
                               stroke_width=3 * SCALE)
    common.shadow(picture, outline, (5 * SCALE, 7 * SCALE), 7 * SCALE, opacity=0.85)
    common.paint(picture, (255, 255, 255), outline)
    box = letters.getbbox()
    fill = Image.new("RGB", picture.size)
    band = common.linear_gradient((box[2] - box[0], box[3] - box[1]), common.RAINBOW[:-1], 0)
    fill.paste(band, box[:2])
    common.paint(picture, fill, letters)
    # A pale sheen across the upper half of the letters, as on lacquer.
    sheen = common.linear_gradient((box[2] - box[0], box[3] - box[1]),
                                   [(0.0, (150, 150, 150)), (0.5, (0, 0, 0))], 90)
    sheen_mask = Image.new("L", picture.size, 0)
    sheen_mask.paste(sheen.convert("L"), box[:2])
    common.paint(picture, (255, 255, 255),
                 Image.composite(sheen_mask, Image.new("L", picture.size, 0), letters))


def _draw_dancer(picture, parts, colour):
    shape = Image.new("L", picture.size, 0)
    pen = ImageDraw.Draw(shape)
    for kind, *rest in parts:
        if kind == "ellipse":
            (x, y), (rx, ry) = _at_scale(rest[0]), _at_scale(rest[1])
            pen.ellipse((x - rx, y - ry, x + rx, y + ry), fill=255)
        elif kind == "limb":
            common.tapered_limb(pen, [_at_scale(p) for p in rest[0]],
                                [w * SCALE for w in rest[1]], 255)
        else:
            pen.polygon([_at_scale(p) for p in rest[0]], fill=255)
    common.shadow(picture, shape, (4 * SCALE, 4 * SCALE), 6 * SCALE, opacity=0.45)
    common.paint(picture, colour, shape)


def _draw_plate(picture):
    box = [v * SCALE for v in PLATE_BOX]
    plate = common.ellipse_mask(picture.size, box)
    common.glow(picture, plate, (225, 245, 255), 14 * SCALE, strength=2.2)
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    rx, ry = (box[2] - box[0]) / 2, (box[3] - box[1]) / 2
    face = common.radial_gradient(picture.size, (cx, cy - ry * 0.25), (rx, ry),
                                  [(0.0, (250, 253, 255)), (0.7, (196, 224, 250)),
                                   (1.0, (150, 192, 238))])
    common.paint(picture, face, plate)
    ImageDraw.Draw(picture).ellipse(box, outline=(110, 150, 210), width=2 * SCALE)
    _draw_beads(picture, cx, cy, rx - 7 * SCALE, ry - 6 * SCALE)
    typeface = common.font(common.SERIF_BOLD, 17 * SCALE)
    pen = ImageDraw.Draw(picture)
    pen.text(_at_scale(PLATE_NAME_CENTRE), PLATE_NAME, font=typeface, anchor="mm",
             fill=(30, 50, 120))


def _draw_beads(picture, cx, cy, rx, ry):
    pen = ImageDraw.Draw(picture)
    r = 3.2 * SCALE
    highlight = r * 0.45
    for x, y in common.points_along_ellipse((cx, cy), (rx, ry), PLATE_BEADS):
        pen.ellipse((x - r, y - r, x + r, y + r), fill=(120, 160, 215))
        hx, hy = x - r * 0.25, y - r * 0.25
        pen.ellipse((hx - highlight, hy - highlight, hx + highlight, hy + highlight),
                    fill=(255, 255, 255))
