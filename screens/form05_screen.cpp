// The object-moving cheat.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Caption of Label3, under the "THE CHEAT..." label; its first sentence points back to the box
// that Form4 describes, the screen whose button leads here. Each piece but the last ends with a
// space, since the literals join as they stand. Its box runs from 2880 to 3975 down, below Label2,
// which ends at 2655, and above the picture at 4200.
const char* const kObjectMovingInstructions =
    "Type MOVE_OBJECTS ON into the same box that you used for the money cheat, and type MOVE_OBJECTS "
    "OFF whenever you want to switch it off again. While the cheat is on, you can pick up anything "
    "you like and place it anywhere, even beyond the edge of your plot. To delete an object, simply "
    "sell it back the usual way... ";

// Caption of Label1, the longest text on this screen, across the top from 240 to 1695 down and
// 8055 wide, ending above Label2 at 2160. Every piece but the last ends with a space so that the
// joined sentences read unbroken; a piece added in the middle must keep that trailing space too.
const char* const kObjectMovingIntroduction =
    "The object-moving cheat is the most useful cheat of them all, and you should pick it over the "
    "money cheat every single time. It lets you move anything at all on your plot of land, the sims "
    "included, which is a real lifesaver when something gets stuck or when the police woman turns up "
    "in the middle of the night. It also lets you delete sims and then bring them back with all of "
    "their needs full, so they need no food, no bathroom and no sleep, and have plenty of time left "
    "over for other work in the restaurant. And deleting comes in handy whenever you simply do not "
    "want certain sims hanging about.";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm5Screen{
    .name = "Form5",
    .descriptionId = DescriptionId(5),
    .interfaceId = InterfaceId(5),
    .caption = "The Sims",
    .linkTopic = "Form5",
    .place = {60, 345, 9315, 7020},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 1,
         .place = ControlPlace{1560, 4200, 6015, 1815}, .tabIndex = 4, .picture = Picture{.asset = "game_banner.jpg"},
         .fixedBytes = kFixedBytes},
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 2, .caption = "SHOULD WE START?",
         .place = ControlPlace{1800, 6120, 4695, 735}, .tabIndex = 3},
        {.cls = ControlClass::Label, .name = "Label3", .number = 3, .caption = kObjectMovingInstructions,
         .place = ControlPlace{120, 2880, 7095, 1095}, .tabIndex = 2},
        {.cls = ControlClass::Label, .name = "Label2", .number = 4, .caption = "THE CHEAT...",
         .place = ControlPlace{120, 2160, 1215, 495}, .tabIndex = 1},
        {.cls = ControlClass::Label, .name = "Label1", .number = 5, .caption = kObjectMovingIntroduction,
         .place = ControlPlace{240, 240, 8055, 1455}, .tabIndex = 0},
    },
};
// clang-format on

}  // namespace tavernix
