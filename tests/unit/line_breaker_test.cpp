// How label texts break into lines, with a fixed-pitch measure (every
// character 10 pixels) so that each case can be worked out by hand.
#include "ui/line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavernix {
namespace {

int TenPerChar(std::string_view s) { return static_cast<int>(s.size()) * 10; }

std::vector<std::string> Lines(std::string_view text, int width) {
  std::vector<std::string> lines;
  for (LineSpan span : BreakLines(text, width, TenPerChar)) lines.emplace_back(text.substr(span.start, span.length));
  return lines;
}

using L = std::vector<std::string>;

TEST(LineBreaker, Cases) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    L lines;
  } cases[] = {
      {"fits on one line", "one two", 70, {"one two"}},
      {"breaks at the last space that fits", "one two three", 70, {"one two", "three"}},
      {"exact width fits", "abcde fghij", 50, {"abcde", "fghij"}},
      {"spaces at a break are dropped", "one     two", 50, {"one", "two"}},
      {"a run that reaches past the edge starts a new line", "ab" + std::string(8, ' ') + "cd", 80, {"ab", "cd"}},
      {"a run that fits stays inside the line", "ab    cd", 80, {"ab    cd"}},
      {"a word wider than the label breaks between characters", "abcdefghij xy", 40, {"abcd", "efgh", "ij", "xy"}},
      {"trailing spaces stay with the last line", "ab cd   ", 80, {"ab cd"}},
      {"empty text has no lines", "", 80, {}},
      {"spaces only", "   ", 80, {"   "}},
      {"leading spaces of the text are kept", "  ab cd", 50, {"  ab", "cd"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.name;
}

TEST(LineBreaker, RunsOfSpacesSetPhrasesOneUnderAnother) {
  // The pattern of a headline: each run is long enough to pass the edge.
  std::string text = "The Tavernix ..." + std::string(28, ' ') + "Running a restaurant..." + std::string(24, ' ') +
                     "running it good......";
  EXPECT_EQ(Lines(text, 400), (L{"The Tavernix ...", "Running a restaurant...", "running it good......"}));
}

TEST(LineBreaker, ProportionalMeasureIsUsedForTheWholeLine) {
  // Kerning-like measures: the line's width is asked of the whole piece, not summed.
  auto measure = [](std::string_view s) { return static_cast<int>(s.size()) * 10 - (s.size() > 5 ? 15 : 0); };
  EXPECT_EQ(BreakLines("abc defg", 70, measure), (std::vector<LineSpan>{{0, 8}}));  // 80 - 15 = 65 fits in 70
}

}  // namespace
}  // namespace tavernix
