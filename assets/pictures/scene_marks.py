"""Marks the game lays over its view: the green diamond over the chosen
person, a thought bubble with what someone wants, and the faint logo."""
import math

from pictures.isometric import mix, shade
from pictures.scene_lettering import font

DIAMOND_GREEN = (70, 220, 60)


def diamond_points(cx, cy, size, turn=0.35):
    """Corners of an upright diamond (two pyramids base to base) seen from above:
    top, bottom, and the four corners of the middle square."""
    top, bottom = (cx, cy - size * 1.25), (cx, cy + size * 1.45)
    ring = []
    for k in range(4):
        angle = turn + k * math.pi / 2
        ring.append((cx + size * 0.62 * math.cos(angle), cy + size * 0.22 * math.sin(angle)))
    return top, bottom, ring


def diamond(pen, cx, cy, size, colour=DIAMOND_GREEN, alpha=255):
    """Paint the faceted green diamond with pen (an RGBA ImageDraw)."""
    top, bottom, ring = diamond_points(cx, cy, size)
    facets = []
    for k in range(4):
        a, b = ring[k], ring[(k + 1) % 4]
        if (a[1] + b[1]) / 2 < cy - 1e-6:
            continue  # a facet on the far side
        light = 1.25 - 0.45 * (a[0] + b[0] - 2 * cx) / (2 * size)
        facets.append(([top, a, b], light * 1.08))
        facets.append(([bottom, a, b], light * 0.78))
    pen.polygon([top, min(ring), bottom, max(ring)], fill=shade(colour, 0.45) + (alpha,))
    for points, light in facets:
        pen.polygon(points, fill=shade(colour, light) + (alpha,))
    pen.line([top, bottom], fill=shade(colour, 1.5) + (alpha // 2,), width=max(1, round(size / 12)))


def marker(scene, x, y, z):
    """The green diamond floating over the chosen person."""
    cx, cy = scene.point(x, y, z)
    size = scene.px(9)

    def halo(pen):
        pen.ellipse((cx - size * 1.3, cy - size * 1.6, cx + size * 1.3, cy + size * 1.6),
                    fill=mix(DIAMOND_GREEN, (0, 0, 0), 0.6))
    scene.light(halo, 4)
    diamond(scene.pen, cx, cy, size)


def watermark(scene, right, bottom, letters="HP", alpha=110):
    """The game's small logo, faint, with its lower right corner at (right,
    bottom) in picture pixels: a green diamond beside a few letters."""
    size = scene.px(7)
    typeface = font(scene, "bold", 10)
    width = scene.pen.textlength(letters, font=typeface)
    x1, y1 = scene.px(right), scene.px(bottom)
    cx, cy = x1 - width - size * 1.2, y1 - size * 1.7
    diamond(scene.pen, cx, cy, size, alpha=alpha)
    scene.pen.text((x1 - width, cy), letters, font=typeface, anchor="lm",
                   fill=(255, 255, 255, alpha), stroke_width=round(scene.px(0.6)),
                   stroke_fill=(0, 0, 0, alpha // 2))


def thought_bubble(scene, head, centre, draw_icon, size=18):
    """A white thought bubble at picture pixel `centre`, its trail of small
    bubbles leading to a head at picture pixel `head`; draw_icon(pen, cx, cy, r)
    fills it."""
    cx, cy = scene.px(centre[0]), scene.px(centre[1])
    hx, hy = scene.px(head[0]), scene.px(head[1])
    r = scene.px(size)
    pen = scene.pen
    rim = (150, 150, 160)
    pen.ellipse((cx - r + scene.px(2), cy - r * 0.8 + scene.px(3), cx + r + scene.px(2),
                 cy + r * 0.8 + scene.px(3)), fill=(0, 0, 0, 70))
    for t, share in ((0.3, 0.09), (0.55, 0.14)):
        bx, by = hx + (cx - hx) * t, hy + (cy - hy) * t
        br = r * share
        pen.ellipse((bx - br, by - br, bx + br, by + br), fill=(255, 255, 255), outline=rim)
    pen.ellipse((cx - r, cy - r * 0.8, cx + r, cy + r * 0.8), fill=(255, 255, 255),
                outline=rim, width=max(1, round(scene.px(0.7))))
    draw_icon(pen, cx, cy, r * 0.62)


def toilet_icon(pen, cx, cy, r):
    """A toilet seen from the side: tank, bowl and foot."""
    blue, outline = (120, 170, 230), (40, 70, 130)
    w = max(1, round(r / 14))
    pen.rectangle((cx - r * 0.75, cy - r * 0.9, cx - r * 0.25, cy + r * 0.05), fill=blue, outline=outline, width=w)
    pen.chord((cx - r * 0.45, cy - r * 0.3, cx + r * 0.85, cy + r * 0.6), 0, 180, fill=blue, outline=outline,
              width=w)
    pen.rectangle((cx - r * 0.45, cy - r * 0.1, cx + r * 0.85, cy + r * 0.15), fill=(235, 240, 250),
                  outline=outline, width=w)
    pen.polygon([(cx - r * 0.05, cy + r * 0.5), (cx + r * 0.45, cy + r * 0.5), (cx + r * 0.35, cy + r * 0.9),
                 (cx + r * 0.05, cy + r * 0.9)], fill=blue, outline=outline)


def car_icon(pen, cx, cy, r):
    """A small red car seen from the side: going home."""
    red, dark = (220, 40, 40), (90, 20, 20)
    w = max(1, round(r / 14))
    pen.rounded_rectangle((cx - r, cy - r * 0.15, cx + r, cy + r * 0.45), radius=r * 0.15, fill=red,
                          outline=dark, width=w)
    pen.polygon([(cx - r * 0.55, cy - r * 0.15), (cx - r * 0.3, cy - r * 0.6), (cx + r * 0.35, cy - r * 0.6),
                 (cx + r * 0.6, cy - r * 0.15)], fill=red, outline=dark)
    pen.polygon([(cx - r * 0.4, cy - r * 0.18), (cx - r * 0.24, cy - r * 0.5), (cx + r * 0.02, cy - r * 0.5),
                 (cx + r * 0.02, cy - r * 0.18)], fill=(170, 220, 250))
    pen.polygon([(cx + r * 0.1, cy - r * 0.18), (cx + r * 0.1, cy - r * 0.5), (cx + r * 0.3, cy - r * 0.5),
                 (cx + r * 0.45, cy - r * 0.18)], fill=(170, 220, 250))
    for wx in (-0.55, 0.55):
        pen.ellipse((cx + r * wx - r * 0.22, cy + r * 0.25, cx + r * wx + r * 0.22, cy + r * 0.69),
                    fill=(30, 30, 30))
        pen.ellipse((cx + r * wx - r * 0.09, cy + r * 0.38, cx + r * wx + r * 0.09, cy + r * 0.56),
                    fill=(190, 190, 190))
