// Chapter 1 over the old dance floor. No button: a click on the chapter
// caption is the way on.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm6Screen{
    .name = "Form6",
    .descriptionId = DescriptionId(6),
    .interfaceId = InterfaceId(6),
    .caption = "Shown in the picture is the old dancing floor",
    .linkTopic = "Form6",
    .place = {60, 345, 9030, 6795},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 1, .place = ControlPlace{0, 0, 9015, 6015},
         .tabIndex = 0, .picture = Picture{.asset = "old_dance_floor.jpg"}, .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label1", .number = 2,
         .caption = "Chapter 1 - Baby when the lights go off.... (click here)", .foreColor = kActiveCaptionColor,
         .place = ControlPlace{120, 6120, 8775, 495}, .tabIndex = 1, .font = Rod(120000)},
    },
};
// clang-format on

}  // namespace tavernix
