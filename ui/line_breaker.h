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

#include <functional>
#include <string_view>
#include <vector>

namespace tavernix {

// Width in pixels of a piece of text in the label's font.
using MeasureText = std::function<int(std::string_view)>;

// The lines of `text`, each a view into it, without the spaces at its break.
std::vector<std::string_view> BreakLines(std::string_view text, int width, const MeasureText& measure);

}  // namespace tavernix
