// The thirteen screen tables, as data: Form1 is screen 1, Form13 screen 13.
#pragma once

#include "ui/description.h"

namespace tavernix {

inline constexpr int kScreenCount = 13;

// The screen's table, pictures named by their file in assets/ (no bytes).
const Screen& ScreenTable(int screen);

}  // namespace tavernix
