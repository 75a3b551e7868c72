// The dance floor, then, revealed in the same places, the bathrooms.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Caption of Label2, hidden at start and made visible by Command1's Reveal, which hides Label1 in
// the same click. Both labels start at top 120 with height 855, so they share their rows and only
// one is meant to be seen at a time; Label2 is narrower, 8535 against 9735. Every piece but the
// last ends with a space, as the literals join with nothing between them.
const char* const kBathrooms =
    "Just a few steps from the dancing floor there are two bathrooms, one for women and one for men; "
    "if you replace their doors, this separation is turned off. They are easy for the sims to use "
    "and of the very top quality. Have the maid or some other people clean them every single "
    "morning, or else all of your sims will want the one bathroom that is clean while the  others "
    "are not !. ";

// Caption of Label1, the text shown first. Its button, Command1, spans 1200 to 2175 down and
// covers the spot of the hidden "Last step ...." button, which the same Reveal turns visible once
// Command1 is hidden. The trailing spaces belong to the shown text; each piece but the last must
// end with one so the joined sentences keep their word breaks.
const char* const kDanceFloor =
    "The dancing floor at Velvetlanes lies in the main area of the restaurant, and the sims start "
    "dancing from the moment they come to the club. The floor in the picture is the old one: since "
    "the club was redone, the new floor has a room of its own. Try to get some or all of your sims "
    "onto the floor, put up a DJ and have some of the dancers invite the others. Many sims will come "
    "and dance of their own free will, and the ones that do not are exactly the ones worth inviting "
    "and winning over ;-)              ";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm9Screen{
    .name = "Form9",
    .descriptionId = DescriptionId(9),
    .interfaceId = InterfaceId(9),
    .caption = "Sorry but where is the bathroom ?",
    .linkTopic = "Form9",
    .place = {3285, 1665, 10335, 8490},
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command2", .number = 1, .caption = "Last step ....",
         .place = ControlPlace{3000, 1320, 4215, 735}, .visible = false, .tabIndex = 4},
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 2,
         .caption = "We have fun, now let's get that bladder off...", .place = ControlPlace{360, 1200, 9735, 975},
         .tabIndex = 2},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 3,
         .place = ControlPlace{720, 2280, 8895, 6015}, .tabIndex = 0, .picture = Picture{.asset = "dance_floor.jpg"},
         .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label2", .number = 4, .caption = kBathrooms,
         .place = ControlPlace{480, 120, 8535, 855}, .visible = false, .tabIndex = 3},
        {.cls = ControlClass::Label, .name = "Label1", .number = 5, .caption = kDanceFloor,
         .place = ControlPlace{360, 120, 9735, 855}, .tabIndex = 1},
    },
};
// clang-format on

}  // namespace tavernix
