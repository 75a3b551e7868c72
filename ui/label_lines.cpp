/*
 * Breaks the kept text on the first LayOut and answers every later paint from the stored spans.
 * Later LayOut calls keep those spans, whatever width or measure they pass.
 */
#include "ui/label_lines.h"

#include <algorithm>
#include <stdexcept>

namespace tavernix {

void LabelLines::LayOut(int width, const MeasureText& measure) {
  if (laidOut_) return;
  spans_ = BreakLines(text_, width, measure);
  laidOut_ = true;
}

std::string_view LabelLines::Line(std::size_t index) const {
  // at throws std::out_of_range for an index at or past Count.
  const LineSpan& span = spans_.at(index);
  return std::string_view(text_).substr(span.start, span.length);
}

std::size_t LabelLines::ShownCount(int lineHeight, int height) const {
  if (height <= 0) return 0;
  if (lineHeight <= 0) return spans_.size();  // a font with no height: nothing to space apart
  // Rounds up: a lineHeight of 15 and a height of 40 give 3, for lines starting at 0, 15 and 30.
  auto starting = static_cast<std::size_t>((height + lineHeight - 1) / lineHeight);
  return std::min(spans_.size(), starting);
}

}  // namespace tavernix
