#include "ui/win32/colors.h"

namespace tavernix::win32 {

COLORREF ToColorRef(ColorValue value) {
  if (value & 0x80000000u) return GetSysColor(static_cast<int>(value & 0xFF));
  return static_cast<COLORREF>(value & 0x00FFFFFF);  // 0x00BBGGRR is GDI's own layout
}

void Fill(HDC dc, const RECT& area, COLORREF color) {
  // The DC's brush colour draws without making a brush, so this cannot run
  // out of GDI objects half way through a paint.
  HGDIOBJ old = SelectObject(dc, GetStockObject(DC_BRUSH));
  COLORREF oldColor = SetDCBrushColor(dc, color);
  PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
  SetDCBrushColor(dc, oldColor);
  SelectObject(dc, old);
}

}  // namespace tavernix::win32
