#!/usr/bin/python3
"""Draws every picture that Tavernix shows, and its icon images, into assets/.

Rerun after changing a drawing:  /usr/bin/python3 assets/make_pictures.py [name ...]
Needs Debian's python3-pil, fonts-dejavu-core and fonts-urw-base35.
Each drawing is a function in assets/pictures/ that returns a PIL image of
exactly its size; this table says where it goes and how it is saved.
"""
import importlib
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

# file in assets/, (width, height), how it is saved, module:function that draws it
PICTURES = [
    ("title_art.jpg", (500, 500), "jpeg-progressive", "pictures.title_art:draw"),
    ("dj_screenshot.jpg", (598, 400), "jpeg-baseline", "pictures.dj_screenshot:draw"),
    ("party_screenshot.jpg", (598, 400), "jpeg-baseline", "pictures.party_screenshot:draw"),
    ("cage_screenshot.jpg", (198, 150), "jpeg-baseline", "pictures.cage_screenshot:draw"),
    ("game_banner.jpg", (400, 120), "jpeg-progressive", "pictures.game_banner:draw"),
    ("old_dance_floor.jpg", (598, 400), "jpeg-baseline", "pictures.old_dance_floor:draw"),
    ("food_corner.jpg", (598, 400), "jpeg-baseline", "pictures.food_corner:draw"),
    ("dance_floor.jpg", (598, 400), "jpeg-baseline", "pictures.dance_floor:draw"),
    ("terrace.jpg", (598, 400), "jpeg-baseline", "pictures.terrace:draw"),
    ("bamboo_room.jpg", (598, 400), "jpeg-baseline", "pictures.bamboo_room:draw"),
    ("announcement_art.jpg", (512, 268), "jpeg-baseline", "pictures.announcement_art:draw"),
    ("announcement_background.bmp", (32, 32), "bmp-24", "pictures.announcement_background:draw"),
    ("icon_32_mono.bin", (32, 32), "icon-1bit", "pictures.window_icon:draw_mono_32"),
    ("icon_32_16colour.bin", (32, 32), "icon-4bit", "pictures.window_icon:draw_colour_32"),
    ("icon_16_16colour.bin", (16, 16), "icon-4bit", "pictures.window_icon:draw_colour_16"),
]


def draw(target):
    module_name, function_name = target.split(":")
    return getattr(importlib.import_module(module_name), function_name)


def save(image, path, kind):
    if kind.startswith("jpeg"):
        # Three 8-bit components, none subsampled.
        image.convert("RGB").save(path, "JPEG", quality=90, subsampling=0,
                                  progressive=(kind == "jpeg-progressive"), optimize=False)
    elif kind == "bmp-24":
        image.convert("RGB").save(path, "BMP")
    elif kind.startswith("icon"):
        from pictures import icon_format
        path.write_bytes(icon_format.encode(image, bits=1 if kind == "icon-1bit" else 4))
    else:
        raise ValueError(f"unknown picture kind {kind}")


def main(names):
    for file_name, size, kind, target in PICTURES:
        if names and file_name not in names and pathlib.Path(file_name).stem not in names:
            continue
        image = draw(target)(size)
        if image.size != size:
            raise SystemExit(f"{file_name}: drawn {image.size}, wanted {size}")
        save(image, HERE / file_name, kind)
        print(f"wrote {file_name}")


if __name__ == "__main__":
    main(sys.argv[1:])
