// The three needs.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Caption of Label1 above the button; it names the three needs, and the button below, "Need 1  :
// FUN.", leads to the dance floor on Form9, whose second text covers the bathrooms. The screen
// caption repeats the closing 8.00 AM. The label runs from 360 to 1215 down, above the button at
// 1440; every piece but the last ends with a space since the literals join as they stand.
const char* const kThreeNeeds =
    "Each sim has needs of its own: food, fun and going to the bathroom. Of all their needs, these "
    "three matter the most, from the moment a visitor walks in through the door until he goes back "
    "home to sleep, and your main target is to keep as many visitors as possible at the club until "
    "the very late hours of the night. At my own party, believe it or not, the last guest went home "
    "at 8.00 AM, together with  his sim wife.";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm8Screen{
    .name = "Form8",
    .descriptionId = DescriptionId(8),
    .interfaceId = InterfaceId(8),
    .caption = "The last sim went home in 8.00 AM ",
    .linkTopic = "Form8",
    .place = {3090, 1665, 10440, 7920},
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 1, .caption = "Need 1  : FUN.",
         .place = ControlPlace{1440, 1440, 7095, 975}, .tabIndex = 2, .font = Rod(180000)},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 2,
         .place = ControlPlace{720, 2640, 8895, 5055}, .tabIndex = 1, .picture = Picture{.asset = "food_corner.jpg"},
         .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label1", .number = 3, .caption = kThreeNeeds,
         .place = ControlPlace{720, 360, 8775, 855}, .tabIndex = 0},
    },
};
// clang-format on

}  // namespace tavernix
