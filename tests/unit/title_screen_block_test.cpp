// The title screen's stored block holds exactly the title screen's values,
// written down here on their own so that a slip in the screen table shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "screens/screens.h"
#include "tests/unit/program_fixture.h"
#include "ui/stored_form.h"

namespace tavernix {
namespace {

// One control's expected values, in stored order. A null caption demands that the control stores
// none: it is compared against nullopt below.
struct Expected {
  const char* name = nullptr;
  std::uint8_t number = 0;
  ControlClass cls{};
  // Timers leave this empty and are never compared on it; their position is checked through
  // timerLeft and timerTop instead.
  ControlPlace place;
  std::int16_t tabIndex = 0;
  const char* caption = nullptr;  // nullptr: none stored
};

TEST(TitleScreenBlock, HoldsTheTitleScreensValues) {
  Screen screen = ReadBlock(BlockWithStandInPictures(1));

  EXPECT_EQ(screen.name, "Form1");
  EXPECT_EQ(screen.caption, "Welcome to Tavernix");
  EXPECT_EQ(screen.backColor, std::optional<ColorValue>(0x80000005));
  EXPECT_EQ(screen.drawStyle, std::optional<std::uint8_t>(3));
  EXPECT_EQ(screen.borderStyle, std::optional<std::uint8_t>(0));
  EXPECT_EQ(screen.showInTaskbar, std::optional<std::uint8_t>(0));
  EXPECT_EQ(screen.besideTaskbar, std::optional<std::uint8_t>(0));
  EXPECT_FALSE(screen.startUpPosition.has_value()) << "opens at its stored place";
  EXPECT_FALSE(screen.picture.has_value());
  EXPECT_EQ(screen.linkTopic, "Form1");
  EXPECT_EQ(screen.place, (ScreenPlace{3975, 1320, 7395, 7440}));

  // The rows follow the order in which the block stores the controls, not name order. Comparison
  // is by index, so a control moved in the block fails here. Label1, Label2 and Label3 share one
  // place.
  const Expected kControls[] = {
      {"Command4", 9, ControlClass::CommandButton, {2520, 120, 1215, 495}, 7, "Coming soon..."},
      {"Timer1", 1, ControlClass::Timer, {}, -1, nullptr},
      {"Command3", 2, ControlClass::CommandButton, {1320, 120, 1215, 495}, 5, "Credits."},
      {"Command2", 3, ControlClass::CommandButton, {120, 120, 1215, 495}, 2, "Exit."},
      {"Command1", 4, ControlClass::CommandButton, {1680, 6120, 3495, 855}, 0, "Enter"},
      {"Picture1", 5, ControlClass::PictureBox, {0, 0, 7455, 7455}, 1, nullptr},
      {"Label3", 8, ControlClass::Label, {3120, 3480, 1215, 495}, 6, "Label3"},
      {"Label2", 6, ControlClass::Label, {3120, 3480, 1215, 495}, 4, "Click "},
      {"Label1", 7, ControlClass::Label, {3120, 3480, 1215, 495}, 3, nullptr},
  };
  // A hard stop on a count mismatch keeps kControls[i] within bounds in the loop.
  ASSERT_EQ(screen.controls.size(), std::size(kControls));
  for (std::size_t i = 0; i < screen.controls.size(); ++i) {
    const Control& c = screen.controls[i];
    const Expected& e = kControls[i];
    // Labels every failure inside this pass with the control's name.
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c.name, e.name);
    EXPECT_EQ(c.number, e.number);
    EXPECT_EQ(c.cls, e.cls);
    EXPECT_EQ(c.caption, e.caption ? std::optional<std::string>(e.caption) : std::nullopt);
    // For a timer only name, number, class and caption are compared; place, tab index and
    // visibility are skipped.
    if (e.cls == ControlClass::Timer) continue;
    EXPECT_EQ(c.place, std::optional<ControlPlace>(e.place));
    EXPECT_EQ(c.tabIndex, std::optional<std::int16_t>(e.tabIndex));
    EXPECT_FALSE(c.visible.has_value()) << "every control is visible at creation";
  }

  const Control& timer = *screen.Find("Timer1");
  EXPECT_EQ(timer.enabled, std::optional<bool>(false));
  EXPECT_EQ(timer.interval, std::optional<std::int32_t>(1000));
  EXPECT_EQ(timer.timerLeft, std::optional<std::int32_t>(5760));
  EXPECT_EQ(timer.timerTop, std::optional<std::int32_t>(480));

  const Control& enter = *screen.Find("Command1");
  EXPECT_EQ(enter.style, std::optional<std::uint8_t>(1));
  EXPECT_EQ(enter.backColor, std::optional<ColorValue>(0x80000000));
  EXPECT_EQ(enter.maskColor, std::optional<ColorValue>(0x00FFFFFF));
  EXPECT_EQ(enter.useMaskColor, std::optional<bool>(true));
  EXPECT_EQ(enter.graphicalByte, std::optional<std::uint8_t>(0));
  EXPECT_EQ(enter.font, std::optional<Font>(Font{.face = "Rod", .charset = 177, .weight = 400, .size = 142500}));
  // The three small buttons store neither font nor style, so they fall back to the defaults.
  for (const char* small : {"Command2", "Command3", "Command4"}) {
    EXPECT_FALSE(screen.Find(small)->font.has_value()) << small << " uses the default font";
    EXPECT_FALSE(screen.Find(small)->style.has_value()) << small << " is a standard button";
  }
  EXPECT_EQ(screen.Find("Picture1")->fixedBytes, std::optional<Fixed4>(kFixedBytes));
}

// The raw block must hold the timer's record exactly once, independent of how ReadBlock interprets
// it.
TEST(TitleScreenBlock, CarriesTheTimerRecordByteForByte) {
  std::vector<std::uint8_t> block = BlockWithStandInPictures(1);
  const std::vector<std::uint8_t> kTimerRecord = {
      0x21, 0x00, 0x00, 0x00, 0x01, 0x06, 0x00, 'T',  'i',  'm',  'e',  'r',  '1',  0x00, 0x0B, 0x02, 0x00,
      0x03, 0xE8, 0x03, 0x00, 0x00, 0x07, 0x80, 0x16, 0x00, 0x00, 0x08, 0xE0, 0x01, 0x00, 0x00, 0xFF, 0x03,
  };
  auto found = std::search(block.begin(), block.end(), kTimerRecord.begin(), kTimerRecord.end());
  ASSERT_NE(found, block.end()) << "the 33-byte record of Timer1 and its code byte";
  // Searching again from one past the first match must fail, so the record is not repeated
  // anywhere in the block.
  EXPECT_EQ(std::search(found + 1, block.end(), kTimerRecord.begin(), kTimerRecord.end()), block.end());
}

}  // namespace
}  // namespace tavernix
