"""The DJ at work: a red-haired DJ at her turntables against a purple marbled
wall, an empty grey dance floor, a barred glass cage and three light towers.
The guide shows only the top left 405 x 325 pixels, so the DJ, the wall, the
tops of the two front towers and the cage's left side must all lie there."""
from pictures import scene_textures as textures
from pictures.isometric import Scene
from pictures.scene_cage import glass_cage
from pictures.scene_dj_desk import dj_desk
from pictures.scene_floor import tiles
from pictures.scene_lights import truss_tower
from pictures.scene_marks import watermark
from pictures.scene_people import Person, draw_person
from pictures.scene_props import speaker_stack
from pictures.scene_walls import base_band, pod_ornament, wall, wall_spotlight

TEXELS = 48  # texture pixels per tile
WALL_HEIGHT = 3.1
LEFT_WALL, RIGHT_WALL = 12, 10  # tiles
MARBLE = dict(dark=(52, 14, 78), light=(165, 80, 200), vein=(225, 190, 245))

DJ = Person(top=(22, 22, 26), bottom=(30, 30, 38), hair=(205, 55, 25), hair_style="long",
            woman=True, sleeves="none", shoes=(15, 15, 15))


def draw(size):
    scene = Scene(size, origin=(330, 112), tile=76, background=(22, 30, 22))
    _lawn_beyond(scene)
    tiles(scene, 0, 0, 11, 14, lambda i, j: (136, 136, 146) if (i + j) % 2 else (116, 116, 128))
    _walls(scene)

    scene.add(2.5, lambda s: speaker_stack(s, 1.1, 2.3, [(0.9, 0.9, 0.9), (0.9, 0.9, 0.9), (0.7, 0.7, 0.7)],
                                           facing="right"))
    scene.add(3.6, lambda s: draw_person(s, 0.45, 3.95, DJ, "working_desk", facing="front"))
    scene.add(3.9, lambda s: dj_desk(s, 0.85, 2.95, length=2.1, along="y"))
    scene.add(6.2, lambda s: speaker_stack(s, 1.1, 5.6, [(0.9, 0.9, 0.9), (0.9, 0.9, 0.9), (0.7, 0.7, 0.7)],
                                           facing="right"))
    scene.add(4.4, lambda s: glass_cage(s, 2.3, 0.7, size=1.4, height=2.4))
    scene.add(6.8, lambda s: truss_tower(s, 5.9, 0.9, aims=[(4.8, 3.4), (7.4, 3.0)]))
    scene.add(12.3, lambda s: truss_tower(s, 3.25, 9.05, aims=[(3.6, 6.4)]))
    scene.add(13.7, lambda s: truss_tower(s, 6.45, 7.25, aims=[(6.6, 4.4)]))
    scene.paint_queue()
    watermark(scene, size[0] - 8, size[1] - 8)
    return scene.finish()


def _lawn_beyond(scene):
    textures.cover_with_grass(scene, (30, 62, 32))


def _walls(scene):
    marble_left = textures.marble((LEFT_WALL * TEXELS, round(WALL_HEIGHT * TEXELS)), seed=11, **MARBLE)
    marble_right = textures.marble((RIGHT_WALL * TEXELS, round(WALL_HEIGHT * TEXELS)), seed=12, **MARBLE)
    metal = textures.riveted_metal((LEFT_WALL * TEXELS, 40), (150, 152, 165), panel=96)
    left = wall(scene, (0, LEFT_WALL), (0, 0), WALL_HEIGHT, marble_left, cap=(120, 90, 140))
    right = wall(scene, (0, 0), (RIGHT_WALL, 0), WALL_HEIGHT, marble_right, cap=(120, 90, 140))
    base_band(left, WALL_HEIGHT, 0.55, metal)
    base_band(right, WALL_HEIGHT, 0.55, metal)
    # Two pods behind the DJ, either side of her desk, and a small spotlight far left.
    for y_centre, colours in ((2.8, [(40, 110, 230), (50, 190, 80), (220, 40, 50)]),
                              (5.2, [(220, 40, 50), (40, 110, 230), (50, 190, 80)])):
        a = (LEFT_WALL - y_centre) / LEFT_WALL
        pod_ornament(left.part(a - 0.03, 0.06, a + 0.03, 0.5), colours)
    wall_spotlight(scene, left, (LEFT_WALL - 8.0) / LEFT_WALL, 0.1)
