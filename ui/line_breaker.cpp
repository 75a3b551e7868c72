#include "ui/line_breaker.h"

namespace tavernix {

namespace {

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

std::size_t SkipWord(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] != ' ') ++i;
  return i;
}

// The longest prefix of text[start, end) that fits, at least one character.
std::size_t FittingPrefixEnd(std::string_view text, std::size_t start, std::size_t end, int width,
                             const MeasureText& measure) {
  std::size_t fits = start + 1;
  for (std::size_t e = start + 2; e <= end; ++e) {
    if (measure(text.substr(start, e - start)) > width) break;
    fits = e;
  }
  return fits;
}

}  // namespace

std::vector<LineSpan> BreakLines(std::string_view text, int width, const MeasureText& measure) {
  std::vector<LineSpan> lines;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t lineEnd = lineStart;  // end of the last word that fits
    std::size_t next = lineStart;
    while (true) {
      std::size_t wordStart = SkipSpaces(text, next);
      if (wordStart == text.size()) {
        // Only spaces remain: they stay with this line, unseen.
        if (lineEnd == lineStart) lineEnd = text.size();
        break;
      }
      std::size_t wordEnd = SkipWord(text, wordStart);
      bool fits = measure(text.substr(lineStart, wordEnd - lineStart)) <= width;
      if (fits) {
        lineEnd = next = wordEnd;
        continue;
      }
      if (lineEnd == lineStart) {
        // Nothing fits yet: the word alone is wider than the label.
        lineEnd = FittingPrefixEnd(text, lineStart, wordEnd, width, measure);
      }
      break;
    }
    lines.push_back({lineStart, lineEnd - lineStart});
    bool brokeInsideWord = lineEnd < text.size() && text[lineEnd] != ' ' && lineEnd > 0 && text[lineEnd - 1] != ' ';
    lineStart = brokeInsideWord ? lineEnd : SkipSpaces(text, lineEnd);
  }
  return lines;
}

}  // namespace tavernix
