"""Twips to screen pixels, by the same rule as the program's forms layer.

A twip is 1/1440 inch; at 96 dots per inch a pixel is 15 twips. Places are
stored in twips; the left and top edges are converted, and the right and
bottom edges from left + width and top + height, so that neighbours sharing
an edge in twips share it in pixels.
"""

TWIPS_PER_INCH = 1440
DEFAULT_DPI = 96


def twips_to_pixels(twips, dpi=DEFAULT_DPI):
    """Nearest pixel, halves away from zero."""
    scaled = abs(twips) * dpi
    pixels = (scaled + TWIPS_PER_INCH // 2) // TWIPS_PER_INCH
    return -pixels if twips < 0 else pixels


def pixel_rect(left, top, width, height, dpi=DEFAULT_DPI):
    """A place in twips -> (left, top, right, bottom) in pixels, right and
    bottom exclusive, relative to the same origin."""
    return (twips_to_pixels(left, dpi), twips_to_pixels(top, dpi),
            twips_to_pixels(left + width, dpi), twips_to_pixels(top + height, dpi))


def centre_on_screen(client_origin, left, top, width, height, dpi=DEFAULT_DPI):
    """The screen pixel at the centre of a control placed in twips inside a
    client area whose top-left pixel on the screen is client_origin (x, y)."""
    x0, y0, x1, y1 = pixel_rect(left, top, width, height, dpi)
    return client_origin[0] + (x0 + x1) // 2, client_origin[1] + (y0 + y1) // 2
