// A label's text as the screen draws it: broken into lines once, in the font
// the label is drawn with, and read again at every paint after that. The
// lines are offsets into the text that this object keeps, so they stay right
// for as long as it lives, whatever became of the string it was made from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/line_breaker.h"

namespace tavernix {

class LabelLines {
 public:
  explicit LabelLines(std::string text = {}) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }

  // Breaks the text for a label `width` pixels wide. Only the first call
  // measures: the font and the width of a label never change.
  void LayOut(int width, const MeasureText& measure);
  bool IsLaidOut() const { return laidOut_; }

  std::size_t Count() const { return spans_.size(); }
  std::string_view Line(std::size_t index) const;

  // How many lines, `lineHeight` pixels apart from the top, start inside a
  // label `height` pixels high: the rest lie below its edge and are cut off.
  std::size_t ShownCount(int lineHeight, int height) const;

 private:
  std::string text_;
  std::vector<LineSpan> spans_;
  bool laidOut_ = false;
};

}  // namespace tavernix
