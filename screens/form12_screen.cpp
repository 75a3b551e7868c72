// The credits.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Six items, each followed by a run of spaces that fills the rest of its line
// in the default font, so that the next item begins a new line.
const char* const kCreditsList =
    "Main development : Vaskel"
    "            "
    "Producer : Pelloria."
    "                              "
    "Public work : Tobrey and Casswin."
    "                                                    "
    "Site support : Casswin."
    "                                        "
    "Beta manager : Drummel."
    "                                        "
    "And the Ambervale beta group."
    "                           ";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm12Screen{
    .name = "Form12",
    .descriptionId = DescriptionId(12),
    .interfaceId = InterfaceId(12),
    .caption = "Credits.",
    .linkTopic = "Form12",
    .place = {60, 345, 4260, 3045},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 1, .caption = "Back.",
         .place = ControlPlace{1200, 600, 1215, 375}, .tabIndex = 2},
        {.cls = ControlClass::Label, .name = "Label2", .number = 2, .caption = kCreditsList,
         .place = ControlPlace{720, 1200, 3015, 1695}, .tabIndex = 1},
        {.cls = ControlClass::Label, .name = "Label1", .number = 3, .caption = "Credits...",
         .place = ControlPlace{480, 120, 3735, 735}, .tabIndex = 0, .font = Font{.face = "Rod",
         .charset = kHebrewCharset, .underline = true, .weight = 700, .size = 240000}},
    },
};
// clang-format on

}  // namespace tavernix
