"""The announcement screen's own background picture: a small icon-like
drawing in eight colours of a yellow cylinder, its side dithered to look
round, with a magnifying glass over it. The screen's art covers it wholly.
"""
from PIL import Image

CYLINDER_UNDER_GLASS = [
    "................................",
    "................................",
    "................................",
    ".........BBBBBBBBB..............",
    "......BBBYYYYYYYYYBBB...........",
    ".....BYYYWWYYYYYYYYYYB..........",
    "....BYYYWWWWYYYYYYYYOYB.........",
    "....BYYYYWWYYYYYYYYOOYB.........",
    "....BBYYYYYYYYYYYYOOOBB.........",
    "....BYBBBYYYYYYYYYBBBOB.........",
    "....BYYWYBBBBBBBBBYYOOB.........",
    "....BYWYWYWYWYYYYYYYOOB.........",
    "....BYYWYWYWYWYYWYYYOOB.........",
    "....BYWYWYWYWYYYYYYYOOB.........",
    "....BYYWYWYWYWYYWYDDDDB.........",
    "....BYWYWYWYWYYYDDDDDDDD........",
    "....BYYWYWYWYWYDDCWCCCCDD.......",
    "....BYWYWYWYWYYDCWWCCCCCD.......",
    "....BYYWYWYWYWDDCWCCCCCCDD......",
    "....BYWYWYWYWYDDCCCCCCCCDD......",
    "....BYYWYWYWYWDDCCCCCCCCDD......",
    "....BYWYWYWYWYDDCCCCCCCCDD......",
    "....BYYWYWYWYWYDCCCCCCCCD.......",
    "....BYWYWYWYWYYDDCCCCCCDD.......",
    "....BYYWYWYWYWYYDDDDDDDDKK......",
    "....BYWYWYWYWYYYYYDDDDB.KKK.....",
    ".....BYWYWYWYWYYWYYYOB...KKK....",
    "......BBBYWYWYYYYYBBB.....KKK...",
    ".........BBBBBBBBB.........KKK..",
    "............................KKK.",
    ".............................KKK",
    "..............................KK",
]

LEGEND = {
    ".": (192, 192, 192),   # ground
    "B": (0, 0, 128),       # outline of the cylinder
    "Y": (255, 255, 0),     # cylinder
    "W": (255, 255, 255),   # dither and glints
    "O": (128, 128, 0),     # shade on the far side
    "D": (128, 128, 128),   # rim of the glass
    "C": (0, 255, 255),     # glass
    "K": (0, 0, 0),         # handle
}


def draw(size):
    rows = CYLINDER_UNDER_GLASS
    if (len(rows[0]), len(rows)) != tuple(size):
        raise ValueError(f"a {len(rows[0])}x{len(rows)} drawing cannot fill {size}")
    image = Image.new("RGB", size)
    image.putdata([LEGEND[symbol] for row in rows for symbol in row])
    return image
