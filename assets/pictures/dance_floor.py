"""The dancing floor in use: lit tiles, a dancer in the cage, a crowd of
dancers, loudspeakers and light towers under purple marble walls, the
chosen guest's green diamond at the top left, and a buffet at the right
edge under a bright sign that the edge of the picture cuts."""
from pictures import scene_textures as textures
from pictures.isometric import Scene
from pictures.scene_buffet import buffet_table, covered_dish
from pictures.scene_cage import glass_cage
from pictures.scene_floor import lit_tiles, tiles
from pictures.scene_lights import truss_tower
from pictures.scene_marks import marker, watermark
from pictures.scene_people import BODY_HEIGHT, SKIN_DARK, SKIN_TAN, Person, draw_person
from pictures.scene_props import speaker_stack
from pictures.scene_walls import base_band, marquee_sign, wall

TEXELS = 44
WALL_HEIGHT = 3.0
ROOM = 15
MARBLE = dict(dark=(52, 14, 78), light=(165, 80, 200), vein=(225, 190, 245))
STACK = [(0.85, 0.85, 0.9), (0.85, 0.85, 0.9), (0.7, 0.7, 0.7)]
GREY = [(140, 140, 150), (122, 122, 134)]

LIT = {"blue": (30, 90, 255), "green": (30, 210, 60), "yellow": (250, 210, 20), "red": (240, 30, 30)}
LIT_TILES = [(4, 4, "blue"), (5, 5, "red"), (6, 4, "yellow"), (4, 6, "green"), (6, 6, "blue"),
             (7, 5, "green"), (5, 7, "yellow"), (3, 5, "red"), (7, 7, "red"), (8, 6, "blue")]

CHOSEN_AT = (1.7, 4.7)
CAGE_DANCER = Person((40, 230, 230), (30, 30, 40), hair=(250, 225, 120), hair_style="long", woman=True,
                     bottom_kind="skirt", sleeves="none")
CROWD = [
    (CHOSEN_AT[0], CHOSEN_AT[1], Person((240, 120, 30), (40, 40, 60), hair=(40, 25, 15)), "dancing_arm_up", False),
    (3.6, 3.4, Person((230, 40, 140), (30, 30, 40), hair=(20, 15, 10), hair_style="bob", woman=True,
                      bottom_kind="skirt"), "dancing_arms_up", False),
    (5.2, 4.3, Person((250, 250, 250), (30, 30, 50), hair=(25, 18, 10), skin=SKIN_DARK, sleeves="long"),
     "dancing_point", True),
    (4.3, 6.0, Person((60, 200, 80), (40, 40, 60), hair=(230, 200, 110), hair_style="spiky"),
     "dancing_sway", False),
    (6.6, 5.3, Person((250, 210, 30), (240, 240, 240), hair=(150, 40, 20), hair_style="long", woman=True,
                      bottom_kind="dress", sleeves="none"), "dancing_arm_up", True),
    (5.8, 7.2, Person((40, 90, 220), (30, 30, 40), hair=(30, 20, 10), jacket_inner=(240, 240, 240),
                      sleeves="long", skin=SKIN_TAN), "dancing_point", False),
    (7.9, 6.7, Person((160, 40, 200), (30, 30, 40), hair=(250, 225, 120), hair_style="bun", woman=True,
                      bottom_kind="skirt"), "dancing_sway", True),
    (3.0, 8.1, Person((220, 30, 40), (230, 220, 200), hair=(60, 40, 20), bottom_kind="shorts"),
     "dancing_arms_up", True),
    (9.4, 4.0, Person((250, 250, 250), (50, 50, 60), hair=(20, 15, 10)), "standing", False),
    (8.2, 9.0, Person((250, 140, 180), (40, 40, 50), hair=(40, 25, 15), hair_style="long", woman=True,
                      bottom_kind="dress", skin=SKIN_TAN), "dancing_arm_up", False),
]


def draw(size):
    scene = Scene(size, origin=(225, 40), tile=74, background=(18, 12, 24))
    tiles(scene, 0, 0, ROOM, ROOM, lambda i, j: GREY[(i + j) % 2])
    lit_tiles(scene, [(x, y, LIT[name]) for x, y, name in LIT_TILES], blur=4)
    _walls(scene)

    scene.add(2.9, lambda s: speaker_stack(s, 0.95, 1.9, STACK, facing="right"))
    scene.add(6.9, lambda s: speaker_stack(s, 0.95, 6.0, STACK, facing="right"))
    scene.add(3.3, lambda s: speaker_stack(s, 2.9, 0.5, STACK, facing="left"))
    scene.add(5.2, lambda s: glass_cage(s, 5.4, 0.7, size=1.5, height=2.5, occupant=_cage_dancer))
    scene.add(9.6, lambda s: _buffet(s))
    for x, y, person, pose, mirrored in CROWD:
        scene.add(x + y, lambda s, x=x, y=y, p=person, pose=pose, m=mirrored:
                  draw_person(s, x, y, p, pose, mirror=m))
    scene.add(17.0, lambda s: truss_tower(s, 6.6, 10.5, aims=[(5.6, 7.4)]))
    scene.add(15.0, lambda s: truss_tower(s, 10.6, 4.6, aims=[(7.6, 5.6)]))
    scene.add(4.8, lambda s: truss_tower(s, 4.3, 0.5, aims=[(4.8, 3.2)]))
    scene.paint_queue()
    marker(scene, *CHOSEN_AT, BODY_HEIGHT + 0.45)
    watermark(scene, size[0] - 16, size[1] - 8, alpha=90)
    return scene.finish()


def _walls(scene):
    left = textures.marble((ROOM * TEXELS, round(WALL_HEIGHT * TEXELS)), seed=61, **MARBLE)
    right = textures.marble((ROOM * TEXELS, round(WALL_HEIGHT * TEXELS)), seed=62, **MARBLE)
    metal = textures.riveted_metal((ROOM * TEXELS, 36), (150, 152, 165), panel=110)
    wall(scene, (0, ROOM), (0, 0), WALL_HEIGHT, left, cap=(120, 90, 140))
    back = wall(scene, (0, 0), (ROOM, 0), WALL_HEIGHT, right, cap=(120, 90, 140))
    base_band(back, WALL_HEIGHT, 0.5, metal)
    marquee_sign(scene, back.part(9.2 / ROOM, 0.12, 12.2 / ROOM, 0.5))


def _buffet(scene):
    top = buffet_table(scene, 8.9, 0.35, 2.4, 0.8, cloth=(235, 235, 245))
    for x in (9.3, 10.0, 10.7):
        covered_dish(scene, x, 0.75, top, radius=0.24)


def _cage_dancer(scene, x, y, z):
    draw_person(scene, x, y, CAGE_DANCER, "dancing_arms_up", z=z, shadow=False)
