// A label is laid out at its first paint and drawn from the same lines at
// every paint after, long after the strings it was made from are gone. Under
// AddressSanitizer a line that still pointed into one of them would be a
// reported use after free, not a quiet wrong picture.
#include "ui/label_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavernix {
namespace {

int TenPerChar(std::string_view s) { return static_cast<int>(s.size()) * 10; }

std::vector<std::string> Read(const LabelLines& label) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < label.Count(); ++i) lines.emplace_back(label.Line(i));
  return lines;
}

TEST(LabelLines, LinesStayReadableAfterEveryTemporaryIsGone) {
  // Made the way a screen makes it, from a copy of an optional caption; then
  // the label is moved into the screen's list and the caption is dropped.
  auto caption = std::make_unique<std::optional<std::string>>("Producer : Pelloria.      Beta manager : Drummel.");
  std::vector<LabelLines> labels;
  {
    LabelLines label((*caption).value_or(std::string()));
    label.LayOut(210, TenPerChar);
    labels.push_back(std::move(label));
  }
  caption.reset();
  labels.reserve(labels.capacity() + 8);  // and the list itself grows, moving the label again

  for (int paint = 0; paint < 3; ++paint) {
    EXPECT_EQ(Read(labels[0]), (std::vector<std::string>{"Producer : Pelloria.", "Beta manager :", "Drummel."}))
        << "paint " << paint;
  }
}

TEST(LabelLines, OnlyTheFirstLayOutMeasures) {
  LabelLines label("one two three");
  int measured = 0;
  auto counting = [&](std::string_view piece) {
    ++measured;
    return TenPerChar(piece);
  };
  label.LayOut(70, counting);
  int afterFirst = measured;
  label.LayOut(30, counting);
  EXPECT_GT(afterFirst, 0);
  EXPECT_EQ(measured, afterFirst);
  EXPECT_EQ(Read(label), (std::vector<std::string>{"one two", "three"}));
}

TEST(LabelLines, LinesBelowTheLabelsEdgeAreNotShown) {
  LabelLines label("a b c d");
  label.LayOut(10, TenPerChar);  // one letter a line: four lines
  struct Case {
    int lineHeight, height;
    std::size_t shown;
  } cases[] = {
      {13, 52, 4},  // exactly four lines high
      {13, 40, 4},  // the fourth starts at 39, inside, and is cut at the edge
      {13, 39, 3},  // the fourth would start on the edge itself
      {13, 1, 1},  {13, 0, 0}, {13, -5, 0}, {32, 65, 3}, {0, 10, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(label.ShownCount(c.lineHeight, c.height), c.shown) << c.lineHeight << " px lines in " << c.height;
  }
}

TEST(LabelLines, BeforeLayingOutThereAreNoLines) {
  LabelLines label("text");
  EXPECT_FALSE(label.IsLaidOut());
  EXPECT_EQ(label.Count(), 0u);
  EXPECT_EQ(label.ShownCount(13, 100), 0u);
  EXPECT_THROW(static_cast<void>(label.Line(0)), std::out_of_range);
}

}  // namespace
}  // namespace tavernix
