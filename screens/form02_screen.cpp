// The first guide screen: the headline of three phrases, the top left of the
// DJ screenshot, and the arrow button.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Three phrases, one under another: each run of spaces reaches past the
// label's right edge, so the next phrase starts a new line.
const char* const kHeadline =
    "The Tavernix ..."
    "                            "
    "Running a restaurant..."
    "                        "
    "running it good......";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm2Screen{
    .name = "Form2",
    .descriptionId = DescriptionId(2),
    .interfaceId = InterfaceId(2),
    .caption = "Tavernix....",
    .linkTopic = "Form2",
    .place = {4035, 1485, 6420, 7830},
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 1, .caption = "-------->",
         .place = ControlPlace{2280, 7200, 1215, 495}, .tabIndex = 2},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 2,
         .place = ControlPlace{120, 1920, 6135, 4935}, .tabIndex = 0, .picture = Picture{.asset = "dj_screenshot.jpg"},
         .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label1", .number = 3, .caption = kHeadline,
         .place = ControlPlace{120, 360, 6255, 1575}, .tabIndex = 1, .font = Rod(120000)},
    },
};
// clang-format on

}  // namespace tavernix
