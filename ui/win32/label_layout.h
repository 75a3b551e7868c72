// A label's lines in the font that the screen really draws with, measured by
// GDI and broken by the program's own rule.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace tavernix::win32 {

std::vector<std::string_view> LayOutLabel(HDC dc, HFONT font, std::string_view text, int width);

// The height of one line of the label's font.
int LineHeight(HDC dc, HFONT font);

}  // namespace tavernix::win32
