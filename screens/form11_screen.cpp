// The last guide screen: the bamboo room, then, revealed over it, the party
// and the closing button.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

const char* const kClosing =
    "That is most of what there is to know. Have fun at the party, and see that someone helps the "
    "cook clean up. If pobbleton pays you a visit, your party is already half way to success !.";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm11Screen{
    .name = "Form11",
    .descriptionId = DescriptionId(11),
    .interfaceId = InterfaceId(11),
    .caption = "ROCK ROCK DANCE DANCE THAT BODY !",
    .linkTopic = "Form11",
    .place = {60, 345, 9060, 7425},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command2", .number = 1,
         .caption = "Thanks for reading the Restaurants Tavernix. ", .place = ControlPlace{1800, 6240, 4935, 1095},
         .visible = false, .tabIndex = 4},
        {.cls = ControlClass::PictureBox, .name = "Picture2", .number = 2, .place = ControlPlace{0, 0, 9015, 6015},
         .visible = false, .tabIndex = 3, .picture = Picture{.asset = "party_screenshot.jpg"},
         .fixedBytes = kFixedBytes},
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 3, .caption = "A button.",
         .place = ControlPlace{1800, 6240, 4935, 1095}, .tabIndex = 2},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 4, .place = ControlPlace{0, 0, 7935, 5295},
         .tabIndex = 0, .picture = Picture{.asset = "bamboo_room.jpg"}, .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label1", .number = 5, .caption = kClosing,
         .place = ControlPlace{0, 5400, 7935, 495}, .tabIndex = 1},
    },
};
// clang-format on

}  // namespace tavernix
