"""Encodes an icon image the way an RT_ICON resource holds it: a
BITMAPINFOHEADER whose height counts the colour bitmap and the mask together,
the palette, the colour (XOR) bitmap, then the transparency (AND) mask; both
bitmaps bottom-up with every row padded to four bytes.
"""
import struct

BLACK_AND_WHITE = [(0, 0, 0), (255, 255, 255)]

# The standard 16-colour VGA palette, in the order Windows gives it.
VGA_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

PALETTES = {1: BLACK_AND_WHITE, 4: VGA_16}
HEADER_SIZE = 40


def encode(image, bits):
    """The resource bytes of image (RGBA; alpha below half is transparent) at 1 or 4 bits a pixel."""
    palette = PALETTES[bits]
    image = image.convert("RGBA")
    width, height = image.size
    pixels = list(image.getdata())
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    transparent = [[alpha < 128 for *_, alpha in row] for row in rows]
    # Transparent pixels carry colour 0 so that the XOR step leaves the screen as it is.
    indices = [[0 if clear else _nearest(palette, pixel[:3]) for pixel, clear in zip(row, flags)]
               for row, flags in zip(rows, transparent)]
    colour_bitmap = b"".join(_pack_row(row, bits) for row in reversed(indices))
    mask = b"".join(_pack_row([int(clear) for clear in row], 1) for row in reversed(transparent))
    header = struct.pack("<IiiHHIIiiII", HEADER_SIZE, width, 2 * height, 1, bits, 0,
                         len(colour_bitmap) + len(mask), 0, 0, 0, 0)
    palette_bytes = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + palette_bytes + colour_bitmap + mask


def _nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))


def _pack_row(values, bits):
    """One bitmap row, leftmost pixel in the high bits of the first byte, padded to 4 bytes."""
    per_byte = 8 // bits
    packed = bytearray()
    for start in range(0, len(values), per_byte):
        byte = 0
        for offset, value in enumerate(values[start:start + per_byte]):
            byte |= value << (8 - bits * (offset + 1))
        packed.append(byte)
    packed.extend(b"\0" * (-len(packed) % 4))
    return bytes(packed)
