#include "ui/win32/label_layout.h"

namespace tavernix::win32 {

void LayOutLabel(HDC dc, HFONT font, LabelLines& lines, int width) {
  HGDIOBJ old = SelectObject(dc, font);
  lines.LayOut(width, [dc](std::string_view piece) {
    SIZE size = {};
    // A measure that fails counts as zero wide: the text then stays on fewer
    // lines and is cut at the label's edge, which is all that can go wrong.
    GetTextExtentPoint32A(dc, piece.data(), static_cast<int>(piece.size()), &size);
    return static_cast<int>(size.cx);
  });
  SelectObject(dc, old);
}

int LineHeight(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmHeight;
}

}  // namespace tavernix::win32
