// The long texts keep the length, the runs of spaces and the endings that
// their layout depends on: a collapsed run or a lost trailing space changes
// where lines break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/screens.h"

namespace tavernix {
namespace {

// The shape one long caption must keep: its total length, its runs of spaces and the text it ends
// with.
struct TextShape {
  int screen;
  const char* control;
  std::size_t length;
  std::vector<int> runs;  // lengths of the runs of two or more spaces, in order
  const char* ending;
};

// The ending is checked with ends_with, so the spaces inside and at the end of it count.
const TextShape kTexts[] = {
    {2, "Label1", 112, {28, 24}, "running it good......"},
    {3, "Label1", 355, {5, 2, 7}, "Should we start ?"},
    {4, "Label2", 411, {2, 2}, "first cheat :"},
    {4, "Label4", 284, {3, 2, 2, 4, 2}, " !, "},
    {5, "Label1", 600, {}, "about."},
    {5, "Label3", 315, {}, "way... "},
    {7, "Label1", 522, {17, 2}, "the party..."},
    {7, "Label2", 575, {2, 2, 2}, "all the time..."},
    {8, "Label1", 417, {2}, "his sim wife."},
    {9, "Label1", 506, {14}, ";-)              "},
    {9, "Label2", 381, {2}, "the  others are not !. "},
    {10, "Label2", 252, {}, "a few hours,"},
    {11, "Label1", 183, {}, "success !."},
    {12, "Label2", 354, {12, 30, 52, 40, 40, 27}, "beta group.                           "},
    {13, "Label1", 1008, {2, 2, 2, 7, 6}, "stay tuned!      "},
};

// Collects the length of each maximal run of spaces that is two or longer. Single spaces are
// skipped, so "a  b c   d" gives {2, 3}.
std::vector<int> Runs(const std::string& text) {
  std::vector<int> runs;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = i;
    while (j < text.size() && text[j] == ' ') ++j;
    if (j - i >= 2) runs.push_back(static_cast<int>(j - i));
    // Jumps past a run of spaces, or one character when text[i] is no space, so the loop always
    // moves on.
    i = j > i ? j : i + 1;
  }
  return runs;
}

TEST(ScreenTexts, LongTextsKeepTheirLengthRunsAndEndings) {
  for (const TextShape& shape : kTexts) {
    const Control* label = ScreenTable(shape.screen).Find(shape.control);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->caption.has_value());
    const std::string& text = *label->caption;
    std::string where = "Form" + std::to_string(shape.screen) + "." + shape.control;
    EXPECT_EQ(text.size(), shape.length) << where;
    EXPECT_EQ(Runs(text), shape.runs) << where;
    EXPECT_TRUE(text.ends_with(shape.ending)) << where << " ends \"" << text.substr(text.size() - 20) << "\"";
    // A caption may end with spaces but must not start with one.
    EXPECT_NE(text.front(), ' ') << where;
    // Every character must lie from 0x20 to 0x7E, with no tabs, line breaks or bytes above 0x7E.
    for (char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << where << " holds a character that is not printable ASCII";
  }
}

TEST(ScreenTexts, CaptionsWithSpacesThatMatter) {
  EXPECT_EQ(ScreenTable(8).caption, "The last sim went home in 8.00 AM ");
  EXPECT_EQ(ScreenTable(8).Find("Command1")->caption, "Need 1  : FUN.");
  EXPECT_EQ(ScreenTable(9).Find("Command2")->caption, "Last step ....");
  EXPECT_EQ(ScreenTable(11).Find("Command2")->caption, "Thanks for reading the Restaurants Tavernix. ");
  EXPECT_EQ(ScreenTable(1).Find("Label2")->caption, "Click ");
  // Label1 on screen 1 has no caption at all, which is a different case from an empty one.
  EXPECT_FALSE(ScreenTable(1).Find("Label1")->caption.has_value());
}

}  // namespace
}  // namespace tavernix
