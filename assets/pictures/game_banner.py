"""The game-name banner: the game's name in glossy light blue over a white
glow on black, and three of the game's people, head and shoulders, below it.

Places are in final pixels; the last three columns and rows are never shown.
"""
from PIL import Image, ImageDraw

from pictures import common

SCALE = 3

GAME_NAME = "Thesims"
GAME_NAME_CENTRE = (198, 28)
GAME_NAME_SIZE = 46

SKIN = (246, 206, 170)
BLONDE = (250, 214, 96)
BLONDE_SHADE = (214, 166, 50)
PALE_BLONDE = (255, 232, 150)
PALE_BLONDE_SHADE = (222, 184, 90)
BROWN = (110, 66, 34)
BROWN_SHADE = (74, 42, 20)

# The three people, left to right: where their faces stand and what sets them apart.
PEOPLE = [
    {"x": 100, "hair": BLONDE, "hair_shade": BLONDE_SHADE, "long_hair": True,
     "beard": False, "clothes": (214, 40, 96), "lips": (206, 40, 60)},
    {"x": 198, "hair": PALE_BLONDE, "hair_shade": PALE_BLONDE_SHADE, "long_hair": True,
     "beard": False, "clothes": (30, 150, 120), "lips": (206, 40, 60)},
    {"x": 296, "hair": BROWN, "hair_shade": BROWN_SHADE, "long_hair": False,
     "beard": True, "clothes": (40, 80, 170), "lips": (150, 60, 50)},
]
FACE_TOP = 56
FACE_SIZE = (30, 38)


def draw(size):
    big = (size[0] * SCALE, size[1] * SCALE)
    # Black ground, white in the middle: one radial gradient does both.
    picture = common.radial_gradient(big, (200 * SCALE, 64 * SCALE), (175 * SCALE, 72 * SCALE),
                                     [(0.0, (255, 255, 255)), (0.4, (238, 242, 250)),
                                      (0.75, (90, 96, 110)), (1.0, (0, 0, 0))])
    for person in PEOPLE:
        _draw_person(picture, person)
    _draw_game_name(picture)
    return common.shrink(picture, size)


def _s(*values):
    return [v * SCALE for v in values]


def _draw_game_name(picture):
    typeface = common.font(common.HELVETICA_BOLD, GAME_NAME_SIZE * SCALE)
    centre = _s(*GAME_NAME_CENTRE)
    letters = common.text_mask(picture.size, GAME_NAME, typeface, centre, anchor="mm")
    outline = common.text_mask(picture.size, GAME_NAME, typeface, centre, anchor="mm",
                               stroke_width=2 * SCALE)
    common.glow(picture, outline, (120, 190, 255), 6 * SCALE, strength=1.4)
    common.paint(picture, (10, 40, 110), outline)
    left, top, right, bottom = letters.getbbox()
    body = common.linear_gradient((right - left, bottom - top),
                                  [(0.0, (225, 245, 255)), (0.48, (140, 205, 255)),
                                   (0.52, (70, 160, 240)), (1.0, (150, 215, 255))], 90)
    fill = Image.new("RGB", picture.size)
    fill.paste(body, (left, top))
    common.paint(picture, fill, letters)
    # The gloss: a bright curved highlight over the upper half of each letter.
    highlight = Image.new("L", picture.size, 0)
    ImageDraw.Draw(highlight).ellipse((left - 40 * SCALE, top - 30 * SCALE,
                                       right + 40 * SCALE, top + (bottom - top) * 0.48), fill=150)
    gloss = Image.composite(highlight, Image.new("L", picture.size, 0), letters)
    common.paint(picture, (255, 255, 255), common.blurred(gloss, SCALE))


