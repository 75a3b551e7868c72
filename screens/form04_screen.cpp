// The money cheat.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Caption of Label4, the steps under the "MORE MONEY" headline in Label3. Adjacent literals join
// with nothing between them, so every piece but the last ends in a space; without it two words
// fuse. Read as left 0, top 4560, width 7335 and height 855, the label stops at 7335, short of the
// picture that starts at 7680, and its bottom at 5415 stays above the button at 5880; longer text
// means checking these bounds.
const char* const kMoneyCheatInstructions =
    "While you are playing, press the keys   CTRL  SHIFT  C    and a little box will pop up on the "
    "left of the screen. Type the word TULPANE into it and press Enter, and you will get  some extra "
    "cash to spend. Want more money? Then visit another site, because this one is way too cheap !, ";

// Caption of Label2, the lead-in whose closing colon points down to the cheat in Label3 and
// Label4. The same rule holds: each piece but the last ends with a space. The label runs from 1440
// to 2295 down, between Label1, which ends at 1095, and Label3, which starts at 3000, and its
// width of 9855 is the widest of any control on this screen.
const char* const kCheatsIntroduction =
    "Here at Korvo, the staff have always seen cheats as just one more way of playing the game, so "
    "newcomers should leave them alone until they are ready to be open-minded about the game. "
    "Cheats  are simply a tool that opens up more ways of playing, like the one you are about to "
    "learn. And since the guests at our club pay nothing for coming in and eating, the cheats pay "
    "the bills!  So here comes the first cheat :";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm4Screen{
    .name = "Form4",
    .descriptionId = DescriptionId(4),
    .interfaceId = InterfaceId(4),
    .caption = "More money More money More money",
    .linkTopic = "Form4",
    .place = {60, 345, 10860, 8670},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 1,
         .place = ControlPlace{7680, 2640, 3015, 2295}, .tabIndex = 5,
         .picture = Picture{.asset = "cage_screenshot.jpg"}, .fixedBytes = kFixedBytes},
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 2, .caption = "NEXT CHEAT...",
         .place = ControlPlace{1320, 5880, 8175, 2175}, .tabIndex = 4, .font = Rod(240000)},
        {.cls = ControlClass::Label, .name = "Label4", .number = 3, .caption = kMoneyCheatInstructions,
         .place = ControlPlace{0, 4560, 7335, 855}, .tabIndex = 3},
        {.cls = ControlClass::Label, .name = "Label3", .number = 4, .caption = "MORE MONEY MORE MONEY MORE MONEY:",
         .place = ControlPlace{240, 3000, 4935, 975}, .tabIndex = 2, .font = Rod(240000)},
        {.cls = ControlClass::Label, .name = "Label2", .number = 5, .caption = kCheatsIntroduction,
         .place = ControlPlace{120, 1440, 9855, 855}, .tabIndex = 1},
        {.cls = ControlClass::Label, .name = "Label1", .number = 6,
         .caption = "You better start using those cheats...", .place = ControlPlace{120, 120, 3615, 975},
         .tabIndex = 0, .font = SansSerif(180000)},
    },
};
// clang-format on

}  // namespace tavernix
