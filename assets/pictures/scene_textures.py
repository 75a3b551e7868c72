"""Surface pictures that are stretched over walls and floors: marble, riveted
metal, woven bamboo, stone, grass. Each is made from a fixed seed, so that a
rerun of the picture script draws the same pixels."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter, ImageOps

from pictures.isometric import mix, shade


def smooth_noise(size, cell, seed, octaves=4):
    """Greyscale cloud noise (0..255), its coarsest blobs about `cell` pixels."""
    rng = random.Random(seed)
    w, h = size
    total = None
    weight_sum = 0.0
    weight = 1.0
    for _ in range(octaves):
        gw, gh = max(2, math.ceil(w / cell) + 2), max(2, math.ceil(h / cell) + 2)
        grid = Image.new("L", (gw, gh))
        grid.putdata([rng.randrange(256) for _ in range(gw * gh)])
        layer = grid.resize((gw * round(cell), gh * round(cell)), Image.BICUBIC).crop((0, 0, w, h))
        total = layer if total is None else Image.blend(total, layer, weight / (weight_sum + weight))
        weight_sum += weight
        weight *= 0.5
        cell = max(2.0, cell / 2)
    return ImageOps.autocontrast(total)


def colourise(grey, stops):
    """Map a greyscale picture through colour stops [(level 0..255, rgb)...]."""
    table = []
    for level in range(256):
        for (l0, c0), (l1, c1) in zip(stops, stops[1:]):
            if l0 <= level <= l1:
                table.append(mix(c0, c1, (level - l0) / max(1, l1 - l0)))
                break
        else:
            table.append(stops[-1][1] if level > stops[-1][0] else stops[0][1])
    lut = [c[0] for c in table] + [c[1] for c in table] + [c[2] for c in table]
    return Image.merge("RGB", (grey, grey, grey)).point(lut)


def marble(size, dark, light, vein, seed=1):
    """Polished marble: cloudy ground crossed by thin winding veins."""
    w, h = size
    clouds = smooth_noise(size, 70, seed)
    warp = smooth_noise(size, 45, seed + 7).load()
    veins = Image.new("L", size)
    veins.putdata([int(255 * abs(math.sin((x * 0.9 + y * 0.5) / 26.0 + warp[x, y] / 255.0 * 7.0)) ** 0.18)
                   for y in range(h) for x in range(w)])
    ground = colourise(clouds, [(0, dark), (150, mix(dark, light, 0.55)), (255, light)])
    vein_colour = Image.new("RGB", size, vein)
    return Image.composite(ground, vein_colour, veins)


def riveted_metal(size, colour, panel=64, seed=2):
    """Brushed steel panels held by rows of rivets."""
    w, h = size
    grain = smooth_noise((w, h), 6, seed, octaves=2).resize((w, h))
    picture = colourise(grain, [(0, shade(colour, 0.82)), (255, shade(colour, 1.12))])
    pen = ImageDraw.Draw(picture)
    for x in range(0, w, panel):
        pen.line([(x, 0), (x, h)], fill=shade(colour, 0.5), width=2)
        pen.line([(x + 2, 0), (x + 2, h)], fill=shade(colour, 1.3), width=1)
    for x in range(panel // 8, w, panel // 4):
        for y in (h * 0.18, h * 0.82):
            pen.ellipse((x - 4, y - 4, x + 4, y + 4), fill=shade(colour, 0.55))
            pen.ellipse((x - 4, y - 4, x + 2, y + 2), fill=shade(colour, 1.45))
    pen.line([(0, 1), (w, 1)], fill=shade(colour, 1.5), width=3)
    return picture


def bamboo_weave(size, colour, strip=12, seed=3):
    """Basket-woven bamboo matting: squares of strips that change direction."""
    w, h = size
    rng = random.Random(seed)
    picture = Image.new("RGB", size, colour)
    pen = ImageDraw.Draw(picture)
    square = strip * 4
    for gy in range(0, h, square):
        for gx in range(0, w, square):
            across = ((gx + gy) // square) % 2 == 0
            for k in range(4):
                tone = shade(colour, 0.86 + 0.28 * rng.random())
                if across:
                    box = (gx, gy + k * strip, gx + square, gy + (k + 1) * strip)
                else:
                    box = (gx + k * strip, gy, gx + (k + 1) * strip, gy + square)
                pen.rectangle(box, fill=tone)
                x0, y0, x1, y1 = box
                if across:
                    pen.line([(x0, y1 - 1), (x1, y1 - 1)], fill=shade(colour, 0.62))
                    pen.line([(x0, y0 + 2), (x1, y0 + 2)], fill=shade(colour, 1.15))
                else:
                    pen.line([(x1 - 1, y0), (x1 - 1, y1)], fill=shade(colour, 0.62))
                    pen.line([(x0 + 2, y0), (x0 + 2, y1)], fill=shade(colour, 1.15))
    return picture.filter(ImageFilter.GaussianBlur(0.6))


def stone_blocks(size, colour, block=(56, 28), seed=4):
    """Dressed stone laid in courses, each block a little different."""
    w, h = size
    rng = random.Random(seed)
    picture = Image.new("RGB", size, shade(colour, 0.5))
    pen = ImageDraw.Draw(picture)
    bw, bh = block
    for row, y in enumerate(range(0, h, bh)):
        offset = (bw // 2) * (row % 2)
        for x in range(-offset, w, bw):
            tone = shade(colour, 0.8 + 0.4 * rng.random())
            pen.rectangle((x + 2, y + 2, x + bw - 2, y + bh - 2), fill=tone)
            pen.line([(x + 2, y + 2), (x + bw - 2, y + 2)], fill=shade(tone, 1.25), width=2)
    speckle = smooth_noise(size, 5, seed + 1, octaves=2)
    return Image.blend(picture, colourise(speckle, [(0, shade(colour, 0.6)), (255, shade(colour, 1.2))]), 0.25)


def grass(size, colour, seed=5):
    """A mown lawn: mottled green with short blades."""
    w, h = size
    rng = random.Random(seed)
    mottle = smooth_noise(size, 24, seed)
    picture = colourise(mottle, [(0, shade(colour, 0.7)), (255, shade(colour, 1.2))])
    pen = ImageDraw.Draw(picture)
    for _ in range(w * h // 40):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        tone = shade(colour, rng.choice((0.6, 0.75, 1.3, 1.45)))
        pen.line([(x, y), (x + rng.uniform(-1.5, 1.5), y - rng.uniform(2, 5))], fill=tone)
    return picture


def cover_with_grass(scene, colour):
    """Lays a lawn under the whole scene, drawn at a third of its size and
    enlarged: what shows through open frames and beyond fences."""
    w, h = scene.image.size
    scene.image.paste(grass((w // 3, h // 3), colour).resize((w, h)))


def clouded(size, colour, spread=0.25, cell=30, seed=6):
    """A plain colour made less flat: concrete, paving, plaster."""
    noise = smooth_noise(size, cell, seed)
    return colourise(noise, [(0, shade(colour, 1 - spread)), (255, shade(colour, 1 + spread))])
