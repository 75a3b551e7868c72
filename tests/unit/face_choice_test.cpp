// Which face stands in for a missing one: fixed-pitch faces for "Rod", whose
// texts rely on its letter widths, proportional faces for every other.
#include "ui/face_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tavernix {
namespace {

TEST(FaceChoice, AMissingFaceGivesWayToAStandInOfItsOwnKind) {
  struct Case {
    const char* what;
    std::string stored;
    std::set<std::string> installed;
    // The expected face can be one the set lacks. Rod falls back to Courier when no fixed-pitch
    // face is installed, and the proportional faces fall back to Tahoma even when only Courier New
    // is installed.
    FaceChoice expected;
  } cases[] = {
      {"an installed face is used as it is",
       "MS Sans Serif",
       {"MS Sans Serif", "Tahoma"},
       {"MS Sans Serif", false, false}},
      {"installed Rod is used as it is", "Rod", {"Rod", "Courier New"}, {"Rod", false, false}},
      {"Rod on Windows", "Rod", {"Courier New", "Tahoma", "Microsoft Sans Serif"}, {"Courier New", true, true}},
      {"Rod under Wine", "Rod", {"DejaVu Sans Mono", "Tahoma"}, {"DejaVu Sans Mono", true, true}},
      {"Rod with no fixed-pitch face at all", "Rod", {"Tahoma"}, {"Courier", true, true}},
      {"MS Sans Serif missing",
       "MS Sans Serif",
       {"Microsoft Sans Serif", "Courier New", "Tahoma"},
       {"Microsoft Sans Serif", true, false}},
      {"MS Sans Serif without its successor", "MS Sans Serif", {"Courier New", "Tahoma"}, {"Tahoma", true, false}},
      {"a proportional face never falls to a fixed-pitch one",
       "MS Sans Serif",
       {"Courier New"},
       {"Tahoma", true, false}},
  };
  for (const Case& c : cases) {
    // The lambda answers whether a face is installed from the row's set alone, so the rows do not
    // depend on the machine's fonts.
    FaceChoice chosen = ChooseFace(c.stored, [&](const std::string& face) { return c.installed.contains(face); });
    // c.what labels a failure with its row, and EXPECT lets the loop go on to check the remaining
    // rows.
    EXPECT_EQ(chosen.face, c.expected.face) << c.what;
    EXPECT_EQ(chosen.standIn, c.expected.standIn) << c.what;
    EXPECT_EQ(chosen.fixedPitch, c.expected.fixedPitch) << c.what;
  }
}

}  // namespace
}  // namespace tavernix
