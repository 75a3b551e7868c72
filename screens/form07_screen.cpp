// Planning the party.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// Caption of Label2, the second part of the plan: it opens with "Next" and follows Label1's text.
// It sits below the picture, from 5160 to 6135 down and 10095 wide, above the button at 6480. The
// escaped double quotes show as plain quote marks in the text, and each piece but the last ends
// with a space because the literals join with nothing between them.
const char* const kOpeningTheParty =
    "Next, make sure that the restaurant is clean, tidy and ready for the opening hour, then give "
    "your sims some time to raise their fun before the guests arrive. Dancing at the party will "
    "raise it, too.  At 6.00PM  the manager sim phones the cook, and then, as the second call, uses "
    "the game's \"throw a party\" option.  We also added a few teleporters from "
    "www.teleportiva-sims.net, so that you can bring in as many people as you like, not just the few "
    "the game sends. And if you do not want to pay for the cook, have one of your workers keep the "
    "buffet table full all the time...";

// Caption of Label1, the first part of the plan, in the top left corner at 5295 wide and 1935
// tall; its tab index of 0 puts it first, Label2 at 2 second. Each piece but the last ends with a
// space, so that, for one, "Start the day" and "with all of your sims" stay two words apart when
// the literals join.
const char* const kWhenToParty =
    "First of all, you need to decide when your party should begin and when it should end. While "
    "doing our research for Velvetlanes, we found that parties started at about 12.00PM were over by "
    "10.00 PM, while the ones started at around 6.00PM kept going strong until 4.00AM, and that is "
    "exactly the kind of party this guide teaches you how to throw.                 Start the day "
    "with all of your sims deleted, let the ones you call managers test that the music system really "
    "works,  and then decide on a theme for the party...";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm7Screen{
    .name = "Form7",
    .descriptionId = DescriptionId(7),
    .interfaceId = InterfaceId(7),
    .caption = "Velvetlanes... the wonderland of night clubs",
    .linkTopic = "Form7",
    .place = {60, 345, 10290, 7650},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 1,
         .caption = "Open the gate... The Sims are coming...", .place = ControlPlace{360, 6480, 9135, 975},
         .tabIndex = 3, .font = Rod(180000)},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 2, .place = ControlPlace{0, 1800, 6615, 3255},
         .tabIndex = 1, .picture = Picture{.asset = "party_screenshot.jpg"}, .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label2", .number = 3, .caption = kOpeningTheParty,
         .place = ControlPlace{0, 5160, 10095, 975}, .tabIndex = 2},
        {.cls = ControlClass::Label, .name = "Label1", .number = 4, .caption = kWhenToParty,
         .place = ControlPlace{120, 120, 5295, 1935}, .tabIndex = 0},
    },
};
// clang-format on

}  // namespace tavernix
