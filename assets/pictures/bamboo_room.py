"""The bamboo lounge: matting on walls and floor, a flowered sofa with a
guest on it, a braided rug, a wicker bar cabinet, lamps, and lawn beyond an
open bamboo frame. The guide shows the top left 525 x 349 pixels: the shelf
at the right edge, most of the book rack and the rug's lower part lie beyond."""
from pictures import scene_textures as textures
from pictures.isometric import Scene
from pictures.scene_floor import surface
from pictures.scene_lounge import (BAMBOO, bamboo_pole, bamboo_shelf, book_rack, braided_rug, bust,
                                   mirror_ring, sofa, table_lamp, wicker_cabinet)
from pictures.scene_marks import watermark
from pictures.scene_people import Person, draw_person
from pictures.scene_walls import wall, wall_lamp

TEXELS = 40
WALL_HEIGHT = 3.0
DEPTH, WIDTH = 10, 8  # the room along y (the solid wall) and along x (the open frame)
MATTING = (206, 172, 104)
RUG = [(170, 50, 40), (230, 160, 50), (60, 110, 170), (120, 160, 70), (200, 90, 130), (240, 210, 120),
       (90, 60, 130), (220, 110, 60)]

GUEST = Person((245, 120, 170), (245, 120, 170), hair=(250, 225, 120), hair_style="long", woman=True,
               bottom_kind="dress", sleeves="none")


def draw(size):
    scene = Scene(size, origin=(408, 119), tile=80, background=(40, 80, 40))
    _lawn(scene)
    surface(scene, 0, 0, WIDTH, DEPTH, textures.bamboo_weave((WIDTH * TEXELS, DEPTH * TEXELS), MATTING, strip=6))
    _walls(scene)

    scene.add(3.0, lambda s: table_lamp(s, 0.55, 1.35))
    scene.add(3.2, lambda s: table_lamp(s, 1.55, 0.5))
    scene.add(4.4, lambda s: sofa(s, 0.12, 3.0, 2.6))
    scene.add(4.6, lambda s: draw_person(s, 0.62, 4.1, GUEST, "sitting", shadow=False))
    scene.add(6.0, lambda s: _shelf(s))
    scene.add(7.6, lambda s: wicker_cabinet(s, 0.75, 6.9))
    scene.add(0.5, lambda s: braided_rug(s, 4.5, 6.3, 2.3, 1.7, RUG))
    scene.add(10.5, lambda s: book_rack(s, 7.0, 3.3))
    scene.add(14.0, lambda s: sofa(s, 5.4, 8.6, 2.0, seed=7))
    scene.paint_queue()
    watermark(scene, size[0] - 8, size[1] - 8)
    return scene.finish()


def _lawn(scene):
    textures.cover_with_grass(scene, (70, 150, 55))


def _walls(scene):
    matting = textures.bamboo_weave((DEPTH * TEXELS, round(WALL_HEIGHT * TEXELS)), MATTING, strip=5, seed=81)
    left = wall(scene, (0, DEPTH), (0, 0), WALL_HEIGHT, matting, cap=BAMBOO)
    for z in (0.06, WALL_HEIGHT):
        bamboo_pole(scene, (0.05, DEPTH, z), (0.05, 0, z), 2.6)
    for y in range(0, DEPTH + 1, 3):
        bamboo_pole(scene, (0.05, y, 0), (0.05, y, WALL_HEIGHT), 2.4)
    wall_lamp(scene, left, (DEPTH - 4.3) / DEPTH, 0.32)
    # The open frame on the other side: posts, rails and braces with lawn between.
    for x in range(0, WIDTH + 1, 2):
        bamboo_pole(scene, (x, 0.02, 0), (x, 0.02, WALL_HEIGHT), 2.6)
    for z in (0.9, WALL_HEIGHT):
        bamboo_pole(scene, (0, 0.02, z), (WIDTH, 0.02, z), 2.2)
    for x in range(0, WIDTH, 2):
        bamboo_pole(scene, (x, 0.02, 0.9), (x + 2, 0.02, WALL_HEIGHT), 1.6)


def _shelf(scene):
    boards = bamboo_shelf(scene, 3.6, 0.15)
    mirror_ring(scene, 4.05, 0.35, boards[1])
    bust(scene, 4.75, 0.45, boards[1])
