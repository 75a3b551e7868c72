// The title screen: no frame, the title art filling it, three small buttons
// along the top and "Enter" over the plate at the foot of the art.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm1Screen{
    .name = "Form1",
    .descriptionId = DescriptionId(1),
    .interfaceId = InterfaceId(1),
    .caption = "Welcome to Tavernix",
    .backColor = kWindowColor,
    .drawStyle = 3,
    .borderStyle = 0,
    .linkTopic = "Form1",
    .place = {3975, 1320, 7395, 7440},
    .showInTaskbar = 0,
    .besideTaskbar = 0,
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command4", .number = 9, .caption = "Coming soon...",
         .place = ControlPlace{2520, 120, 1215, 495}, .tabIndex = 7},
        {.cls = ControlClass::Timer, .name = "Timer1", .number = 1,
         .enabled = false, .interval = 1000, .timerLeft = 5760, .timerTop = 480},
        {.cls = ControlClass::CommandButton, .name = "Command3", .number = 2, .caption = "Credits.",
         .place = ControlPlace{1320, 120, 1215, 495}, .tabIndex = 5},
        {.cls = ControlClass::CommandButton, .name = "Command2", .number = 3, .caption = "Exit.",
         .place = ControlPlace{120, 120, 1215, 495}, .tabIndex = 2},
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 4, .caption = "Enter",
         .backColor = kScrollBarColor, .place = ControlPlace{1680, 6120, 3495, 855}, .tabIndex = 0,
         .font = Rod(142500), .graphicalByte = 0, .maskColor = 0x00FFFFFF, .useMaskColor = true, .style = 1},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 5,
         .place = ControlPlace{0, 0, 7455, 7455}, .tabIndex = 1,
         .picture = Picture{.asset = "title_art.jpg"}, .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label3", .number = 8, .caption = "Label3",
         .place = ControlPlace{3120, 3480, 1215, 495}, .tabIndex = 6},
        {.cls = ControlClass::Label, .name = "Label2", .number = 6, .caption = "Click ",
         .place = ControlPlace{3120, 3480, 1215, 495}, .tabIndex = 4},
        {.cls = ControlClass::Label, .name = "Label1", .number = 7,
         .place = ControlPlace{3120, 3480, 1215, 495}, .tabIndex = 3},
    },
};
// clang-format on

}  // namespace tavernix
