// Food.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// The body text of the screen and the caption of Label2. The table places it at left 240 and top
// 600, 8655 wide and 735 high. That is below the underlined "Food." heading of Label1, which ends
// at 495 (top 120 plus height 375), and above the "Finishing words..." button, which starts at top
// 1320. Keeping it as a named constant lets the table's entry for that control stay a few lines.
const char* const kFood =
    "We made a small place outside for the guests' meals. The cook should have everything ready "
    "before they arrive, so they can eat as soon as they come. For a stronger dancing part of the "
    "night, fill the table only after the club has been open a few hours,";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm10Screen{
    .name = "Form10",
    .descriptionId = DescriptionId(10),
    .interfaceId = InterfaceId(10),
    .caption = "Late night.... more like morning... the club is closed",
    .linkTopic = "Form10",
    .place = {60, 345, 9315, 7980},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 1, .caption = "Finishing words...",
         .place = ControlPlace{480, 1320, 8175, 495}, .tabIndex = 3},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 2,
         .place = ControlPlace{240, 1920, 9015, 6015}, .tabIndex = 0, .picture = Picture{.asset = "terrace.jpg"},
         .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label2", .number = 3, .caption = kFood,
         .place = ControlPlace{240, 600, 8655, 735}, .tabIndex = 2},
        {.cls = ControlClass::Label, .name = "Label1", .number = 4, .caption = "Food.",
         .place = ControlPlace{240, 120, 1575, 375}, .tabIndex = 1, .font = Font{.face = "MS Sans Serif", .charset = 0,
         .underline = true, .size = 120000}},
    },
};
// clang-format on

}  // namespace tavernix
