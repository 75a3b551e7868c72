"""The party in full swing, with the site's, the club's and the developer's
names drawn over it. One screen shows only its top left 437 x 213 pixels:
the name plate, the club's name, the DJ booth and the dancers at the back of
the floor lie there, and the cage, most of the crowd and the developer's
name lie beyond."""
from pictures import scene_textures as textures
from pictures.isometric import Scene
from pictures.scene_cage import glass_cage
from pictures.scene_dj_desk import dj_desk
from pictures.scene_floor import checker, tiles
from pictures.scene_lettering import font, framed_plate, glowing_text
from pictures.scene_lights import truss_tower
from pictures.scene_marks import watermark
from pictures.scene_people import SKIN_DARK, SKIN_TAN, Person, draw_person
from pictures.scene_props import chest, speaker_stack
from pictures.scene_walls import wall

TEXELS = 40
WALL_HEIGHT = 3.1
YELLOW_TILE, BLUE_TILE = (236, 198, 36), (38, 76, 196)
TWO_HIGH = [(0.85, 0.85, 0.9), (0.85, 0.85, 0.9)]
THREE_HIGH = TWO_HIGH + [(0.7, 0.7, 0.7)]

# (x, y, person, pose, facing, mirrored, holding)
CROWD = [
    # At the back of the floor, inside the narrow view.
    (3.0, 2.4, Person((230, 40, 140), (30, 30, 40), hair=(245, 215, 110), hair_style="long", woman=True,
                      bottom_kind="skirt"), "dancing_arms_up", "front", False, None),
    (4.6, 3.0, Person((40, 200, 220), (40, 40, 60), hair=(40, 25, 15), hair_style="spiky"),
     "dancing_point", "front", True, None),
    (4.3, 5.1, Person((250, 250, 250), (20, 20, 30), hair=(20, 15, 10), skin=SKIN_DARK, sleeves="long"),
     "dancing_arm_up", "front", False, None),
    # Beside the cage.
    (7.4, 3.4, Person((250, 140, 20), (230, 230, 240), hair=(150, 30, 20), hair_style="bob", woman=True,
                      bottom_kind="dress"), "dancing_sway", "front", True, None),
    # The crowd on the front half of the floor.
    (7.0, 8.6, Person((120, 40, 180), (30, 30, 40), hair=(60, 35, 20), hair_style="bun", woman=True,
                      bottom_kind="skirt", skin=SKIN_TAN), "dancing_sway", "front", False, None),
    (5.0, 10.6, Person((220, 30, 40), (40, 50, 90), hair=(30, 20, 10), jacket_inner=(250, 250, 250),
                       sleeves="long"), "dancing_arm_up", "front", True, None),
    (9.8, 7.4, Person((60, 190, 70), (230, 220, 180), hair=(200, 160, 80), bottom_kind="shorts"),
     "standing", "front", False, None),
    (8.6, 9.9, Person((250, 250, 250), (60, 60, 70), hair=(25, 20, 15), sleeves="short", skin=SKIN_TAN),
     "carrying", "front", False, "cake"),
    (6.6, 11.6, Person((250, 220, 40), (20, 20, 30), hair=(240, 90, 160), hair_style="long", woman=True,
                       bottom_kind="dress"), "dancing_point", "back", False, None),
]


def draw(size):
    scene = Scene(size, origin=(338, 10), tile=72, background=(16, 20, 34))
    _surroundings(scene)
    tiles(scene, 0, 0, 17, 17, checker(YELLOW_TILE, BLUE_TILE))
    _walls(scene)

    scene.add(3.8, lambda s: speaker_stack(s, 1.05, 2.8, THREE_HIGH, facing="right"))
    scene.add(5.3, lambda s: dj_desk(s, 0.65, 3.6, length=2.0, along="y"))
    scene.add(7.3, lambda s: speaker_stack(s, 1.05, 6.3, THREE_HIGH, facing="right"))
    scene.add(1.3, lambda s: speaker_stack(s, 4.8, 0.6, TWO_HIGH, facing="left"))
    scene.add(8.9, lambda s: glass_cage(s, 6.4, 1.0, size=1.5, height=2.5))
    for x, y, person, pose, facing, mirrored, holding in CROWD:
        scene.add(x + y, lambda s, x=x, y=y, p=person, pose=pose, f=facing, m=mirrored, h=holding:
                  draw_person(s, x, y, p, pose, facing=f, mirror=m, holding=h))
    scene.add(19.0, lambda s: truss_tower(s, 7.0, 14.0, aims=[(6.6, 10.4)]))
    scene.add(22.0, lambda s: chest(s, 12.7, 6.6, 1.6, 0.9, 0.62, wood=(44, 30, 24)))
    scene.paint_queue()
    _names(scene, size)
    watermark(scene, size[0] - 10, size[1] - 8, alpha=90)
    return scene.finish()


def _surroundings(scene):
    textures.cover_with_grass(scene, (26, 52, 30))


def _walls(scene):
    colours = dict(dark=(16, 20, 60), light=(60, 80, 170), vein=(150, 170, 240))
    left = textures.marble((17 * TEXELS, round(WALL_HEIGHT * TEXELS)), seed=21, **colours)
    right = textures.marble((17 * TEXELS, round(WALL_HEIGHT * TEXELS)), seed=22, **colours)
    wall(scene, (0, 17), (0, 0), WALL_HEIGHT, left, cap=(90, 100, 150))
    wall(scene, (0, 0), (17, 0), WALL_HEIGHT, right, cap=(90, 100, 150))


def _names(scene, size):
    framed_plate(scene, (176, 6, 424, 40))
    glowing_text(scene, (300, 24), "Korvo Jamboreel", font(scene, "serif-bold", 19), (255, 226, 90),
                 (120, 90, 0), blur=2.0, anchor="mm")
    glowing_text(scene, (14, 200), "Velvetlanes", font(scene, "bookman-demi-italic", 50), (255, 210, 30),
                 (255, 190, 0), blur=4.0, outline=(255, 248, 170), outline_width=1.2)
    glowing_text(scene, (8, 392), "Vaskel.", font(scene, "bold", 12), (255, 215, 40), (70, 50, 0), blur=1.5)
