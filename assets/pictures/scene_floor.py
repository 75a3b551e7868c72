"""Floors: tiles laid in a pattern, tiles lit from beneath, and plain
surfaces (grass, paving, matting) stretched over an area."""
from pictures.isometric import Face, mix, shade


def tiles(scene, x0, y0, columns, rows, colour_at, grout=(20, 20, 24, 150)):
    """Lay columns x rows tiles from (x0, y0); colour_at(i, j) picks each colour."""
    for j in range(rows):
        for i in range(columns):
            colour = colour_at(i, j)
            if colour is None:
                continue
            x, y = x0 + i, y0 + j
            corners = [scene.point(x, y), scene.point(x + 1, y),
                       scene.point(x + 1, y + 1), scene.point(x, y + 1)]
            scene.polygon(corners, colour)
            # A polished tile: a glint along its far edges, a shade along its near ones.
            inset = [scene.point(x + 0.06, y + 0.06), scene.point(x + 0.94, y + 0.06),
                     scene.point(x + 0.94, y + 0.94), scene.point(x + 0.06, y + 0.94)]
            scene.line([inset[3], inset[0], inset[1]], shade(colour, 1.28), 0.8)
            scene.line([inset[1], inset[2], inset[3]], shade(colour, 0.72), 0.8)
            scene.polygon(corners, None, grout, 0.7)


def lit_tiles(scene, lights, blur=5):
    """Tiles that glow from beneath: lights is [(x, y, rgb)...], one a tile."""
    def corners(x, y, inset):
        return [scene.point(x + inset, y + inset), scene.point(x + 1 - inset, y + inset),
                scene.point(x + 1 - inset, y + 1 - inset), scene.point(x + inset, y + 1 - inset)]
    for x, y, colour in lights:
        scene.polygon(corners(x, y, 0.04), colour)
        scene.polygon(corners(x, y, 0.3), mix(colour, (255, 255, 255), 0.45))

    def glow(pen):
        for x, y, colour in lights:
            pen.polygon(corners(x, y, 0.0), fill=mix(colour, (0, 0, 0), 0.35))
    scene.light(glow, blur)


def checker(first, second):
    return lambda i, j: first if (i + j) % 2 == 0 else second


def surface(scene, x0, y0, dx, dy, picture, opacity=255):
    """A plain surface of the floor plan, covered by a stretched picture."""
    Face(scene, (x0, y0, 0), (dx, 0, 0), (0, dy, 0)).texture(picture, opacity)
