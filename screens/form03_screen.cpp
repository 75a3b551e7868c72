// The question: the welcome text asks whether to start; "Yes" or the picture
// goes on, "NO" ends the program.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Laid out for the fixed-pitch face, 53 letters a line: the closing question
// ends the seventh line left of "Yes" and "NO", which cover the label's lower
// right part.
const char* const kWelcome =
    "Hello, and welcome!     This is Tavernix Version1.0, "
    "the guide that we have made for the club Velvetlanes. "
    "In this first version of Tavernix you will learn how "
    "to run a restaurant of your own, one of the most "
    "useful cheats for Thesims, one of the most fun ways "
    "of playing, and other tricks you can use in  places "
    "all over the game.       Should we start ?";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm3Screen{
    .name = "Form3",
    .descriptionId = DescriptionId(3),
    .interfaceId = InterfaceId(3),
    .caption = "Get those sims coming...",
    .linkTopic = "Form3",
    .place = {3855, 1290, 9465, 8505},
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command2", .number = 1, .caption = "NO",
         .place = ControlPlace{7800, 1800, 615, 495}, .tabIndex = 3},
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 2, .caption = "Yes",
         .place = ControlPlace{7200, 1800, 615, 495}, .tabIndex = 2},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 3,
         .place = ControlPlace{120, 2400, 9015, 6015}, .tabIndex = 1,
         .picture = Picture{.asset = "party_screenshot.jpg"}, .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label1", .number = 4, .caption = kWelcome,
         .place = ControlPlace{120, 120, 8895, 2295}, .tabIndex = 0, .font = Rod(142500)},
    },
};
// clang-format on

}  // namespace tavernix
