#include "ui/win32/label_layout.h"

#include "ui/line_breaker.h"

namespace tavernix::win32 {

std::vector<std::string_view> LayOutLabel(HDC dc, HFONT font, std::string_view text, int width) {
  HGDIOBJ old = SelectObject(dc, font);
  auto measure = [dc](std::string_view piece) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, piece.data(), static_cast<int>(piece.size()), &size);
    return static_cast<int>(size.cx);
  };
  std::vector<std::string_view> lines = BreakLines(text, width, measure);
  SelectObject(dc, old);
  return lines;
}

int LineHeight(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmHeight;
}

}  // namespace tavernix::win32
