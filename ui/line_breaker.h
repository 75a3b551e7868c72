// How a label breaks its text into lines. Our own rule, the same on every
// window system (DrawText's word break treats runs of spaces differently on
// Windows and on Wine):
//  - lines break at spaces, so that no line is wider than the label;
//  - the spaces at a break are not carried to the next line, so a run of
//    spaces that reaches past the right edge ends the line and the next word
//    starts the following one;
//  - a single word wider than the label is broken between characters;
//  - spaces elsewhere, runs and trailing spaces included, stay as stored.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace tavernix {

// Width in pixels of a piece of text in the label's font.
using MeasureText = std::function<int(std::string_view)>;

// One line of a text: where it starts in the text and how many characters it
// holds. Offsets rather than views, so that whoever keeps the lines keeps
// them valid by keeping the text.
struct LineSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const LineSpan&) const = default;
};

// The lines of `text`, without the spaces at each break.
std::vector<LineSpan> BreakLines(std::string_view text, int width, const MeasureText& measure);

}  // namespace tavernix
