"""Words drawn into a screenshot: glowing letters and a framed name plate.
Places and sizes are in pixels of the finished picture."""
from PIL import ImageFont

from pictures.isometric import mix

FACES = {
    "bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "serif-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "bookman-demi-italic": "/usr/share/fonts/opentype/urw-base35/URWBookman-DemiItalic.otf",
}


def font(scene, face, size):
    return ImageFont.truetype(FACES[face], round(scene.px(size)))


def glowing_text(scene, xy, text, typeface, fill, glow, blur=3.0, outline=None, outline_width=1.0,
                 anchor="ls"):
    """Text with a soft light around it, and an optional crisp outline."""
    x, y = scene.px(xy[0]), scene.px(xy[1])
    stroke = round(scene.px(outline_width))

    def light(pen):
        pen.text((x, y), text, font=typeface, anchor=anchor, fill=glow, stroke_width=stroke * 2,
                 stroke_fill=glow)
    scene.light(light, blur)
    scene.light(light, blur * 0.4)
    scene.pen.text((x + scene.px(1.2), y + scene.px(1.2)), text, font=typeface, anchor=anchor,
                   fill=(0, 0, 0, 120))
    scene.pen.text((x, y), text, font=typeface, anchor=anchor, fill=fill,
                   stroke_width=stroke if outline else 0, stroke_fill=outline)


def framed_plate(scene, rect, fill=(18, 16, 24), frame=(255, 210, 40), glow_blur=2.5):
    """A dark plate with a glowing yellow frame; rect is (left, top, right, bottom)."""
    left, top, right, bottom = (scene.px(v) for v in rect)
    width = round(scene.px(1.6))
    radius = scene.px(4)

    def light(pen):
        pen.rounded_rectangle((left, top, right, bottom), radius=radius, outline=frame,
                              width=width * 2)
    scene.light(light, glow_blur)
    scene.pen.rounded_rectangle((left, top, right, bottom), radius=radius, fill=fill + (235,),
                                outline=frame, width=width)
    inset = scene.px(3)
    scene.pen.rounded_rectangle((left + inset, top + inset, right - inset, bottom - inset),
                                radius=radius * 0.6, outline=mix(frame, fill, 0.55), width=max(1, width // 2))
