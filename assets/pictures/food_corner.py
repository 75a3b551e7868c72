"""The food corner: a buffet behind a picket fence, a cook by the
loudspeakers, guests at blue diner tables, and one guest who wants to go
home. The guide cuts off the bottom 67 rows, through the front tables."""
from pictures import scene_textures as textures
from pictures.isometric import Scene
from pictures.scene_buffet import buffet_table, covered_dish, drinks_fountain, food_tray
from pictures.scene_floor import checker, tiles
from pictures.scene_marks import car_icon, thought_bubble, watermark
from pictures.scene_people import BODY_HEIGHT, SKIN_DARK, SKIN_TAN, Person, draw_person
from pictures.scene_props import diner_table, figures_sign, picket_fence, speaker_stack, stool
from pictures.scene_walls import arched_window, base_band, door, wall

TEXELS = 40
WALL_HEIGHT = 3.0
ROOM = 14
TABLE_BLUE = (40, 95, 210)

COOK = Person((250, 250, 250), (250, 250, 250), hair=(60, 40, 25), hat="chef", sleeves="long")
GOING_HOME_AT = (7.4, 4.2)
GUESTS = [
    # (x, y, person, pose, mirrored) -- a seated guest sits on a stool at (x, y)
    (3.35, 3.0, Person((230, 60, 60), (40, 40, 60), hair=(30, 20, 10)), "sitting", False),
    (4.0, 2.35, Person((250, 200, 40), (60, 60, 80), hair=(240, 210, 120), hair_style="bob", woman=True,
                       bottom_kind="skirt"), "sitting", True),
    (6.6, 1.95, Person((60, 170, 90), (50, 50, 60), hair=(20, 15, 10), skin=SKIN_DARK), "sitting", False),
    (GOING_HOME_AT[0], GOING_HOME_AT[1], Person((150, 60, 180), (30, 30, 40), hair=(110, 60, 30),
                                                 hair_style="long", woman=True, bottom_kind="dress"),
     "standing", False),
    (4.45, 6.2, Person((250, 130, 30), (40, 60, 110), hair=(50, 30, 15), skin=SKIN_TAN), "sitting", True),
    (8.6, 7.85, Person((240, 240, 240), (30, 30, 40), hair=(25, 20, 15)), "sitting", False),
    (9.35, 8.5, Person((230, 70, 140), (40, 40, 60), hair=(250, 225, 120), hair_style="long", woman=True,
                       bottom_kind="skirt"), "sitting", True),
    (11.4, 6.1, Person((40, 150, 220), (60, 60, 70), hair=(40, 25, 15), hair_style="spiky"), "standing", True),
]
# Blue diner tables; each has stools on the sides listed.
TABLES = [(4.0, 3.0, ("x-", "y-", "x+")), (6.6, 2.6, ("y-", "x+")), (5.1, 6.2, ("x-", "y+")),
          (9.3, 7.8, ("x-", "y+", "x+")), (12.0, 6.6, ("y-", "x-"))]
OFFSETS = {"x-": (-0.65, 0), "x+": (0.65, 0), "y-": (0, -0.65), "y+": (0, 0.65)}


def draw(size):
    scene = Scene(size, origin=(240, 34), tile=72, background=(20, 18, 16))
    tiles(scene, 0, 0, ROOM, ROOM, checker((236, 230, 214), (72, 78, 98)))
    _walls(scene)
    _buffet(scene)
    scene.add(2.6, lambda s: speaker_stack(s, 2.3, 0.5, [(0.85, 0.85, 0.9), (0.85, 0.85, 0.9)], facing="left"))
    scene.add(3.9, lambda s: draw_person(s, 2.4, 1.45, COOK, "standing"))
    scene.add(7.9, lambda s: figures_sign(s, 2.0, 5.9))
    _tables_and_guests(scene)
    scene.paint_queue()
    head_x, head_y = (v / 3 for v in scene.point(*GOING_HOME_AT, BODY_HEIGHT * 0.93))
    thought_bubble(scene, (head_x + 2, head_y - 12), (head_x + 8, head_y - 46), car_icon, size=21)
    watermark(scene, size[0] - 8, size[1] - 8)
    return scene.finish()


def _walls(scene):
    plaster = textures.clouded((ROOM * TEXELS, round(WALL_HEIGHT * TEXELS)), (200, 150, 120), 0.12, seed=51)
    panelling = textures.clouded((ROOM * TEXELS, 40), (120, 70, 50), 0.15, cell=8, seed=52)
    left = wall(scene, (0, ROOM), (0, 0), WALL_HEIGHT, plaster, cap=(230, 220, 200))
    right = wall(scene, (0, 0), (ROOM, 0), WALL_HEIGHT, plaster, cap=(230, 220, 200))
    for face in (left, right):
        base_band(face, WALL_HEIGHT, 0.9, panelling)
    door(right.part(4.6 / ROOM, 0.3, 5.6 / ROOM, 1.0))
    arched_window(right.part(7.0 / ROOM, 0.1, 8.3 / ROOM, 0.72), glass=(70, 120, 190))


def _buffet(scene):
    def paint(s):
        top = buffet_table(s, 0.35, 1.4, 0.85, 4.0)
        food_tray(s, 0.45, 1.55, top, 0.6, 0.75, seed=1)
        drinks_fountain(s, 0.78, 2.85, top)
        food_tray(s, 0.45, 3.55, top, 0.6, 0.7, seed=3)
        covered_dish(s, 0.78, 4.75, top)
    scene.add(3.0, paint)
    scene.add(4.0, lambda s: picket_fence(s, (1.6, 1.1), (1.6, 5.6)))


def _tables_and_guests(scene):
    for tx, ty, sides in TABLES:
        scene.add(tx + ty, lambda s, tx=tx, ty=ty: diner_table(s, tx, ty, top=TABLE_BLUE))
        for side in sides:
            dx, dy = OFFSETS[side]
            scene.add(tx + ty + dx + dy - 0.01, lambda s, x=tx + dx, y=ty + dy: stool(s, x, y, TABLE_BLUE))
    for x, y, person, pose, mirrored in GUESTS:
        scene.add(x + y, lambda s, x=x, y=y, p=person, pose=pose, m=mirrored:
                  draw_person(s, x, y, p, pose, mirror=m, shadow=pose != "sitting"))
