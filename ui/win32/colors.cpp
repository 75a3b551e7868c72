#include "ui/win32/colors.h"

namespace tavernix::win32 {

COLORREF ToColorRef(ColorValue value) {
  if (value & 0x80000000u) return GetSysColor(static_cast<int>(value & 0xFF));
  return static_cast<COLORREF>(value & 0x00FFFFFF);  // 0x00BBGGRR is GDI's own layout
}

}  // namespace tavernix::win32
