"""The window icon in the title bars and the taskbar: a white window seen a
little from the left, so that its right side lies further back, with a cyan
title bar and a light grey band below it, casting a shadow to the lower right.

One drawing per size, pixel by pixel; the 2-colour image reads the 32 by 32
drawing through its own legend.
"""
from PIL import Image

# "." is transparent.
WINDOW_32 = [
    "................................",
    "................................",
    "................................",
    "..KKKK..........................",
    "..KCCCKKKKKKKKK.................",
    "..KCCCCCCCCCCCCKKKKKKK..........",
    "..KCCCCCCCCCCCCCCCCCCCKKKKK.....",
    "..KCCCCCCCCCCCCCCCCCCCCCCCK.....",
    "..KKKKKKKCCCCCCCCCCCCCCCCCKSS...",
    "..KLLLLLLKKKKKKKKKKKCCCCCCKSS...",
    "..KLLLLLLLLLLLLLLLLLKKKKKKKSS...",
    "..KWWWWWWLLLLLLLLLLLLLLLLLKSS...",
    "..KWWWWWWWWWWWWWWWWWLLLLLLKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWKSS...",
    "..KWWWWWWWWWWWWWWWWWWWWKKKKSS...",
    "..KWWWWWWWWWWWKKKKKKKKKSSSSSS...",
    "..KWWWWKKKKKKKSSSSSSSSSSSSSSS...",
    "..KKKKKSSSSSSSSSSSSSSSSSS.......",
    "....SSSSSSSSSSSS................",
    "....SSSSS.......................",
    "................................",
    "................................",
    "................................",
]

WINDOW_16 = [
    "................",
    "................",
    ".KKKKKKK........",
    ".KCCCCCCKKKKKK..",
    ".KCCCCCCCCCCCKS.",
    ".KKKKKKCCCCCCKS.",
    ".KLLLLLKKKKKKKS.",
    ".KWWWWWWLLLLLKS.",
    ".KWWWWWWWWWWWKS.",
    ".KWWWWWWWWWWWKS.",
    ".KWWWWWWWWWWWKS.",
    ".KWWWWWWWWWWWKS.",
    ".KWWWWWKKKKKKKS.",
    ".KKKKKKSSSSSSSS.",
    "..SSSSSS........",
    "................",
]

TRANSPARENT = (0, 0, 0, 0)

COLOUR_LEGEND = {
    ".": TRANSPARENT,
    "K": (0, 0, 0, 255),          # outline
    "C": (0, 255, 255, 255),      # title bar
    "L": (192, 192, 192, 255),    # band under the title bar
    "W": (255, 255, 255, 255),    # window
    "S": (128, 128, 128, 255),    # shadow
}

# With two colours only, the lines and the shadow are black and the rest white.
MONO_LEGEND = {
    ".": TRANSPARENT,
    "K": (0, 0, 0, 255),
    "C": (255, 255, 255, 255),
    "L": (255, 255, 255, 255),
    "W": (255, 255, 255, 255),
    "S": (0, 0, 0, 255),
}


def draw_mono_32(size):
    return _from_rows(WINDOW_32, MONO_LEGEND, size)


def draw_colour_32(size):
    return _from_rows(WINDOW_32, COLOUR_LEGEND, size)


def draw_colour_16(size):
    return _from_rows(WINDOW_16, COLOUR_LEGEND, size)


def _from_rows(rows, legend, size):
    if (len(rows[0]), len(rows)) != tuple(size):
        raise ValueError(f"a {len(rows[0])}x{len(rows)} drawing cannot fill {size}")
    image = Image.new("RGBA", size)
    image.putdata([legend[symbol] for row in rows for symbol in row])
    return image
