// The announcement of the coming release.
#include "screens/fonts.h"
#include "screens/identifiers.h"
#include "screens/screen_tables.h"

namespace tavernix {

namespace {

// The caption of Label1, the screen's only text. The compiler joins the adjacent literals into one
// string, and the runs of several spaces inside it are part of the caption as stored. The table
// places the label at left 0 and top 4080, 7695 wide and 2055 high. That is just under Picture1,
// which spans top 0 to 3975 at the same width, leaving a gap of 105. The label ends at 6135, above
// the "Continue..." button at top 6360. Keeping it as a named constant keeps the table entry
// short.
const char* const kAnnouncement =
    "The fourth release of the Korvo team's  best-selling island line is on its way,  Reefmark4 is "
    "almost here,  and it brings you a famous island straight out of a best-selling PC adventure "
    "game by another game company. The idea behind it is to own a whole little town inside a single "
    "plot of land, in all ways and in all sectors. Two weeks before work on the island began, our "
    "main developer Vaskel sent the staff little islands to play with, and to report how much fun "
    "they were and what problems they ran into. Reef4 is the second main release by Korvo Jamboreel, "
    "and it is based on the new best-selling expansion for The Sims, The Sims House Party. Now, a "
    "little history of the line: Reefmark1 was the first release, made by Korvo back in its beta "
    "days. Reefmark2 came with the final version of the whole site and still holds one of its "
    "records in downloads. Reefmark3 came with Korvo Brightwick, and now Reefmark4 comes with Korvo "
    "Jamboreel.       It will be up for download in mid-May, so stay tuned!      ";

}  // namespace

// A table, one control a few lines: kept out of the formatter.
// clang-format off
const Screen kForm13Screen{
    .name = "Form13",
    .descriptionId = DescriptionId(13),
    .interfaceId = InterfaceId(13),
    .caption = "Form13",
    .picture = Picture{.asset = "announcement_background.bmp"},
    .linkTopic = "Form13",
    .place = {60, 345, 7710, 9090},
    .startUpPosition = 3,
    .controls = {
        {.cls = ControlClass::CommandButton, .name = "Command1", .number = 3, .caption = "Continue...",
         .place = ControlPlace{6000, 6360, 1215, 495}, .tabIndex = 2},
        {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 1, .place = ControlPlace{0, 0, 7695, 3975},
         .tabIndex = 0, .picture = Picture{.asset = "announcement_art.jpg"}, .fixedBytes = kFixedBytes},
        {.cls = ControlClass::Label, .name = "Label1", .number = 2, .caption = kAnnouncement,
         .place = ControlPlace{0, 4080, 7695, 2055}, .tabIndex = 1},
    },
};
// clang-format on

}  // namespace tavernix
