// A label's lines in the font that the screen really draws with, measured by
// GDI and broken by the program's own rule.
#pragma once

#include <windows.h>

#include "ui/label_lines.h"

namespace tavernix::win32 {

// Lays `lines` out for a label `width` pixels wide, measured in `font` on `dc`.
void LayOutLabel(HDC dc, HFONT font, LabelLines& lines, int width);

// The height of one line of the label's font.
int LineHeight(HDC dc, HFONT font);

}  // namespace tavernix::win32
