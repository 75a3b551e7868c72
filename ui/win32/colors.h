// Colour values to GDI colours: the top bit names a system colour by the
// index in the low byte, looked up each time so that a theme change shows.
#pragma once

#include <windows.h>

#include "ui/description.h"

namespace tavernix::win32 {

COLORREF ToColorRef(ColorValue value);

// Fills `area` of `dc` with a solid colour.
void Fill(HDC dc, const RECT& area, COLORREF color);

}  // namespace tavernix::win32