def _draw_person(picture, person):
    pen = ImageDraw.Draw(picture)
    cx = person["x"] * SCALE
    face_w, face_h = _s(*FACE_SIZE)
    top = FACE_TOP * SCALE
    chin = top + face_h

    # Long hair falls behind the shoulders, so it is drawn first.
    if person["long_hair"]:
        pen.rounded_rectangle((cx - face_w * 0.72, top - 4 * SCALE, cx + face_w * 0.72,
                               chin + 16 * SCALE), radius=face_w * 0.5, fill=person["hair_shade"])
        pen.rounded_rectangle((cx - face_w * 0.66, top - 5 * SCALE, cx + face_w * 0.66,
                               chin + 12 * SCALE), radius=face_w * 0.5, fill=person["hair"])

    # Shoulders and clothes, running off the bottom edge.
    shoulder_top = chin + 6 * SCALE
    pen.rounded_rectangle((cx - 40 * SCALE, shoulder_top, cx + 40 * SCALE, 150 * SCALE),
                          radius=22 * SCALE, fill=person["clothes"])
    neck_w = face_w * 0.36
    pen.rectangle((cx - neck_w / 2, chin - 8 * SCALE, cx + neck_w / 2, shoulder_top + 5 * SCALE),
                  fill=SKIN)
    pen.chord((cx - neck_w * 0.9, shoulder_top - 4 * SCALE, cx + neck_w * 0.9,
               shoulder_top + 12 * SCALE), 0, 180, fill=SKIN)
    if person["beard"]:
        # A collar marks the man's shirt.
        pen.polygon([(cx - neck_w * 1.2, shoulder_top), (cx, shoulder_top + 12 * SCALE),
                     (cx - 4 * SCALE, shoulder_top + 14 * SCALE),
                     (cx - neck_w * 1.4, shoulder_top + 5 * SCALE)], fill=(230, 235, 245))
        pen.polygon([(cx + neck_w * 1.2, shoulder_top), (cx, shoulder_top + 12 * SCALE),
                     (cx + 4 * SCALE, shoulder_top + 14 * SCALE),
                     (cx + neck_w * 1.4, shoulder_top + 5 * SCALE)], fill=(230, 235, 245))

    # Face, ears.
    ear = 4 * SCALE
    for side in (-1, 1):
        ex = cx + side * face_w / 2
        pen.ellipse((ex - ear, top + face_h * 0.42, ex + ear, top + face_h * 0.62), fill=SKIN)
    pen.ellipse((cx - face_w / 2, top, cx + face_w / 2, chin), fill=SKIN)

    if person["beard"]:
        _draw_beard(pen, cx, top, face_w, face_h, person)

    # Fringe over the brow.
    hair_top = top - 5 * SCALE
    pen.chord((cx - face_w * 0.58, hair_top, cx + face_w * 0.58, top + face_h * 0.62),
              180, 360, fill=person["hair"])
    if person["beard"]:
        # Sideburns join the short hair to the beard.
        for side in (-1, 1):
            x0 = cx + side * face_w / 2
            pen.polygon([(x0, top + face_h * 0.25), (x0 - side * face_w * 0.12, top + face_h * 0.25),
                         (x0 - side * face_w * 0.1, top + face_h * 0.6), (x0 + side * SCALE, top + face_h * 0.6)],
                        fill=person["hair"])
    else:
        pen.ellipse((cx - face_w * 0.30, hair_top + 2 * SCALE, cx + face_w * 0.05, hair_top + 8 * SCALE),
                    fill=_lighter(person["hair"]))

    _draw_features(pen, cx, top, face_w, face_h, person)


def _draw_beard(pen, cx, top, face_w, face_h, person):
    hair = person["hair"]
    jaw_top = top + face_h * 0.52
    pen.chord((cx - face_w / 2 - SCALE, top + face_h * 0.05, cx + face_w / 2 + SCALE,
               top + face_h + 4 * SCALE), 0, 180, fill=hair)
    pen.rectangle((cx - face_w / 2 - SCALE, jaw_top, cx + face_w / 2 + SCALE,
                   top + face_h * 0.55), fill=hair)
    # Moustache, and the mouth showing through the beard.
    mouth_y = top + face_h * 0.74
    pen.ellipse((cx - face_w * 0.26, mouth_y - 4 * SCALE, cx + face_w * 0.26, mouth_y + SCALE),
                fill=person["hair_shade"])
    pen.ellipse((cx - face_w * 0.12, mouth_y + 0.5 * SCALE, cx + face_w * 0.12, mouth_y + 3 * SCALE),
                fill=person["lips"])
    # Cheeks above the beard line.
    pen.ellipse((cx - face_w * 0.40, top + face_h * 0.42, cx - face_w * 0.10, top + face_h * 0.60),
                fill=SKIN)
    pen.ellipse((cx + face_w * 0.10, top + face_h * 0.42, cx + face_w * 0.40, top + face_h * 0.60),
                fill=SKIN)


def _draw_features(pen, cx, top, face_w, face_h, person):
    eye_y = top + face_h * 0.44
    for side in (-1, 1):
        ex = cx + side * face_w * 0.2
        pen.ellipse((ex - 3.2 * SCALE, eye_y - 2.2 * SCALE, ex + 3.2 * SCALE, eye_y + 2.2 * SCALE),
                    fill=(255, 255, 255))
        pen.ellipse((ex - 1.8 * SCALE, eye_y - 1.9 * SCALE, ex + 1.8 * SCALE, eye_y + 1.9 * SCALE),
                    fill=(60, 110, 170) if not person["beard"] else (90, 60, 30))
        pen.ellipse((ex - 0.8 * SCALE, eye_y - 0.8 * SCALE, ex + 0.8 * SCALE, eye_y + 0.8 * SCALE),
                    fill=(10, 10, 20))
        brow_y = eye_y - 5 * SCALE
        pen.line([(ex - 3.5 * SCALE, brow_y), (ex + 3.5 * SCALE, brow_y)],
                 fill=person["hair_shade"], width=round(1.2 * SCALE))
    nose_y = top + face_h * 0.62
    pen.line([(cx, eye_y + 2 * SCALE), (cx - 1.5 * SCALE, nose_y), (cx + 1 * SCALE, nose_y)],
             fill=(200, 140, 110), width=round(1 * SCALE))
    if not person["beard"]:
        mouth_y = top + face_h * 0.76
        pen.chord((cx - 5 * SCALE, mouth_y - 3 * SCALE, cx + 5 * SCALE, mouth_y + 3 * SCALE),
                  0, 180, fill=person["lips"])
        for side in (-1, 1):
            bx = cx + side * face_w * 0.3
            pen.ellipse((bx - 3 * SCALE, nose_y - 1 * SCALE, bx + 3 * SCALE, nose_y + 2 * SCALE),
                        fill=(248, 180, 160))


def _lighter(colour):
    return common.mix(colour, (255, 255, 255), 0.45)
