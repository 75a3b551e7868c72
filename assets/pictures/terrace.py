"""The terrace at night: dark paving beside a dark stone building with two
tall arched windows and a door, a buffet on the left with loudspeakers at
its ends, five blue-and-white tables with their stools, and a low iron
fence with grass beyond it at the lower corners."""
from pictures import scene_textures as textures
from pictures.isometric import Scene, mix
from pictures.scene_buffet import buffet_table, covered_dish, drinks_fountain
from pictures.scene_floor import surface
from pictures.scene_marks import watermark
from pictures.scene_props import diner_table, iron_fence, loudspeaker, stool
from pictures.scene_walls import arched_window, door, wall

TEXELS = 40
WALL_HEIGHT = 3.2
SIZE = 11.0  # the paved square, tiles a side
TABLE_BLUE = (40, 90, 200)
TABLES = [(4.3, 2.9), (8.3, 2.7), (6.3, 5.6), (4.1, 8.4), (8.6, 8.1)]
NIGHT = (92, 100, 150)  # how much of each colour the night leaves


def draw(size):
    scene = Scene(size, origin=(300, 62), tile=70, background=(10, 12, 28))
    _sky_and_lawn(scene)
    surface(scene, 0, 0, SIZE, SIZE, _paving())
    _building(scene)
    _roof(scene)
    scene.add(2.2, lambda s: loudspeaker(s, 0.55, 0.8, 0, 0.8, 0.8, 1.2, facing="right"))
    scene.add(5.0, _buffet)
    scene.add(9.9, lambda s: loudspeaker(s, 0.55, 8.6, 0, 0.8, 0.8, 1.2, facing="right"))
    for tx, ty in TABLES:
        for dx, dy in ((0, -0.62), (-0.62, 0), (0.62, 0), (0, 0.62)):
            scene.add(tx + ty + dx + dy, lambda s, x=tx + dx, y=ty + dy: stool(s, x, y, TABLE_BLUE))
        scene.add(tx + ty, lambda s, x=tx, y=ty: diner_table(s, x, y, size=0.95, top=TABLE_BLUE, checked=True))
    scene.add(30.0, lambda s: iron_fence(s, (0, SIZE), (SIZE, SIZE)))
    scene.add(30.0, lambda s: iron_fence(s, (SIZE, 0), (SIZE, SIZE)))
    scene.paint_queue()
    scene.dim(NIGHT)
    _window_light(scene)
    watermark(scene, size[0] - 8, size[1] - 8, alpha=120)
    return scene.finish()


def _sky_and_lawn(scene):
    textures.cover_with_grass(scene, (50, 110, 45))


def _paving():
    return textures.stone_blocks((round(SIZE * TEXELS), round(SIZE * TEXELS)), (88, 84, 82),
                                 block=(TEXELS, TEXELS), seed=71)


def _building(scene):
    stone = textures.stone_blocks((round(SIZE * TEXELS * 1.2), round(WALL_HEIGHT * TEXELS)), (92, 88, 96),
                                  block=(44, 20), seed=72)
    wall(scene, (0, SIZE), (0, 0), WALL_HEIGHT, stone, cap=(80, 78, 86))
    front = wall(scene, (0, 0), (SIZE, 0), WALL_HEIGHT, stone, cap=(80, 78, 86))
    scene.windows = [front.part(2.6 / SIZE, 0.2, 3.8 / SIZE, 0.92), front.part(7.4 / SIZE, 0.2, 8.6 / SIZE, 0.92)]
    for window in scene.windows:
        arched_window(window, glass=(150, 120, 60), frame=(40, 36, 40), arch=0.22)
    door(front.part(5.3 / SIZE, 0.3, 6.3 / SIZE, 1.0), colour=(80, 50, 30), frame=(40, 36, 40))


def _roof(scene):
    """The building's dark roof, rising beyond the tops of its walls."""
    w = scene.image.size[0]
    eaves = [scene.point(0, SIZE, WALL_HEIGHT), scene.point(0, 0, WALL_HEIGHT), scene.point(SIZE, 0, WALL_HEIGHT)]
    left, corner, right = eaves
    slope_left = (corner[1] - left[1]) / (corner[0] - left[0])
    slope_right = (right[1] - corner[1]) / (right[0] - corner[0])
    outline = [(0, left[1] + slope_left * (0 - left[0])), corner, (w, corner[1] + slope_right * (w - corner[0])),
               (w, 0), (0, 0)]
    scene.polygon(outline, (34, 32, 40))
    for k in range(1, 12):
        drop = scene.px(9) * k
        scene.line([(0, outline[0][1] - drop), (corner[0], corner[1] - drop), (w, outline[2][1] - drop)],
                   (24, 22, 30), 1.2)


def _buffet(scene):
    top = buffet_table(scene, 0.6, 1.9, 0.85, 6.3)
    drinks_fountain(scene, 1.02, 3.3, top, punch=(230, 120, 60))
    for y in (2.3, 4.6, 5.6, 6.6, 7.6):
        covered_dish(scene, 1.02, y, top, radius=0.22)


def _window_light(scene):
    warm = (255, 200, 110)

    def paint(pen):
        for window in scene.windows:
            pen.polygon(window.part(0.1, 0.1, 0.9, 0.95).outline(), fill=mix(warm, (0, 0, 0), 0.35))
            spill = [scene.point(x, y) for x, y in ((0.2 + (window.corner[0]), 0.1),
                                                    (window.corner[0] + 1.0, 0.1),
                                                    (window.corner[0] + 1.4, 2.2),
                                                    (window.corner[0] - 0.2, 2.2))]
            pen.polygon(spill, fill=mix(warm, (0, 0, 0), 0.7))
    scene.light(paint, 6)
