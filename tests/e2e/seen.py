"""What a user sees, in the terms the tests use: windows by caption, their
children, the focus, and whether a stretch of the screen shows a picture."""
import pathlib
import time

from PIL import Image, ImageChops, ImageStat

import harness
import random_run_checks as checks
from twips import pixel_rect

ASSETS = harness.REPO_ROOT / "assets"


def asset(name):
    return Image.open(ASSETS / name).convert("RGB")


def origin(window):
    return window["client"]["left"], window["client"]["top"]


def client_rect(window):
    c = window["client"]
    return c["left"], c["top"], c["width"], c["height"]


def child(window, text=None, cls=None):
    """The window's child with this text (and class), or None."""
    for c in window["children"]:
        if (text is None or c["text"] == text) and (cls is None or c["class"] == cls):
            return c
    return None


def visible_children(window):
    return [c["text"] for c in window["children"] if c["visible"]]


def focus_of(window):
    focus = window.get("focus")
    return (focus["class"], focus["text"]) if focus else None


def mean_difference(shot, image, screen_xy, image_xy, size):
    """Mean absolute difference (0..255, worst channel) between a square of the
    screenshot and the same square of the image."""
    sx, sy = screen_xy
    ix, iy = image_xy
    a = shot.crop((sx, sy, sx + size, sy + size))
    b = image.crop((ix, iy, ix + size, iy + size))
    return max(ImageStat.Stat(ImageChops.difference(a, b)).mean)


def shows_picture_at(shot, image, inner_origin, image_points, size=10, tolerance=12):
    """Whether, for each (x, y) of the image, the screen shows that part of the
    image drawn unscaled from inner_origin. Returns the worst difference."""
    return max(mean_difference(shot, image, (inner_origin[0] + x, inner_origin[1] + y), (x, y), size)
               for x, y in image_points)


def control_origin(window, place):
    """Top-left screen pixel of a control placed in twips."""
    left, top, _, _ = pixel_rect(*place)
    ox, oy = origin(window)
    return ox + left, oy + top


def control_rect(window, place):
    left, top, right, bottom = pixel_rect(*place)
    ox, oy = origin(window)
    return ox + left, oy + top, ox + right, oy + bottom


def client_look(desktop, window):
    """The pixels of the window's client area (window as the probe reported it)."""
    c = window["client"]
    return desktop.screenshot().crop((c["left"], c["top"], c["right"], c["bottom"]))


def settled_look(desktop, window, settle_s=1.0):
    """The client pixels once two looks a moment apart agree: a screen that
    has just appeared, or been uncovered, may still be painting."""
    deadline = time.monotonic() + settle_s
    last = client_look(desktop, window)
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = client_look(desktop, window)
        if checks.differing_share(last, now) == 0.0:
            return now
        last = now
    return last
