"""The club's first dance floor: green and yellow tiles, five guests, a
turntable at the top left, an empty cage at the back right, and one guest
who needs the bathroom."""
from pictures import scene_textures as textures
from pictures.isometric import Scene
from pictures.scene_cage import glass_cage
from pictures.scene_dj_desk import dj_desk
from pictures.scene_floor import checker, tiles
from pictures.scene_lights import truss_tower
from pictures.scene_marks import thought_bubble, toilet_icon, watermark
from pictures.scene_people import BODY_HEIGHT, SKIN_TAN, Person, draw_person
from pictures.scene_props import speaker_stack
from pictures.scene_walls import base_band, wall

TEXELS = 40
WALL_HEIGHT = 3.0
ROOM = 16
STACK = [(0.85, 0.85, 0.9), (0.85, 0.85, 0.9), (0.7, 0.7, 0.7)]

YELLOW_SHIRT = Person((250, 215, 30), (50, 50, 70), hair=(80, 50, 25))
BLONDE_IN_WHITE = Person((250, 250, 250), (245, 245, 245), hair=(250, 225, 120), hair_style="long",
                         woman=True, bottom_kind="dress", sleeves="none")
PURPLE_HAIR = Person((40, 80, 210), (30, 30, 45), hair=(160, 50, 210), hair_style="spiky",
                     jacket_inner=(240, 240, 240), sleeves="long", skin=SKIN_TAN)
GREEN_SHORTS = Person((230, 120, 40), (50, 150, 60), hair=(40, 30, 20), bottom_kind="shorts")
WHITE_SHIRT = Person((250, 250, 250), (40, 40, 50), hair=(30, 20, 15))

# Where the one who needs the bathroom stands: low in the middle of the picture.
NEEDY_AT = (8.55, 10.2)


def draw(size):
    scene = Scene(size, origin=(316, 17), tile=80, background=(14, 14, 20))
    tiles(scene, 0, 0, ROOM, ROOM, checker((60, 170, 70), (236, 206, 50)))
    plaster = textures.clouded((ROOM * TEXELS, round(WALL_HEIGHT * TEXELS)), (58, 70, 92), 0.2, seed=41)
    skirting = textures.riveted_metal((ROOM * TEXELS, 34), (120, 124, 135), panel=120)
    for start, end in (((0, ROOM), (0, 0)), ((0, 0), (ROOM, 0))):
        face = wall(scene, start, end, WALL_HEIGHT, plaster, cap=(150, 150, 165))
        base_band(face, WALL_HEIGHT, 0.4, skirting)

    scene.add(3.8, lambda s: speaker_stack(s, 1.0, 2.8, STACK, facing="right"))
    scene.add(5.1, lambda s: dj_desk(s, 0.6, 4.0, length=1.3, along="y", decks=1))
    scene.add(6.4, lambda s: speaker_stack(s, 1.0, 5.9, STACK, facing="right"))
    scene.add(5.0, lambda s: speaker_stack(s, 4.4, 0.55, STACK, facing="left"))
    scene.add(8.3, lambda s: glass_cage(s, 6.0, 1.2, size=1.5, height=2.5))
    scene.add(6.4, lambda s: draw_person(s, 3.8, 2.6, GREEN_SHORTS, "standing"))
    scene.add(10.6, lambda s: draw_person(s, 4.7, 5.9, PURPLE_HAIR, "dancing_arm_up"))
    scene.add(11.2, lambda s: draw_person(s, 6.4, 4.8, BLONDE_IN_WHITE, "dancing_arms_up"))
    scene.add(12.05, lambda s: draw_person(s, 9.3, 2.75, WHITE_SHIRT, "standing", mirror=True))
    scene.add(sum(NEEDY_AT), lambda s: draw_person(s, *NEEDY_AT, YELLOW_SHIRT, "dancing_point"))
    scene.add(16.4, lambda s: truss_tower(s, 5.6, 10.8, aims=[(5.2, 7.6)]))
    scene.add(18.4, lambda s: truss_tower(s, 11.4, 7.0, aims=[(8.4, 5.6)]))
    scene.paint_queue()
    head_x, head_y = (v / 3 for v in scene.point(*NEEDY_AT, BODY_HEIGHT * 0.93))
    thought_bubble(scene, (head_x + 8, head_y), (head_x + 58, head_y + 6), toilet_icon, size=20)
    watermark(scene, size[0] - 8, size[1] - 8, alpha=90)
    return scene.finish()
