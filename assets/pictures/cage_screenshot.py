"""A small, close view: a dancer in the blue-lit cage on the right; guests
before tall loudspeakers and a dark purple wall on the left; yellow and
green tiles at the bottom left."""
from pictures import scene_textures as textures
from pictures.isometric import Scene
from pictures.scene_cage import glass_cage
from pictures.scene_floor import checker, tiles
from pictures.scene_people import Person, draw_person
from pictures.scene_props import speaker_stack
from pictures.scene_walls import wall

TEXELS = 44
WALL_HEIGHT = 3.2
DARK_PURPLE = dict(dark=(26, 8, 40), light=(92, 40, 120), vein=(150, 100, 180))
STACK = [(0.9, 0.9, 0.95), (0.9, 0.9, 0.95), (0.9, 0.9, 0.95)]

CAGE_DANCER = Person((250, 60, 160), (30, 30, 40), hair=(30, 20, 15), hair_style="bun", woman=True,
                     bottom_kind="skirt", sleeves="none")
MAN_IN_WHITE = Person((250, 250, 250), (45, 45, 60), hair=(70, 45, 25), sleeves="short")
BLONDE_IN_BLUE = Person((40, 90, 220), (30, 60, 170), hair=(250, 225, 120), hair_style="long", woman=True,
                        bottom_kind="dress", sleeves="none")
DARK_HAIRED_GUEST = Person((200, 50, 40), (40, 40, 50), hair=(25, 18, 12), hair_style="spiky")


def draw(size):
    scene = Scene(size, origin=(96, 36), tile=50, background=(10, 8, 16))
    tiles(scene, 0, 0, 9, 9, checker((236, 200, 40), (50, 160, 60)))
    marble = textures.marble((10 * TEXELS, round(WALL_HEIGHT * TEXELS)), seed=31, **DARK_PURPLE)
    wall(scene, (0, 9), (0, 0), WALL_HEIGHT, marble, cap=(60, 40, 70))
    wall(scene, (0, 0), (9, 0), WALL_HEIGHT, marble, cap=(60, 40, 70))

    scene.add(1.5, lambda s: speaker_stack(s, 0.6, 0.9, STACK, facing="right"))
    scene.add(4.0, lambda s: speaker_stack(s, 0.6, 3.4, STACK, facing="right"))
    scene.add(3.7, lambda s: draw_person(s, 1.5, 2.2, MAN_IN_WHITE, "standing"))
    scene.add(4.9, lambda s: glass_cage(s, 2.6, 0.6, size=1.5, height=2.4, occupant=_dancer))
    scene.add(6.5, lambda s: draw_person(s, 3.1, 3.4, BLONDE_IN_BLUE, "dancing_arm_up"))
    scene.add(6.7, lambda s: draw_person(s, 2.0, 4.7, DARK_HAIRED_GUEST, "dancing_sway", mirror=True))
    return scene.finish()


def _dancer(scene, x, y, z):
    draw_person(scene, x, y, CAGE_DANCER, "dancing_arms_up", z=z, shadow=False)
