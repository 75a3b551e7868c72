// The stored form byte for byte: records whose every byte is known, and a
// whole small block read and written both ways.
#include "ui/stored_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/unit/stored_form_samples.h"

namespace tavernix {
namespace {

using testing::kSmallBlock;
using testing::kTinyImage;
using testing::SmallScreen;

// A label with its caption equal to its name, a 15 by 15 place at the origin and TabIndex 0. It
// fills out screens around the record under test.
Control SimpleLabel(const std::string& name, std::uint8_t number) {
  Control label;
  label.cls = ControlClass::Label;
  label.name = name;
  label.number = number;
  label.caption = name;
  label.place = ControlPlace{.left = 0, .top = 0, .width = 15, .height = 15};
  label.tabIndex = 0;
  return label;
}

// How many times `record` stands in `block`, and where the first one starts.
std::pair<int, std::size_t> Occurrences(const std::vector<std::uint8_t>& block,
                                        const std::vector<std::uint8_t>& record) {
  // first stays block.size() when the record never appears.
  int found = 0;
  std::size_t first = block.size();
  // The search restarts one byte past each match, so overlapping occurrences are counted too.
  for (auto at = block.begin();; ++at) {
    at = std::search(at, block.end(), record.begin(), record.end());
    if (at == block.end()) break;
    if (found++ == 0) first = static_cast<std::size_t>(at - block.begin());
  }
  return {found, first};
}

// Leaves controls empty; callers must add them, because the writer refuses a screen with no
// controls.
Screen BareScreen(const std::string& name) {
  Screen screen;
  screen.name = name;
  screen.caption = name;
  screen.linkTopic = name;
  screen.place = {.left = 60, .top = 345, .width = 4800, .height = 3600};
  return screen;
}

// Label2 sits fourth of five, so its 44-byte record is followed by 0x03. That is why the expected
// bytes number 45, and why they must appear exactly once.
TEST(StoredFormRecord, Label2OfForm5IsFortyFourBytesThenAnotherControl) {
  Control label2;
  label2.cls = ControlClass::Label;
  label2.name = "Label2";
  label2.number = 4;
  label2.caption = "THE CHEAT...";
  label2.place = ControlPlace{.left = 120, .top = 2160, .width = 1215, .height = 495};
  label2.tabIndex = 1;

  Control picture1;
  picture1.cls = ControlClass::PictureBox;
  picture1.name = "Picture1";
  picture1.number = 1;
  picture1.picture = Picture{.asset = "", .bytes = kTinyImage};
  // A CommandButton can store Caption, place and TabIndex, as SmallScreen's Command1 shows, so the
  // label's properties carry over.
  Control command1 = SimpleLabel("Command1", 2);
  command1.cls = ControlClass::CommandButton;

  Screen form5 = BareScreen("Form5");
  form5.controls = {picture1, command1, SimpleLabel("Label3", 3), label2, SimpleLabel("Label1", 5)};

  // A Label stores its place under id 0x05 and TabIndex under 0x12, where a CommandButton uses
  // 0x04 and 0x11. Each coordinate takes two bytes, for example 120 as 0x78 0x00.
  const std::vector<std::uint8_t> expected = {
      0x2C, 0x00, 0x00, 0x00,                                // length 44
      0x04,                                                  // number 4
      0x06, 0x00, 'L',  'a',  'b',  'e',  'l',  '2',  0x00,  // name
      0x01,                                                  // Label
      0x01, 0x0C, 0x00, 'T',  'H',  'E',  ' ',  'C',  'H',  'E',  'A',  'T',  '.',
      '.',  '.',  0x00, 0x05, 0x78, 0x00, 0x70, 0x08, 0xBF, 0x04, 0xEF, 0x01,  // 120, 2160, 1215, 495
      0x12, 0x01, 0x00,                                                        // TabIndex 1
      0xFF,                                                                    // the record's 44th byte
      0x03,                                                                    // another control follows
  };
  ASSERT_EQ(expected.size(), 45u);
  EXPECT_EQ(Occurrences(WriteBlock(form5), expected).first, 1);
}

TEST(StoredFormRecord, Timer1OfForm1IsThirtyThreeBytes) {
  Control timer1;
  timer1.cls = ControlClass::Timer;
  timer1.name = "Timer1";
  timer1.number = 1;
  timer1.enabled = false;
  timer1.interval = 1000;
  timer1.timerLeft = 5760;
  timer1.timerTop = 480;

  Screen form1 = BareScreen("Form1");
  form1.controls = {SimpleLabel("Label9", 2), timer1, SimpleLabel("Label1", 3)};

  // A Timer stores Interval, Left and Top in four bytes each, for example 5760 as 0x80 0x16 0x00
  // 0x00. The trailing 0x03 follows because Label1 comes after it.
  const std::vector<std::uint8_t> expected = {
      0x21, 0x00, 0x00, 0x00,                             // length 33
      0x01,                                               // number 1
      0x06, 0x00, 'T',  'i',  'm',  'e', 'r', '1', 0x00,  // name
      0x0B,                                               // Timer
      0x02, 0x00,                                         // Enabled False
      0x03, 0xE8, 0x03, 0x00, 0x00,                       // Interval 1000
      0x07, 0x80, 0x16, 0x00, 0x00,                       // Left 5760
      0x08, 0xE0, 0x01, 0x00, 0x00,                       // Top 480
      0xFF, 0x03,
  };
  const std::vector<std::uint8_t> block = WriteBlock(form1);
  const auto [count, at] = Occurrences(block, expected);
  // A single match makes at unambiguous, and since Label9's record comes first, at - 1 is in
  // range.
  ASSERT_EQ(count, 1);
  // The timer is the second control: it follows Label9's record and code.
  EXPECT_EQ(block[at - 1], 0x03);
}

TEST(StoredFormBlock, SmallScreenWritesExactlyTheSmallBlock) {
  const std::vector<std::uint8_t> written = WriteBlock(SmallScreen());
  // Checked first, so the loop never reads past the end of kSmallBlock, and each differing byte is
  // then reported with its offset.
  ASSERT_EQ(written.size(), kSmallBlock.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(written[i], kSmallBlock[i]) << "byte " << i;
  }
}

TEST(StoredFormBlock, SmallBlockReadsAsSmallScreen) { EXPECT_EQ(ReadBlock(kSmallBlock), SmallScreen()); }

TEST(StoredFormBlock, EndsWithFfTwoFourAndIsEightyNineBytesLongerThanItsRemainingLength) {
  const std::vector<std::uint8_t> block = WriteBlock(testing::EveryPropertyScreen());
  // 96 bytes keeps the reads at 89 to 92 and at the last three bytes inside the block.
  ASSERT_GE(block.size(), 96u);
  EXPECT_EQ(std::vector<std::uint8_t>(block.end() - 3, block.end()), (std::vector<std::uint8_t>{0xFF, 0x02, 0x04}));
  // Little-endian, with the top byte cast before shifting so it never shifts into int's sign bit.
  const std::uint32_t remaining =
      block[89] | block[90] << 8 | block[91] << 16 | static_cast<std::uint32_t>(block[92]) << 24;
  // The length at 89 counts from offset 89 itself. In kSmallBlock, 176 + 89 gives its 265 bytes.
  EXPECT_EQ(block.size(), remaining + 89u);
}

}  // namespace
}  // namespace tavernix
